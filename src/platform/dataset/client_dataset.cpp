/*
 * Implements ClientDataset's filling, field lookup, cursor, locate, index and filter. Every way of
 * filling (open through the provider, a data packet, createDataSet, close) ends in reset. reset
 * installs a TableContent, rebuilds the name lookups and change counter, resolves the stored index
 * and filter names against the new fields, and rebuilds the view. The cursor works on view
 * positions, not storage positions. Field names go through fieldIndex, where a small cache keyed
 * by string address is tried before the upper-case hash.
 */
#include "platform/dataset/client_dataset.h"

#include <QFile>
#include <QSet>
#include <cstdint>

#include "platform/dataset/command_parameters.h"
#include "platform/dataset/datapacket_reader.h"
#include "platform/dataset/datapacket_writer.h"
#include "platform/dataset/value_compare.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

// Checks whether a fetched value already has the C++ type this field type stores. For example, an
// Integer field holding a double fails and is converted in contentOf.
bool holdsTypeOf(FieldType type, const Value& v) {
    switch (type) {
        case FieldType::String:
        case FieldType::TextBlob:
            return v.holds<QString>();
        case FieldType::Integer:
            return v.holds<std::int64_t>();
        case FieldType::Decimal:
            return v.holds<Decimal>();
        case FieldType::Float:
            return v.holds<double>();
        case FieldType::Boolean:
            return v.holds<bool>();
        case FieldType::Date:
            return v.holds<QDate>();
        case FieldType::DateTime:
            return v.holds<QDateTime>();
        case FieldType::Time:
            return v.holds<QTime>();
        case FieldType::Blob:
            return v.holds<QByteArray>();
    }
    return false;
}

// A query may give two columns one name; as the platform does, the later ones become
// NAME_1, NAME_2, ... so that each stays reachable and the first keeps the name.
void renameDuplicates(std::vector<FieldDef>& fields) {
    // Names are compared in upper case. With fields A, A_1, A, the third one tries A_1, finds it
    // taken too, and becomes A_2.
    QSet<QString> taken;
    for (FieldDef& f : fields) {
        const QString base = f.name;
        for (int n = 1; taken.contains(f.name.toUpper()); ++n)
            f.name = QStringLiteral("%1_%2").arg(base).arg(n);
        taken.insert(f.name.toUpper());
    }
}

TableContent contentOf(FetchedData data) {
    TableContent content;
    content.fields = std::move(data.fields);
    renameDuplicates(content.fields);
    content.records.reserve(data.rows.size());
    for (auto& row : data.rows) {
        // Short rows are padded with nulls and long ones are cut, so value i always belongs to
        // field i.
        row.resize(content.fields.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Nulls stay null whatever the field type. Only values of the wrong type are
            // converted.
            if (!row[i].isNull() && !holdsTypeOf(content.fields[i].type, row[i]))
                row[i] = convertForField(content.fields[i], row[i]);
        }
        auto record = std::make_unique<Record>();
        record->values = std::move(row);
        content.records.push_back(std::move(record));
    }
    return content;
}

// Packets name their key fields by 1-based number ("1 3").
std::vector<int> primaryKeyOf(const TableContent& content) {
    // With four fields, "1 3" gives {0, 2}. Numbers outside 1..field count are dropped, and so is
    // text that is not a number, since toInt gives 0.
    std::vector<int> fields;
    for (const auto& [key, value] : content.params.attributes) {
        if (key != QLatin1String("PRIMARY_KEY"))
            continue;
        for (const QString& number : value.split(u' ', Qt::SkipEmptyParts)) {
            const int n = number.toInt();
            if (n >= 1 && n <= static_cast<int>(content.fields.size()))
                fields.push_back(n - 1);
        }
    }
    return fields;
}

// The highest order among loaded changes. Edits made after loading a packet that has pending
// changes get later numbers, so applyUpdates keeps the packet's changes ahead of them.
std::uint64_t lastChangeOrder(const TableContent& content) {
    std::uint64_t last = 0;
    for (const auto& r : content.records)
        last = std::max(last, r->changeOrder);
    for (const auto& d : content.deleted)
        last = std::max(last, d.changeOrder);
    return last;
}

