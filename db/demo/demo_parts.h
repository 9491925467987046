#pragma once

#include "demo/demo_municipality.h"
#include "platform/firebird/firebird.h"

namespace albor::demo {

// The parts of the demo municipality, each writing its own tables.

void writeRevenue2012(fb::Connection& db);
void writeExpenditure2012(fb::Connection& db);
void writeTendersAndAgreements2012(fb::Connection& db);
void writeWorks2012(fb::Connection& db);

void writeRevenue2011(fb::Connection& db);
void writeExpenditure2011(fb::Connection& db);

}  // namespace albor::demo
