#pragma once

#include <QString>
#include <QStringList>
#include <functional>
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

// The replace question of the table's annex; true when the user answers Yes.
bool replaceConfirmed(ImportContext& ctx, const MovementTable& table);

// The rows of one table the court database refused: their labels and the database's texts.
struct Refusals {
    QStringList labels;
    QStringList texts;
};

// Deletes the bimester's rows of the table and writes the mapping's, each committed on its own.
Refusals replaceRows(CourtDatabase& db, const MovementTable& table, ImportMapping& mapping,
                     const QString& bimReferencia, const std::vector<int>& fields);

// Tells the refused rows in the run's report and in a warning box.
void reportRefusals(ImportContext& ctx, const MovementTable& table, const Refusals& refusals);

// The import of one movement table: sources loaded and checked, the court database opened,
// the replace question when the bimester has rows (No keeps them and ends this import), the
// bimester's rows deleted and the new ones written, each committed on its own. Rows the
// database refuses are told at the end, by their labels; the others are written.
void importMovement(ImportContext& ctx, const MovementTable& table, ImportMapping& mapping);

}  // namespace albor::courtdb
