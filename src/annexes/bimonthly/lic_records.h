#pragma once

#include "generation/record_layout.h"

// The four detail records of the tenders file. Every one begins with its type digit, `bim`
// and `ANO` (values the generator gives).
namespace albor::lic_records {

// A tender of the bimester, 291 characters.
const RecordLayout& tender();
// A participant of the tender with the items it won, 271 characters.
const RecordLayout& participant();
// A contract, 291 characters.
const RecordLayout& contract();
// An additive of the contract, 277 characters.
const RecordLayout& additive();

}  // namespace albor::lic_records
