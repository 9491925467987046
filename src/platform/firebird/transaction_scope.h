#pragma once

#include "platform/firebird/firebird.h"

namespace albor::fb {

// The transaction of one save: started unless one is already open, and rolled back unless
// the save commits it, however the save ends (an error thrown half-way included).
class TransactionScope {
  public:
    explicit TransactionScope(Connection& connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void commit();
    void rollback();

  private:
    Connection& connection_;
    bool ended_ = false;
};

}  // namespace albor::fb
