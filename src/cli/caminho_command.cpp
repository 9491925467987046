#include "cli/caminho_command.h"

#include "app/funcoes.h"
#include "cli/exit_status.h"
#include "cli/settings_check.h"
#include "cli/usage.h"

namespace albor::cli {

int runCaminhoCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usageError(err,
                          QString::fromUtf8("caminho pede um código: albor8-cli caminho CODIGO"));
    if (const QString complaint = missingSettingsComplaint(); !complaint.isEmpty())
        return usageError(err, complaint);
    out << CaminhoSistema(args.first()) << '\n';
    return kSuccess;
}

}  // namespace albor::cli
