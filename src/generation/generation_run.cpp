/*
 * Drives one generation run from the window's choices. gerarClick resets inputs_ and summary_,
 * then runs the validators in order; each fills inputs_ or refuses with a box. It then writes each
 * chosen, available annex in catalogue order, possibly on a background thread with the list and
 * progress forwarded to the window's thread, checks each written file, and runs the chosen
 * imports. A single box reports the outcome. ANO and bim are set before the checks that read
 * inputs_.year() and bimester(), and fixEntityOrFund runs before any file name is built from
 * inputs_.
 */
#include "generation/generation_run.h"

#include <QFile>

#include "data/base_dados.h"
#include "generation/annex_verification.h"
#include "generation/background_work.h"
#include "generation/carried_over.h"
#include "generation/file_driver.h"
#include "generation/folder_lock.h"
#include "generation/forwarding.h"
#include "generation/original_delivery.h"
#include "generation/output_files.h"
#include "generation/summarised_file_list.h"
#include "installation/installation.h"
#include "platform/errors/error.h"
#include "platform/files/find_file.h"
#include "platform/firebird/firebird.h"
#include "platform/process/termination.h"
#include "platform/ui/message_service.h"
#include "platform/ui/wait_window.h"

namespace albor {
namespace {

using ui::Button;
using ui::Icon;
using ui::Message;

// A warning box with a single OK button.
Message warning(const QString& text) {
    return {QStringLiteral("Atenção"), text, Icon::Warning, {Button::Ok}, Button::Ok};
}

// Only the first row is fetched, so this is an existence test.
bool hasRows(fb::Connection& db, const QString& sql, const std::vector<Value>& params = {}) {
    fb::ResultSet rs = db.query(sql, params);
    return rs.next();
}

// Whether the fund exists. A code the database cannot even compare with its fund column
// (letters against a numeric column) names no fund.
bool fundExists(fb::Connection& db, const QString& code) {
    // Only this SQL code means "no such fund"; any other database error propagates to the caller.
    constexpr int kConversionError = -303;
    try {
        return hasRows(db, QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {code});
    } catch (const fb::DatabaseError& e) {
        if (e.sqlCode() == kConversionError)
            return false;
        throw;
    }
}

// Unlocks the window however the generators end.
class WindowLock {
  public:
    // Locked in the constructor and unlocked in the destructor, so an exception from a generator
    // or an import still unlocks the window.
    explicit WindowLock(RunWindow& w) : w_(w) { w_.lock(); }
    ~WindowLock() { w_.unlock(); }
    WindowLock(const WindowLock&) = delete;
    WindowLock& operator=(const WindowLock&) = delete;

