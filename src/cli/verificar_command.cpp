/*
 * Checks each path given to verificar against the catalogue's layouts, printing every verdict to
 * out and every refusal to err. A folder yields the verdicts of its annex files and a file its own
 * verdict. A missing path, a file whose name is not an annex's, or a FileError is a refusal that
 * does not stop the later paths. The exit status is chosen only after all paths: a refusal
 * outranks problems, and problems outrank success.
 */
#include "cli/verificar_command.h"

#include <QFileInfo>

#include "annexes/standard_catalogue.h"
#include "cli/exit_status.h"
#include "cli/usage.h"
#include "generation/annex_verification.h"
#include "platform/errors/error.h"

namespace albor::cli {
namespace {

constexpr qsizetype kShownPath = 200;  // an argument is echoed up to this many characters

// A 250-character path is echoed as its first 200 characters followed by an ellipsis.
QString shownPath(const QString& path) {
    return path.size() > kShownPath ? path.left(kShownPath) + u'…' : path;
}

}  // namespace

int runVerificarCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return runVerificar(args, out, err, standardCatalogue());
}

int runVerificar(const QStringList& args, QTextStream& out, QTextStream& err,
                 const AnnexCatalogue& catalogue) {
    if (args.isEmpty())
        return usageError(err, QStringLiteral("verificar pede um arquivo ou uma pasta"));
    bool problems = false;
    bool refused = false;
    for (const QString& path : args) {
        const QFileInfo info(path);
        std::vector<FileVerdict> verdicts;
        try {
            if (info.isDir()) {
                verdicts = verifyAnnexFolder(catalogue, path);
                // A folder with no annex file is reported on out and is not a refusal.
                if (verdicts.empty())
                    out << shownPath(path)
                        << QStringLiteral(": nenhum arquivo de anexo na pasta\n");
            } else if (!info.exists()) {
                err << shownPath(path) << QStringLiteral(": arquivo não encontrado\n");
                refused = true;
            } else if (auto verdict = verifyAnnexFile(catalogue, path)) {
                verdicts.push_back(std::move(*verdict));
            } else {
                err << shownPath(path)
                    << QStringLiteral(": o nome não é o de um arquivo de anexo\n");
                refused = true;
            }
        } catch (const FileError& e) {
            err << e.message() << '\n';
            refused = true;
        }
        for (const FileVerdict& verdict : verdicts) {
            out << verdictText(verdict);
            problems = problems || !verdict.clean();
        }
    }
    out.flush();
    if (refused)
        return kRefused;
    return problems ? kDoneWithErrors : kSuccess;
}

}  // namespace albor::cli
