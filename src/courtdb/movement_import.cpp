#include "courtdb/movement_import.h"

#include "courtdb/bim_referencia.h"
#include "courtdb/court_database.h"
#include "platform/ui/message_service.h"
#include "platform/ui/wait_window.h"

namespace albor::courtdb {

using ui::Button;

bool replaceConfirmed(ImportContext& ctx, const MovementTable& t) {
    const Button answer =
        ctx.messages.show({QStringLiteral("Atenção"),
                           QStringLiteral("Existem valores informados no Anexo ") + t.annex +
                               QStringLiteral(" do Orva para o Bimestre ") + ctx.inputs.bim +
                               QStringLiteral("!!!\rDeseja substituir?"),
                           ui::Icon::Question,
                           {Button::Yes, Button::No},
                           Button::No});
    return answer == Button::Yes;
}

void reportRefusals(ImportContext& ctx, const MovementTable& t, const Refusals& r) {
    ctx.refused.lines << QStringLiteral("Anexo ") + t.annex + QStringLiteral(": ") + t.rowLabel +
                             u' ' + r.labels.join(QStringLiteral(", "));
    ctx.messages.show({QStringLiteral("Atenção"),
                       QStringLiteral("O banco do Orva recusou no Anexo ") + t.annex +
                           QStringLiteral(" os ") + t.rowLabel + u' ' +
                           r.labels.join(QStringLiteral(", ")) +
                           QStringLiteral(", que não foram gravados!!!"),
                       ui::Icon::Warning,
                       {Button::Ok},
                       Button::Ok,
                       ui::Owner::Application,
                       r.texts.join(u'\n')});
}

Refusals replaceRows(CourtDatabase& db, const MovementTable& t, ImportMapping& mapping,
                     const QString& bimReferencia, const std::vector<int>& fields) {
    db.deleteBimester(t.table, bimReferencia);
    RowWriter writer(db, t.table, QStringList{QStringLiteral("bimreferencia")} + mapping.columns());
    Refusals refusals;
    mapping.rows(fields, [&](const CourtRow& row) {
        std::vector<Value> values{bimReferencia};
        values.insert(values.end(), row.values.begin(), row.values.end());
        if (const auto refused = writer.write(values)) {
            refusals.labels << QString::number(row.label);
            refusals.texts << *refused;
        }
    });
    return refusals;
}

std::vector<Value> withField(int campo, const std::vector<Value>& values) {
    std::vector<Value> row{campo};
    row.insert(row.end(), values.begin(), values.end());
    return row;
}

void importMovement(ImportContext& ctx, const MovementTable& t, ImportMapping& mapping) {
    mapping.loadSources(ctx);
    Refusals refusals;
    {
        CourtDatabase db(ctx.inputs.caminhoOrva);
        const QString ref = BimReferencia(ctx.inputs.ANO, ctx.inputs.bimester());
        if (db.hasBimester(t.table, ref) && !replaceConfirmed(ctx, t))
            return;
        const std::vector<int> fields =
            t.fieldListSql.isEmpty() ? std::vector<int>{} : db.fieldList(t.fieldListSql);
        ui::ShownWaitWindow wait(ctx.waitWindow, QStringLiteral("Importando Anx.") + t.annex);
        refusals = replaceRows(db, t, mapping, ref, fields);
    }
    if (!refusals.labels.isEmpty())
        reportRefusals(ctx, t, refusals);
}

}  // namespace albor::courtdb
