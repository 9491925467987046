/*
 * Imports the annex 03 figures into the court table tabanexo03movimento, taken either from the
 * current year's printed statement or from the previous year's typed-in one. The chosen RclExport
 * names the stored file and the passes. Rcl loads that file, checks the court table's columns, and
 * asks for confirmation when the table already holds rows of the year's months. It then writes,
 * inside one transaction, each pass's field values, updating rows that exist and inserting the
 * rest. The database is closed before the outcome is built from the Writes tally.
 */
#include "courtdb/imports/importa_anexo03.h"

#include <QFileInfo>
#include <map>
#include <optional>
#include <set>

#include "courtdb/court_database.h"
#include "courtdb/court_transaction.h"
#include "courtdb/import_source.h"
#include "courtdb/movement_import.h"
#include "data/base_dados.h"
#include "installation/installation.h"
#include "platform/odbc/odbc_error.h"
#include "platform/ui/message_service.h"
#include "platform/ui/wait_window.h"
#include "platform/value/decimal.h"

namespace albor::courtdb {

namespace {

using ui::Button;

// The field list leaves out fields whose ESFERA is 'E' and comes in ascending CAMPO order, which
// sets the order in which rows are written.
const MovementTable kTable{QStringLiteral("03"), QStringLiteral("tabanexo03movimento"),
                           QStringLiteral("select * from tabanexo03campos WHERE ESFERA <> 'E' "
                                          "ORDER BY CAMPO ASC"),
                           QStringLiteral("campos (mês)")};

// The columns the passes write.
const QStringList kColumns = {QStringLiteral("campo"), QStringLiteral("anomes"),
                              QStringLiteral("valor")};

// Field 26 is always written as 0.
const QString kZeroField = QStringLiteral("26");

// The statement line of each field of the court's list.
const std::map<QString, int> kLines = {
    {"1", 1},     {"11", 2},    {"116", 3},   {"117", 5},   {"118", 4},   {"119", 6},
    {"1191", 7},  {"12", 8},    {"13", 9},    {"14", 10},   {"15", 11},   {"16", 12},
    {"17", 13},   {"1706", 14}, {"1707", 15}, {"1708", 16}, {"1709", 17}, {"1710", 18},
    {"1711", 19}, {"1712", 20}, {"1713", 21}, {"18", 22},   {"2", 30},    {"22", 34},
    {"24", 37},   {"25", 38},   {"3", 45}};

// One pass: the rows of one month (or of the forecast) and the statement's column they take.
struct Pass {
    // The key written to anomes: the two-digit month followed by the year, or "PA" followed by the
    // bimester for the forecast pass.
    QString anomes;
    QString column;
};

// What one of the two exports sends.
struct RclExport {
    QString file;
    QString missingText;
    QString year;
    std::vector<Pass> passes;
    // Columns checked when the file is loaded, in addition to the columns the passes read.
    QStringList fieldsRead;
};

// Pads to two digits, so 3 gives "03".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Thirteen passes. Months 1 to 12 read VALOR13 to VALOR24, so month 3 reads VALOR15 into anomes
// "03" followed by the year. The forecast pass then reads PREV_ATUAL.
RclExport currentYear(const RunInputs& inputs) {
    RclExport e{QStringLiteral("RREO_ANEXO03_PRINT.XML"),
                QStringLiteral("Dados para Receita Corrente Líquida não encontrado. Acesse o "
                               "módulo VI101 e imprima o Anexo 3 em tela."),
                inputs.ANO,
                {},
                {QStringLiteral("SEQ"), QStringLiteral("PREV_ATUAL")}};
    for (int m = 1; m <= 12; ++m)
        e.passes.push_back({twoDigits(m) + e.year, QStringLiteral("VALOR") + twoDigits(12 + m)});
    e.passes.push_back({QStringLiteral("PA") + inputs.bim, QStringLiteral("PREV_ATUAL")});
    return e;
}

// Twelve passes for the year before inputs.year(), month m reading VALOR followed by m in two
// digits, so month 3 reads VALOR03; there is no forecast pass.
RclExport previousYear(const RunInputs& inputs) {
    RclExport e{QStringLiteral("RREO_ANEXO03_DADOS.XML"),
                QStringLiteral("Dados para Receita Corrente Líquida não encontrado. Acesse o "
                               "módulo VI101 e digite os dados do Anexo 3"),
                QString::number(inputs.year() - 1),
                {},
                {QStringLiteral("SEQ")}};
    for (int m = 1; m <= 12; ++m)
        e.passes.push_back({twoDigits(m) + e.year, QStringLiteral("VALOR") + twoDigits(m)});
    return e;
}

bool replaceConfirmed03(ImportContext& ctx) {
    return replaceConfirmed(ctx,
                            QStringLiteral("Existem valores informados do exercício anterior no "
                                           "Anexo 03 do Orva para o Bimestre ") +
                                ctx.inputs.bim);
}

// The court's field numbers as texts, as the field list gives them.
QStringList fieldList(CourtDatabase& db) {
    // Field numbers are kept as text, matching the kLines keys and the rows' campo values, unlike
    // CourtDatabase::fieldList.
    auto select = db.connection().prepare(kTable.fieldListSql);
    select.execute();
    QStringList fields;
    while (select.next())
        fields << select.value(QStringLiteral("CAMPO")).toString();
    return fields;
}

// The fields that already have a row for the month.
std::set<QString> existingFields(CourtDatabase& db, const QString& anomes) {
    // Read once per pass, before any of that pass's rows is written.
    auto select = db.connection().prepare(
        QStringLiteral("select campo from tabanexo03movimento where anomes = ?"));
    select.execute({anomes});
    std::set<QString> fields;
    while (select.next())
        fields.insert(select.value(0).toString());
    return fields;
}

class Rcl {
  public:
    Rcl(ImportContext& ctx, RclExport e) : ctx_(ctx), e_(std::move(e)) {}

