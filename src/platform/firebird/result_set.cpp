/*
 * Gives callers a query's rows by forwarding each call to Impl. next() and close() run through
 * translatingErrors, so library errors reach callers in the program's own error type. Values are
 * looked up by position, or by name matched without regard to case.
 */
#include "platform/firebird/api_impl.h"
#include "platform/firebird/database_error.h"

namespace albor::fb {

ResultSet::ResultSet(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
ResultSet::~ResultSet() = default;
ResultSet::ResultSet(ResultSet&&) noexcept = default;
ResultSet& ResultSet::operator=(ResultSet&&) noexcept = default;

const std::vector<Column>& ResultSet::columns() const {
    return d_->columns();
}

int ResultSet::columnIndex(const QString& name) const {
    const std::vector<Column>& all = d_->columns();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The first match wins, so with duplicate names the leftmost column is returned.
        if (all[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    // Callers treat -1 as not found.
    return -1;
}

bool ResultSet::next() {
    return translatingErrors(d_->library(), [&] { return d_->next(); });
}

const Value& ResultSet::value(int column) const {
    const std::vector<Value>& row = d_->row();
    // Both negative indexes and indexes past the row's end are rejected.
    if (column < 0 || static_cast<std::size_t>(column) >= row.size()) {
        throw DatasetError(QStringLiteral("Field index out of range: %1").arg(column));
    }
    return row[static_cast<std::size_t>(column)];
}

const Value& ResultSet::value(const QString& name) const {
    const int column = columnIndex(name);
    if (column < 0)
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    return value(column);
}

std::vector<Value> ResultSet::row() const {
    return d_->row();
}

void ResultSet::close() {
    translatingErrors(d_->library(), [&] { d_->close(); });
}

}  // namespace albor::fb
