// albor8-cli [--ini-dir DIR] COMMAND ...: the global options, then one command of the table.

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/failure_report.h"
#include "cli/usage.h"
#include "installation/program_folder.h"
#include "platform/errors/echoed_text.h"
#include "platform/process/termination.h"

namespace albor::cli {
namespace {

const QString kIniDir = QStringLiteral("--ini-dir");

std::optional<int> setIniDir(const QString& folder, QTextStream& err) {
    if (folder.isEmpty())
        return usageError(err, QStringLiteral("--ini-dir pede uma pasta"));
    if (!QFileInfo(folder).isDir())
        return usageError(err, QString::fromUtf8("pasta não encontrada: ") + echoedPath(folder));
    setProgramFolder(folder);
    return std::nullopt;
}

// Takes the options in front of the command off `args`. Returns the exit status when the
// run ends with them (help, or an option in error).
std::optional<int> takeGlobalOptions(QStringList& args, QTextStream& out, QTextStream& err) {
    while (!args.isEmpty() && args.first().startsWith(u'-')) {
        const QString option = args.takeFirst();
        if (option == u"--help" || option == u"-h") {
            out << helpText() << '\n';
            return kSuccess;
        }
        if (option.startsWith(kIniDir + u'=')) {
            if (const auto status = setIniDir(option.mid(kIniDir.size() + 1), err))
                return status;
        } else if (option == kIniDir) {
            if (const auto status = setIniDir(args.isEmpty() ? QString() : args.takeFirst(), err))
                return status;
        } else {
            return usageError(err, QString::fromUtf8("opção desconhecida: ") + echoedText(option));
        }
    }
    return std::nullopt;
}

// The application object the command runs under: a command that draws gets a GUI
// application on the offscreen platform, so that it needs no display.
std::unique_ptr<QCoreApplication> makeApplication(const Command& command, int& argc, char** argv) {
    if (!command.draws)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int runCommand(const Command& command, const QStringList& args, QTextStream& out, QTextStream& err,
               int& argc, char** argv) {
    const auto application = makeApplication(command, argc, argv);
    if (args == QStringList{QStringLiteral("--help")}) {
        out << commandHelp(command) << '\n';
        return kSuccess;
    }
    try {
        return command.run(args, out, err);
    } catch (const process::Interrupted& stop) {
        err << stop.message() << '\n';
        return stop.exitStatus();
    } catch (...) {
        reportFailure(std::current_exception(), err);
    }
    return kFailure;
}

// Runs the command the arguments name, with the global options in front of it.
int dispatch(QStringList args, QTextStream& out, QTextStream& err, int& argc, char** argv) {
    if (const auto status = takeGlobalOptions(args, out, err))
        return *status;
    if (args.isEmpty())
        return usageError(err, QStringLiteral("falta o comando"));
    const Command* command = findCommand(args.first());
    if (!command)
        return usageError(err, QStringLiteral("comando desconhecido: ") + args.first());
    return runCommand(*command, args.mid(1), out, err, argc, argv);
}

}  // namespace
}  // namespace albor::cli

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return albor::cli::dispatch(args, out, err, argc, argv);
}
