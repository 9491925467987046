#pragma once

#include <vector>

#include <QHash>
#include <QSet>

#include "annexes/bimonthly/rows_by_key.h"
#include "annexes/bimonthly/won_items.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The tenders file LIC<bim><yy>.TXT: every tender issued in the bimester with its
// participants and the items each won, its contracts signed in the bimester and their
// additives; then the contracts signed by waiver of tender and their additives.
class Gera_LIC final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;
    void afterRows(AnnexFile& file) override;

  private:
    void writeParticipant(AnnexFile& file, ClientDataset& row, const Value& tender);
    void writeContract(AnnexFile& file, ClientDataset& row, const QString* tenderProcess);

    WonItems wonItems_;
    QHash<QString, QString> documents_;  // the suppliers' documents, by CODIF
    QSet<QString> citedWritten_;         // tender numbers cited by contracts written under them
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
    RowsByKey CdsAux2{QStringLiteral("CdsAux2")};
    RowsByKey CdsAux3{QStringLiteral("CdsAux3")};
    RowsByKey CdsAux4{QStringLiteral("CdsAux4")};
    ClientDataset CdsAux5{QStringLiteral("CdsAux5")};
};

}  // namespace albor
