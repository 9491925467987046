#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dataset/field.h"
#include "platform/dataset/filter_expression.h"
#include "platform/dataset/provider.h"
#include "platform/dataset/record_view.h"
#include "platform/dataset/table_content.h"

namespace albor {

enum class DatasetState { Inactive, Browse, Edit, Insert };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // a text key matches the values that begin with it
};

// How UPDATE and DELETE find the row they change: by every value as first read (so a row
// that someone else changed since is not found), or by the key fields only.
enum class UpdateMode { WhereAll, WhereKeyOnly };

struct UpdateSettings {
    QString table;  // empty: the table of the command text's single-table SELECT
    UpdateMode mode = UpdateMode::WhereAll;
    QStringList keyFields;
};

enum class ChangeKind { Insert, Update, Delete };

// A change that the database refused while pending changes were applied.
struct Refusal {
    ChangeKind kind;
    QString message;            // the database's text
    std::vector<Value> values;  // the record's values (for a deletion, as first read)
};
using RefusalHandler = std::function<void(const Refusal&)>;

// An in-memory table with a cursor and a change log: filled from a query through a provider,
// from a data-packet file, or built in memory; its pending changes can be applied back to a
// table. Errors carry the platform's English texts (DatasetError).
class ClientDataset {
  public:
    explicit ClientDataset(QString name = {});
    ~ClientDataset();
    ClientDataset(const ClientDataset&) = delete;
    ClientDataset& operator=(const ClientDataset&) = delete;

    const QString& name() const { return name_; }
    DatasetState state() const { return state_; }
    bool isActive() const { return state_ != DatasetState::Inactive; }

    // Filling from a query: the command text may hold ":NAME" and "?" parameters.
    void setProvider(std::shared_ptr<Provider> provider);
    void setCommandText(const QString& sql) { commandText_ = sql; }
    const QString& commandText() const { return commandText_; }
    void setParam(const QString& name, const Value& value);
    void setParams(std::vector<Value> positional) { positionalParams_ = std::move(positional); }
    void open();
    void close();

    // Building in memory: fields that stay defined across close, then an empty table.
    void defineFields(std::vector<FieldDef> fields);
    void createDataSet();
    void emptyDataSet();

    // Data packets (XML): loading opens the dataset with the packet's fields, rows and
    // pending changes; saving writes the plain variant with the change log.
    void loadFromFile(const QString& path);
    void loadFromBytes(const QByteArray& bytes, const QString& source = QStringLiteral("stream"));
    QByteArray saveToBytes();

    const std::vector<FieldDef>& fieldDefs() const { return content_.fields; }
    int fieldCount() const { return static_cast<int>(content_.fields.size()); }
    Field field(int index);
    // Field names are matched without regard to case; an absent one throws
    // "<dataset>: Field '<name>' not found".
    Field fieldByName(const QString& name);
    // The same for a name written as a literal in the program.
    Field fieldByName(QLatin1StringView name);
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // The field of that name, or nothing when the dataset has none.
    std::optional<Field> findField(const QString& name);

    // The cursor, over the records the index orders and the filter lets through.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recNo() const;  // 1-based position, 0 when there is no current record
    void setRecNo(int recNo);
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }

    // Editing. Moving the cursor posts a pending edit or insert first, as close cancels it.
    void append();
    void edit();  // on an empty dataset this appends, as the platform's datasets do
    void post();
    void cancel();
    void deleteRecord();

    int changeCount() const;
    void mergeChangeLog();
    void setUpdateSettings(UpdateSettings settings) { updateSettings_ = std::move(settings); }
    const UpdateSettings& updateSettings() const { return updateSettings_; }
    void setRefusalHandler(RefusalHandler handler) { refusalHandler_ = std::move(handler); }
    // Writes the pending changes through the provider, in the order they were made. Stops
    // once more than maxErrors changes were refused (-1: no limit). Without an active
    // transaction it runs in one of its own, committed unless it stopped; accepted changes
    // then leave the log. Inside the caller's transaction they leave the log only when no
    // change was refused, so that a rollback loses nothing. Refused changes stay pending.
    // Returns the number of refused changes.
    int applyUpdates(int maxErrors);

    // Moves to the first record (in view order) whose fields, named "A;B", match the keys.
    bool locate(const QString& fieldNames, const std::vector<Value>& keys,
                LocateOptions options = {});
    bool locate(const QString& fieldName, const Value& key, LocateOptions options = {});

    void setIndexFieldNames(const QString& names);  // "A;B"; empty for storage order
    const QString& indexFieldNames() const { return indexFieldNames_; }
    void setFilter(const QString& text);
    const QString& filter() const { return filterText_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

  private:
    friend class Field;

    [[noreturn]] void fieldNotFound(const QString& name) const;
    int fieldIndex(const QString& name) const;
    int fieldIndex(QLatin1StringView name) const;
    std::pair<const void*, int>& recentName(const void* characters) const;
    bool isFieldName(int index, auto name) const;
    std::vector<int> fieldIndexes(const QString& names) const;
    void checkActive() const;
    void checkBrowseMode();
    void reset(TableContent content, bool open);
    void resolveSettings();
    void refreshView(const Record* keep);
    void moveTo(int position);
    const std::vector<Value>& currentValues() const;
    Record* currentRecord() const;
    void setFieldValue(int index, const Value& value);
    void checkRequired() const;
    void checkPrimaryKey(const std::vector<Value>& values, const Record* self) const;
    void postInsert();
    void postEdit();
    std::uint64_t nextChangeOrder() { return ++changeOrder_; }
    bool locateByScan(const std::vector<int>& fields, const std::vector<Value>& keys,
                      LocateOptions options);
    bool indexServes(const std::vector<int>& fields, LocateOptions options) const;
    void changeFilter(QString text, bool on);
    QString tableToUpdate() const;
    std::vector<int> locatingFields() const;

    QString name_;
    DatasetState state_ = DatasetState::Inactive;

    std::shared_ptr<Provider> provider_;
    std::unique_ptr<PreparedCommand> prepared_;
    QString preparedText_;
    QString commandText_;
    QHash<QString, Value> namedParams_;
    std::vector<Value> positionalParams_;

    std::vector<FieldDef> definedFields_;
    TableContent content_;
    QHash<QString, int> fieldsByName_;  // upper-case name to index
    std::vector<QString> fieldKeys_;    // each field's upper-case name
    // Where a name was last found, by the address of its characters (see fieldIndex).
    mutable std::array<std::pair<const void*, int>, 64> recentNames_{};  // 2^6: see fieldIndex
    std::vector<int> primaryKey_;  // a packet's PRIMARY_KEY: "Key violation" on post
    std::uint64_t changeOrder_ = 0;

    QString indexFieldNames_;
    QString filterText_;
    bool filtered_ = false;
    std::optional<FilterExpression> filterExpression_;
    RecordView view_;

    int position_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    std::vector<Value> buffer_;  // the record being edited or inserted
    Record* editing_ = nullptr;
    std::vector<Value> nullRecord_;

    UpdateSettings updateSettings_;
    RefusalHandler refusalHandler_;
};

}  // namespace albor
