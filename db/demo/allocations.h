#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/firebird/firebird.h"

namespace albor::demo {

// A budget expenditure allocation (ficha) as the demo states it; the columns the product
// keeps split (power, organ and unit; function, subfunction, program and project or activity;
// category, group, modality and element; the group of the source) are derived from these.
struct ExpenditureAllocation {
    int ficha;
    int entity;
    int fund;            // 0: none
    QString unit;        // "02.004.01": power, organ, unit
    QString functional;  // "12.361.0010.2010": function, subfunction, program, project
    QString category;    // "3.1.90.11"
    QString source;      // "102"
    QString appropriation;
};

// An extra-budgetary allocation holding the unpaid commitments carried over from earlier
// years: balance account 3211..., processed ("S") or not ("N").
struct CarryOverAllocation {
    int ficha;
    int entity;
    QString balanceAccount;
    QString processed;
    QString source;
};

// Where payments of an allocation come from: the entity that orders them and its account.
struct Payer {
    int entity;
    QString account;
};
using Payers = std::map<int, Payer>;

void writeAllocations(fb::Connection& db, const std::vector<ExpenditureAllocation>& allocations);
void writeCarryOverAllocations(fb::Connection& db,
                               const std::vector<CarryOverAllocation>& allocations);

Payers payersOf(const std::vector<ExpenditureAllocation>& allocations,
                const std::vector<CarryOverAllocation>& carryOver);

// The group a source of funds belongs to ("102" to "02").
QString sourceGroup(const QString& source);

}  // namespace albor::demo
