/*
 * Prepares SQL on the session's attachment and records whether it opens a cursor and whether it is
 * a plain select. It builds the parameter and row buffers from the server's descriptions. The
 * statement handle is freed quietly when the object is destroyed, or when construction fails after
 * preparing. It also tracks the single cursor open on the statement, so that a new run can end it
 * first.
 */
#include "platform/firebird/prepared_statement.h"

#include <ibase.h>

#include "platform/ansi/ansi.h"
#include "platform/firebird/cursor.h"
#include "platform/firebird/quiet_release.h"
#include "platform/firebird/statement_transaction.h"

namespace albor::fb {

PreparedStatement::PreparedStatement(std::shared_ptr<Session> session, const QString& sql)
    : session_(std::move(session)) {
    // Preparing sits outside the try: if it throws, there is no handle to free yet.
    statement_ = prepare(sql);
    try {
        Firebird::ThrowStatusWrapper* status = session_->status();
        hasCursor_ = (statement_->getFlags(status) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
        readsOnly_ = statement_->getType(status) == isc_info_sql_stmt_select;
        input_ = std::make_unique<InputMessage>(status, statement_->getInputMetadata(status));
        output_ = std::make_unique<OutputMessage>(status, statement_->getOutputMetadata(status));
    } catch (...) {
        // Members already built are destroyed by their smart pointers; only the raw handle needs
        // freeing.
        quiet::free(session_->scratch(), statement_);
        throw;
    }
}

PreparedStatement::~PreparedStatement() {
    quiet::free(session_->scratch(), statement_);
}

Firebird::IStatement* PreparedStatement::prepare(const QString& sql) {
    const QByteArray text = ansi::encode(sql);
    // Preparing changes no data, so an own transaction can be read-only.
    StatementTransaction transaction(*session_, StatementTransaction::Kind::ExplicitIfActive,
                                     Session::Access::ReadOnly);
    Firebird::IStatement* statement = session_->attachment()->prepare(
        session_->status(), transaction.get(), static_cast<unsigned>(text.size()), text.constData(),
        SQL_DIALECT_V6, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    try {
        // If the commit fails, the transaction's destructor rolls it back and the new handle is
        // freed here.
        transaction.commit();
    } catch (...) {
        quiet::free(session_->scratch(), statement);
        throw;
    }
    return statement;
}

Firebird::IStatement* PreparedStatement::statement() const {
    // Called only for its throw.
    session_->attachment();  // throws once the connection is closed
    return statement_;
}

void PreparedStatement::endOpenCursor() {
    if (openCursor_)
        openCursor_->endQuietly();
}

void PreparedStatement::forgetCursor(Cursor* cursor) {
    // The pointer is cleared only when it matches, so a cursor that ends late does not erase the
    // record of a newer one.
    if (openCursor_ == cursor)
        openCursor_ = nullptr;
}

}  // namespace albor::fb
