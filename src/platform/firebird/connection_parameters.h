#pragma once

#include <firebird/Interface.h>

#include <optional>
#include <vector>

#include "platform/firebird/client_library.h"
#include "platform/firebird/firebird.h"

namespace albor::fb {

// The database parameter block of an attachment: user, password, connection character
// set WIN1252 and SQL dialect 3; for a new database also its page size and its default
// character set WIN1252.
std::vector<unsigned char> connectionParameters(const ClientLibrary& library,
                                                Firebird::ThrowStatusWrapper* status,
                                                const ConnectionParams& params,
                                                std::optional<int> newDatabasePageSize);

}  // namespace albor::fb
