#pragma once

#include <memory>

#include "platform/firebird/cursor.h"
#include "platform/firebird/firebird.h"
#include "platform/firebird/prepared_statement.h"

// The private halves of the public classes.
namespace albor::fb {

struct ResultSet::Impl : Cursor {
    using Cursor::Cursor;
};

struct Statement::Impl {
    std::shared_ptr<PreparedStatement> prepared;
};

}  // namespace albor::fb
