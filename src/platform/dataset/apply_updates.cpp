// ClientDataset::applyUpdates: writing the change log back to the database.
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "platform/dataset/client_dataset.h"
#include "platform/dataset/update_statements.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

// One entry of the change log, pointing into the dataset's content. Inserts and updates use
// record, deletions use deleted. order is the changeOrder stamped when the change was made. The
// pointers are used only while applyAll and settle run, before settle erases any element.
struct PendingChange {
    ChangeKind kind;
    Record* record = nullptr;          // inserts and updates
    DeletedRecord* deleted = nullptr;  // deletes
    std::uint64_t order = 0;
};

// Gathers the inserted and modified records first, then the deletions, and sorts them by change
// order so the statements replay the user's sequence. For example, a delete stamped 3, an insert
// stamped 1 and an update stamped 2 run as insert, update, delete. Records whose change is None
// are skipped.
std::vector<PendingChange> pendingChanges(TableContent& content) {
    std::vector<PendingChange> changes;
    for (auto& r : content.records) {
        if (r->change == RecordChange::Inserted)
            changes.push_back({ChangeKind::Insert, r.get(), nullptr, r->changeOrder});
        else if (r->change == RecordChange::Modified)
            changes.push_back({ChangeKind::Update, r.get(), nullptr, r->changeOrder});
    }
    for (auto& d : content.deleted)
        changes.push_back({ChangeKind::Delete, nullptr, &d, d.changeOrder});
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return changes;
}

