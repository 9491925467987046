/*
 * Shared steps of the movement imports. importMovement runs them in order: load the sources, open
 * the database and check its columns, ask the replace question, delete and write inside a
 * transaction, settle, and report. The Writes object travels through replaceRows, settle and
 * outcomeOf, so one refused row turns a commit into a rollback and the outcome into a warning.
 * ctx.replaceAll carries a "Yes to all" answer from one import to the next within a run.
 */
#include "courtdb/movement_import.h"

#include "courtdb/bim_referencia.h"
#include "courtdb/court_database.h"
#include "courtdb/court_transaction.h"
#include "platform/ui/message_service.h"
#include "platform/ui/wait_window.h"

namespace albor::courtdb {

using ui::Button;

bool replaceConfirmed(ImportContext& ctx, const QString& question) {
    // After a "Yes to all" earlier in the run, no question is asked.
    if (ctx.replaceAll)
        return true;
    const Button answer = ctx.messages.show({QStringLiteral("Atenção"),
                                             question + QStringLiteral("!!!\rDeseja substituir?"),
                                             ui::Icon::Question,
                                             {Button::Yes, Button::YesToAll, Button::No},
                                             Button::No});
    // The flag is set only by "Yes to all"; Yes and No leave it false.
    ctx.replaceAll = answer == Button::YesToAll;
    return answer == Button::Yes || answer == Button::YesToAll;
}

bool replaceConfirmed(ImportContext& ctx, const MovementTable& t) {
    return replaceConfirmed(ctx, QStringLiteral("Existem valores informados no Anexo ") + t.annex +
                                     QStringLiteral(" do Orva para o Bimestre ") + ctx.inputs.bim);
}

ImportOutcome replaceDeclined() {
    return ImportOutcome::declined(
        QStringLiteral("a substituição dos valores do bimestre não foi confirmada"));
}

QStringList targetColumns(const ImportMapping& mapping) {
    return QStringList{QStringLiteral("bimreferencia")} + mapping.columns();
}

void Writes::refused(const MovementTable& table, const QString& label, const QString& text) {
    // Consecutive refusals from the same table share one part, and a table whose rows follow
    // another table's refusals starts a new part.
    if (refused_.empty() || refused_.back().first != table.rowLabel)
        refused_.emplace_back(table.rowLabel, QStringList{});
    refused_.back().second << label;
    texts_ << text;
}

QString Writes::refusedRows() const {
    QStringList parts;
    for (const auto& [rowLabel, labels] : refused_)
        parts << rowLabel + u' ' + labels.join(QStringLiteral(", "));
    return parts.join(QStringLiteral("; "));
}

void replaceRows(CourtDatabase& db, const MovementTable& t, ImportMapping& mapping,
                 const QString& bimReferencia, const std::vector<int>& fields, Writes& writes) {
    // When an earlier table refused a row, this table is not even deleted from.
    if (writes.anyRefused())
        return;
    RowWriter writer(db, t.table, targetColumns(mapping));
    // The delete happens inside the caller's transaction, so a rollback brings the old rows back.
    db.deleteBimester(t.table, bimReferencia);
    mapping.rows(fields, [&](const CourtRow& row) {
        if (writes.anyRefused())
            return;
        // bimReferencia goes first to match targetColumns, followed by the mapping's values in
        // column order.
        std::vector<Value> values{bimReferencia};
        values.insert(values.end(), row.values.begin(), row.values.end());
        // The writer returns the database's text when it refuses the row, and nothing when the row
        // was written.
        if (const auto refused = writer.write(values))
            writes.refused(t, QString::number(row.label), *refused);
        else
            writes.written();
    });
}

void settle(CourtTransaction& transaction, const Writes& writes) {
    if (writes.anyRefused())
        transaction.rollback();
    else
        transaction.commit();
}

ImportOutcome outcomeOf(ImportContext& ctx, const QString& annex, const Writes& writes) {
    if (!writes.anyRefused())
        return ImportOutcome::done(writes.rows());
    ctx.messages.show({QStringLiteral("Atenção"),
                       QStringLiteral("O banco do Orva recusou no Anexo ") + annex +
                           QStringLiteral(" os ") + writes.refusedRows() +
                           QStringLiteral(".\rNada do Anexo ") + annex +
                           QStringLiteral(" foi alterado: os valores anteriores do bimestre "
                                          "foram mantidos."),
                       ui::Icon::Warning,
                       {Button::Ok},
                       Button::Ok,
                       ui::Owner::Application,
                       writes.texts().join(u'\n')});
    return ImportOutcome::refused(writes.refusedRows());
}

// For example, withField(5, {a, b, c}) gives {5, a, b, c}.
std::vector<Value> withField(int campo, const std::vector<Value>& values) {
    std::vector<Value> row{campo};
    row.insert(row.end(), values.begin(), values.end());
    return row;
}

ImportOutcome importMovement(ImportContext& ctx, const MovementTable& t, ImportMapping& mapping) {
    mapping.loadSources(ctx);
    Writes writes;
    {
        CourtDatabase db(ctx.inputs.caminhoOrva);
        db.checkColumns(t.table, targetColumns(mapping));
        const QString ref = BimReferencia(ctx.inputs.ANO, ctx.inputs.bimester());
        if (db.hasBimester(t.table, ref) && !replaceConfirmed(ctx, t))
            return replaceDeclined();
        // When a table has no field-list SQL, the database is not queried and the mapping gets an
        // empty list.
        const std::vector<int> fields =
            t.fieldListSql.isEmpty() ? std::vector<int>{} : db.fieldList(t.fieldListSql);
        ui::ShownWaitWindow wait(ctx.waitWindow, QStringLiteral("Importando Anx.") + t.annex);
        CourtTransaction transaction(db);
        replaceRows(db, t, mapping, ref, fields, writes);
        settle(transaction, writes);
    }
    return outcomeOf(ctx, t.annex, writes);
}

}  // namespace albor::courtdb
