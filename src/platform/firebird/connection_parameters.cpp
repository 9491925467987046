/*
 * Builds the database parameter block for an attachment with the client library's DPB builder. It
 * returns a copy of the bytes, so the caller owns the result and the builder is disposed on both
 * the success and the failure path.
 */
#include "platform/firebird/connection_parameters.h"

#include <ibase.h>

namespace albor::fb {
namespace {

const char kCharacterSet[] = "WIN1252";

void fill(Firebird::IXpbBuilder* block, Firebird::ThrowStatusWrapper* status,
          const ConnectionParams& params, std::optional<int> newDatabasePageSize) {
    // User and password are passed as UTF-8. Character set and dialect are the same for every
    // attachment.
    block->insertString(status, isc_dpb_user_name, params.user.toUtf8().constData());
    block->insertString(status, isc_dpb_password, params.password.toUtf8().constData());
    block->insertString(status, isc_dpb_lc_ctype, kCharacterSet);
    block->insertInt(status, isc_dpb_sql_dialect, SQL_DIALECT_V6);
    // Only create passes a page size, so these items reach the server just when a database file is
    // being made.
    if (newDatabasePageSize) {
        block->insertInt(status, isc_dpb_page_size, *newDatabasePageSize);
        block->insertString(status, isc_dpb_set_db_charset, kCharacterSet);
        // Databases this program creates are fixtures, demos and benchmarks, rebuilt at will:
        // they need not wait for every page to reach the disk.
        block->insertInt(status, isc_dpb_force_write, 0);
    }
}

}  // namespace

std::vector<unsigned char> connectionParameters(const ClientLibrary& library,
                                                Firebird::ThrowStatusWrapper* status,
                                                const ConnectionParams& params,
                                                std::optional<int> newDatabasePageSize) {
    Firebird::IXpbBuilder* block =
        library.util->getXpbBuilder(status, Firebird::IXpbBuilder::DPB, nullptr, 0);
    try {
        fill(block, status, params, newDatabasePageSize);
        const unsigned char* bytes = block->getBuffer(status);
        // getBuffer points into the builder, so the bytes must be copied before dispose frees it.
        std::vector<unsigned char> copy(bytes, bytes + block->getBufferLength(status));
        block->dispose();
        return copy;
    } catch (...) {
        block->dispose();
        throw;
    }
}

}  // namespace albor::fb