    ImportOutcome run() {
        const QString path = ctx_.installation.caminho(QStringLiteral("D")) + e_.file;
        // The file counts as missing only when neither XML_DB_EXISTE nor the file system finds it;
        // the message is shown and nothing is changed.
        if (!ctx_.dm.XML_DB_EXISTE(path) && !QFileInfo::exists(path)) {
            ctx_.messages.show({QStringLiteral("AVISO"), e_.missingText, ui::Icon::Error});
            return ImportOutcome::notRun(e_.missingText);
        }
        // Every column a pass reads is added once, so loadSource rejects a file that lacks any of
        // them before the court database is opened.
        QStringList fields = e_.fieldsRead;
        for (const Pass& pass : e_.passes)
            if (!fields.contains(pass.column))
                fields << pass.column;
        loadSource(ctx_, CdsXML, e_.file, fields);
        // The SEQ index serves the locate that value() uses to find each field's line.
        CdsXML.setIndexFieldNames(QStringLiteral("SEQ"));
        Writes writes;
        {
            // The database lives only in this block, so it is closed before outcomeOf runs, on
            // every exit from the block.
            CourtDatabase db(ctx_.inputs.caminhoOrva);
            db.checkColumns(kTable.table, kColumns);
            // A declined replacement returns before the transaction starts, so nothing is changed.
            if (hasEarlierMonths(db) && !replaceConfirmed03(ctx_))
                return replaceDeclined();
            CourtTransaction transaction(db);
            // All passes share one transaction, so a stop or an error in a later pass also undoes
            // the earlier ones.
            for (const Pass& pass : e_.passes)
                write(db, pass, writes);
            settle(transaction, writes);
        }
        return outcomeOf(ctx_, kTable.annex, writes);
    }

  private:
    // Rows keyed by month up to December of the year, compared as text.
    bool hasEarlierMonths(CourtDatabase& db) {
        auto select = db.connection().prepare(
            QStringLiteral("select * from tabanexo03movimento where anomes <= ?"));
        // The comparison is on text. "05" followed by the year compares below "12" followed by it,
        // so any month of the year matches, while "PA" keys compare above and never match.
        select.execute({QStringLiteral("12") + e_.year});
        return select.next();
    }

