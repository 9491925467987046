#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "annexes/annual/ldo_member.h"
#include "annexes/annual/ldo_source.h"
#include "generation/annex_generator.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The budget-guidelines files ANEXO29.TXT to ANEXO37.TXT (Gera_Anexo29 ... Gera_Anexo37):
// one detail record per row of the member's statement, in the order of its sort key, copied
// without arithmetic. The family logs nothing: a source it cannot read ends the file.
class Gera_AnexoLDO final : public AnnexGenerator {
  public:
    explicit Gera_AnexoLDO(const LdoMember& member) : member_(member) {}

    ClientDataset& openMain(AnnexFile& file) override;
    // The file's bar counts the statement's rows only.
    int progressMaximum(int mainRows) const override { return mainRows; }
    void writeRow(AnnexFile& file, ClientDataset& main) override;

  private:
    const LdoMember& member_;
    std::optional<LdoSource> source_;
    ClientDataset CdsXML{QStringLiteral("CdsXML")};
};

// The catalogue's factory for a member's file.
std::function<std::unique_ptr<AnnexGenerator>()> ldoGenerator(const LdoMember& member);

}  // namespace albor
