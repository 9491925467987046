#pragma once

#include <vector>

#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"
#include "platform/text/sql_text.h"

namespace albor {

class TDM;

// The managing-units file A42<bim><yy>.TXT (annex 42): each entity with its legal data and
// address, the person responsible for each entity, each budget unit with its law, and the
// authoriser of each budget unit. Its detail records carry no sequence number; the line
// counter only places the error-log entries.
class Gera_Anexo42 final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    // The rows of the four statements, all opened before the header.
    int progressMaximum(int mainRows) const override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;
    void afterRows(AnnexFile& file) override;

  private:
    void writeResponsiblePerson(AnnexFile& file);
    void writeBudgetUnit(AnnexFile& file);
    void writeAuthoriser(AnnexFile& file, TDM& dm, const QString& today);

    SqlText entityFilter_;
    QString powerFilter_;
    ClientDataset CdsAux2{QStringLiteral("CdsAux2")};
    ClientDataset persons_{QStringLiteral("CdsAux3")};
    ClientDataset units_{QStringLiteral("CdsAux4")};
    ClientDataset authorisers_{QStringLiteral("CdsAux5")};
};

}  // namespace albor
