#pragma once

#include "generation/record_layout.h"

// The four detail records of the works file. Unlike the other annex files, they end with
// their last field: no sequence number. The source codes, the city code and the CNPJ are
// texts of the register that the file writes as numbers: their values are given by the
// generator, converted.
namespace albor::obras_records {

// A work of the bimester, 694 characters.
const RecordLayout& work();
// A contract of the bimester, 795 characters.
const RecordLayout& contract();
// A monitoring event of the bimester, 530 characters.
const RecordLayout& event();
// An additive of the bimester, 562 characters.
const RecordLayout& additive();

}  // namespace albor::obras_records
