#include "errors/product_contacts.h"

#include "installation/funcoes.h"
#include "installation/vorm_ini.h"
#include "platform/ini/ini_file.h"

namespace albor {

namespace {

// The setting, or the default when it is blank or the settings file cannot be read.
QString setting(const QString& key, const QString& defaultValue) {
    try {
        const IniFile ini(ArquivoIni(kVormIni) + kVormIni);
        const QString value = ini.readString(kVormSection, key).trimmed();
        return value.isEmpty() ? defaultValue : value;
    } catch (...) {
        return defaultValue;
    }
}

}  // namespace

QString supportContact() {
    return setting(QStringLiteral("Suporte_Contato"), QStringLiteral("Suporte Varneck")) +
           QStringLiteral("\rou email ") +
           setting(QStringLiteral("Suporte_Email"), QStringLiteral("suporte@varneck.com.br"));
}

QString downloadSite() {
    return setting(QStringLiteral("Site_Downloads"), QStringLiteral("www.varneck.com.br"));
}

}  // namespace albor