  private:
    RunWindow& w_;
};

}  // namespace

GenerationRun::GenerationRun(GenerationServices services, ImportCatalogue imports)
    : s_(std::move(services)), imports_(std::move(imports)) {}

// Called only when imports are chosen; it may change inputs_ and refuse the run by returning
// false.
void GenerationRun::setImportPrechecks(
    std::function<bool(const GeneratorChoices&, RunInputs&)> prechecks) {
    importPrechecks_ = std::move(prechecks);
}

fb::Connection& GenerationRun::db() {
    return s_.installation.Conexao;
}

// Returns false so that a validator can write "return refuse(...)".
bool GenerationRun::refuse(const QString& text) {
    s_.messages.show(warning(text));
    return false;
}

GenerationRun::Outcome GenerationRun::gerarClick(const GeneratorChoices& c) {
    // Cleared first, so that nothing from an earlier run leaks into this one.
    inputs_ = RunInputs{};
    summary_ = RunSummary{};
    inputs_.fundo = c.fundo;
    inputs_.fundCode = c.fundCode;
    inputs_.folder = c.destinationFolder;

    s_.installation.reloadRunTables();
    // Short-circuits: the first failing check shows its box and the rest are not run.
    if (!validateFund(c) || !validateFolder(c) || !validateCarriedOverCommitments())
        return Outcome::Refused;
    if (!c.imports.isEmpty() && importPrechecks_ && !importPrechecks_(c, inputs_))
        return Outcome::Refused;

    // Only cleared once the first checks pass, so a refused run leaves the earlier list on screen.
    s_.fileList.clear();
    // Zero-padded to two digits: bimester 3 gives "03".
    inputs_.bim = QStringLiteral("%1").arg(c.bimestre, 2, 10, QLatin1Char('0'));
    {
        fb::ResultSet rs = db().query(QStringLiteral("select mexer from cadcli "));
        // Empty when CADCLI has no row.
        inputs_.ANO =
            rs.next() ? rs.value(QStringLiteral("mexer")).toString().trimmed() : QString();
    }
    if (!validateBudgetGuidelineFiles(c) || !validatePaymentAllocation() || !fixEntityOrFund(c))
        return Outcome::Refused;
    // A run with nothing to do would report a success it did not earn.
    if (c.files.isEmpty() && c.imports.isEmpty()) {
        refuse(
            QStringLiteral("Nenhum arquivo ou importação marcado!\rMarque os anexos a gerar "
                           "ou a importar."));
        return Outcome::Refused;
    }
    if (!confirmRegeneration(c))
        return Outcome::Refused;
    // Two runs writing into one folder would write over each other's files.
    std::optional<FolderLock> folderLock;
    // Only runs that write files take the lock. The optional keeps it held until gerarClick
    // returns, past the report, and QLockFile releases it on destruction.
    if (!c.files.isEmpty() && !folderLock.emplace(inputs_.folder).acquired()) {
        refuse(folderLockedMessage());
        return Outcome::Refused;
    }

    // The files' list and bar as work on another thread may use them.
    SummarisedFileList summarisedList(s_.fileList, summary_);
    // The forwarded list wraps the summarised one, so the summary is also updated on the window's
    // thread.
    std::optional<ForwardedFileList> forwardedList;
    std::optional<ForwardedProgress> forwardedProgress;
    // The cast gives both branches of the conditional the same type.
    FileList& fileList =
        s_.background ? static_cast<FileList&>(forwardedList.emplace(summarisedList, s_.background))
                      : summarisedList;
    Progress& fileProgress =
        s_.background ? forwardedProgress.emplace(s_.progress, s_.background) : s_.progress;
    OutputFiles files(inputs_.folder, fileList, fileProgress, s_.clock);
    // The run bar is driven directly on this thread; the file bar starts empty until a generator
    // sets its maximum.
    s_.progress.setFileMaximum(0);
    s_.progress.setRunMaximum(progressMaximum(c));
    {
        WindowLock lock(s_.window);
        s_.progress.processPendingEvents();
        GenerationContext ctx{inputs_, s_.installation, files, fileProgress, s_.clock};
        // Chosen but unavailable entries still step the run bar, matching progressMaximum, which
        // counts every chosen file.
        for (const AnnexEntry* entry : s_.catalogue.inRunOrder()) {
            if (!c.files.contains(entry->key))
                continue;
            if (entry->isAvailable()) {
                // The file as written, checked against the court's layouts on the work's
                // thread: the summary names what the court's reader would take wrong.
                std::optional<FileVerdict> verdict;
                // If generateAnnexFile throws, the check is skipped and verdict stays empty.
                const auto work = [&] {
                    generateAnnexFile(*entry, ctx);
                    verdict = checkedFile(*entry);
                };
                s_.background ? runInBackground(work) : work();
                // Files that were not there to read add nothing to the summary.
                if (verdict)
                    summary_.fileChecked(verdict->fileName,
                                         static_cast<int>(verdict->problems.size()));
            }
            s_.progress.stepRun();
        }
        runImports(c);
    }
    s_.progress.processPendingEvents();

    return report(files.anyFileHadErrors());
}

// The file a run wrote, as the court's layouts see it; nothing when it is not there to read.
std::optional<FileVerdict> GenerationRun::checkedFile(const AnnexEntry& entry) const {
    const QString path = inputs_.folder + entry.fileName(inputs_);
    // A missing or unreadable file gives no verdict instead of failing the run.
    if (!QFile::exists(path))
        return std::nullopt;
    try {
        return verifyAnnexFile(s_.catalogue, path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// The customary texts head the summary where they hold: "com Sucesso" only when every chosen file
// and import was done, "com Erro" for error-log entries and refused rows.
GenerationRun::Outcome GenerationRun::report(bool anyFileHadErrors) {
    struct Ending {
        Outcome outcome;
        QString title;
        QString headline;
        Icon icon;
    };
    // Precedence: anything not done wins, then file errors or summary errors, then imports left
    // out. For example, a run with one error-log entry but everything done ends WithErrors.
    const Ending ending =
        summary_.anyNotDone()
            ? Ending{Outcome::Incomplete, QStringLiteral("ERRO"),
                     QStringLiteral("Nem tudo foi gerado ou importado!"), Icon::Error}
        : anyFileHadErrors || summary_.anyErrors()
            ? Ending{Outcome::WithErrors, QStringLiteral("ERRO"),
                     QStringLiteral("Arquivos Gerados com Erro!"), Icon::Error}
        : summary_.anyLeftOut()
            ? Ending{Outcome::Success, QStringLiteral("Atenção"),
                     QStringLiteral("Nem todos os anexos marcados foram importados."),
                     Icon::Warning}
            : Ending{Outcome::Success, QStringLiteral("Atenção"),
                     QStringLiteral("Arquivos Gerados com Sucesso!"), Icon::Information};
    // The headline, two CRs, then the summary's text.
    s_.messages.show({ending.title,
                      ending.headline + QStringLiteral("\r\r") + summary_.text(),
                      ending.icon,
                      {Button::Ok},
                      Button::Ok});
    return ending.outcome;
}

// Each import on a thread of its own when the window asked for it: its questions and its
// wait window still reach the window's thread. Every import closes its court connection.
void GenerationRun::runImports(const GeneratorChoices& c) {
    std::optional<TDM> ownDm;
    // When no TDM is given, one is built on the installation's connection and lives for all the
    // imports.
    TDM& dm = s_.dm ? *s_.dm : ownDm.emplace(s_.installation.Conexao);
    ui::NoWaitWindow noWaitWindow;
    // NoWaitWindow stands in when the services carry no wait window.
    ui::WaitWindow& waitWindow = s_.waitWindow ? *s_.waitWindow : noWaitWindow;
    std::optional<ForwardedMessages> forwardedMessages;
    std::optional<ForwardedWaitWindow> forwardedWaitWindow;
    ui::MessageService& messages =
        s_.background ? forwardedMessages.emplace(s_.messages, s_.background) : s_.messages;
    ui::WaitWindow& wait =
        s_.background ? forwardedWaitWindow.emplace(waitWindow, s_.background) : waitWindow;
    ImportContext ctx{inputs_, s_.installation, dm, messages, wait};
    for (const ImportEntry* entry : imports_.inRunOrder()) {
        if (!c.imports.contains(entry->key))
            continue;
        // A semestral import outside the 3rd and 6th bimesters is recorded as skipped without
        // stepping the bar; progressMaximum leaves it out as well.
        if (!entry->runsIn(c.bimestre)) {
            summary_.imported(entry->key, ImportOutcome::skipped(
                                              QStringLiteral("o Anexo %1 é semestral, importado "
                                                             "só no 3º e no 6º bimestre")
                                                  .arg(entry->key)));
            continue;
        }
        // An unavailable import gets no summary entry but still steps the bar.
        if (entry->isAvailable())
            summary_.imported(entry->key, runImport(*entry, ctx));
        s_.progress.stepRun();
    }
}

// An import that fails has changed nothing of its annex (its changes are rolled back): the
// user is told why, and the run goes on with the next one.
ImportOutcome GenerationRun::runImport(const ImportEntry& entry, ImportContext& ctx) {
    ImportOutcome outcome;
    try {
        const auto work = [&] { outcome = entry.run(ctx); };
        s_.background ? runInBackground(work) : work();
    } catch (const process::Interrupted&) {
        // Errors that are neither Interrupted nor Error are not caught here and propagate out of
        // the run.
        throw;  // a stop request ends the run, not just this import
    } catch (const Error& e) {
        // The box is shown through s_.messages directly, on the calling thread, after the
        // background work has returned.
        s_.messages.show({QStringLiteral("Atenção"),
                          QStringLiteral("Nada do Anexo ") + entry.key +
                              QStringLiteral(" do Orva foi alterado: ") + e.message(),
                          Icon::Warning,
                          {Button::Ok},
                          Button::Ok});
        return ImportOutcome::notRun(e.message());
    }
    return outcome;
}

bool GenerationRun::validateFund(const GeneratorChoices& c) {
    if (!c.fundo)
        return true;
    // A blank code is refused before the database is asked; the untrimmed code is what gets looked
    // up.
    if (c.fundCode.trimmed().isEmpty()) {
        refuse(QStringLiteral("Informe o Fundo!"));
        s_.window.focus(RunControl::fundCode);
        return false;
    }
    if (!fundExists(db(), c.fundCode)) {
        refuse(QStringLiteral("Fundo não Cadastrado!"));
        s_.window.focus(RunControl::fundCode);
        return false;
    }
    return true;
}

// A regeneration into the folder that keeps the first delivery would replace it unseen.
bool GenerationRun::confirmRegeneration(const GeneratorChoices& c) {
    // An original delivery needs no confirmation.
    if (c.original)
        return true;
    QStringList names;
    for (const AnnexEntry* entry : s_.catalogue.inRunOrder())
        if (c.files.contains(entry->key) && entry->isAvailable())
            names << entry->fileName(inputs_);
    // The chosen available files in the folder that originalDeliveries reports as original ones.
    const QStringList originals = originalDeliveries(inputs_.folder, names);
    if (originals.isEmpty())
        return true;
    // No is the default button; only Yes lets the run go on.
    return s_.messages.show({QStringLiteral("Atenção"),
                             QStringLiteral("A pasta tem os arquivos originais ") +
                                 originals.join(QStringLiteral(", ")) +
                                 QStringLiteral(".\rA regeração vai substituí-los. Deseja "
                                                "continuar?"),
                             Icon::Question,
                             {Button::Yes, Button::No},
                             Button::No}) == Button::Yes;
}

bool GenerationRun::validateFolder(const GeneratorChoices& c) {
    // Only a blank path is refused here; the folder's existence is not checked.
    if (!c.destinationFolder.trimmed().isEmpty())
        return true;
    refuse(QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"));
    s_.window.focus(RunControl::destinationFolder);
    return false;
}

bool GenerationRun::validateCarriedOverCommitments() {
    // The carried-over allocation condition on DESDIS is followed by "AND ", so each check appends
    // one more condition on DESPES.
    const QString base =
        QStringLiteral("SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE ") +
        carriedOverAllocation(u"B") + QStringLiteral("AND ");
    // The function check comes first; when both are missing only that refusal is shown.
    if (hasRows(db(), base + QStringLiteral("A.CFPRO_ANT IS NULL ")))
        return refuse(QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"));
    if (hasRows(db(), base + QStringLiteral("A.CATEC_ANT IS NULL ")))
        return refuse(
            QStringLiteral("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!"));
    return true;
}

bool GenerationRun::validateBudgetGuidelineFiles(const GeneratorChoices& c) {
    for (const AnnexEntry& entry : s_.catalogue.entries()) {
        const auto& source = entry.requiredSource;
        // Skipped when the entry has no required source, is not chosen, or the run's year is past
        // the source's last year.
        if (!source || !c.files.contains(entry.key) || inputs_.year() > source->lastYear)
            continue;
        const QString folder = s_.installation.caminho(QStringLiteral("D"));
        // The file is looked for case-insensitively in the installation's "D" folder; the first
        // one missing shows its own box and stops the run.
        if (!files::findIgnoringCase(folder, source->fileName).isEmpty())
            continue;
        s_.messages.show(
            {entry.caption, source->missingMessage, Icon::Error, {Button::Ok}, Button::Ok});
        return false;
    }
    return true;
}

bool GenerationRun::validatePaymentAllocation() {
    // Payments with COMP = 'S' and no RATEIO_PAGAMENTO row, up to the last month of the bimester
    // in the run's year: bimester 3 covers months up to 6.
    fb::ResultSet rs = db().query(
        QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG LEFT "
                       "JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND "
                       "ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ? AND "
                       "EXTRACT(YEAR FROM ORDPAG.DTPAG)=?"),
        {Value(2 * inputs_.bimester()), Value(inputs_.year())});
    QString list;
    while (rs.next()) {
        // Each payment adds an item such as "'EMPRESA: 2 OP:15';".
        list += QStringLiteral("'EMPRESA: ") + rs.value(QStringLiteral("EMPRESA")).toString() +
                QStringLiteral(" OP:") + rs.value(QStringLiteral("ORDPGSEQ")).toString() +
                QStringLiteral("';");
    }
    if (list.isEmpty())
        return true;
    s_.messages.show(
        {QStringLiteral("Geração Interrompida!!!"),
         QStringLiteral(
             "Foram encontrados alguns pagamentos sem especifica\u00e7\u00e3o do empenho!\r"
             "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de "
             "pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"\r"
             "Pode haver problema com as seguintes Ordens de Pagamento: \r") +
             list +
             QStringLiteral("\rPortanto, verifique se não há algo de errado com os movimentos "
                            "dessas Ordens de Pagamento."),
         Icon::Error,
         {Button::Ok},
         Button::Ok});
    return false;
}

bool GenerationRun::fixEntityOrFund(const GeneratorChoices& c) {
    // "O" for an original delivery, "R" for a regeneration.
    inputs_.tipo = c.original ? QStringLiteral("O") : QStringLiteral("R");
    inputs_.empresa = QString::number(c.entidade);
    // A fund reads CADFUNDO; a nonzero entity reads TABEMPRESA by number; entity "0" reads the
    // entity that CADCLI names.
    fb::ResultSet rs =
        c.fundo ? db().query(QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ?"), {c.fundCode})
        : inputs_.empresa != u"0"
            ? db().query(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"),
                         {Value(inputs_.empresa.toInt())})
            : db().query(QStringLiteral(
                  "SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
    const bool found = rs.next();
    // A missing fund is not refused here; its columns read empty, so the empty code is refused
    // below.
    if (!found && !c.fundo)
        return refuse(QStringLiteral("Entidade não Cadastrada!"));
    const auto column = [&](const char* name) {
        return found ? rs.value(QString::fromLatin1(name)).toString() : QString();
    };
    inputs_.codorgao = column("cod_tce");
    if (inputs_.codorgao.trimmed().isEmpty()) {
        if (c.fundo)
            return refuse(QStringLiteral("Código do Orgão TCE/QZ não definido para o Fundo ") +
                          column("nomefundo") +
                          QStringLiteral("!\rClique no botão Fundos e defina!!!"));
        return refuse(QStringLiteral("Código do Orgão TCE/QZ não definido para a entidade ") +
                      column("nome") + u'!');
    }
    inputs_.nomeorgao = c.fundo ? column("nomefundo") : column("nome");
    return true;
}

// Counts every chosen file, available or not, and every chosen import that runs in the bimester.
// This matches the stepRun calls in gerarClick and runImports.
int GenerationRun::progressMaximum(const GeneratorChoices& c) const {
    int n = 0;
    for (const AnnexEntry& entry : s_.catalogue.entries())
        n += c.files.contains(entry.key) ? 1 : 0;
    for (const ImportEntry& entry : imports_.entries())
        n += c.imports.contains(entry.key) && entry.runsIn(c.bimestre) ? 1 : 0;
    return n;
}

}  // namespace albor
