#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

#include "dbbuild/year_database.h"
#include "errors/exception_handler.h"
#include "installation/funcoes.h"
#include "installation/program_folder.h"
#include "platform/ansi/ansi.h"
#include "support/scripted_messages.h"

namespace albor::test {

// A workstation without a database server, in a temporary folder: the program's folder with
// VORM.INI for the year 2012 and the database folder "VORM_8/" inside it; the year's and the
// previous year's databases and the court revenue table file when a test makes them. Errors
// that no code handles reach the application-wide handler, which shows its boxes through the
// messages given.
class Installation {
  public:
    explicit Installation(ScriptedMessages& messages) {
        writeSettings({});
        setProgramFolder(dir_.path());
        QGuiApplication::setApplicationDisplayName(QStringLiteral("ALBOR8_2012"));
        prepareExceptionHandler({.messages = messages});
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation() {
        removeExceptionHandler();
        setProgramFolder({});
    }

    // The program's folder, ending with "/".
    QString path() const { return dir_.path() + u'/'; }
    // The database folder of the settings, ending with "/".
    QString base() const { return path() + QStringLiteral("VORM_8/"); }

    // VORM.INI with the year, the database folder, the download site of the error messages
    // and the lines given.
    void writeSettings(const QStringList& lines) {
        const QStringList all = QStringList{"[VORM]", "Ano=2012", "Caminho_Base_Dados=" + base(),
                                            "Site_Downloads=www.exemplo.gov.br"} +
                                lines;
        QFile ini(path() + "VORM.INI");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(ansi::encode(all.join("\r\n") + "\r\n"));
    }

    // The year's database, base() + "ARQ2012/VORM2012.FDB", with the product's schema.
    dbbuild::YearDatabase& yearDatabase() {
        if (!year_)
            year_.emplace(databaseIn(QStringLiteral("ARQ2012"), QStringLiteral("VORM2012.FDB")));
        return *year_;
    }

    // The previous year's database, base() + "ARQ2011/VORM2011.FDB".
    dbbuild::YearDatabase& previousYearDatabase() {
        if (!previous_)
            previous_.emplace(
                databaseIn(QStringLiteral("ARQ2011"), QStringLiteral("VORM2011.FDB")));
        return *previous_;
    }

    // The court revenue table, base() + "TABDEF/CODRE_TCE_QZ.XML", with one revenue code.
    QString writeCourtRevenueTable() {
        const QString folder = base() + QStringLiteral("TABDEF/");
        EXPECT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("CODRE_TCE_QZ.XML"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>"
            "<FIELDS><FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"20\"/>"
            "<FIELD attrname=\"NOMRE\" fieldtype=\"string\" WIDTH=\"80\"/>"
            "<FIELD attrname=\"MOV\" fieldtype=\"string\" WIDTH=\"1\"/></FIELDS><PARAMS/>"
            "</METADATA><ROWDATA><ROW CODRE=\"11120200\" NOMRE=\"IPTU\" MOV=\"1\"/></ROWDATA>"
            "</DATAPACKET>");
        return file.fileName();
    }

    // Everything a normal start needs: both databases, the table file and the municipality's
    // own entity in CADCLI.
    void complete() {
        writeCourtRevenueTable();
        previousYearDatabase().close();
        yearDatabase().insert("CADCLI", {{"MEXER", 2012}, {"EMPRESA", 1}});
        yearDatabase().close();
    }

  private:
    dbbuild::YearDatabase databaseIn(const QString& folder, const QString& file) {
        const QString full = base() + folder;
        EXPECT_TRUE(QDir().mkpath(full));
        return dbbuild::YearDatabase::fresh(full, file);
    }

    QTemporaryDir dir_;
    std::optional<dbbuild::YearDatabase> year_;
    std::optional<dbbuild::YearDatabase> previous_;
};

}  // namespace albor::test
