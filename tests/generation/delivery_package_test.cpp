// The delivery package as the court's clerk receives it: a zip any tool reads, the files as
// they were, and a manifest whose digests any tool confirms.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "annexes/standard_catalogue.h"
#include "generation/delivery_package.h"

namespace albor {
namespace {

// Runs an external tool to completion with no time limit and returns its standard output; the test
// therefore needs unzip and sha256sum on the path.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(-1)) << program.toStdString();
    // The exit code is stored only when the caller asks for it.
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A failed open records a fatal failure and returns from this helper only; the calling test
// carries on to its own checks.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(DeliveryPackage, ZipFilesAndManifestWithDigestsAndVerdicts) {
    QTemporaryDir dir;
    // OBRAS header of 160 characters; with a 160-character trailer and CR LF after each, the file
    // is 2 × 162 = 324 bytes.
    const QByteArray header =
        "0OBRAS     201202O14:03:0907/05/20120101" +
        QByteArray("PREFEITURA MUNICIPAL DE S\xC3O JO\xC3O").leftJustified(100, ' ') +
        QByteArray(10, ' ') + "0000000001\r\n";
    write(dir.filePath("OBRAS.TXT"), header + "9" + QByteArray(149, ' ') + "0000000002\r\n");
    // 17 bytes in one line; the manifest reports 2 problems for it.
    write(dir.filePath("REC0212S.TXT"), "0RECEITA   2012\r\n");  // short, no trailer
    const AnnexCatalogue catalogue = standardCatalogue();
    const std::vector<PackedFile> files =
        packedFiles(catalogue, {dir.filePath("OBRAS.TXT"), dir.filePath("REC0212S.TXT")});
    ASSERT_EQ(files.size(), 2u);
    // Each file is checked against the catalogue before packing, and that check gives its verdict.
    EXPECT_TRUE(files[0].verdict.clean());
    EXPECT_FALSE(files[1].verdict.clean());

    // Organ code and name, year, bimester, type code R, generation time and program version, in
    // that order; the manifest echoes each of them.
    const PackageInfo info{"0101",      "PREFEITURA MUNICIPAL DE SÃO JOÃO",
                           "2012",      "02",
                           "R",         QDateTime(QDate(2012, 5, 7), QTime(14, 3, 9)),
                           "8.0.12.345"};
    // The name is built from bimester 02 and the last two digits of 2012.
    EXPECT_EQ(packageFileName(info), "ENTREGA0212.ZIP");
    const QString zip = dir.filePath(packageFileName(info));
    writeDeliveryPackage(zip, info, files);

    int status = -1;
    // unzip -tq tests every entry and exits with 0 only for an intact archive.
    run("unzip", {"-tq", zip}, &status);
    EXPECT_EQ(status, 0);
    // Entries appear in the order the files were given, with the manifest last.
    EXPECT_EQ(run("unzip", {"-Z1", zip}).split('\n', Qt::SkipEmptyParts),
              QStringList({"OBRAS.TXT", "REC0212S.TXT", "MANIFESTO.TXT"}));
    // An outside tool takes the digests from the files on disk, so the manifest must hash the
    // bytes exactly as they were written.
    const QString obrasSum = run("sha256sum", {dir.filePath("OBRAS.TXT")}).section(' ', 0, 0);
    const QString recSum = run("sha256sum", {dir.filePath("REC0212S.TXT")}).section(' ', 0, 0);
    QProcess unzip;
    unzip.start("unzip", {"-p", zip, "MANIFESTO.TXT"});
    ASSERT_TRUE(unzip.waitForFinished(-1));
    const QByteArray manifest = unzip.readAllStandardOutput();
    // Manifest lines end in CR LF; each file line gives its line count, byte count, SHA-256 digest
    // and verdict summary.
    EXPECT_EQ(manifest.toStdString(), ("MANIFESTO DA ENTREGA AO TCE/QZ\r\n"
                                       "Entidade: 0101 - PREFEITURA MUNICIPAL DE S\xC3O JO\xC3O\r\n"
                                       "Exerc\xED"
                                       "cio: 2012\r\n"
                                       "Bimestre: 02\r\n"
                                       "Tipo: Regera\xE7\xE3o\r\n"
                                       "Gerado em: 07/05/2012 14:03:09\r\n"
                                       "Programa: ALBOR 8 - m\xF3"
                                       "dulo TCE/QZ 8.0.12.345\r\n"
                                       "Arquivos: 2\r\n"
                                       "OBRAS.TXT; linhas 2; bytes 324; SHA-256 " +
                                       obrasSum.toLatin1() +
                                       "; verifica\xE7\xE3o: sem problemas\r\n"
                                       "REC0212S.TXT; linhas 1; bytes 17; SHA-256 " +
                                       recSum.toLatin1() + "; verifica\xE7\xE3o: 2 problema(s)\r\n")
                                          .toStdString());
}

}  // namespace
}  // namespace albor
