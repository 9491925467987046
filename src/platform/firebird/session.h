#pragma once

#include <firebird/Interface.h>

#include <optional>
#include <vector>

#include "platform/firebird/client_library.h"
#include "platform/firebird/firebird.h"

namespace albor::fb {

class Cursor;

// One attachment and what hangs on it: the explicit transaction, the open cursors and
// the status objects its calls report through. Shared by the connection, its prepared
// statements and their cursors, so each can end its own objects in any order.
class Session {
  public:
    explicit Session(const ClientLibrary& library);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const ClientLibrary& library() const { return library_; }
    Firebird::ThrowStatusWrapper* status() { return &status_; }
    // A status for clean-up calls whose failure is ignored.
    Firebird::IStatus* scratch() { return scratch_; }

    // Attaches to the database, creating it first when a page size is given.
    void connect(const ConnectionParams& params, std::optional<int> newDatabasePageSize);
    bool attached() const { return attachment_ != nullptr; }
    // Throws DatabaseError when the connection was closed.
    Firebird::IAttachment* attachment() const;

    enum class Access { ReadWrite, ReadOnly };

    // A new read-committed transaction that waits on locks. Read-only ones cost the
    // server next to nothing to start and commit.
    Firebird::ITransaction* startTransaction(Access access = Access::ReadWrite);

    Firebird::ITransaction* explicitTransaction() const { return explicit_; }
    void startExplicit();
    void commitExplicit();
    void rollbackExplicit();

    void add(Cursor* cursor);
    void remove(Cursor* cursor);

    // Ends every cursor, rolls back the explicit transaction and detaches.
    void detach();

  private:
    void closeCursorsOf(Firebird::ITransaction* transaction);

    const ClientLibrary& library_;
    Firebird::IStatus* raw_;
    Firebird::ThrowStatusWrapper status_;
    Firebird::IStatus* scratch_;
    Firebird::IAttachment* attachment_ = nullptr;
    Firebird::ITransaction* explicit_ = nullptr;
    std::vector<Cursor*> cursors_;
};

}  // namespace albor::fb
