#pragma once

#include "generation/record_layout.h"

// The four detail records of the commitments file, 280 characters each. Every one begins
// with its type digit, `bim` and `ANO` (values the generator gives).
namespace albor::emp_records {

// A commitment of the bimester.
const RecordLayout& commitment();
// A payment.
const RecordLayout& payment();
// An annulment of a commitment.
const RecordLayout& annulment();
// An annulment of a payment.
const RecordLayout& paymentAnnulment();

}  // namespace albor::emp_records