// The table of a single-table SELECT ("select * from ALBOR_OBRA where ..."); empty otherwise.
QString tableOfSelect(const QString& sql) {
    // Captures the name after the first "from", either quoted or a plain identifier, and
    // everything that follows it.
    static const QRegularExpression from(
        QStringLiteral(R"(\bfrom\s+("[^"]+"|[A-Za-z_][\w$]*)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression joins(QStringLiteral(R"(\bjoin\b|\bfrom\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tail(
        QStringLiteral(R"(\b(where|order|group|having|plan|rows|union)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(sql);
    if (!match.hasMatch())
        return {};
    const QString rest = match.captured(2);
    const auto end = tail.match(rest);
    // The sources are the text up to the first tail keyword. For "select * from A, B where x" that
    // is " A, B ", and the comma rejects it.
    const QString sources = rest.left(end.hasMatch() ? end.capturedStart() : rest.size());
    // The join/from test looks at the whole rest, not only the sources. So "... from A where x in
    // (select y from B)" is also rejected because of the subquery's "from".
    if (sources.contains(u',') || joins.match(rest).hasMatch())
        return {};
    return match.captured(1);
}

// WhereAll locates a row by these fields: every field except Blob and TextBlob, which are left out
// of the comparison.
std::vector<int> comparableFields(const std::vector<FieldDef>& fields) {
    std::vector<int> out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].type != FieldType::Blob && fields[i].type != FieldType::TextBlob)
            out.push_back(static_cast<int>(i));
    }
    return out;
}

// Insert passes the new values, update passes both the original and the new values, and delete
// passes the values as first read.
SqlStatement statementFor(const UpdateStatements& statements, const PendingChange& change) {
    switch (change.kind) {
        case ChangeKind::Insert:
            return statements.insert(change.record->values);
        case ChangeKind::Update:
            return statements.update(change.record->original, change.record->values);
        case ChangeKind::Delete:
            return statements.remove(change.deleted->original);
    }
    // Reached only for a kind outside the enum. The empty text makes applyOne skip the change, and
    // applyAll then counts it as accepted.
    return {};
}

// The statements of one apply, each distinct text prepared once.
class PreparedStatements {
  public:
    explicit PreparedStatements(Provider& provider) : provider_(provider) {}
    long execute(const SqlStatement& statement) {
        // The map's operator[] adds a null pointer for a text not seen before. That text is then
        // prepared once and reused by later changes in the same apply. Every command is dropped
        // when this object goes out of scope.
        std::unique_ptr<PreparedCommand>& command = prepared_[statement.sql];
        if (!command)
            command = provider_.prepare(statement.sql);
        return command->execute(statement.parameters);
    }

  private:
    Provider& provider_;
    std::map<QString, std::unique_ptr<PreparedCommand>> prepared_;
};

// Throws albor::Error with the database's text, or with the platform's text when the row to
// change is no longer there as it was read.
void applyOne(PreparedStatements& prepared, const UpdateStatements& statements,
              const PendingChange& change) {
    const SqlStatement statement = statementFor(statements, change);
    // An empty statement runs nothing, yet it is not a refusal: the change ends up accepted and
    // leaves the log.
    if (statement.sql.isEmpty())
        return;
    const long rows = prepared.execute(statement);
    // Inserts are not checked by row count. An update or delete that touches 0 rows did not find
    // its row by the locating fields, for example because another user changed it under WhereAll.
    // The throw becomes a refusal in applyAll.
    if (change.kind != ChangeKind::Insert && rows == 0)
        throw DatasetError(QStringLiteral("Record not found or changed by another user"));
}

// Accepted inserts and updates become plain records: no change, no original values, order 0.
// Accepted deletions leave content.deleted. Their addresses are collected first because erase
// moves the remaining elements.
void settle(TableContent& content, const std::vector<PendingChange>& accepted) {
    std::vector<const DeletedRecord*> gone;
    for (const PendingChange& change : accepted) {
        if (change.deleted) {
            gone.push_back(change.deleted);
        } else {
            change.record->change = RecordChange::None;
            change.record->original.clear();
            change.record->changeOrder = 0;
        }
    }
    auto& deleted = content.deleted;
    deleted.erase(std::remove_if(deleted.begin(), deleted.end(),
                                 [&gone](const DeletedRecord& d) {
                                     return std::find(gone.begin(), gone.end(), &d) != gone.end();
                                 }),
                  deleted.end());
}

struct ApplyOutcome {
    std::vector<PendingChange> accepted;
    int errors = 0;
    bool stopped = false;  // more than maxErrors refusals
};

// Runs the changes in order. Each albor::Error counts as one refusal and goes to the handler with
// the record's current values, or for a deletion its first-read values. Other exceptions escape to
// applyUpdates. With maxErrors 0 the loop stops at the first refusal, with 2 at the third, and
// with -1 it never stops.
ApplyOutcome applyAll(Provider& provider, const UpdateStatements& statements,
                      const std::vector<PendingChange>& changes, int maxErrors,
                      const RefusalHandler& onRefusal) {
    ApplyOutcome outcome;
    PreparedStatements prepared(provider);
    for (const PendingChange& change : changes) {
        try {
            applyOne(prepared, statements, change);
            outcome.accepted.push_back(change);
        } catch (const Error& e) {
            ++outcome.errors;
            if (onRefusal) {
                const Record* r = change.record;
                onRefusal({change.kind, e.message(), r ? r->values : change.deleted->original});
            }
            outcome.stopped = maxErrors >= 0 && outcome.errors > maxErrors;
            if (outcome.stopped)
                break;
        }
    }
    return outcome;
}

}  // namespace

// An explicit table in the update settings wins. Otherwise the table is parsed from the command
// text, and if neither gives one it throws.
QString ClientDataset::tableToUpdate() const {
    const QString table =
        updateSettings_.table.isEmpty() ? tableOfSelect(commandText_) : updateSettings_.table;
    if (table.isEmpty())
        throw DatasetError(name_ + QStringLiteral(": Unable to resolve the table to update"));
    return table;
}

std::vector<int> ClientDataset::locatingFields() const {
    if (updateSettings_.mode == UpdateMode::WhereAll)
        return comparableFields(content_.fields);
    // Key names are joined as "A;B" so that fieldIndexes resolves them. An unknown name throws
    // "Field not found" and an empty list throws the key error.
    std::vector<int> keys = fieldIndexes(updateSettings_.keyFields.join(u';'));
    if (keys.empty())
        throw DatasetError(name_ + QStringLiteral(": Unable to find record. No key specified"));
    return keys;
}

int ClientDataset::applyUpdates(int maxErrors) {
    checkActive();
    checkBrowseMode();
    // With nothing pending, the provider is not touched at all.
    if (changeCount() == 0)
        return 0;
    if (!provider_)
        throw DatasetError(name_ + QStringLiteral(": Missing data provider or data packet"));
    // The table and locating fields are resolved before any transaction starts, so their errors
    // leave the database untouched.
    const UpdateStatements statements(*provider_, tableToUpdate(), content_.fields,
                                      locatingFields());
    // The dataset commits or rolls back only a transaction it started itself. A transaction
    // already open is left to the caller.
    const bool ownTransaction = !provider_->inTransaction();
    if (ownTransaction)
        provider_->startTransaction();
    ApplyOutcome outcome;
    try {
        outcome =
            applyAll(*provider_, statements, pendingChanges(content_), maxErrors, refusalHandler_);
        if (ownTransaction && outcome.stopped)
            provider_->rollback();
        if (ownTransaction && !outcome.stopped)
            provider_->commit();
    } catch (...) {
        // An exception from a statement, prepare or commit rolls back this method's own
        // transaction if it is still open. The log is not settled, so every change stays pending.
        if (ownTransaction && provider_->inTransaction())
            provider_->rollback();
        throw;
    }
    // Changes leave the log only once committed, or held by a caller's transaction that
    // saw no refusal (a caller rolls back on refusals).
    if (outcome.stopped || (!ownTransaction && outcome.errors > 0))
        outcome.accepted.clear();
    // With stopped or a refusal inside the caller's transaction, accepted is empty here, so settle
    // changes nothing.
    settle(content_, outcome.accepted);
    return outcome.errors;
}

}  // namespace albor
