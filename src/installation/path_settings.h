#pragma once

#include <QChar>
#include <QString>

#include "installation/path_conventions.h"

namespace albor {

// The settings a path code is built from, read from "VORM.INI" with the values derived
// from them. The letters are the names the path-code tables use.
struct PathSettings {
    QString year;                  // Y: "Ano"
    QString server;                // S: "Servidor"
    QString tabdefServer;          // ST: "ServidorTABDEF", or S when empty
    QString serverBase;            // C: "Caminho_Base_Dados"
    QString serverTabdef;          // CT: "Caminho_Base_Dados_TABDEF", or cut(C) when empty
    QString workstationBase;       // L: "Diretorio_Servidor"
    QString workstationTabdef;     // LT: "Diretorio_Servidor_TABDEF", or L when blank
    QString cutServerBase;         // cut(C)
    QString cutWorkstationBase;    // cut(L)
    QString cutWorkstationTabdef;  // cut(LT)
    QChar serverSeparator;         // sep: "/" when "SO_Servidor" is exactly "LINUX", else "\"
};

PathSettings readPathSettings(const QString& iniPath, const PathConventions& conventions);

}  // namespace albor
