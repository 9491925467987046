#pragma once

#include <QSet>
#include <QString>

namespace albor {

// What the user chose on the generator panel for one run.
struct GeneratorChoices {
    bool fundo = false;         // "Fundo" instead of "Entidade"
    QString fundCode;           // the fund code as typed
    int entidade = 0;           // the chosen entity's number, 0 for "0000 - CONSOLIDADO"
    int bimestre = 1;           // 1 to 6, the position of the chosen bimester entry
    bool original = true;       // "&Original" instead of "&Regeração"
    QString destinationFolder;  // the target folder, ending with a separator
    QSet<QString> files;        // ticked files: "REC", "DES", ..., and "29" to "37"
    QSet<QString> imports;      // ticked imports: "03", "05", ..., "26"
};

}  // namespace albor
