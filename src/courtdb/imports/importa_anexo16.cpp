/*
 * Imports annex 16 of the court program from two stored RGF annex 02 statements, the main one
 * located by ORDEM and the second by SEQ. For each field of the court table's field list, sourceOf
 * picks a statement and a line, and Anexo16 reads that line's three values into the field's row.
 * Importa_Anexo16 loads both statements before it opens the court database, asks the replace
 * question when the bimester already has rows, and then replaces them in one transaction through
 * replaceRows and settle. rgfCheck is the check made before a run, which anexo16Precheck hands
 * out.
 */
#include "courtdb/imports/importa_anexo16.h"

#include <QCoreApplication>
#include <array>
#include <optional>

#include "courtdb/bim_referencia.h"
#include "courtdb/court_database.h"
#include "courtdb/court_transaction.h"
#include "courtdb/import_source.h"
#include "courtdb/movement_import.h"
#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"
#include "platform/process/termination.h"
#include "platform/ui/message_service.h"
#include "platform/ui/wait_window.h"

namespace albor::courtdb {

namespace {

// The field list comes back in ascending CAMPO order, and refused rows are reported as "campos".
const MovementTable kTable{QStringLiteral("16"), QStringLiteral("TABANEXO16MOVIMENTO"),
                           QStringLiteral("select * from tabanexo16campos ORDER BY CAMPO ASC"),
                           QStringLiteral("campos")};

const QString kStatement = QStringLiteral("RGF_ANEXO02.XML");

// Where a field's values come from: the statement (by ORDEM) or its second statement (by SEQ).
struct Source {
    // True for the second statement (RGF_ANEXO02_PR.XML, keyed by SEQ); false for the main one
    // (keyed by ORDEM).
    bool secondPart;
    int line;
};

// The statement's lines of fields 1 to 29.
constexpr std::array<int, 29> kStatementLines = {1,  2,  3,  4,   5,   6,   7,   20,  21, 22,
                                                 23, 30, 40, 50,  60,  70,  85,  90,  91, 92,
                                                 93, 94, 95, 100, 120, 130, 140, 150, 160};
// Fields 30 to 37 read lines 1 to 8 of the second statement; 38 its total; 39 its line 9.
constexpr int kFirstSecondPartField = 30;
// The total field is tested before the 30 to 39 range, so 38 never goes through that range's line
// formula.
constexpr int kSecondPartTotalField = 38;
constexpr int kSecondPartTotalLine = 999999;
constexpr int kLastField = 39;

std::optional<Source> sourceOf(int campo) {
    if (campo >= 1 && campo < kFirstSecondPartField)
        return Source{false, kStatementLines[static_cast<std::size_t>(campo - 1)]};
    if (campo == kSecondPartTotalField)
        return Source{true, kSecondPartTotalLine};
    if (campo >= kFirstSecondPartField && campo <= kLastField)
        return Source{true, campo < kSecondPartTotalField ? campo - kFirstSecondPartField + 1
                                                          : campo - kFirstSecondPartField};
    return std::nullopt;
}

class Anexo16 final : public ImportMapping {
  public:
    void loadSources(ImportContext& ctx) override {
        loadSource(ctx, CdsXML, kStatement, {"ORDEM", "Exer_ant", "quadr1", "quadr2"});
        // The index fields are set right after each load so that later lookups by ORDEM and SEQ
        // work on the loaded data.
        CdsXML.setIndexFieldNames(QStringLiteral("ORDEM"));
        loadSource(ctx, CdsXML2, QStringLiteral("RGF_ANEXO02_PR.XML"),
                   {"SEQ", "Exer_ant", "BIM_ANT", "BIM_ATUAL"});
        CdsXML2.setIndexFieldNames(QStringLiteral("SEQ"));
    }

    QStringList columns() const override {
        return {"campo", "SaldoExercAnt", "SaldoAte1Quad", "SaldoAte2Quad"};
    }

    // Each field becomes one row labelled with its number: campo, then the three balances.
    void rows(const std::vector<int>& fields, const RowSink& sink) override {
        for (const int campo : fields)
            sink({campo, withField(campo, values(campo))});
    }

