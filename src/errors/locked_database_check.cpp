/*
 * Opens a separate connection to the configured year's database and reads the lock columns of
 * CADCLI to choose between the lock explanation and the plain error box.
 */
#include "errors/locked_database_check.h"

#include "errors/error_boxes.h"
#include "errors/fill_in.h"
#include "installation/conexao_params.h"
#include "installation/year_databases.h"
#include "platform/firebird/firebird.h"

namespace albor {

namespace {

ui::Message lockedMessage(const fb::ResultSet& lock, const QString& texto) {
    return error_boxes::error(
        fillIn(QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado "
                              "para manutenção!\r\rA Operação será cancelada.\r\rUsuário "
                              "responsável pelo bloqueio: {BLOQNOME}\rMensagem do usuário: "
                              "{BLOQMSG}\r\rErro:{texto}"),
               {{QStringLiteral("{BLOQNOME}"), lock.value(QStringLiteral("BLOQNOME")).toString()},
                {QStringLiteral("{BLOQMSG}"), lock.value(QStringLiteral("BLOQMSG")).toString()},
                {QStringLiteral("{texto}"), texto}}));
}

}  // namespace

std::optional<ui::Message> lockedDatabaseMessage(const QString& texto) {
    try {
        fb::Connection connection;
        connection.open(conexaoParams(caminhoBaseDoAno(anoConfigurado())));
        fb::ResultSet lock =
            connection.query(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        // Only the first row counts, and only an exact "S" means locked; an empty table gives the
        // plain box. next() runs first, so lockedMessage reads a positioned row.
        const bool locked = lock.next() && lock.value(QStringLiteral("BLOQBANCO")).toString() ==
                                               QStringLiteral("S");
        return locked ? lockedMessage(lock, texto) : error_boxes::error(texto);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace albor