// A locate key in the field's type; text keys are not cut to the field's size.
Value keyForField(const FieldDef& def, const Value& key) {
    if (key.isNull())
        return key;
    // Text fields take the key's text form, so partial and case-insensitive matching compare
    // strings. Other types are converted the same way fetched values are.
    if (def.type == FieldType::String || def.type == FieldType::TextBlob)
        return key.toString();
    return convertForField(def, key);
}

bool keyMatches(const FieldDef& def, const Value& value, const Value& key, LocateOptions options) {
    // Two nulls match each other; a null against a value never matches.
    if (key.isNull() || value.isNull())
        return key.isNull() && value.isNull();
    const auto cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool text = def.type == FieldType::String || def.type == FieldType::TextBlob;
    // For example, key "Ab" matches "Abc". With caseInsensitive it also matches "abc".
    if (text && options.partialKey)
        return value.get<QString>().startsWith(key.get<QString>(), cs);
    // Non-text fields always compare case-sensitively, whatever the option says.
    return compareValues(value, key, text ? cs : Qt::CaseSensitive) == 0;
}

}  // namespace

ClientDataset::ClientDataset(QString name) : name_(std::move(name)) {}
ClientDataset::~ClientDataset() = default;

void ClientDataset::setProvider(std::shared_ptr<Provider> provider) {
    // The prepared command belongs to the old provider. Dropping it makes the next open prepare
    // through the new one.
    if (provider != provider_)
        prepared_.reset();
    provider_ = std::move(provider);
}

// --- filling and closing ---

void ClientDataset::setParam(const QString& name, const Value& value) {
    // Names are stored in upper case, so setParam("id") and setParam("ID") set the same parameter.
    namedParams_.insert(name.toUpper(), value);
}

void ClientDataset::open() {
    // An open dataset ignores open. New text or parameters take effect only after close.
    if (isActive())
        return;
    if (!provider_ || commandText_.trimmed().isEmpty())
        throw DatasetError(name_ + QStringLiteral(": Missing data provider or data packet"));
    const BoundCommand command = bindParameters(commandText_, namedParams_, positionalParams_);
    // Opened again with the same text (a query per parent row), the statement prepared the
    // first time runs with the new parameters.
    if (!prepared_ || preparedText_ != command.sql) {
        prepared_.reset();
        prepared_ = provider_->prepare(command.sql);
        preparedText_ = command.sql;
    }
    // reset converts the fetched rows and renames duplicate columns through contentOf before
    // installing them.
    reset(contentOf(prepared_->fetch(command.parameters)), true);
}

// The defined fields survive, so a dataset built in memory can be created again with the same
// columns. Records, the deletion log, the key, the index and the filter in the view are dropped.
void ClientDataset::close() {
    TableContent empty;
    empty.fields = definedFields_;
    reset(std::move(empty), false);
}

void ClientDataset::defineFields(std::vector<FieldDef> fields) {
    if (isActive())
        throw DatasetError(QStringLiteral("Cannot perform this operation on an open dataset"));
    definedFields_ = std::move(fields);
    close();
}

void ClientDataset::createDataSet() {
    if (definedFields_.empty())
        throw DatasetError(name_ + QStringLiteral(": No fields defined. Cannot create dataset"));
    TableContent empty;
    empty.fields = definedFields_;
    reset(std::move(empty), true);
}

// Both the records and the deletion log go, so applyUpdates has nothing left to write for them.
void ClientDataset::emptyDataSet() {
    checkActive();
    cancel();
    content_.records.clear();
    content_.deleted.clear();
    refreshView(nullptr);
}

void ClientDataset::loadFromFile(const QString& path) {
    QFile file(path);
    openPacketFile(file);
    reset(readDataPacket(file, path), true);
}

void ClientDataset::loadFromBytes(const QByteArray& bytes, const QString& source) {
    TableContent content = readDataPacket(bytes, source);
    reset(std::move(content), true);
}

QByteArray ClientDataset::saveToBytes() {
    checkActive();
    checkBrowseMode();
    return writeDataPacket(content_);
}

