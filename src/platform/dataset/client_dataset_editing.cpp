// Editing and the change log of ClientDataset.
#include "platform/dataset/client_dataset.h"
#include "platform/dataset/value_compare.h"
#include "platform/errors/error.h"

namespace albor {

// Writes only to the edit buffer, converted to the field's type by convertForField. The stored
// record changes only when post succeeds, so cancel can still discard the value.
void ClientDataset::setFieldValue(int index, const Value& value) {
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw DatasetError(QStringLiteral("Dataset not in edit or insert mode"));
    const auto i = static_cast<std::size_t>(index);
    buffer_[i] = convertForField(content_.fields[i], value);
}

// A pending edit or insert is posted first. If that post throws (a required field or a key
// violation), the dataset stays in its edit state.
void ClientDataset::checkBrowseMode() {
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        post();
}

void ClientDataset::append() {
    checkActive();
    checkBrowseMode();
    // The new row starts with one null value per field. It is not in content_.records until post,
    // which is why editing_ stays null.
    buffer_.assign(content_.fields.size(), Value());
    editing_ = nullptr;
    state_ = DatasetState::Insert;
}

void ClientDataset::edit() {
    checkActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    Record* record = currentRecord();
    // With no current record, as on an empty dataset, editing falls back to inserting a new row.
    if (!record) {
        append();
        return;
    }
    buffer_ = record->values;
    editing_ = record;
    state_ = DatasetState::Edit;
}

void ClientDataset::post() {
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw DatasetError(QStringLiteral("Dataset not in edit or insert mode"));
    // Required fields are checked before either branch. If the check throws, the state and buffer
    // stay as they were, so the caller can correct the values and post again.
    checkRequired();
    if (state_ == DatasetState::Insert) {
        postInsert();
    } else {
        postEdit();
    }
    buffer_.clear();
    editing_ = nullptr;
    state_ = DatasetState::Browse;
}

void ClientDataset::postInsert() {
    checkPrimaryKey(buffer_, nullptr);
    auto record = std::make_unique<Record>();
    record->values = std::move(buffer_);
    record->change = RecordChange::Inserted;
    record->changeOrder = nextChangeOrder();
    Record* added = record.get();
    content_.records.push_back(std::move(record));
    // When place yields a position the cursor moves there; otherwise it is re-resolved at
    // position_.
    const auto at = view_.place(added, true);
    moveTo(at ? *at : position_);
}

void ClientDataset::postEdit() {
    Record* record = editing_;
    // An edit that changes no value is posted without touching the change log.
    if (record->values == buffer_)
        return;
    checkPrimaryKey(buffer_, record);
    // Only the first change to an unchanged record saves its original values and takes a change
    // order. A Modified record keeps its first original, and an Inserted one stays Inserted.
    if (record->change == RecordChange::None) {
        record->original = std::move(record->values);
        record->change = RecordChange::Modified;
        record->changeOrder = nextChangeOrder();
    }
    record->values = std::move(buffer_);
    const auto at = view_.place(record, false);
    moveTo(at ? *at : position_);
}

void ClientDataset::cancel() {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    buffer_.clear();
    editing_ = nullptr;
    state_ = DatasetState::Browse;
}

void ClientDataset::deleteRecord() {
    checkActive();
    // The state must be read before cancel resets it to Browse. Deleting during an insert only
    // discards the unposted row.
    const bool inserting = state_ == DatasetState::Insert;
    cancel();
    if (inserting)
        return;
    Record* record = currentRecord();
    if (!record)
        throw DatasetError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // Records logged as Inserted disappear without a deleted entry. Others go to the deleted list
    // with their original values if Modified, or their current values if unchanged.
    if (record->change != RecordChange::Inserted) {
        auto& original =
            record->change == RecordChange::Modified ? record->original : record->values;
        content_.deleted.push_back({std::move(original), nextChangeOrder()});
    }
    // The view is updated before the erase, because the erase destroys the record the view still
    // points to.
    view_.remove(record);
    auto& records = content_.records;
    records.erase(std::find_if(records.begin(), records.end(),
                               [record](const auto& r) { return r.get() == record; }));
    moveTo(position_);
}

void ClientDataset::checkRequired() const {
    for (std::size_t i = 0; i < content_.fields.size(); ++i) {
        if (content_.fields[i].required && buffer_[i].isNull())
            throw DatasetError(
                QStringLiteral("Field '%1' must have a value").arg(content_.fields[i].name));
    }
}

void ClientDataset::checkPrimaryKey(const std::vector<Value>& values, const Record* self) const {
    if (primaryKey_.empty())
        return;
    for (const auto& record : content_.records) {
        if (record.get() == self)
            continue;
        // A record clashes only when every key field compares equal. self is skipped so that an
        // edit may keep its own key.
        const bool same = std::all_of(primaryKey_.begin(), primaryKey_.end(), [&](int f) {
            const auto i = static_cast<std::size_t>(f);
            return compareValues(record->values[i], values[i]) == 0;
        });
        if (same)
            throw DatasetError(QStringLiteral("Key violation"));
    }
}

int ClientDataset::changeCount() const {
    const auto changed =
        std::count_if(content_.records.begin(), content_.records.end(),
                      [](const auto& r) { return r->change != RecordChange::None; });
    // Example: two inserted, one modified and one deleted record give 4.
    return static_cast<int>(changed + static_cast<long>(content_.deleted.size()));
}

void ClientDataset::mergeChangeLog() {
    checkActive();
    checkBrowseMode();
    // The current values become the new baseline: no record counts as changed and the deleted rows
    // are forgotten.
    for (auto& record : content_.records) {
        record->change = RecordChange::None;
        record->original.clear();
        record->changeOrder = 0;
    }
    content_.deleted.clear();
}

}  // namespace albor
