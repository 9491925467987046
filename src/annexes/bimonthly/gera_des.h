#pragma once

#include <vector>

#include "annexes/bimonthly/expenditure_figures.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The expenditure file DES<bim><yy>S.TXT: the programs, projects and activities and budget
// units that occur, then per budget classification of the year's allocations and of the
// carried-over commitments the appropriations, the amounts committed, liquidated and paid,
// and the carried-over commitments not liquidated before the year.
class Gera_DES final : public AnnexGenerator {
  public:
    Gera_DES();

    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    ClientDataset& openMain(AnnexFile& file) override;
    void afterHeader(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;

  private:
    void writeRegisters(AnnexFile& file);

    ClientDataset CdsAux2{QStringLiteral("CdsAux2")};
    ClientDataset CdsAux10{QStringLiteral("CdsAux10")};
    ExpenditureFigures figures_;
};

}  // namespace albor
