#pragma once

#include "generation/record_layout.h"

// The three detail records of the agreements file. Every one begins with its type digit,
// `ANO` and `bim`, and carries before its sequence number the movement number of its
// agreement (IDMOV); those are values the generator gives.
namespace albor::a21_records {

// An agreement (435 characters).
const RecordLayout& agreement();
// A transfer under an agreement (165 characters).
const RecordLayout& transfer();
// An additive of a contract tied to an agreement (265 characters).
const RecordLayout& additive();

}  // namespace albor::a21_records
