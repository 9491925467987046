#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "dbbuild/year_database.h"
#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"
#include "registers/erros_gravacao.h"
#include "registers/pes_tce.h"
#include "registers/register_services.h"
#include "support/scripted_messages.h"

namespace albor::test {

// The one application object the widget tests need.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "register_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing it down among the exit handlers, after Qt's own input device
    // objects, crashes.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Types a text key by key, as the keyboard would (accented letters included).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

struct CourtRow {
    QString codre;
    QString nomre;
    QString mov;
};

// Writes a data-packet file with string fields and the given rows, as the court's files are.
inline void writePacket(const QString& path, const QStringList& fields,
                        const std::vector<QStringList>& rows) {
    ClientDataset packet;
    std::vector<FieldDef> defs;
    for (const QString& name : fields)
        defs.emplace_back(name, FieldType::String, 100);
    packet.defineFields(std::move(defs));
    packet.createDataSet();
    for (const QStringList& row : rows) {
        packet.append();
        for (int i = 0; i < row.size(); ++i)
            packet.field(i).setValue(row[i]);
        packet.post();
    }
    packet.mergeChangeLog();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(packet.saveToBytes());
}

// A year's database of its own, the court's files in a folder standing for path code "TD",
// the window's attachment to the database and the scripted message service.
class RegisterTest : public ::testing::Test {
  protected:
    RegisterTest() {
        application();
        ErrosGravacao = 0;
        QDir(folder.path()).mkpath(QStringLiteral("TD"));
    }

    QString tdFolder() const { return folder.path() + QStringLiteral("/TD/"); }

    void courtTable(const std::vector<CourtRow>& rows) {
        std::vector<QStringList> values;
        for (const CourtRow& r : rows)
            values.push_back({r.codre, r.nomre, r.mov});
        writePacket(tdFolder() + QStringLiteral("CODRE_TCE_QZ.XML"),
                    {QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("MOV")},
                    values);
    }

    void referenceTable(const QStringList& codes) {
        std::vector<QStringList> values;
        for (const QString& code : codes)
            values.push_back({code});
        writePacket(tdFolder() + QStringLiteral("ALBOR_REC2009.XML"), {QStringLiteral("CODRE")},
                    values);
    }

    // A revenue code with one allocation per entry of extras ("N" lists it, "S" does not).
    void revenue(const QString& codre, const QString& nomre, const Value& codTce,
                 const QStringList& extras = {QStringLiteral("N")}) {
        db.insert(QStringLiteral("RECTAB"),
                  {{"CODRE", codre}, {"NOMRE", nomre}, {"COD_TCE", codTce}});
        for (const QString& extra : extras)
            db.insert(QStringLiteral("RECDIS"),
                      {{"FICHA", ++lastFicha}, {"CODRE", codre}, {"EXTRA", extra}});
    }

    // A work of entity 1 in the centre, March 2012, described after its purpose.
    void work(int codigo, const QString& objetivo) {
        db.insert("ALBOR_OBRA", {{"CODIGO", codigo},
                                 {"EMPRESA", 1},
                                 {"DESCRICAO", "OBRA " + objetivo},
                                 {"OBJETIVO", objetivo},
                                 {"LOCALIZACAO", "CENTRO"},
                                 {"CODCIDADE", "123456"},
                                 {"MES", "03"},
                                 {"ANO", "2012"}});
    }

    // COD_TCE of every RECTAB row as stored, by revenue code.
    std::map<QString, QString> storedCodes() {
        std::map<QString, QString> codes;
        auto result = db.connection().query(QStringLiteral("SELECT CODRE, COD_TCE FROM RECTAB"));
        while (result.next())
            codes[result.value(0).toString()] = result.value(1).toString();
        return codes;
    }

    fb::Connection& conexao() {
        if (!conexao_.isOpen())
            conexao_.open(db.params());
        return conexao_;
    }

    RegisterServices services() {
        return {conexao(), messages, [this](const QString& code) {
                    EXPECT_EQ(code, QStringLiteral("TD"));
                    return tdFolder();
                }};
    }

    // Services whose court-code search window is driven by the given steps instead of a user;
    // searchesShown counts the searches opened.
    RegisterServices searching(std::function<void(TFrmPesTCE&)> steps) {
        RegisterServices s = services();
        s.showModal = [this, steps](QDialog& window) {
            ++searchesShown;
            window.show();
            steps(dynamic_cast<TFrmPesTCE&>(window));
            return window.result();
        };
        return s;
    }

    QTemporaryDir folder;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(folder);
    ScriptedMessages messages;
    int lastFicha = 0;
    int searchesShown = 0;

  private:
    fb::Connection conexao_;
};

}  // namespace albor::test

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
