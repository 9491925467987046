#pragma once

#include <QString>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"

// A work or a contract is deleted only once nothing points at it any more: the OBRAS file joins
// contracts to their work and events and additives to their contract, and drops whatever is
// left pointing at nothing. Each rule gives the refusal's text for the dataset's current row,
// naming how many rows of each kind still point at it, or nothing when it can go.
namespace albor::works_dependants {

QString workRefusal(fb::Connection& conexao, ClientDataset& row);
QString contractRefusal(fb::Connection& conexao, ClientDataset& row);

}  // namespace albor::works_dependants
