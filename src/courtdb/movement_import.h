#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "generation/import_registry.h"
#include "platform/value/value.h"

namespace albor::courtdb {

// The movement table of the court database that one import replaces per bimester.
struct MovementTable {
    QString annex;         // "05": the replace question, the wait window, the report
    QString table;         // "TABANEXO05MOVIMENTO"
    QString fieldListSql;  // the field list, in ascending order; empty when rows follow the source
    QString rowLabel;      // what names a row the database refused: "campos"
};

// One row for the movement table: what names it in a report (its field number) and the
// values of the mapping's columns, in their order.
struct CourtRow {
    int label;
    std::vector<Value> values;
};
using RowSink = std::function<void(const CourtRow&)>;

// The field number followed by the values: the row of a table keyed by field.
std::vector<Value> withField(int campo, const std::vector<Value>& values);

// What one import copies: its sources and how they become rows.
class ImportMapping {
  public:
    virtual ~ImportMapping() = default;
    // Loads every source and checks its fields (loadSource); nothing is touched before.
    virtual void loadSources(ImportContext& ctx) = 0;
    // The columns the rows fill after bimreferencia.
    virtual QStringList columns() const = 0;
    // Gives each row, in order; `fields` is the field list (empty when the table has none).
    virtual void rows(const std::vector<int>& fields, const RowSink& sink) = 0;
};

class CourtDatabase;
class CourtTransaction;

// Asks the replace question, unless "Sim para Todos" was answered earlier in the run; true
// when the rows may be replaced.
bool replaceConfirmed(ImportContext& ctx, const QString& question);
// The replace question of the table's annex.
bool replaceConfirmed(ImportContext& ctx, const MovementTable& table);

// The outcome of an import whose replace question was answered No.
ImportOutcome replaceDeclined();

// The columns a mapping's rows are written to: bimreferencia, then the mapping's own.
QStringList targetColumns(const ImportMapping& mapping);

// What the writes of one import came to, over all the tables it replaces.
class Writes {
  public:
    void written() { ++rows_; }
    // A row the database refused: the table's name for its rows, the row's label, the text.
    void refused(const MovementTable& table, const QString& label, const QString& text);

    int rows() const { return rows_; }
    bool anyRefused() const { return !texts_.isEmpty(); }
    // "campos 1, 3", one part per table that refused rows.
    QString refusedRows() const;
    const QStringList& texts() const { return texts_; }

  private:
    int rows_ = 0;
    std::vector<std::pair<QString, QStringList>> refused_;  // row label of a table, its rows
    QStringList texts_;
};

// Deletes the bimester's rows of the table and writes the mapping's, inside the caller's
// transaction. Nothing is written after a refused row: an engine that undoes the whole
// transaction on a refusal (a trigger's ROLLBACK, a full disk) would otherwise commit each
// following row on its own.
void replaceRows(CourtDatabase& db, const MovementTable& table, ImportMapping& mapping,
                 const QString& bimReferencia, const std::vector<int>& fields, Writes& writes);

// Commits when the database took every row; rolls everything back when it refused any.
void settle(CourtTransaction& transaction, const Writes& writes);

// The import's outcome. Refused rows are told in a warning box saying that nothing of the
// annex was changed, with the database's texts under "Detalhes".
ImportOutcome outcomeOf(ImportContext& ctx, const QString& annex, const Writes& writes);

// The import of one movement table: sources loaded and checked, the court database opened
// and the table's columns checked, the replace question when the bimester has rows (No keeps
// them and ends this import), then in one transaction the bimester's rows deleted and the
// new ones written. A refused row or an error leaves the table exactly as it was.
ImportOutcome importMovement(ImportContext& ctx, const MovementTable& table,
                             ImportMapping& mapping);

}  // namespace albor::courtdb
