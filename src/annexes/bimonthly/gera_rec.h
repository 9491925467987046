#pragma once

#include <vector>

#include "annexes/bimonthly/rec_statements.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The revenue file REC<bim><yy>S.TXT: per court revenue code and source of funds, the
// initial and updated forecasts and the amounts realised in the bimester and in the year;
// before them, the sources of funds that occur.
class Gera_REC final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    void afterHeader(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;

  private:
    DeductionMode mode_ = DeductionMode::Mode97;
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
    ClientDataset CdsAux10{QStringLiteral("CdsAux10")};
};

}  // namespace albor
