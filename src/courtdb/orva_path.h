#pragma once

#include <QString>

namespace albor {
namespace fb {
class Connection;
}

namespace courtdb {

// The court database path is kept per fiscal year and entity, in the settings file's section
// "ORVA" + year + " " + CNPJ, under the key "Caminho".
struct OrvaKey {
    QString MEXER;  // the fiscal year
    QString CGC;    // the municipality's CNPJ, as stored
    QString section() const;
};

// The year and CNPJ of the single row of CADCLI in the year's database.
OrvaKey readOrvaKey(fb::Connection& conexao);

// The path kept in the settings file (empty when absent), and its writing, which keeps
// every other line of the file.
QString readOrvaPath(const QString& settingsFile, const OrvaKey& key);
void writeOrvaPath(const QString& settingsFile, const OrvaKey& key, const QString& path);

// The settings file the path window reads and writes: the one in the program's folder.
QString programSettingsFile();
// The settings file a run reads the path from: the user's own copy when the installation
// keeps one, otherwise the program's.
QString runSettingsFile();

}  // namespace courtdb
}  // namespace albor
