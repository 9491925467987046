/*
 * Checks the caminho arguments in order: exactly one word not starting with '-', then a known path
 * code, then usable settings. Only after all three does it print the resolved path. Each refusal
 * goes through usageError.
 */
#include "cli/caminho_command.h"

#include "cli/exit_status.h"
#include "cli/settings_check.h"
#include "cli/usage.h"
#include "installation/funcoes.h"
#include "installation/path_codes.h"
#include "platform/errors/echoed_text.h"

namespace albor::cli {

int runCaminhoCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usageError(err,
                          QString::fromUtf8("caminho pede um código: albor8-cli caminho CODIGO"));
    if (!isPathCode(args.first()))
        return usageError(err, QString::fromUtf8("código de caminho desconhecido: \"%1\"")
                                   .arg(echoedText(args.first())));
    // The settings are checked after the code, so a bad code is reported even when the settings
    // cannot be used.
    if (const QString complaint = settingsComplaint(); !complaint.isEmpty())
        return usageError(err, complaint);
    out << CaminhoSistema(args.first()) << '\n';
    return kSuccess;
}

}  // namespace albor::cli
