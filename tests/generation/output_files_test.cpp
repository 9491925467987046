/*
 * Tests OutputFiles together with QuantasLin, sizeInKb, errorLogForRow and FolderLock. OutputFiles
 * writes annex files and their error logs into a folder and reports each file as a row of a
 * MemoryFileList. A file is opened with CRIAR_ARQ, filled through write and Log_erro, and ended by
 * FECHA_ARQ or abandon. The tests show that an earlier file and log under the same names change
 * only when FECHA_ARQ completes.
 */
#include "generation/output_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "annexes/standard_catalogue.h"
#include "generation/folder_lock.h"
#include "generation/memory_file_list.h"
#include "platform/errors/error.h"

using namespace albor;

namespace {

// EXPECT rather than ASSERT: a missing file yields an empty array and the test goes on.
QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// ASSERT here returns only from this helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct OutputFilesTest : ::testing::Test {
    QTemporaryDir dir;
    MemoryFileList list;
    NoProgress progress;
    // The trailing slash lets tests join file names directly.
    QString folder() const { return dir.path() + u'/'; }
};

}  // namespace

// Each Log_erro call writes one line to the open file's log; the call's own base name does not
// choose the log.
TEST_F(OutputFilesTest, LogLinesAreExactInBothLayouts) {
    OutputFiles files(folder(), list, progress);
    files.CRIAR_ARQ("DES0212S");
    // Arguments two and three show up as Registro and Sequência. Code 1 writes the empty-field
    // line, code 7 the invalid-field line, and an unlisted code such as 99 writes an empty
    // description.
    files.Log_erro("DES0212S", "1", 15, "DESPESA", "CODIGO DA DESPESA", 1);
    files.Log_erro("REC0212S", "1", 3, QString::fromUtf8("CLASSIFICAÇÃO DA RECEITA"),
                   "CODIGO DA RECEITA: 11120200", 7);
    files.Log_erro("DES0212S", "2", 4, "X", "CAMPO", 99);
    files.FECHA_ARQ();

    // The log is the open file's, whatever base name the caller passes.
    EXPECT_EQ(
        readAll(folder() + "log_erro_DES0212S.dat"),
        QByteArray("Registro:1 Sequ\xEAncia:15 Erro:1 Descri\xE7\xE3o do Erro: Campo "
                   "Vazio(Campo:CODIGO DA DESPESA)\r\n"
                   "Registro:1 Sequ\xEAncia:3 Erro: CODIGO DA RECEITA: 11120200 N\xBA "
                   "CLASSIFICA\xC7\xC3O DA RECEITA Inv\xE1lido\r\n"
                   "Registro:2 Sequ\xEAncia:4 Erro:99 Descri\xE7\xE3o do Erro: (Campo:CAMPO)\r\n"));
    // error() counts all three logged lines, whichever base name each call passed.
    EXPECT_EQ(files.error(), 3);
    EXPECT_TRUE(files.anyFileHadErrors());
    EXPECT_EQ(list.rows().at(0).state, FileState::CreatedWithErrors);
}

