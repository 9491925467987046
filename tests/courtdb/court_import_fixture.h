#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "courtdb/schema/court_schema.h"
#include "data/base_dados.h"
#include "dbbuild/year_database.h"
#include "generation/import_registry.h"
#include "installation/installation.h"
#include "platform/odbc/connection.h"
#include "platform/ui/wait_window.h"
#include "support/scripted_messages.h"

namespace albor::test {

// A field of a dataset file: its name and its data-packet type ("string", "r8", "fixed", "i4").
struct PacketField {
    const char* name;
    const char* type;
};

// A dataset file as another module of the product saves it (plain XML, Windows-1252 text).
// An empty value leaves the attribute out (a null).
inline QByteArray packet(const std::vector<PacketField>& fields,
                         const std::vector<std::vector<QString>>& rows) {
    QByteArray xml =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET "
        "Version=\"2.0\"><METADATA><FIELDS>";
    for (const PacketField& f : fields) {
        xml += QByteArray("<FIELD attrname=\"") + f.name + "\" fieldtype=\"" + f.type + '"';
        if (QByteArray(f.type) == "string")
            xml += " WIDTH=\"60\"";
        if (QByteArray(f.type) == "fixed")
            xml += " DECIMALS=\"2\" WIDTH=\"32\"";
        xml += "/>";
    }
    xml += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const auto& row : rows) {
        xml += "<ROW";
        for (std::size_t i = 0; i < row.size() && i < fields.size(); ++i)
            if (!row[i].isEmpty())
                xml += QByteArray(" ") + fields[i].name + "=\"" + row[i].toLatin1() + '"';
        xml += "/>";
    }
    return xml + "</ROWDATA></DATAPACKET>";
}

// The fields of an RREO annex 07 statement: the body's kind and name, then its eleven amounts.
inline const std::vector<PacketField> kAnexo07Fields = {
    {"tipoentidade", "string"}, {"nome", "string"},      {"rp_ant", "r8"},    {"rp_exer", "r8"},
    {"rp_canc", "r8"},          {"rp_pago", "r8"},       {"rp_apagar", "r8"}, {"rpn_ant", "r8"},
    {"rpn_exer", "r8"},         {"rpn_liquidado", "r8"}, {"rpn_canc", "r8"},  {"rpn_pago", "r8"},
    {"rpn_apagar", "r8"}};

// An RREO annex 07 statement of one body, every amount 1: for tests of the run around it.
inline QByteArray oneBodyAnexo07() {
    return packet(kAnexo07Fields,
                  {{"E", "PREFEITURA", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}});
}

// The wait window's titles as the imports showed them.
struct RecordedWaitWindow : ui::WaitWindow {
    QStringList shown;
    int open = 0;
    void show(const QString& title) override {
        shown << title;
        ++open;
    }
    void hide() override { --open; }
};

// The year's database with its store, the data folder, and a court database made from the
// court schema, for driving imports the way a run does (2012, 3rd bimester).
struct CourtImportFixture : ::testing::Test {
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    ScriptedMessages messages;
    Installation installation{messages, {}, [this](const QString&) { return dataFolder(); }};
    TDM dm{installation.Conexao};
    RecordedWaitWindow waitWindow;
    ImportOutcome outcome;  // how the last import run ended
    RunInputs inputs;
    odbc::Connection court;

    CourtImportFixture() {
        QDir().mkpath(dataFolder());
        installation.Conexao.open(db.params());
        inputs.ANO = QStringLiteral("2012");
        inputs.bim = QStringLiteral("03");
        useCourtDatabase(dir.filePath(QStringLiteral("ORVA/orva.db")));
    }

    QString dataFolder() const { return dir.path() + QStringLiteral("/DADOS/"); }

    // Creates the court database at path and makes it the run's.
    void useCourtDatabase(const QString& path) {
        court.close();
        QDir().mkpath(QFileInfo(path).path());
        courtdb::createCourtDatabase(path);
        inputs.caminhoOrva = path;
        court.open(path);
    }

    void drop(const QString& name, const QByteArray& bytes) {
        QFile file(dataFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void courtRows(const QString& table, const QStringList& columns,
                   const std::vector<std::vector<Value>>& rows) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        for (const auto& row : rows)
            court.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, columns.join(u','), marks.join(u',')),
                          row);
    }

    void fieldList(const QString& table, int first, int last) {
        for (int campo = first; campo <= last; ++campo)
            courtRows(table, {QStringLiteral("CAMPO")}, {{campo}});
    }

    // The rows of a table as text, "|"-joined in the order of the columns asked, sorted by
    // the statement's ORDER BY; numbers as exact decimals with their zeros trimmed.
    QStringList select(const QString& sql) {
        auto statement = court.prepare(sql);
        statement.execute();
        QStringList rows;
        while (statement.next()) {
            QStringList values;
            for (int i = 0; i < statement.columnCount(); ++i)
                values << text(statement.value(i));
            rows << values.join(u'|');
        }
        return rows;
    }

    void runImport(const std::function<ImportOutcome(ImportContext&)>& import) {
        runImports({import});
    }
    // Imports of one run, sharing its answers.
    void runImports(const std::vector<std::function<ImportOutcome(ImportContext&)>>& imports) {
        ImportContext ctx{inputs, installation, dm, messages, waitWindow};
        for (const auto& import : imports) {
            outcome = ImportOutcome::notRun(QStringLiteral("the import threw"));
            outcome = import(ctx);
        }
    }

    void expectReplaceQuestion(const QString& annex, ui::Button answer) {
        messages.expect({.title = "Atenção",
                         .text = "Existem valores informados no Anexo " + annex +
                                 " do Orva para o Bimestre 03!!!\rDeseja substituir?",
                         .icon = ui::Icon::Question,
                         .answer = answer,
                         .buttons = std::vector<ui::Button>{ui::Button::Yes, ui::Button::YesToAll,
                                                            ui::Button::No},
                         .defaultButton = ui::Button::No});
    }

  private:
    static QString text(const Value& value) {
        if (value.isNull())
            return QStringLiteral("null");
        if (value.holds<Decimal>() || value.holds<double>()) {
            QString s = value.toDecimal().toString();
            if (s.contains(u'.')) {
                while (s.endsWith(u'0'))
                    s.chop(1);
                if (s.endsWith(u'.'))
                    s.chop(1);
            }
            return s;
        }
        return value.toString();
    }
};

}  // namespace albor::test
