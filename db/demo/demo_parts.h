#pragma once

#include <vector>

#include "demo/demo_municipality.h"
#include "demo/statement_file.h"
#include "platform/firebird/firebird.h"

namespace albor::demo {

// The parts of the demo municipality, each writing its own tables.

void writeRevenue2012(fb::Connection& db);
void writeExpenditure2012(fb::Connection& db);
void writeTendersAndAgreements2012(fb::Connection& db);
void writeWorks2012(fb::Connection& db);

void writeRevenue2011(fb::Connection& db);
void writeExpenditure2011(fb::Connection& db);

// The education and health statements of the 2nd bimester (RREO annexes 8 and 12).
std::vector<StatementFile> educationAndHealthStatements();

}  // namespace albor::demo
