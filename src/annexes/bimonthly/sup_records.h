#pragma once

#include "generation/record_layout.h"

// The two detail records of the cash advances file. Both begin with their type digit, `bim`
// and `ANO` (values the generator gives).
namespace albor::sup_records {

// A cash advance granted in the bimester, 301 characters.
const RecordLayout& advance();
// An accounting of the advance: its returns of one date with their rendering of accounts, 240
// characters, every value given by the generator.
const RecordLayout& accounting();

}  // namespace albor::sup_records
