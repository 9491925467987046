#pragma once

#include <vector>

namespace albor::demo {

// One line of the court's revenue table: an eight-digit code, its name, and whether it may
// receive movement (detail codes) or only sums the codes below it (summary codes).
struct CourtRevenueCode {
    const char* code;
    const char* name;
    bool movement;
};

// The court revenue table of the demo, in code order: every court code the demo's revenue
// classification uses, the summary levels above them, and other codes nobody uses.
const std::vector<CourtRevenueCode>& courtRevenueCodes();

}  // namespace albor::demo
