/*
 * Builds the delivery package: each chosen file is verified, measured and hashed, a manifest is
 * written from those results, and the files and manifest go into one zip archive. Archive wraps
 * the zip library so that every failure throws FileError naming the package. An archive that is
 * not closed is discarded. The zip library reads added files and buffers when the archive is
 * closed, so their bytes must exist until then.
 */
#include "generation/delivery_package.h"

#include <zip.h>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "platform/ansi/ansi.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

QByteArray sha256Of(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the whole file through the device; a failure to open or to read gives the same
    // FileError with the file's error text.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw FileError(
            QStringLiteral("Não é possível ler o arquivo %1: %2").arg(path, file.errorString()));
    return hash.result().toHex();
}

// An archive being written, discarded unless closed.
class Archive {
  public:
    explicit Archive(const QString& path) : path_(path) {
        int error = 0;
        // ZIP_TRUNCATE ignores the contents of an existing package of the same name instead of
        // adding to it.
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!zip_)
            fail(QStringLiteral("código %1 da biblioteca zip").arg(error));
    }
    ~Archive() {
        // zip_ is null only after a successful close, so only an unclosed archive is discarded.
        if (zip_)
            zip_discard(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    void addFile(const QString& name, const QString& path) {
        // Start 0 and length -1 take the whole file.
        zip_source_t* source = zip_source_file(zip_, QFile::encodeName(path).constData(), 0, -1);
        add(name, source);
    }
    // The bytes must stay alive until close().
    void addBytes(const QString& name, const QByteArray& bytes) {
        add(name,
            zip_source_buffer(zip_, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0));
    }
    void close() {
        if (zip_close(zip_) != 0)
            fail(QString::fromUtf8(zip_strerror(zip_)));
        // Cleared only after a successful close; when close fails, zip_ stays set and the
        // destructor discards the archive.
        zip_ = nullptr;
    }

  private:
    void add(const QString& name, zip_source_t* source) {
        // ZIP_FL_OVERWRITE replaces an entry of the same name, so two paths with one file name
        // leave only the last. Names are stored as UTF-8.
        if (!source || zip_file_add(zip_, name.toUtf8().constData(), source,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // A source that was not added still belongs to the caller and is freed here; one that
            // was added belongs to the archive.
            if (source)
                zip_source_free(source);
            fail(QString::fromUtf8(zip_strerror(zip_)));
        }
    }
    [[noreturn]] void fail(const QString& why) const {
        throw FileError(QStringLiteral("Não foi possível gravar o pacote %1: %2").arg(path_, why));
    }

    QString path_;
    zip_t* zip_ = nullptr;
};

}  // namespace

std::vector<PackedFile> packedFiles(const AnnexCatalogue& catalogue, const QStringList& paths) {
    std::vector<PackedFile> files;
    for (const QString& path : paths) {
        PackedFile f;
        f.path = path;
        // A path the catalogue does not recognise still goes into the package, with line count 0
        // and one problem in place of a check.
        if (auto verdict = verifyAnnexFile(catalogue, path))
            f.verdict = std::move(*verdict);
        else
            f.verdict = {
                QFileInfo(path).fileName(), 0, {{0, QStringLiteral("não é um arquivo de anexo")}}};
        f.bytes = QFileInfo(path).size();
        // sha256Of throws FileError on an unreadable file, which stops building the whole list.
        f.sha256 = sha256Of(path);
        files.push_back(std::move(f));
    }
    return files;
}

QString packageFileName(const PackageInfo& info) {
    // Bimester "02" and year "2012" give "ENTREGA0212.ZIP".
    return QStringLiteral("ENTREGA") + info.bim + info.ano.right(2) + QStringLiteral(".ZIP");
}

QByteArray manifest(const PackageInfo& info, const std::vector<PackedFile>& files) {
    QString text;
    // Every manifest line ends with CR LF, and the whole text goes through ansi::encode at the
    // end.
    const auto line = [&text](const QString& l) { text += l + QStringLiteral("\r\n"); };
    line(QStringLiteral("MANIFESTO DA ENTREGA AO TCE/QZ"));
    line(QStringLiteral("Entidade: %1 - %2").arg(info.codorgao, info.nomeorgao.trimmed()));
    line(QStringLiteral("Exercício: ") + info.ano);
    line(QStringLiteral("Bimestre: ") + info.bim);
    // Only tipo "R" reads as a regeneration; any other value is written as original.
    line(QStringLiteral("Tipo: ") +
         (info.tipo == u"R" ? QStringLiteral("Regeração") : QStringLiteral("Original")));
    line(QStringLiteral("Gerado em: ") +
         info.generated.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    line(QStringLiteral("Programa: ALBOR 8 - módulo TCE/QZ ") + info.programVersion);
    line(QStringLiteral("Arquivos: %1").arg(files.size()));
    for (const PackedFile& f : files) {
        const QString verdict =
            f.verdict.clean() ? QStringLiteral("sem problemas")
                              : QStringLiteral("%1 problema(s)").arg(f.verdict.problems.size());
        // One line per file in the order given, with the verdict summed up as a problem count.
        line(QStringLiteral("%1; linhas %2; bytes %3; SHA-256 %4; verificação: %5")
                 .arg(f.verdict.fileName)
                 .arg(f.verdict.lines)
                 .arg(f.bytes)
                 .arg(QString::fromLatin1(f.sha256), verdict));
    }
    return ansi::encode(text);
}

void writeDeliveryPackage(const QString& zipPath, const PackageInfo& info,
                          const std::vector<PackedFile>& files) {
    // The manifest is built before the archive exists and outlives close(), which addBytes
    // requires of its bytes.
    const QByteArray text = manifest(info, files);
    Archive archive(zipPath);
    for (const PackedFile& f : files)
        archive.addFile(QFileInfo(f.path).fileName(), f.path);
    archive.addBytes(QStringLiteral("MANIFESTO.TXT"), text);
    archive.close();
}

}  // namespace albor
