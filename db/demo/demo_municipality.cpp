/*
 * Each fill runs its year's writers in a fixed order inside one inOneTransaction call. For 2011
 * these are only registers, revenue and expenditure, with no tenders, agreements or works.
 */
#include "demo/demo_municipality.h"

#include "demo/demo_parts.h"
#include "demo/row_insert.h"

namespace albor::demo {

void fillYear2012(fb::Connection& db) {
    inOneTransaction(db, [&db] {
        writeRegisters(db, 2012);
        writeRevenue2012(db);
        writeExpenditure2012(db);
        writeTendersAndAgreements2012(db);
        writeWorks2012(db);
    });
}

void fillYear2011(fb::Connection& db) {
    inOneTransaction(db, [&db] {
        writeRegisters(db, 2011);
        writeRevenue2011(db);
        writeExpenditure2011(db);
    });
}

}  // namespace albor::demo
