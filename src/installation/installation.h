#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "data/court_revenue_table.h"
#include "installation/year_databases.h"
#include "platform/firebird/firebird.h"

namespace albor {
namespace ui {
class MessageService;
}
class Provider;

// The installation the program works on: the year's and the previous year's databases,
// opened with the one path rule of the settings, the court revenue table of the runs, and
// what happens when the main window is first shown. The main window, the command line and
// the tests all work through it; it holds no widget.
class Installation {
  public:
    // endProgram ends the program with the status given; it is called after the box that
    // explains why. The resolver defaults to the settings file's path codes.
    explicit Installation(
        ui::MessageService& messages, std::function<void(int)> endProgram = [](int) {},
        PathResolver caminho = {});
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    fb::Connection Conexao;     // the year's database
    fb::Connection ConexaoAnt;  // the previous year's database, when there is one

    // Checks the settings file and the court revenue table file, attaches ConexaoAnt (a
    // failure is only noticed) and Conexao (a failure raises its error). False when the
    // program ends: the settings file is unusable, or the table file or the database client
    // library is missing. The notice about the previous year's database carries the
    // application's title.
    bool connectAtShow(const QString& applicationTitle);
    // Attaches the year's database alone, as the command line does.
    void openYearDatabase();

    // The parameters of each connection, read from the settings now; both set ANO and Exerc.
    fb::ConnectionParams ConexaoBeforeConnect();
    fb::ConnectionParams ConexaoAntBeforeConnect();

    const QString& ANO() const { return ANO_; }
    const QString& Exerc() const { return Exerc_; }

    QString caminho(const QString& code) const { return caminho_(code); }
    // The client datasets' provider over the year's database.
    std::shared_ptr<Provider> yearProvider();
    // Statements prepared on the year's database since it was attached.
    int statementsPrepared() const;

    // The court revenue table (`QrAux1`), loaded again by every run and by the
    // classification register so that both see the current file.
    CourtRevenueTable& courtRevenueTable() { return QrAux1; }
    void reloadCourtRevenueTable();
    // What a run reloads before it validates anything.
    void reloadRunTables() { reloadCourtRevenueTable(); }

  private:
    bool settingsUsable();
    bool courtRevenueTableExists();
    // False when the client library is missing (the program then ends).
    bool connectPrevious(const QString& applicationTitle);
    bool connectYear();
    void readYear();
    void endForMissingClientLibrary();

    ui::MessageService& messages_;
    std::function<void(int)> endProgram_;
    PathResolver caminho_;
    CourtRevenueTable QrAux1;
    std::shared_ptr<Provider> yearProvider_;
    QString ANO_;
    QString Exerc_;
};

}  // namespace albor
