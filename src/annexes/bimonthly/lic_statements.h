#pragma once

#include "generation/bimester_period.h"
#include "generation/run_inputs.h"
#include "platform/text/sql_text.h"

namespace albor {

// The bimester and year the tenders file is made for. Only the entity choice filters it:
// with "Fundo" chosen, or the consolidated delivery, every entity's tenders are listed.
struct LicScope {
    BimesterPeriod period;
    QString year;    // ANO
    QString entity;  // empty when no entity condition applies
};

LicScope licScopeOf(const RunInputs& inputs, const BimesterPeriod& period);

// The statements of the tenders file. The per-tender ones (participants, won items, contracts)
// and the per-contract one (additives) are run once for the whole file, each row naming the
// tender or contract it belongs to (GROUP_KEY, NUMLIC for the items), in the order each one's
// own statement gives: run per tender or contract, their tables, without an index on those
// keys, would be read whole for each one.
namespace lic_statements {

// The tenders issued in the bimester, with their modality and legal-basis codes.
SqlText tenders(const LicScope& scope);
// The participants of each tender of the bimester (GROUP_KEY: the tender's NUMLIC).
SqlText participants(const LicScope& scope);
// The items each participant won (SUBEM 1), by tender (NUMLIC), participant (CODIF) and item.
SqlText wonItems(const LicScope& scope);
// The contracts signed in the bimester for each tender of the bimester (GROUP_KEY: the
// tender's NUMLIC), with the tender number they cite (CITED) and their supplier (CODIF).
SqlText tenderContracts(const LicScope& scope);
// The additives of every contract signed in the bimester (GROUP_KEY: the contract's code).
SqlText additives(const LicScope& scope);
// The contracts signed in the bimester by waiver of tender (MODALI holds DISPENSA), with the
// tender number they cite, if any (CITED), and their supplier (CODIF).
SqlText contractsWithoutTender(const LicScope& scope);
// Every supplier's document (CODIF, INSMF): contracts may name a supplier not registered, and
// an outer join to the suppliers would read them whole for each contract.
SqlText supplierDocuments();

}  // namespace lic_statements
}  // namespace albor
