/*
 * Drives one budget-guidelines annex file from its member. openMain opens the member's source into
 * CdsXML and returns that dataset for the generator to walk. writeRow then writes one detail
 * record per row.
 */
#include "annexes/annual/gera_anexo_ldo.h"

#include "generation/annex_file.h"

namespace albor {

ClientDataset& Gera_AnexoLDO::openMain(AnnexFile& file) {
    source_ = LdoSource::open(file, member_, CdsXML);
    return CdsXML;
}

// openMain must have run first, since source_ is read here. Money columns and a renumbered COD are
// computed; other fields are read from the row.
void Gera_AnexoLDO::writeRow(AnnexFile& file, ClientDataset& main) {
    ComputedValues computed;
    for (const RecordField& f : member_.detail.fields())
        if (f.render == Render::LdoMoney)
            computed.insert(f.column, source_->amount(main, f.column));
    if (member_.renumbers()) {
        const QString cod = QStringLiteral("COD");
        computed.insert(cod, member_.writtenCode(source_->wholeNumber(main, cod)));
    }
    file.write(member_.detail, RecordSource(main, std::move(computed)));
}

std::function<std::unique_ptr<AnnexGenerator>()> ldoGenerator(const LdoMember& member) {
    // Captures the member by reference, so the member must outlive the factory.
    return [&member] { return std::make_unique<Gera_AnexoLDO>(member); };
}

}  // namespace albor