// The order matters: content first, then the name lookups, then resolveSettings, which resolves
// names through those lookups.
void ClientDataset::reset(TableContent content, bool open) {
    editing_ = nullptr;
    buffer_.clear();
    content_ = std::move(content);
    // Changes made after this continue numbering from the highest order in the new content.
    changeOrder_ = lastChangeOrder(content_);
    fieldsByName_.clear();
    fieldKeys_.clear();
    // Cached indexes point at the old fields, so the cache is cleared.
    recentNames_.fill({nullptr, -1});
    for (int i = 0; i < fieldCount(); ++i) {
        const QString key = content_.fields[static_cast<std::size_t>(i)].name.toUpper();
        fieldKeys_.push_back(key);
        // When two fields share a name, the first one wins the lookup.
        if (!fieldsByName_.contains(key))
            fieldsByName_.insert(key, i);
    }
    // An all-null row as wide as the fields, which currentValues returns when the view is empty.
    nullRecord_.assign(content_.fields.size(), Value());
    state_ = open ? DatasetState::Browse : DatasetState::Inactive;
    if (open) {
        try {
            // An unknown index or filter field throws. close then leaves the dataset inactive, and
            // since close resets with open false, resolveSettings does not run again.
            resolveSettings();
        } catch (...) {
            close();
            throw;
        }
    } else {
        // Only the view's index and filter are cleared. indexFieldNames_ and filterText_ are kept
        // for the next opening.
        primaryKey_.clear();
        filterExpression_.reset();
        view_.setFilter(nullptr);
        view_.setIndex({});
    }
    refreshView(nullptr);
}

// Index and filter name fields; they are resolved against the fields of each opening.
void ClientDataset::resolveSettings() {
    // Everything is resolved into locals before any member changes. A throw from fieldIndexes or
    // from building the filter therefore leaves the previous index and filter in place, which
    // changeFilter relies on.
    std::vector<int> index = fieldIndexes(indexFieldNames_);
    std::optional<FilterExpression> filter;
    if (filtered_ && !filterText_.trimmed().isEmpty()) {
        filter.emplace(filterText_, [this](const QString& name) {
            const int i = fieldIndex(name);
            if (i < 0)
                fieldNotFound(name);
            return i;
        });
    }
    primaryKey_ = primaryKeyOf(content_);
    view_.setIndex(std::move(index));
    filterExpression_ = std::move(filter);
    // The view holds a pointer into filterExpression_, so the member must be assigned before the
    // view gets the pointer.
    view_.setFilter(filterExpression_ ? &*filterExpression_ : nullptr);
}

// The view is rebuilt from every record. The given record stays current if it is still visible;
// otherwise the cursor goes to the first record.
void ClientDataset::refreshView(const Record* keep) {
    view_.rebuild(content_.records);
    const int at = keep ? view_.positionOf(keep) : -1;
    moveTo(at >= 0 ? at : 0);
}

// --- fields ---

[[noreturn]] void ClientDataset::fieldNotFound(const QString& name) const {
    const QString text = QStringLiteral("Field '%1' not found").arg(name);
    // The message is prefixed with "<dataset>: " only when the dataset has a name.
    throw DatasetError(name_.isEmpty() ? text : name_ + QStringLiteral(": ") + text);
}

// Generators ask for the same few names on every row, mostly from long-lived strings (layouts,
// literals): the index last found for a string's characters is taken again when the name still
// is that field's, which spares hashing the name each time.
std::pair<const void*, int>& ClientDataset::recentName(const void* characters) const {
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(characters);
    // Multiplying and keeping the top 6 bits of the 64 gives a slot from 0 to 63, one per array
    // entry. Two strings may share a slot, and the later one then overwrites the entry.
    return recentNames_[(address * 0x9E3779B97F4A7C15u) >> 58];
}

bool ClientDataset::isFieldName(int index, auto name) const {
    // Both the bound check and the name check are needed: after a reopen the cached index may be
    // past the fields or belong to another name.
    return index >= 0 && static_cast<std::size_t>(index) < fieldKeys_.size() &&
           fieldKeys_[static_cast<std::size_t>(index)].compare(name, Qt::CaseInsensitive) == 0;
}

