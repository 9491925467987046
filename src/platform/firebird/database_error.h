#pragma once

#include <firebird/Interface.h>

#include <utility>

#include "platform/firebird/client_library.h"
#include "platform/firebird/firebird.h"
#include "platform/process/termination.h"

namespace albor::fb {

// The error a status vector describes: its first code, its SQLCODE and the text the
// client library formats from it.
DatabaseError databaseError(const ClientLibrary& library, Firebird::IStatus* status);

// Whether the engine's text says that another program keeps the database file to itself (an
// embedded engine opens a file for one process at a time).
bool heldByAnotherProgram(const QString& engineText);

// The client's own error for work on a connection that is not open.
DatabaseError notConnectedError();

// Runs work that calls the interface with a throwing status wrapper and turns the
// library's exception into DatabaseError; into process::Interrupted when a stop was asked
// meanwhile (the stop cancelled the call, or the engine shut the connection down for it).
template <class Work>
decltype(auto) translatingErrors(const ClientLibrary& library, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const Firebird::FbException& e) {
        process::stopIfAsked();
        throw databaseError(library, e.getStatus());
    }
}

}  // namespace albor::fb