  private:
    // A field without a line, or outside the statement's fields, gets zeros.
    std::vector<Value> values(int campo) {
        const std::optional<Source> source = sourceOf(campo);
        if (!source)
            return {0, 0, 0};
        // The second statement fills the two later columns from BIM_ANT and BIM_ATUAL, and the
        // main statement fills them from quadr1 and quadr2.
        ClientDataset& d = source->secondPart ? CdsXML2 : CdsXML;
        const QString key = source->secondPart ? QStringLiteral("SEQ") : QStringLiteral("ORDEM");
        // A line missing from the statement gives zeros rather than an error.
        if (!locateLine(d, key, source->line))
            return {0, 0, 0};
        if (source->secondPart)
            return {field(d, "Exer_ant"), field(d, "BIM_ANT"), field(d, "BIM_ATUAL")};
        return {field(d, "Exer_ant"), field(d, "quadr1"), field(d, "quadr2")};
    }

    static Value field(ClientDataset& d, const char* name) {
        return d.fieldByName(QString::fromLatin1(name)).value();
    }

    ClientDataset CdsXML{QStringLiteral("CdsXML")};
    ClientDataset CdsXML2{QStringLiteral("CdsXML2")};
};

// Only bimester 3 gives the first semester, and any other value is treated as the second.
QString semester(int bimestre) {
    return bimestre == 3 ? QStringLiteral("1º Semestre") : QStringLiteral("2º Semestre");
}

bool replaceConfirmed16(ImportContext& ctx) {
    return replaceConfirmed(ctx, QStringLiteral("Existem valores informados no Anexo 16 do Orva "
                                                "para o ") +
                                     semester(ctx.inputs.bimester()) + QStringLiteral(" "));
}

// The stored RGF annex 02 must be a semestral statement of the bimester's semester, in reais.
QString rgfCheck(PrecheckSources& sources, int bimestre) {
    const QString needed = QStringLiteral(
        "Para efetuar a importação para o Anexo 16 do Orva é necessário efetuar a Geração do "
        "Anexo 02 do ");
    ClientDataset* statement = sources.stored(kStatement);
    if (!statement)
        return needed + QStringLiteral("RGF (Port.462) para o Bimestre de Referência!!!");
    // The statement must have been generated as semestral ("S"), or it is refused.
    if (statement->fieldByName(QStringLiteral("tipogeracao")).asString() != u"S")
        return needed + QStringLiteral("RREO (Port.462) com o tipo Semestral!!!");
    const auto semestre = statement->fieldByName(QStringLiteral("semestre")).asInteger();
    // The semester is matched only for bimesters 3 and 6; other bimesters pass this step.
    if ((bimestre == 3 && semestre != 1) || (bimestre == 6 && semestre != 2))
        return needed + QStringLiteral("RREO (Port.462) para o Semestre de Referência!!!");
    // A statement in thousands (unit 1000) is refused; any other unit passes. An empty result
    // means the check passed.
    if (statement->fieldByName(QStringLiteral("unidade")).asFloat() == 1000)
        return needed +
               QStringLiteral("RREO (Port.462) para o Bimestre de Referência em Unidade (R$ 1)!!!");
    return {};
}

}  // namespace

// The statements are loaded before the court database is opened: one that cannot be loaded
// is told and leaves the semester's rows as they were.
ImportOutcome Importa_Anexo16(ImportContext& ctx) {
    Anexo16 mapping;
    try {
        mapping.loadSources(ctx);
    } catch (const process::Interrupted&) {
        throw;
    } catch (const Error&) {
        const QString text = QStringLiteral("Atualiza o Módulo do STN e gere o Anexo 02 da RGF!!!");
        ctx.messages.show({QCoreApplication::applicationName(), text});
        return ImportOutcome::notRun(text);
    }
    Writes writes;
    {
        // The database lives only inside this block, so it is closed before outcomeOf shows any
        // message.
        CourtDatabase db(ctx.inputs.caminhoOrva);
        db.checkColumns(kTable.table, targetColumns(mapping));
        const QString ref = BimReferencia(ctx.inputs.ANO, ctx.inputs.bimester());
        // Declining returns before any transaction starts, so the existing rows stay.
        if (db.hasBimester(kTable.table, ref) && !replaceConfirmed16(ctx))
            return replaceDeclined();
        const std::vector<int> fields = db.fieldList(kTable.fieldListSql);
        ui::ShownWaitWindow wait(ctx.waitWindow, QStringLiteral("Importando Anx.16"));
        CourtTransaction transaction(db);
        replaceRows(db, kTable, mapping, ref, fields, writes);
        settle(transaction, writes);
    }
    return outcomeOf(ctx, kTable.annex, writes);
}

ImportCheck anexo16Precheck() {
    return rgfCheck;
}

}  // namespace albor::courtdb
