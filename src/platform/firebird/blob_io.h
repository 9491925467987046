#pragma once

#include <firebird/Interface.h>

#include <QByteArray>

#include "platform/firebird/session.h"

namespace albor::fb {

// A blob's whole content, read in the transaction that sees it.
QByteArray readBlob(Session& session, Firebird::ITransaction* transaction, ISC_QUAD id);

// Stores bytes as a new blob in the transaction and gives its id for a message.
ISC_QUAD writeBlob(Session& session, Firebird::ITransaction* transaction, const QByteArray& bytes);

}  // namespace albor::fb
