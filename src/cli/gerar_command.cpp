/*
 * Runs the console form of file generation. It parses the words of `gerar`, checks the settings
 * and the destination folder, then opens the year's database. A GenerationRun then gets the
 * services it needs, with no progress display and a window that does nothing. The file list is
 * printed after the run, also when the run throws. With --pacote the written files are packed, and
 * then the outcome picks the exit status. runGerarCommand only supplies the standard catalogue and
 * imports to runGerar, so another catalogue can be given in their place.
 */
#include "cli/gerar_command.h"

#include <QDir>
#include <QFileInfo>

#include "annexes/standard_catalogue.h"
#include "cli/console_messages.h"
#include "cli/exit_status.h"
#include "cli/gerar_options.h"
#include "cli/package_step.h"
#include "cli/settings_check.h"
#include "cli/usage.h"
#include "courtdb/import_catalogue.h"
#include "courtdb/import_prechecks.h"
#include "data/base_dados.h"
#include "generation/generation_run.h"
#include "generation/memory_file_list.h"
#include "generation/output_files.h"
#include "installation/installation.h"
#include "platform/files/find_file.h"
#include "platform/process/termination.h"

namespace albor::cli {
namespace {

// Nothing to focus or lock on a console.
class ConsoleWindow final : public RunWindow {
  public:
    void focus(RunControl) override {}
    void lock() override {}
    void unlock() override {}
};

// Builds the path of a file's error log from the file's base name. A file already in the folder
// under that name in another letter case is preferred. Otherwise the folder and the log name are
// joined directly, which works because pasta() always ends the folder with a slash.
QString errorLogOf(const QString& fileName, const QString& folder) {
    const QString log = logName(QFileInfo(fileName).completeBaseName());
    const QString found = files::findIgnoringCase(folder, log);
    return QDir::toNativeSeparators(found.isEmpty() ? folder + log : found);
}

// Maps a row's state to the word printed in its last column. A file that stopped on data problems
// also gets the row's failure text. The empty return covers a value outside the listed states.
QString stateText(const MemoryFileList::Row& row) {
    switch (row.state) {
        case FileState::CreatedWithErrors:
            return QStringLiteral("com erros");
        case FileState::Generated:
            return QStringLiteral("gerado");
        case FileState::DataProblems:
            return QStringLiteral("não concluído (o arquivo anterior foi mantido): ") + row.failure;
        case FileState::BeingFilled:
            return QStringLiteral("incompleto");
    }
    return {};
}

// Each file's row; under a file with errors, where its error log is.
void printFileList(const MemoryFileList& list, const QString& folder, QTextStream& out) {
    // One tab-separated line per row, in the list's order: caption, lines, date, size and state.
    for (const MemoryFileList::Row& r : list.rows()) {
        out << r.caption << '\t' << r.lines << '\t' << r.date << '\t' << r.size << '\t'
            << stateText(r) << '\n';
        if (r.state == FileState::CreatedWithErrors)
            out << "  log de erros: " << errorLogOf(r.caption, folder) << '\n';
    }
    out.flush();
}

}  // namespace

int runGerarCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return runGerar(args, out, err, standardCatalogue(), courtdb::standardImports());
}

int runGerar(const QStringList& args, QTextStream& out, QTextStream& err,
             const AnnexCatalogue& catalogue, const ImportCatalogue& imports) {
    GerarOptions o;
    if (const QString complaint = parseGerarOptions(args, catalogue, imports, o);
        !complaint.isEmpty())
        return usageError(err, complaint);
    if (const QString complaint = settingsComplaint(); !complaint.isEmpty())
        return usageError(err, complaint);
    // The parser only normalizes the folder, so whether it exists is checked here, before any
    // database is opened.
    if (!QFileInfo(o.choices.destinationFolder).isDir())
        return usageError(err, QStringLiteral("pasta não encontrada: ") +
                                   QDir::toNativeSeparators(o.choices.destinationFolder));

    ConsoleMessages messages(out, o.yes);
    Installation installation(messages);
    // Before the attach too: a signal meanwhile ends the run as a stop does. The embedded engine
    // takes the signals for itself when it starts (calling on to these handlers), so they are
    // taken back after.
    process::takeTerminationSignals();
    installation.openYearDatabase();
    process::takeTerminationSignals();
    MemoryFileList list;
    NoProgress progress;
    ConsoleWindow window;
    TDM dm(installation.Conexao);
    GenerationServices services{installation, catalogue, messages, list, progress, window};
    // services keeps a pointer to the local dm, so services and run must not outlive this call.
    services.dm = &dm;
    GenerationRun run(services, imports);
    run.setImportPrechecks(courtdb::importPrechecks({installation, dm, messages, imports}));
    // Refused is only a starting value: gerarClick either returns an outcome or throws.
    GenerationRun::Outcome outcome = GenerationRun::Outcome::Refused;
    try {
        outcome = run.gerarClick(o.choices);
    } catch (...) {
        // The rows reached so far are printed before the error goes on to the caller, so the
        // console shows which files were done before the failure.
        printFileList(list, o.choices.destinationFolder, out);
        throw;
    }
    printFileList(list, o.choices.destinationFolder, out);
    // The run's final message, printed above, says what was done and what was not.
    if (outcome == GenerationRun::Outcome::Refused)
        return kRefused;
    // Packing is tried for Incomplete and WithErrors outcomes too, since finished files may still
    // be packed. Without --pacote, packed counts as true and does not affect the status.
    const bool packed =
        !o.package || packRun(catalogue, list, run.inputs(), o.packageWithProblems, out, err);
    // Incomplete outranks a failed package, so kFailure wins even when packing also failed.
    if (outcome == GenerationRun::Outcome::Incomplete)
        return kFailure;
    if (outcome == GenerationRun::Outcome::WithErrors || !packed)
        return kDoneWithErrors;
    return kSuccess;
}

}  // namespace albor::cli
