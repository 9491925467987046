#include "generation/output_files.h"

#include <QDir>
#include <QFileInfo>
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

// Puts the finished file in the place of the earlier one in a single step.
void putInPlace(const QString& pending, const QString& folder, const QString& name) {
    const QString target = folder + name;
    removeIgnoringCase(folder, name, target);
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(pending.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), failure);
    if (failure)
        throw FileError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                .arg(QDir::toNativeSeparators(target), files::systemErrorText(failure.value())));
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
    // Left over by a run that was killed.
    QFile::remove(pendingLogPath());
    ilst_ = list_.addRow(arq_);
    progress_.keepAlive();
    Arquivo_ = std::make_unique<QFile>(pendingFilePath());
    errno = 0;
    if (!Arquivo_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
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

void OutputFiles::Log_erro(const QString&, const QString& recordType, int sequence,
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
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        ioError(QStringLiteral("Não foi possível abrir o arquivo"), errorLogPath(), log, errno);
    const QByteArray bytes = ansi::encode(line);
    if (log.write(bytes) != bytes.size() || !log.flush())
        ioError(QStringLiteral("Erro de gravação no arquivo"), errorLogPath(), log, errno);
    log.close();
    ++error_;
    error2_ = 1;
}

void OutputFiles::FECHA_ARQ() {
    errno = 0;
    Arquivo_->close();
    if (Arquivo_->error() != QFileDevice::NoError)
        ioError(QStringLiteral("Erro de gravação no arquivo"), openFilePath(), *Arquivo_, errno);
    Arquivo_.reset();
    // Each generation starts a new log: without entries, the earlier one goes.
    if (QFile::exists(pendingLogPath()))
        putInPlace(pendingLogPath(), folder_, logName(desc_erro_));
    else
        removeIgnoringCase(folder_, logName(desc_erro_));
    putInPlace(pendingFilePath(), folder_, arq_);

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
    if (!Arquivo_)
        return;
    Arquivo_->close();
    Arquivo_->remove();
    Arquivo_.reset();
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