    // The pass's values are all read before its first row is written; then a field's row is
    // updated when the month has one and added when not.
    void write(CourtDatabase& db, const Pass& pass, Writes& writes) {
        ui::ShownWaitWindow wait(ctx_.waitWindow, QStringLiteral("Importando Anx.03"));
        const QStringList fields = fieldList(db);
        std::vector<Value> values;
        for (const QString& campo : fields)
            values.push_back(value(campo, pass.column));
        const std::set<QString> existing = existingFields(db, pass.anomes);
        RowWriter insert(db, kTable.table, kColumns);
        auto update = db.connection().prepare(QStringLiteral(
            "UPDATE tabanexo03movimento SET valor = ? WHERE anomes = ? AND campo = ?"));
        // Once a refusal is recorded, no further row of this pass is tried.
        for (qsizetype i = 0; i < fields.size() && !writes.anyRefused(); ++i) {
            const QString& campo = fields[i];
            const Value& valor = values[static_cast<std::size_t>(i)];
            std::optional<QString> refused;
            if (existing.contains(campo))
                refused = run(update, {valor, pass.anomes, campo});
            else
                refused = insert.write({campo, pass.anomes, valor});
            // A refused row is named by its field followed by its anomes key in parentheses.
            if (refused)
                writes.refused(kTable, campo + QStringLiteral(" (") + pass.anomes + u')', *refused);
            else
                writes.written();
        }
    }

    // Unlike RowWriter::write, every ODBC error here, a lock included, is returned as the refusal
    // text rather than rethrown.
    static std::optional<QString> run(odbc::Statement& statement, const std::vector<Value>& v) {
        try {
            statement.execute(v);
        } catch (const odbc::OdbcError& refused) {
            return refused.message();
        }
        return std::nullopt;
    }

    // The value of the field's line as a number; 0 for field 26 and for a field without a
    // line, rather than another line's value.
    Value value(const QString& campo, const QString& column) {
        // Field "117", for example, locates SEQ 5 and returns that line's value in the pass's
        // column. Field "26", a field absent from kLines such as "4", or a line missing from the
        // file gives 0.
        const auto line = kLines.find(campo.trimmed());
        if (campo.trimmed() == kZeroField || line == kLines.end() ||
            !locateLine(CdsXML, QStringLiteral("SEQ"), line->second))
            return Decimal(0, 2);
        return CdsXML.fieldByName(column).value().toDecimal();
    }

    ImportContext& ctx_;
    RclExport e_;
    // The loaded statement, owned by this Rcl and read in every pass.
    ClientDataset CdsXML{QStringLiteral("CdsXML")};
};

}  // namespace

// The two custom captions answer Yes and No; any other answer, such as closing the dialog,
// declines the import without touching the database.
ImportOutcome Importa_Anexo03(ImportContext& ctx) {
    const Button choice = ctx.messages.show(
        {QStringLiteral("Escolha uma das opções para o Exportação"),
         QStringLiteral("RCL - Relatório Impresso ou RCL Digitada de Exercício Anterior..."),
         ui::Icon::Question,
         {Button::Yes, Button::No},
         Button::Yes,
         ui::Owner::Application,
         {},
         {QStringLiteral("RCL - Relatório Impresso"),
          QStringLiteral("RCL - Exerc. Ant. Digitada na VI101")}});
    if (choice == Button::Yes)
        return ExportarRCL(ctx);
    if (choice == Button::No)
        return ExportarRCLAnterior(ctx);
    return ImportOutcome::declined(QStringLiteral("nenhuma das duas RCL foi escolhida"));
}

ImportOutcome ExportarRCL(ImportContext& ctx) {
    return Rcl(ctx, currentYear(ctx.inputs)).run();
}

ImportOutcome ExportarRCLAnterior(ImportContext& ctx) {
    return Rcl(ctx, previousYear(ctx.inputs)).run();
}

}  // namespace albor::courtdb
