/*
 * Runs a prepared statement either for its effect (execute) or for its rows (query). Both end the
 * statement's open cursor, choose a transaction, bind the parameters and make the server call, all
 * inside translatingErrors. execute commits an own transaction and returns the affected count.
 * query hands the transaction and any cursor on to the result set, which then ends them.
 */
#include "platform/firebird/api_impl.h"
#include "platform/firebird/cancellable_call.h"
#include "platform/firebird/database_error.h"
#include "platform/firebird/statement_transaction.h"

namespace albor::fb {

Statement::Statement(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

int Statement::parameterCount() const {
    return d_->prepared->input().parameterCount();
}

const std::vector<Column>& Statement::columns() const {
    return d_->prepared->output().columns();
}

long Statement::execute(const std::vector<Value>& params) {
    PreparedStatement& prepared = *d_->prepared;
    Session& session = prepared.session();
    return translatingErrors(session.library(), [&] {
        // The statement can have only one cursor, so the previous one must end before this run.
        prepared.endOpenCursor();
        // Throws when the connection is closed, before any transaction is started.
        Firebird::IStatement* statement = prepared.statement();
        StatementTransaction transaction(session);
        InputMessage& input = prepared.input();
        input.bind(session, transaction.get(), params);
        OutputMessage& output = prepared.output();
        const CancellableCall call(session);
        statement->execute(session.status(), transaction.get(), input.metadata(), input.buffer(),
                           output.metadata(), output.buffer());
        const auto rows = static_cast<long>(statement->getAffectedRecords(session.status()));
        // If an earlier step throws, the transaction's destructor rolls back an own transaction
        // instead.
        transaction.commit();
        return rows;
    });
}

ResultSet Statement::query(const std::vector<Value>& params) {
    PreparedStatement& prepared = *d_->prepared;
    Session& session = prepared.session();
    return translatingErrors(session.library(), [&] {
        prepared.endOpenCursor();
        Firebird::IStatement* statement = prepared.statement();
        StatementTransaction transaction(
            session, StatementTransaction::Kind::ExplicitIfActive,
            prepared.readsOnly() ? Session::Access::ReadOnly : Session::Access::ReadWrite);
        InputMessage& input = prepared.input();
        input.bind(session, transaction.get(), params);
        OutputMessage& output = prepared.output();
        Firebird::IResultSet* cursor = nullptr;
        const CancellableCall call(session);
        if (prepared.hasCursor()) {
            cursor = statement->openCursor(session.status(), transaction.get(), input.metadata(),
                                           input.buffer(), output.metadata(), 0);
        } else {
            // Without a cursor, the single result row is written straight into the output buffer.
            statement->execute(session.status(), transaction.get(), input.metadata(),
                               input.buffer(), output.metadata(), output.buffer());
        }
        // Read before release(), which clears ownership.
        const bool owned = transaction.owned();
        return ResultSet(
            std::make_unique<ResultSet::Impl>(d_->prepared, transaction.release(), owned, cursor));
    });
}

}  // namespace albor::fb
