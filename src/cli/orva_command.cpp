/*
 * Shows or keeps the court database path of the year's entity. The key read from the year's
 * database picks the section of the program settings file that is read or written. Only no
 * arguments, or exactly --caminho followed by one value, are accepted.
 */
#include "cli/orva_command.h"

#include "cli/console_messages.h"
#include "cli/exit_status.h"
#include "cli/settings_check.h"
#include "cli/usage.h"
#include "courtdb/orva_path.h"
#include "courtdb/orva_path_saving.h"
#include "installation/installation.h"

namespace albor::cli {

int runOrvaCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // A lone --caminho, extra words or any other option are all refused by the usage check below.
    const bool setting = args.size() == 2 && args.first() == u"--caminho";
    if (!args.isEmpty() && !setting)
        return usageError(err, QStringLiteral("uso: albor8-cli orva [--caminho CAMINHO]"));
    if (const QString complaint = settingsComplaint(); !complaint.isEmpty())
        return usageError(err, complaint);
    ConsoleMessages messages(out, false);
    Installation installation(messages);
    installation.openYearDatabase();
    const courtdb::OrvaKey key = courtdb::readOrvaKey(installation.Conexao);
    const QString settings = courtdb::programSettingsFile();
    if (setting) {
        // A path with a problem is not kept from here: the question is answered No.
        if (!courtdb::saveOrvaPath(messages, settings, key, args.last()))
            return kRefused;
        out << "Caminho gravado com sucesso!!!\n";
    } else {
        // Prints the key's section and its stored path on one line.
        out << "[" << key.section() << "] Caminho=" << courtdb::readOrvaPath(settings, key) << '\n';
    }
    return kSuccess;
}

}  // namespace albor::cli
