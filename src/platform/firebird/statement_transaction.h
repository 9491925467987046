#pragma once

#include <firebird/Interface.h>

#include "platform/firebird/session.h"

namespace albor::fb {

// The transaction a statement runs in: the connection's explicit transaction when one
// is active, otherwise (or when Kind::Own asks for it) a short one of its own that the
// statement commits. An own transaction neither committed nor handed on is rolled back.
class StatementTransaction {
  public:
    enum class Kind { ExplicitIfActive, Own };

    explicit StatementTransaction(Session& session, Kind kind = Kind::ExplicitIfActive,
                                  Session::Access access = Session::Access::ReadWrite);
    ~StatementTransaction();
    StatementTransaction(const StatementTransaction&) = delete;
    StatementTransaction& operator=(const StatementTransaction&) = delete;

    Firebird::ITransaction* get() const { return transaction_; }
    bool owned() const { return owned_; }

    // Commits an own transaction; the explicit one is left to the connection.
    void commit();
    // Hands an own transaction to the caller, who then ends it.
    Firebird::ITransaction* release();

  private:
    Session& session_;
    Firebird::ITransaction* transaction_;
    bool owned_;
};

}  // namespace albor::fb
