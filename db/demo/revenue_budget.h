#pragma once

#include <vector>

#include "platform/firebird/firebird.h"

namespace albor::demo {

// A revenue code of the product (dotted, as the product writes it) with its court code.
struct RevenueCode {
    const char* code;
    const char* name;
    const char* courtCode;
};

// A revenue allocation (ficha) with its initial forecast; when monthly is given, an entry of
// that amount arrives on the 10th of every month from firstMonth on. Deduction allocations
// (codes beginning with 97) carry negative amounts and point their entries to themselves.
struct RevenueAllocation {
    int ficha;
    const char* code;
    int entity;
    int fund;  // 0: none
    const char* source;
    const char* forecast;
    const char* monthly;  // "" for none
    int firstMonth;
};

struct RevenueEntry {
    int ficha;
    const char* date;
    const char* amount;
};

struct ForecastAlteration {
    int ficha;
    const char* date;
    const char* amount;
};

struct RevenueBudget {
    int year;
    std::vector<RevenueCode> codes;
    std::vector<RevenueAllocation> allocations;
    std::vector<RevenueEntry> entries;  // besides the monthly ones
    std::vector<ForecastAlteration> alterations;
};

// RECTAB, RECDIS, RECORC_DEDUCOES (for the 97 allocations), RECALP and RECEIT.
void writeRevenueBudget(fb::Connection& db, const RevenueBudget& budget);

}  // namespace albor::demo
