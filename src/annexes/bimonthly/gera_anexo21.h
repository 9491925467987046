#pragma once

#include <vector>

#include "annexes/bimonthly/agreement_movements.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The agreements file A21<bim><yy>.TXT (annex 21): the agreements dated in the bimester with
// their recipient, object, source of funds and term, each with its movement number; then the
// transfers made under them; then the additives of their contracts, both carrying their
// agreement's movement number. The file has no field checks.
class Gera_Anexo21 final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    // The agreements alone: the transfers and additives step past it.
    int progressMaximum(int mainRows) const override { return mainRows; }
    void writeRow(AnnexFile& file, ClientDataset& main) override;
    void afterRows(AnnexFile& file) override;

  private:
    void writeTransfers(AnnexFile& file);
    void writeAdditives(AnnexFile& file);

    AgreementMovements CdsID_Anx21;
    ClientDataset CdsAux2{QStringLiteral("CdsAux2")};
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
};

}  // namespace albor
