#include "generation/output_files.h"

#include <QDir>
#include <QFileInfo>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "generation/annex_catalogue.h"
#include "platform/ansi/ansi.h"
#include "platform/errors/error.h"
#include "platform/files/find_file.h"
#include "platform/files/system_error.h"

namespace albor {
namespace {

using files::findIgnoringCase;

const QString kPendingSuffix = QStringLiteral(".tmp");

// The operating system's reason, taken right after the operation that failed.
QString reason(int errorNumber, const QFile& file) {
    return errorNumber != 0 ? files::systemErrorText(errorNumber) : file.errorString();
}

// `path` is the name the user knows: the final one, also while the file is written beside it.
[[noreturn]] void ioError(const QString& what, const QString& path, const QFile& file,
                          int errorNumber) {
    throw FileError(QStringLiteral("%1 %2: %3")
                        .arg(what, QDir::toNativeSeparators(path), reason(errorNumber, file)));
}

// Removes the files of that name, whatever the case of their letters, except `keep`.
void removeIgnoringCase(const QString& folder, const QString& name, const QString& keep = {}) {
    for (const QString& found : files::findAllIgnoringCase(folder, name)) {
        if (found == keep)
            continue;
        errno = 0;
        QFile f(found);
        if (!f.remove())
            ioError(QStringLiteral("Não foi possível excluir o arquivo"), found, f, errno);
    }
}

void renameOrThrow(const QString& from, const QString& to) {
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), failure);
    if (failure)
        throw FileError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                .arg(QDir::toNativeSeparators(to), files::systemErrorText(failure.value())));
}

// Writes what the system still holds of the file to the disk, so that a crash after the
// renames cannot leave an empty or partial file under the final name.
int syncHandle(int handle) {
#ifdef Q_OS_WIN
    return ::_commit(handle);
#else
    return ::fsync(handle);
#endif
}

void syncToDisk(const QString& path, QFile& file) {
    errno = 0;
    if (!file.flush() || syncHandle(file.handle()) != 0)
        ioError(QStringLiteral("Erro de gravação no arquivo"), path, file, errno);
}

void syncToDisk(const QString& pending, const QString& finalPath) {
    QFile file(pending);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        ioError(QStringLiteral("Não foi possível abrir o arquivo"), finalPath, file, errno);
    errno = 0;
    if (syncHandle(file.handle()) != 0)
        ioError(QStringLiteral("Erro de gravação no arquivo"), finalPath, file, errno);
}

// The renames of the folder itself reach the disk.
void syncFolder([[maybe_unused]] const QString& folder) {
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// Puts a finished file and its new log (none when it logged nothing) in place of the earlier
// pair. The earlier log is kept aside until the new file is in place: a failure at any step
// leaves either the new pair or the earlier pair, never a file with another file's log.
// Earlier names that differ only in case go once the new file is in place.
void putPairInPlace(const QString& folder, const QString& fileName, const QString& pendingFile,
                    const QString& logFileName, const QString& pendingLog) {
    const QString earlierLog = findIgnoringCase(folder, logFileName);
    const QString keptLog = folder + logFileName + QStringLiteral(".anterior") + kPendingSuffix;
    if (!earlierLog.isEmpty())
        renameOrThrow(earlierLog, keptLog);
    const auto restoreEarlierLog = [&] {
        QFile::remove(folder + logFileName);
        if (!earlierLog.isEmpty())
            QFile::rename(keptLog, earlierLog);
    };
    try {
        if (QFile::exists(pendingLog))
            renameOrThrow(pendingLog, folder + logFileName);
        renameOrThrow(pendingFile, folder + fileName);
    } catch (...) {
        restoreEarlierLog();
        throw;
    }
    QFile::remove(keptLog);
    syncFolder(folder);
    removeIgnoringCase(folder, fileName, folder + fileName);
    removeIgnoringCase(folder, logFileName, folder + logFileName);
}

}  // namespace

QString logName(const QString& baseName) {
    return QStringLiteral("log_erro_") + baseName + QStringLiteral(".dat");
}

OutputFiles::OutputFiles(QString folder, FileList& list, Progress& progress, Clock clock)
    : folder_(std::move(folder)), list_(list), progress_(progress), clock_(std::move(clock)) {}

OutputFiles::~OutputFiles() {
    dropPending();
}

QString OutputFiles::openFilePath() const {
    return folder_ + arq_;
}

QString OutputFiles::errorLogPath() const {
    return folder_ + logName(desc_erro_);
}

QString OutputFiles::pendingFilePath() const {
    return openFilePath() + kPendingSuffix;
}

QString OutputFiles::pendingLogPath() const {
    return errorLogPath() + kPendingSuffix;
}

void OutputFiles::CRIAR_ARQ(const QString& baseName) {
    dropPending();
    ilst_ = -1;
    error_ = 0;
    arq_ = baseName + QStringLiteral(".TXT");
    desc_erro_ = baseName;
    placed_ = false;
    // Left over by a run that was killed: removed (a link itself, never what it points to), and
    // the new file created only where nothing is, so that no link is ever followed.
    QFile::remove(pendingLogPath());
    QFile::remove(pendingFilePath());
    ilst_ = list_.addRow(arq_);
    progress_.processPendingEvents();
    Arquivo_ = std::make_unique<QFile>(pendingFilePath());
    errno = 0;
    if (!Arquivo_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString why = reason(errno, *Arquivo_);
        Arquivo_.reset();
        throw FileError(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                            .arg(QDir::toNativeSeparators(openFilePath()), why));
    }
}

