#pragma once

#include <vector>

#include "annexes/bimonthly/expenditure_figures.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The function file DPF<bim><yy>S.TXT: per function, subfunction and kind (ordinary or
// intra-budget) the appropriations, the amounts committed and liquidated, and the
// carried-over commitments not liquidated before the year. It has no field checks.
class Gera_DPF final : public AnnexGenerator {
  public:
    Gera_DPF();

    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    ClientDataset& openMain(AnnexFile& file) override;
    void afterHeader(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;

  private:
    ClientDataset CdsAux2{QStringLiteral("CdsAux2")};
    ExpenditureFigures figures_;
};

}  // namespace albor
