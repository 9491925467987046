/*
 * Implements Connection over a shared Session. open and create both close any previous attachment
 * and then attach a fresh Session. Every later call reaches it through current(), which throws the
 * not-connected error when there is none. guarded() turns interface exceptions into DatabaseError
 * using the current session's library. Prepared statements are handed the shared_ptr itself rather
 * than a reference.
 */
#include "platform/ansi/ansi.h"
#include "platform/firebird/api_impl.h"
#include "platform/firebird/cancellable_call.h"
#include "platform/firebird/database_error.h"
#include "platform/firebird/script_splitter.h"
#include "platform/firebird/session.h"
#include "platform/firebird/statement_transaction.h"

namespace albor::fb {

struct Connection::Impl {
    ConnectionParams params;
    std::shared_ptr<Session> session;
    int statementsPrepared = 0;

    Session& current() const {
        if (!session)
            throw notConnectedError();
        return *session;
    }

    void connect(const ConnectionParams& wanted, std::optional<int> newDatabasePageSize) {
        const ClientLibrary& library = ClientLibrary::load(wanted.clientLibrary);
        // params, session and the prepare count change only after the attach succeeds. Because
        // open and create close first, a failed connect leaves the connection closed while
        // params() still reports the earlier parameters.
        auto fresh = std::make_shared<Session>(library);
        translatingErrors(library, [&] { fresh->connect(wanted, newDatabasePageSize); });
        params = wanted;
        session = std::move(fresh);
        statementsPrepared = 0;
    }

    template <class Work>
    decltype(auto) guarded(Work&& work) const {
        return translatingErrors(current().library(), std::forward<Work>(work));
    }
};

Connection::Connection() : d_(std::make_unique<Impl>()) {}

Connection::~Connection() {
    close();
}

void Connection::open(const ConnectionParams& params) {
    close();
    d_->connect(params, std::nullopt);
}

void Connection::create(const ConnectionParams& params, int pageSize) {
    close();
    d_->connect(params, pageSize);
}

void Connection::close() {
    if (!d_->session)
        return;
    // Detaching before reset ends the attachment even while prepared statements still share the
    // Session object.
    d_->session->detach();
    d_->session.reset();
}

bool Connection::isOpen() const {
    // A Session that exists but has lost its attachment reports false here.
    return d_->session && d_->session->attached();
}

const ConnectionParams& Connection::params() const {
    return d_->params;
}

void Connection::startTransaction() {
    d_->guarded([&] { d_->current().startExplicit(); });
}

void Connection::commit() {
    d_->guarded([&] { d_->current().commitExplicit(); });
}

void Connection::rollback() {
    d_->guarded([&] { d_->current().rollbackExplicit(); });
}

bool Connection::inTransaction() const {
    return d_->session && d_->session->explicitTransaction() != nullptr;
}

int Connection::statementsPrepared() const {
    return d_->statementsPrepared;
}

Statement Connection::prepare(const QString& sql) {
    // Counted before preparing, so a statement that fails to prepare still counts.
    ++d_->statementsPrepared;
    return d_->guarded([&] {
        return Statement(std::make_unique<Statement::Impl>(
            Statement::Impl{std::make_shared<PreparedStatement>(d_->session, sql)}));
    });
}

long Connection::execute(const QString& sql, const std::vector<Value>& params) {
    return prepare(sql).execute(params);
}

ResultSet Connection::query(const QString& sql, const std::vector<Value>& params) {
    return prepare(sql).query(params);
}

void Connection::executeImmediate(const QString& sql) {
    // Taken outside guarded so that a closed connection throws before any encoding. The statement
    // always gets an Own transaction, never the explicit one, and commits only if execute returns.
    Session& session = d_->current();
    d_->guarded([&] {
        const QByteArray text = ansi::encode(sql);
        StatementTransaction transaction(session, StatementTransaction::Kind::Own);
        const CancellableCall call(session);
        session.attachment()->execute(session.status(), transaction.get(),
                                      static_cast<unsigned>(text.size()), text.constData(),
                                      SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
        transaction.commit();
    });
}

void Connection::runScript(const QString& script) {
    // The first statement that throws ends the loop; statements before it have already committed.
    for (const QString& statement : splitScript(script))
        executeImmediate(statement);
}

}  // namespace albor::fb
