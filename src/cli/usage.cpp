/*
 * Builds the help texts from the command table and writes usage errors; helpText and commandHelp
 * share usageLine, so a command's name and synopsis read the same in both.
 */
#include "cli/usage.h"

#include "cli/commands.h"
#include "cli/exit_status.h"

namespace albor::cli {
namespace {

// The command's name and synopsis joined by one space, as both help texts show them.
QString usageLine(const Command& command) {
    return QStringLiteral("%1 %2").arg(QLatin1String(command.name),
                                       QLatin1String(command.synopsis));
}

}  // namespace

QString helpText() {
    QString text = QString::fromUtf8(
        "Uso: albor8-cli [--ini-dir PASTA] COMANDO [ARGUMENTOS]\n"
        "\n"
        "Opções:\n"
        "  --ini-dir PASTA  pasta do VORM.INI nesta execução (senão a variável de ambiente\n"
        "                   ALBOR8_HOME ou, sem ela, a pasta do programa)\n"
        "  --help           mostra esta ajuda\n"
        "\n"
        "Comandos:\n");
    // One entry per command, in the order commands() gives them, with the summary on its own
    // indented line.
    for (const Command& command : commands())
        text += QStringLiteral("  %1\n      %2\n").arg(usageLine(command), command.summary);
    text += QString::fromUtf8("\nSaída: 0 sucesso, 1 concluído com erros, 2 recusado, 3 falha.");
    return text;
}

QString commandHelp(const Command& command) {
    return QStringLiteral("Uso: albor8-cli [--ini-dir PASTA] %1\n%2")
        .arg(usageLine(command), command.summary);
}

// The return value is the refused exit status, so a command can end with `return usageError(...)`.
int usageError(QTextStream& err, const QString& message) {
    err << "albor8-cli: " << message << '\n'
        << QStringLiteral("Use \"albor8-cli --help\" para ver os comandos e as opções.\n");
    return kRefused;
}

}  // namespace albor::cli
