#pragma once

#include "generation/record_layout.h"

// The four detail records of the managing-units file. None carries a sequence number.
namespace albor::a42_records {

// An entity with its legal data and address (382 characters).
const RecordLayout& entity();
// The entity's responsible person (370); the mandate dates are given (DATAINICIO, DATAFIM).
const RecordLayout& responsiblePerson();
// A budget unit (388); its managing entity is given (GESTORA).
const RecordLayout& budgetUnit();
// The budget unit's authoriser (370); NOME, CARGO and CPF are given by the signatory lookup.
const RecordLayout& authoriser();

}  // namespace albor::a42_records
