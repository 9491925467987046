#pragma once

#include <QString>

namespace albor {

// The inputs of one generation run, fixed before any generator or import runs and
// read by all of them.
struct RunInputs {
    QString ANO;          // fiscal year, four digits
    QString bim;          // "01" to "06"
    QString tipo;         // "O" first delivery, "R" regeneration
    QString empresa;      // entity number in decimal, "0" for all entities
    QString codorgao;     // the court's code of the entity or fund
    QString nomeorgao;    // name of the entity or fund
    bool fundo = false;   // "Fundo" chosen instead of "Entidade"
    QString fundCode;     // the fund code as typed
    QString folder;       // target folder, ending with a separator
    QString caminhoOrva;  // the court database path, as read; only when an import is chosen

    int year() const { return ANO.toInt(); }
    int bimester() const { return bim.toInt(); }
    QString yy() const { return ANO.mid(2, 2); }
};

}  // namespace albor
