#pragma once

#include "platform/text/sql_text.h"

// The statements of the managing-units file. The entity filter (" WHERE A.EMPRESA = ? ")
// limits the entities to the chosen one; the power filter (" AND PODER = '01' " or
// " AND PODER = '02' ") the budget units to its power. Both are empty for the consolidated
// delivery.
namespace albor::a42_statements {

// The entity's kind (TIPO), which chooses the power of its budget units.
SqlText entityKind(const QString& empresa);
// The entities with their legal data and address.
SqlText entities(const SqlText& entityFilter);
// The person responsible for each entity.
SqlText responsiblePersons(const SqlText& entityFilter);
// The budget units outside power 99 with their law and the entity of kind 1 (CODINSTUG).
SqlText budgetUnits(const QString& powerFilter);
// The budget units whose authorisers are looked up.
SqlText authorisedUnits(const QString& powerFilter);

}  // namespace albor::a42_statements