int ClientDataset::fieldIndex(const QString& name) const {
    auto& recent = recentName(name.constData());
    // A matching address alone is not enough, because memory freed by one string can hold another.
    // The name must still be the field's name.
    if (recent.first == name.constData() && isFieldName(recent.second, name))
        return recent.second;
    // Names are mostly written as the statement gives them: found without making a copy.
    const auto exact = fieldsByName_.constFind(name);
    if (exact != fieldsByName_.constEnd()) {
        recent = {name.constData(), *exact};
        return *exact;
    }
    // Otherwise the name is trimmed and upper-cased: " nome " finds NOME. The result is -1 when
    // absent.
    return fieldsByName_.value(name.trimmed().toUpper(), -1);
}

int ClientDataset::fieldIndex(QLatin1StringView name) const {
    auto& recent = recentName(name.data());
    if (recent.first == name.data() && isFieldName(recent.second, name))
        return recent.second;
    const int index = fieldIndex(QString(name));
    // The cache entry goes under the literal's address, which stays the same from call to call,
    // unlike the temporary QString.
    if (isFieldName(index, name))
        recentName(name.data()) = {name.data(), index};
    return index;
}

std::vector<int> ClientDataset::fieldIndexes(const QString& names) const {
    std::vector<int> out;
    // Empty and blank pieces are skipped, so "A;;B" gives two fields. An unknown name throws with
    // its trimmed text.
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts)) {
        if (name.trimmed().isEmpty())
            continue;
        const int i = fieldIndex(name);
        if (i < 0)
            fieldNotFound(name.trimmed());
        out.push_back(i);
    }
    return out;
}

Field ClientDataset::field(int index) {
    if (index < 0 || index >= fieldCount())
        throw DatasetError(name_ + QStringLiteral(": Field index out of range"));
    return Field(*this, index);
}

Field ClientDataset::fieldByName(const QString& name) {
    const int i = fieldIndex(name);
    if (i < 0)
        fieldNotFound(name);
    return Field(*this, i);
}

std::optional<Field> ClientDataset::findField(const QString& name) {
    const int i = fieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return Field(*this, i);
}

Field ClientDataset::fieldByName(QLatin1StringView name) {
    const int i = fieldIndex(name);
    if (i < 0)
        fieldNotFound(QString(name));
    return Field(*this, i);
}

