#pragma once

#include <vector>

#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The works file OBRAS.TXT (annex 23): the works of the bimester, then the contracts of the
// bimester, the monitoring events dated in it and the additives dated in it, straight from the
// works register. The file has no field checks; a code of the register that is not a number
// ends it (see registerNumber).
class Gera_Obras final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    // The four statements are opened here, so that the bar's maximum counts all their rows.
    ClientDataset& openMain(AnnexFile& file) override;
    int progressMaximum(int works) const override;
    void writeRow(AnnexFile& file, ClientDataset& work) override;
    void afterRows(AnnexFile& file) override;

  private:
    ClientDataset CdsAux2{QStringLiteral("CdsAux2")};
    ClientDataset contracts_{QStringLiteral("CdsContratos")};
    ClientDataset events_{QStringLiteral("CdsAcompanhamentos")};
    ClientDataset additives_{QStringLiteral("CdsAditivos")};
};

}  // namespace albor
