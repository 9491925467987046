#pragma once

#include <QString>
#include <functional>

#include "platform/firebird/firebird.h"

namespace albor {
namespace ui {
class MessageService;
}

// The main window's two database connections and what happens when the window is first
// shown: the court revenue table must be there, the previous year's database is attached if
// it can be, then the year's database. Holds no widget, so tests drive it without a screen.
class StartupConnections {
  public:
    // endProgram ends the program with the status given; it is called after the box that
    // explains why.
    StartupConnections(ui::MessageService& messages, std::function<void(int)> endProgram);

    fb::Connection Conexao;     // the year's database
    fb::Connection ConexaoAnt;  // the previous year's database, when there is one

    // Checks the court revenue table file, attaches ConexaoAnt (a failure is only noticed)
    // and Conexao (a failure raises its error). False when the program ends: the table file
    // or the database client library is missing.
    bool connectAtShow();

    // The parameters of each connection, read from the settings now; both set ANO and Exerc.
    fb::ConnectionParams ConexaoBeforeConnect();
    fb::ConnectionParams ConexaoAntBeforeConnect();

    const QString& ANO() const { return ANO_; }
    const QString& Exerc() const { return Exerc_; }

  private:
    bool courtRevenueTableExists();
    // False when the client library is missing (the program then ends).
    bool connectPrevious();
    bool connectYear();
    void readYear();
    void endForMissingClientLibrary();

    ui::MessageService& messages_;
    std::function<void(int)> endProgram_;
    QString ANO_;
    QString Exerc_;
};

}  // namespace albor
