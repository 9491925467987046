#pragma once

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"

namespace albor {

// The save of every register window: the row being edited is posted and every pending
// change is written in the program-wide transaction, which is committed only when the
// database took them all. The number of refused rows goes to ErrosGravacao; with nothing
// pending it keeps its last value, and the outcome follows it. Whatever ends the save (a
// refused row, an error thrown half-way) rolls the transaction back; refused changes stay
// pending. Returns whether the transaction was committed.
bool applyPendingChanges(ClientDataset& rows, fb::Connection& conexao);

}  // namespace albor
