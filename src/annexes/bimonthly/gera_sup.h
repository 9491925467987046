#pragma once

#include "annexes/bimonthly/rows_by_key.h"
#include "generation/annex_generator.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The cash advances file SUP<bim><yy>.TXT: every cash advance granted in the bimester to a
// servant, each followed by its accountings (returns and renderings of accounts).
class Gera_SUP final : public AnnexGenerator {
  public:
    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;

  private:
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
    RowsByKey CdsAux2{QStringLiteral("CdsAux2")};
};

}  // namespace albor
