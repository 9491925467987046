#include "generation/output_files.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "platform/ansi/ansi.h"
#include "platform/errors/error.h"
#include "platform/files/find_file.h"

namespace albor {
namespace {

using files::findIgnoringCase;

[[noreturn]] void ioError(const QString& what, const QFile& file) {
    throw FileError(QStringLiteral("%1 %2: %3").arg(what, file.fileName(), file.errorString()));
}

void removeIgnoringCase(const QString& folder, const QString& name) {
    for (QString found = findIgnoringCase(folder, name); !found.isEmpty();
         found = findIgnoringCase(folder, name)) {
        if (!QFile::remove(found)) {
            QFile f(found);
            ioError(QStringLiteral("Não foi possível excluir o arquivo"), f);
        }
    }
}

}  // namespace

OutputFiles::OutputFiles(QString folder, FileList& list, Progress& progress)
    : folder_(std::move(folder)), list_(list), progress_(progress) {}

OutputFiles::~OutputFiles() = default;

QString OutputFiles::openFilePath() const { return folder_ + arq_; }

QString OutputFiles::errorLogPath() const {
    return folder_ + QStringLiteral("log_erro_") + desc_erro_ + QStringLiteral(".dat");
}

void OutputFiles::CRIAR_ARQ(const QString& baseName) {
    error_ = 0;
    arq_ = baseName + QStringLiteral(".TXT");
    desc_erro_ = baseName;
    removeIgnoringCase(folder_, QStringLiteral("log_erro_") + desc_erro_ + QStringLiteral(".dat"));
    removeIgnoringCase(folder_, arq_);
    ilst_ = list_.addRow(arq_);
    progress_.keepAlive();
    Arquivo_ = std::make_unique<QFile>(openFilePath());
    if (!Arquivo_->open(QIODevice::WriteOnly | QIODevice::Truncate))
        ioError(QStringLiteral("Não foi possível criar o arquivo"), *Arquivo_);
}

void OutputFiles::write(const QString& line) {
    const QByteArray bytes = ansi::encode(line);
    if (Arquivo_->write(bytes) != bytes.size() || !Arquivo_->flush())
        ioError(QStringLiteral("Erro de gravação no arquivo"), *Arquivo_);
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

    QFile log(errorLogPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        ioError(QStringLiteral("Não foi possível abrir o arquivo"), log);
    const QByteArray bytes = ansi::encode(line);
    if (log.write(bytes) != bytes.size() || !log.flush())
        ioError(QStringLiteral("Erro de gravação no arquivo"), log);
    log.close();
    ++error_;
    error2_ = 1;
}

void OutputFiles::FECHA_ARQ() {
    Arquivo_->close();
    Arquivo_.reset();
    const QString path = openFilePath();
    const QFileInfo info(path);
    list_.completeRow(ilst_, QString::number(QuantasLin(path) + 1),
                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                      info.exists() ? sizeInKb(info.size()) : QStringLiteral("1 Kb"),
                      error_ > 0 ? FileState::CreatedWithErrors : FileState::Generated);
}

int QuantasLin(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ioError(QStringLiteral("Não foi possível abrir o arquivo"), f);
    }
    const QByteArray data = f.readAll();
    // Lines end with LF (CR LF included); a last line without one still counts.
    int lines = static_cast<int>(data.count('\n'));
    if (!data.isEmpty() && !data.endsWith('\n')) ++lines;
    return lines > 0 ? lines - 1 : 0;
}

QString sizeInKb(qint64 bytes) {
    qint64 q = bytes / 1024;
    const qint64 r = bytes % 1024;
    if (2 * r > 1024 || (2 * r == 1024 && q % 2 == 1)) ++q;
    return QString::number(q) + QStringLiteral(" Kb");
}

QString errorDescription(int code) {
    switch (code) {
        case CampoVazio: return QStringLiteral("Campo Vazio");
        case TabelaVazia: return QStringLiteral("Tabela Vazia");
        case RegistroNaoEncontrado: return QStringLiteral("Registro não Encontrado");
        case InformacaoInvalida: return QStringLiteral("Informação do Registro Inválida");
        case ReceitaSemMovimento:
            return QStringLiteral("Código da Receita não pode Receber Movimento");
        case ReceitaInferiorBimestre:
            return QStringLiteral("Receita Realizada no Exercício inferior a do Bimestre");
        case ReceitaForaTabelaTce:
            return QStringLiteral("Receita não encontrada na Tabela do TCE/QZ");
        default: return {};
    }
}

std::optional<QString> errorLogForRow(const QString& caption, const QString& bim, const QString& ano,
                       const QString& folder) {
    const QString yy = ano.mid(2, 2);
    for (const char* prefix : {"DES", "REC", "DPF"}) {
        const QString base = QString::fromLatin1(prefix) + bim + yy + u'S';
        if (caption == base + QStringLiteral(".TXT"))
            return findIgnoringCase(folder, QStringLiteral("LOG_ERRO_") + base + QStringLiteral(".dat"));
    }
    for (const char* prefix : {"EMP", "SUP", "LIC"}) {
        const QString base = QString::fromLatin1(prefix) + bim + yy;
        if (caption == base + QStringLiteral(".TXT"))
            return findIgnoringCase(folder, QStringLiteral("LOG_ERRO_") + base + QStringLiteral(".dat"));
    }
    return std::nullopt;
}

}  // namespace albor