TEST_F(OutputFilesTest, RowsCountLinesAndStateAndRegenerationReplacesFileAndLog) {
    // The injected clock is what fills the row's date column, 07/05/2012.
    OutputFiles files(folder(), list, progress,
                      [] { return QDateTime(QDate(2012, 5, 7), QTime(14, 3, 9)); });
    files.CRIAR_ARQ("REC0212S");
    files.write("0HEADER\r\n");
    EXPECT_EQ(list.rows().at(0).state, FileState::BeingFilled);
    files.write(QString::fromUtf8("1ação\r\n"));
    files.Log_erro("REC0212S", "1", 2, "", "X", 1);
    files.FECHA_ARQ();
    // The UTF-8 text is stored as single bytes, so "ação" becomes a\xE7\xE3o on disk.
    EXPECT_EQ(readAll(folder() + "REC0212S.TXT"), QByteArray("0HEADER\r\n1a\xE7\xE3o\r\n"));
    EXPECT_EQ(list.rows().at(0).lines, "2");

    // Same file again: both the file and its log start anew; a log written in another
    // case is replaced too. A clean file shows success even after an earlier error.
    QFile::rename(folder() + "log_erro_REC0212S.dat", folder() + "LOG_ERRO_REC0212S.dat");
    files.CRIAR_ARQ("REC0212S");
    files.FECHA_ARQ();
    EXPECT_FALSE(QFile::exists(folder() + "LOG_ERRO_REC0212S.dat"));
    EXPECT_FALSE(QFile::exists(folder() + "log_erro_REC0212S.dat"));
    EXPECT_EQ(readAll(folder() + "REC0212S.TXT"), QByteArray());
    // Each CRIAR_ARQ adds a row, so the second file is row 1. The empty file shows 1 line and 0
    // Kb.
    EXPECT_EQ(list.rows().at(1).lines, "1");
    EXPECT_EQ(list.rows().at(1).size, "0 Kb");
    EXPECT_EQ(list.rows().at(1).state, FileState::Generated);
    EXPECT_EQ(list.rows().at(1).date, "07/05/2012") << "the clock of the headers";
    // anyFileHadErrors stays true for the run even though this file ended clean.
    EXPECT_TRUE(files.anyFileHadErrors());  // the run keeps its error mark
}

TEST_F(OutputFilesTest, QuantasLinCountsLinesAfterTheFirst) {
    struct Case {
        QByteArray content;
        int expected;
    } cases[] = {{"", 0}, {"a\r\n", 0}, {"a\r\nb\r\n", 1}, {"a\r\nb", 1}, {"a\nb\nc\n", 2}};
    for (const auto& c : cases) {
        writeFile(folder() + "x.txt", c.content);
        EXPECT_EQ(QuantasLin(folder() + "x.txt"), c.expected) << c.content.toStdString();
    }
}

TEST(FileSizes, RoundHalfToEven) {
    // Bytes over 1024, rounded half to even: 1536 is 1.5 and gives 2, 2560 is 2.5 and gives 2, 512
    // gives 0, 3584 gives 4. 1537 is just past half and gives 2.
    EXPECT_EQ(sizeInKb(1536), "2 Kb");
    EXPECT_EQ(sizeInKb(2560), "2 Kb");
    EXPECT_EQ(sizeInKb(512), "0 Kb");
    EXPECT_EQ(sizeInKb(3584), "4 Kb");
    EXPECT_EQ(sizeInKb(1537), "2 Kb");
    EXPECT_EQ(sizeInKb(0), "0 Kb");
}

TEST_F(OutputFilesTest, DoubleClickFindsTheLogOfSixFilesOnly) {
    writeFile(folder() + "log_erro_DPF0212S.dat", "x");
    writeFile(folder() + "LOG_ERRO_EMP0212.dat", "x");
    const AnnexCatalogue catalogue = standardCatalogue();
    RunInputs in;
    in.ANO = "2012";
    in.bim = "02";
    const auto logOf = [&](const char* caption) {
        return errorLogForRow(caption, catalogue, in, folder());
    };
    // The log path keeps its on-disk case, lower or upper.
    EXPECT_EQ(logOf("DPF0212S.TXT"), folder() + "log_erro_DPF0212S.dat");
    EXPECT_EQ(logOf("EMP0212.TXT"), folder() + "LOG_ERRO_EMP0212.dat");
    // Empty QString: this file may have a log, but none is on disk. nullopt: the caption never has
    // one, including REC0312S, whose bimester is not the run's 02.
    EXPECT_EQ(logOf("REC0212S.TXT"), QString());  // no log on disk
    for (const char* caption :
         {"REC0312S.TXT", "A210212.TXT", "OBRAS.TXT", "A420212.TXT", "ANEXO29.TXT", "LIC0212S.TXT"})
        EXPECT_EQ(logOf(caption), std::nullopt) << caption;
    for (const char* caption : {"DES0212S.TXT", "REC0212S.TXT", "LIC0212.TXT", "SUP0212.TXT"})
        EXPECT_NE(logOf(caption), std::nullopt) << caption;
}