void ClientDataset::checkActive() const {
    if (!isActive())
        throw DatasetError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

const std::vector<Value>& ClientDataset::currentValues() const {
    checkActive();
    // While editing or inserting, fields read and write the buffer, not the stored record.
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return buffer_;
    const Record* record = currentRecord();
    return record ? record->values : nullRecord_;
}

Record* ClientDataset::currentRecord() const {
    return view_.size() > 0 ? view_.at(position_) : nullptr;
}

// --- cursor ---

void ClientDataset::moveTo(int position) {
    // Clamps the position to 0..size-1, or to 0 when the view is empty: moveTo(7) with 5 records
    // gives 4. eof and bof both become true only for an empty view.
    position_ = std::clamp(position, 0, std::max(0, view_.size() - 1));
    eof_ = bof_ = view_.size() == 0;
}

void ClientDataset::first() {
    checkActive();
    checkBrowseMode();
    moveTo(0);
    // bof is true right after first even when there are records, and last sets eof the same way.
    bof_ = true;
}

void ClientDataset::last() {
    checkActive();
    checkBrowseMode();
    moveTo(view_.size() - 1);
    eof_ = true;
}

void ClientDataset::next() {
    checkActive();
    checkBrowseMode();
    // On the last record, next sets eof instead of moving. prior on the first record likewise sets
    // bof.
    if (position_ + 1 < view_.size()) {
        ++position_;
        bof_ = false;
    } else {
        eof_ = true;
    }
}

void ClientDataset::prior() {
    checkActive();
    checkBrowseMode();
    if (position_ > 0) {
        --position_;
        eof_ = false;
    } else {
        bof_ = true;
    }
}

int ClientDataset::recNo() const {
    checkActive();
    // recNo is 0 while inserting or when the view is empty.
    if (state_ == DatasetState::Insert || view_.size() == 0)
        return 0;
    return position_ + 1;
}

void ClientDataset::setRecNo(int recNo) {
    checkActive();
    checkBrowseMode();
    // The value is 1-based and clamped, so setRecNo(0) lands on the first record.
    moveTo(recNo - 1);
}

int ClientDataset::recordCount() const {
    checkActive();
    return view_.size();
}

// --- locate, index, filter ---

bool ClientDataset::locate(const QString& fieldName, const Value& key, LocateOptions options) {
    return locate(fieldName, std::vector<Value>{key}, options);
}

bool ClientDataset::locate(const QString& fieldNames, const std::vector<Value>& keys,
                           LocateOptions options) {
    checkActive();
    checkBrowseMode();
    const std::vector<int> fields = fieldIndexes(fieldNames);
    if (fields.empty() || fields.size() != keys.size())
        throw DatasetError(name_ + QStringLiteral(": Locate needs one value per field"));
    std::vector<Value> converted;
    for (std::size_t i = 0; i < keys.size(); ++i)
        converted.push_back(
            keyForField(content_.fields[static_cast<std::size_t>(fields[i])], keys[i]));
    // A scan is used for partial or case-insensitive keys, or for fields that are not a leading
    // part of the index.
    if (!indexServes(fields, options))
        return locateByScan(fields, converted, options);
    // The index search returns a view position.
    const auto found = view_.findByIndex(converted);
    if (found)
        moveTo(*found);
    return found.has_value();
}

// The index finds exact keys on its leading fields by binary search.
bool ClientDataset::indexServes(const std::vector<int>& fields, LocateOptions options) const {
    const std::vector<int>& index = view_.index();
    // With index A;B;C, locating A or A;B uses the index, but B or A;C does not.
    if (options.caseInsensitive || options.partialKey || fields.size() > index.size())
        return false;
    return std::equal(fields.begin(), fields.end(), index.begin());
}

bool ClientDataset::locateByScan(const std::vector<int>& fields, const std::vector<Value>& keys,
                                 LocateOptions options) {
    // Scans in view order, so the first visible match wins.
    for (int p = 0; p < view_.size(); ++p) {
        const Record* record = view_.at(p);
        bool all = true;
        for (std::size_t i = 0; i < fields.size() && all; ++i) {
            const auto f = static_cast<std::size_t>(fields[i]);
            all = keyMatches(content_.fields[f], record->values[f], keys[i], options);
        }
        if (all) {
            moveTo(p);
            return true;
        }
    }
    return false;
}

void ClientDataset::setIndexFieldNames(const QString& names) {
    if (!isActive()) {
        // While inactive the names are only stored; they are resolved at the next opening.
        indexFieldNames_ = names;
        return;
    }
    checkBrowseMode();
    // An unknown name throws here, before indexFieldNames_ changes, so the old index stays in
    // force.
    view_.setIndex(fieldIndexes(names));
    indexFieldNames_ = names;
    // The current record stays current under the new order.
    refreshView(currentRecord());
}

void ClientDataset::setFilter(const QString& text) {
    changeFilter(text, filtered_);
}

void ClientDataset::setFiltered(bool on) {
    changeFilter(filterText_, on);
}

// A filter that does not parse leaves the previous one in force.
void ClientDataset::changeFilter(QString text, bool on) {
    if (isActive())
        checkBrowseMode();
    // The new values go in first because resolveSettings reads them from the members. They are put
    // back if it throws.
    const QString previousText = std::exchange(filterText_, text);
    const bool previousOn = std::exchange(filtered_, on);
    if (!isActive())
        return;
    try {
        resolveSettings();
    } catch (...) {
        filterText_ = previousText;
        filtered_ = previousOn;
        throw;
    }
    // A successful change puts the cursor on the first visible record with bof set.
    refreshView(nullptr);
    bof_ = true;
}

}  // namespace albor
