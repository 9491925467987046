#pragma once

#include <vector>

#include "annexes/bimonthly/advance_accountings.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The cash advances file SUP<bim><yy>.TXT: every cash advance granted in the bimester to a
// servant, each followed by its accountings (returns and renderings of accounts).
class Gera_SUP final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;

  private:
    AdvanceAccountings accountings_;
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
};

}  // namespace albor