// A file given up (its generator failed) leaves the delivery already there as it was, and
// nothing under the final names.
TEST_F(OutputFilesTest, AnAbandonedFileLeavesTheEarlierFileAndLog) {
    // The earlier delivery and log must survive both an abandoned file and a file never closed.
    writeFile(folder() + "REC0212S.TXT", "ENTREGUE\r\n");
    writeFile(folder() + "log_erro_REC0212S.dat", "LOG ANTERIOR\r\n");
    {
        OutputFiles files(folder(), list, progress);
        files.CRIAR_ARQ("REC0212S");
        files.write("0PARCIAL\r\n");
        files.Log_erro("REC0212S", "1", 2, "", "X", 1);
        files.abandon("disco cheio");
    }
    {
        OutputFiles files(folder(), list, progress);
        files.CRIAR_ARQ("REC0212S");
        files.write("0PARCIAL\r\n");
    }  // never closed: the run ended without it
    EXPECT_EQ(readAll(folder() + "REC0212S.TXT"), "ENTREGUE\r\n");
    EXPECT_EQ(readAll(folder() + "log_erro_REC0212S.dat"), "LOG ANTERIOR\r\n");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files),
              QStringList({"log_erro_REC0212S.dat", "REC0212S.TXT"}));
    // The abandoned file's row shows DataProblems together with the message given to abandon.
    EXPECT_EQ(list.rows().at(0).state, FileState::DataProblems);
    EXPECT_EQ(list.rows().at(0).failure, "disco cheio");
}

// One run at a time writes into a folder; the next one to hold it removes what a killed run
// left beside the final names (links themselves, not what they point to), and nothing else.
TEST_F(OutputFilesTest, OneRunAtATimeHoldsTheFolderAndClearsWhatAKilledRunLeft) {
    // The leftovers named after an annex file or its log plus .tmp are removed on the first
    // acquire, including the link itself. alvo.txt, the link's target, and notas.tmp stay.
    writeFile(folder() + "REC0212S.TXT.tmp", "0PARCIAL\r\n");
    writeFile(folder() + "log_erro_REC0212S.dat.tmp", "LOG PARCIAL\r\n");
    writeFile(folder() + "alvo.txt", "ALVO\r\n");
    ASSERT_TRUE(QFile::link(folder() + "alvo.txt", folder() + "DES0212S.TXT.tmp"));
    writeFile(folder() + "REC0212S.TXT", "ENTREGUE\r\n");
    writeFile(folder() + "notas.tmp", "DO USUÁRIO");
    {
        FolderLock first(folder());
        ASSERT_TRUE(first.acquired());
        // A second lock on the held folder fails; after the first one's scope ends, the folder can
        // be locked again.
        EXPECT_FALSE(FolderLock(folder()).acquired());
        // QDir::System makes the listing also show a symlink, so it would reveal the link if it
        // had been left.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::System),
                  QStringList({"alvo.txt", "notas.tmp", "REC0212S.TXT"}));
    }
    EXPECT_TRUE(FolderLock(folder()).acquired());
    EXPECT_EQ(readAll(folder() + "alvo.txt"), "ALVO\r\n");
    EXPECT_EQ(readAll(folder() + "REC0212S.TXT"), "ENTREGUE\r\n");
}

TEST_F(OutputFilesTest, MissingFolderRaisesAFileError) {
    // Construction with a missing folder does not throw; the FileError comes from CRIAR_ARQ.
    OutputFiles files(folder() + "nao-existe/", list, progress);
    EXPECT_THROW(files.CRIAR_ARQ("REC0212S"), FileError);
}
