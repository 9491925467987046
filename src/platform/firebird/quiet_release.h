#pragma once

#include <firebird/Interface.h>

// Ending interface objects where no error may escape (destructors, clean-up after a
// failure). An object whose orderly end fails is released all the same, so nothing
// the library handed out stays behind.
namespace albor::fb::quiet {

void close(Firebird::IStatus* scratch, Firebird::IResultSet*& cursor);
void cancel(Firebird::IStatus* scratch, Firebird::IBlob*& blob);
void free(Firebird::IStatus* scratch, Firebird::IStatement*& statement);
void rollback(Firebird::IStatus* scratch, Firebird::ITransaction*& transaction);
// Commits, or rolls back when the commit fails.
void commit(Firebird::IStatus* scratch, Firebird::ITransaction*& transaction);
void detach(Firebird::IStatus* scratch, Firebird::IAttachment*& attachment);

}  // namespace albor::fb::quiet