void OutputFiles::write(const QString& line) {
    const QByteArray bytes = ansi::encode(line);
    errno = 0;
    // Buffered: a write the disk refuses later is reported when the file is closed.
    if (Arquivo_->write(bytes) != bytes.size())
        ioError(QStringLiteral("Erro de gravação no arquivo"), openFilePath(), *Arquivo_, errno);
}

void OutputFiles::Log_erro(const QString& /*baseName*/, const QString& recordType, int sequence,
                           const QString& objectDescription, const QString& fieldDescription,
                           int code) {
    QString line = QStringLiteral("Registro:") + recordType + QStringLiteral(" Sequência:") +
                   QString::number(sequence);
    if (code == ReceitaForaTabelaTce) {
        line += QStringLiteral(" Erro: ") + fieldDescription + QStringLiteral(" Nº ") +
                objectDescription + QStringLiteral(" Inválido");
    } else {
        line += QStringLiteral(" Erro:") + QString::number(code) +
                QStringLiteral(" Descrição do Erro: ") + errorDescription(code) +
                QStringLiteral("(Campo:") + fieldDescription + u')';
    }
    line += QStringLiteral("\r\n");

    QFile log(pendingLogPath());
    errno = 0;
    const QIODevice::OpenMode mode = error_ == 0 ? QIODevice::WriteOnly | QIODevice::NewOnly
                                                 : QIODevice::WriteOnly | QIODevice::Append;
    if (!log.open(mode))
        ioError(QStringLiteral("Não foi possível abrir o arquivo"), errorLogPath(), log, errno);
    const QByteArray bytes = ansi::encode(line);
    if (log.write(bytes) != bytes.size() || !log.flush())
        ioError(QStringLiteral("Erro de gravação no arquivo"), errorLogPath(), log, errno);
    log.close();
    ++error_;
    anyFileHadErrors_ = true;
}

void OutputFiles::FECHA_ARQ() {
    syncToDisk(openFilePath(), *Arquivo_);
    errno = 0;
    Arquivo_->close();
    if (Arquivo_->error() != QFileDevice::NoError)
        ioError(QStringLiteral("Erro de gravação no arquivo"), openFilePath(), *Arquivo_, errno);
    Arquivo_.reset();
    if (QFile::exists(pendingLogPath()))
        syncToDisk(pendingLogPath(), errorLogPath());
    // Each generation starts a new log: without entries, the earlier one goes with the file.
    putPairInPlace(folder_, arq_, pendingFilePath(), logName(desc_erro_), pendingLogPath());
    placed_ = true;

    const QString path = openFilePath();
    const QFileInfo info(path);
    list_.completeRow(ilst_, QString::number(QuantasLin(path) + 1),
                      clock_().date().toString(QStringLiteral("dd/MM/yyyy")),
                      info.exists() ? sizeInKb(info.size()) : QStringLiteral("1 Kb"),
                      error_ > 0 ? FileState::CreatedWithErrors : FileState::Generated);
}

void OutputFiles::abandon(const QString& reason) {
    dropPending();
    if (ilst_ >= 0)
        list_.failRow(ilst_, reason);
}

void OutputFiles::dropPending() {
    if (Arquivo_) {
        Arquivo_->close();
        Arquivo_.reset();
    }
    if (arq_.isEmpty() || placed_)
        return;
    QFile::remove(pendingFilePath());
    QFile::remove(pendingLogPath());
}

int QuantasLin(const QString& path) {
    QFile f(path);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        ioError(QStringLiteral("Não foi possível abrir o arquivo"), path, f, errno);
    const QByteArray data = f.readAll();
    // Lines end with LF (CR LF included); a last line without one still counts.
    int lines = static_cast<int>(data.count('\n'));
    if (!data.isEmpty() && !data.endsWith('\n'))
        ++lines;
    return lines > 0 ? lines - 1 : 0;
}

QString sizeInKb(qint64 bytes) {
    qint64 q = bytes / 1024;
    const qint64 r = bytes % 1024;
    if (2 * r > 1024 || (2 * r == 1024 && q % 2 == 1))
        ++q;
    return QString::number(q) + QStringLiteral(" Kb");
}

QString errorDescription(int code) {
    switch (code) {
        case CampoVazio:
            return QStringLiteral("Campo Vazio");
        case TabelaVazia:
            return QStringLiteral("Tabela Vazia");
        case RegistroNaoEncontrado:
            return QStringLiteral("Registro não Encontrado");
        case InformacaoInvalida:
            return QStringLiteral("Informação do Registro Inválida");
        case ReceitaSemMovimento:
            return QStringLiteral("Código da Receita não pode Receber Movimento");
        case ReceitaInferiorBimestre:
            return QStringLiteral("Receita Realizada no Exercício inferior a do Bimestre");
        case ReceitaForaTabelaTce:
            return QStringLiteral("Receita não encontrada na Tabela do TCE/QZ");
        case ForaDoLeiaute:
            return QStringLiteral("Campo fora do Leiaute do TCE/QZ");
        default:
            return {};
    }
}

std::optional<QString> errorLogForRow(const QString& caption, const AnnexCatalogue& catalogue,
                                      const RunInputs& inputs, const QString& folder) {
    const AnnexEntry* entry = catalogue.forFileName(caption, inputs);
    if (!entry || !entry->logOpensFromList)
        return std::nullopt;
    return findIgnoringCase(folder, logName(entry->baseName.of(inputs)));
}

}  // namespace albor
