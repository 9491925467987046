/*
 * Sets up the store dataset, which fetches XMLFORFILES rows by file name through the :NOME
 * parameter and writes them back, locating each row by NOMEARQUIVO alone.
 */
#include "data/base_dados.h"

#include "platform/dataset/firebird_provider.h"

namespace albor {

TDM::TDM(fb::Connection& conexao) : conexao_(conexao), cdsXML_DB_(QStringLiteral("cdsXML_DB")) {
    cdsXML_DB_.setProvider(std::make_shared<FirebirdProvider>(conexao));
    cdsXML_DB_.setCommandText(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO =:NOME"));
    cdsXML_DB_.setUpdateSettings(
        {QStringLiteral("XMLFORFILES"), UpdateMode::WhereKeyOnly, {QStringLiteral("NOMEARQUIVO")}});
}

}  // namespace albor
