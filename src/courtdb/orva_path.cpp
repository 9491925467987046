/*
 * Reads and writes the court database path kept in a settings file. The section comes from the
 * year and CNPJ read from the year's CADCLI table.
 */
#include "courtdb/orva_path.h"

#include "installation/funcoes.h"
#include "installation/program_folder.h"
#include "installation/vorm_ini.h"
#include "platform/firebird/firebird.h"
#include "platform/ini/ini_file.h"

namespace albor::courtdb {

namespace {

const QString kKey = QStringLiteral("Caminho");

}  // namespace

QString OrvaKey::section() const {
    // The section is "ORVA", the year, a space and the CNPJ exactly as stored.
    return QStringLiteral("ORVA") + MEXER + u' ' + CGC;
}

OrvaKey readOrvaKey(fb::Connection& conexao) {
    fb::ResultSet rs = conexao.query(QStringLiteral("SELECT * FROM CADCLI"));
    // An empty CADCLI gives an empty key; only the first row is read.
    if (!rs.next())
        return {};
    return {rs.value(QStringLiteral("MEXER")).toString(),
            rs.value(QStringLiteral("CGC")).toString()};
}

QString readOrvaPath(const QString& settingsFile, const OrvaKey& key) {
    return IniFile(settingsFile).readString(key.section(), kKey);
}

void writeOrvaPath(const QString& settingsFile, const OrvaKey& key, const QString& path) {
    IniFile(settingsFile).writeString(key.section(), kKey, path);
}

QString programSettingsFile() {
    return programFolder() + kVormIni;
}

QString runSettingsFile() {
    return ArquivoIni(kVormIni) + kVormIni;
}

}  // namespace albor::courtdb
