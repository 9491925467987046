// The lifecycle every annex file follows: name, header and trailer from the catalogue, sequence
// numbers, layouts held against their statements, per-row statements, and files that fail.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "dbbuild/year_database.h"
#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "generation/file_driver.h"
#include "generation/memory_file_list.h"
#include "installation/installation.h"
#include "support/scripted_generator.h"
#include "support/scripted_messages.h"

using namespace albor;
using namespace albor::test;

namespace {

// Same run inputs in every test: ANO 2012 and bim 02 give the 0212 of names like REC0212S.TXT, and
// codorgao and nomeorgao fill the header after the clock.
RunInputs inputs2012() {
    RunInputs in;
    in.ANO = "2012";
    in.bim = "02";
    in.tipo = "O";
    in.empresa = "3";
    in.codorgao = "0123";
    in.nomeorgao = QString::fromUtf8("PREFEITURA MUNICIPAL DE SÃO JOÃO");
    return in;
}

// Passed both to OutputFiles and to the context, so headers read 14:03:09 and 07/05/2012.
QDateTime fixedClock() {
    return QDateTime(QDate(2012, 5, 7), QTime(14, 3, 9));
}

// A file that cannot be opened reads as "<missing>", which no expected content equals, so a test
// checks absence by comparing against that text.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Lays down an earlier delivery or log before a run.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Drives entries of a catalogue the way a run does, on a year's database.
struct FileDriverTest : ::testing::Test {
    // The temporary folder is handed to the year's database and is also the output folder, so the
    // failure tests filter their listings by annex name patterns.
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    ScriptedMessages messages;
    // Opened in the constructor on the fresh database, so every generator queries that database.
    Installation installation{messages};
    // Shared by every generate call in a test, so its rows accumulate and back() is the latest
    // file.
    MemoryFileList list;
    NoProgress progress;
    RunInputs inputs = inputs2012();

    FileDriverTest() {
        inputs.folder = dir.path() + "/";
        installation.Conexao.open(db.params());
    }

    // Runs one entry as a run would, with a fresh OutputFiles and context built on the shared
    // list, progress and fixed clock.
    void generate(const AnnexEntry& entry) {
        OutputFiles files(inputs.folder, list, progress, fixedClock);
        GenerationContext ctx{inputs, installation, files, progress, fixedClock};
        generateAnnexFile(entry, ctx);
    }

    // The standard entry of that key, its generator scripted.
    static AnnexEntry scripted(
        const char* key, ScriptedGenerator::Body body = [](AnnexFile&) {}) {
        // Copies the catalogue entry of that key, which must exist, then swaps its generator for
        // the scripted body; the default body writes no records.
        AnnexEntry entry = *standardCatalogue().find(key);
        script(entry, std::move(body));
        return entry;
    }

    QByteArray file(const QString& name) const { return readAll(dir.path() + "/" + name); }
};

// The organ name padded to the 100 bytes of its header field.
const QByteArray kName =
    QByteArray("PREFEITURA MUNICIPAL DE S\xC3O JO\xC3O").leftJustified(100, ' ');

}  // namespace

// Every file of the catalogue, with no records: its name, its header and its trailer.
TEST_F(FileDriverTest, EveryFileHasItsNameHeaderAndTrailer) {
    // Most headers give time then date; ANEXO31 and ANEXO35 give date then time.
    const QByteArray timeDate =
        "14:03:09"
        "07/05/2012";
    const QByteArray dateTime =
        "07/05/2012"
        "14:03:09";
    // Per entry: key, file name, 10-character kind, clock order, header filler and expected
    // trailer; A42's trailer is the bare type 9.
    struct Case {
        const char* key;
        const char* fileName;
        const char* kind;
        QByteArray when;
        int filler;
        QByteArray trailer;
    } cases[] = {
        {"REC", "REC0212S.TXT", "RECEITA   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"DES", "DES0212S.TXT", "DESPESA   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"DPF", "DPF0212S.TXT", "DESPFUNC  ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"EMP", "EMP0212.TXT", "EMPENHO   ", timeDate, 130,
         "9" + QByteArray(269, ' ') + "0000000002"},
        {"LIC", "LIC0212.TXT", "LICITACAO ", timeDate, 100,
         "9" + QByteArray(239, ' ') + "0000000002"},
        {"SUP", "SUP0212.TXT", "SUPFUNDOS ", timeDate, 90,
         "9" + QByteArray(229, ' ') + "0000000002"},
        {"A21", "A210212.TXT", "ANEXO21   ", timeDate, 100,
         "9" + QByteArray(239, ' ') + "0000000002"},
        {"OBRAS", "OBRAS.TXT", "OBRAS     ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"A42", "A420212.TXT", "ANEXO42   ", timeDate, 10, "9"},
        {"29", "ANEXO29.TXT", "ANEXO29   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"30", "ANEXO30.TXT", "ANEXO30   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"31", "ANEXO31.TXT", "ANEXO31   ", dateTime, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"32", "ANEXO32.TXT", "ANEXO32   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"33", "ANEXO33.TXT", "ANEXO33   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"35", "ANEXO35.TXT", "ANEXO35   ", dateTime, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"36", "ANEXO36.TXT", "ANEXO36   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
        {"37", "ANEXO37.TXT", "ANEXO37   ", timeDate, 10,
         "9" + QByteArray(149, ' ') + "0000000002"},
    };
    // A catalogue entry added without a matching case here makes this count fail.
    ASSERT_EQ(standardCatalogue().entries().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        generate(scripted(c.key));
        // Header: type 0, kind, 2012, 02, O, clock, organ code, padded name, filler and sequence
        // 1.
        const QByteArray header = "0" + QByteArray(c.kind) + "201202O" + c.when + "0123" + kName +
                                  QByteArray(c.filler, ' ') + "0000000001\r\n";
        EXPECT_EQ(file(c.fileName), header + c.trailer + "\r\n");
        EXPECT_EQ(list.rows().back().caption, c.fileName);
        // Two lines: the header and the trailer only.
        EXPECT_EQ(list.rows().back().lines, "2");
    }
}

TEST_F(FileDriverTest, LongNamesAreCutAndSequencesRunWithoutGaps) {
    // 120 characters, cut to the 100 of the name field.
    inputs.nomeorgao = QString(120, 'N');
    // Field A is computed, so its value comes from the RecordSource the generator passes rather
    // than from a query.
    const RecordLayout detail(
        "1", {field::fixed("1"), field::computed(field::padded("A", 3)), field::sequence()});
    generate(scripted("OBRAS", [&](AnnexFile& f) {
        f.write(detail, RecordSource({{"A", "ab"}}));
        f.write(detail, RecordSource({{"A", "abcd"}}));
        // The header and the two details took 1 to 3, so the trailer gets 4.
        EXPECT_EQ(f.sequence(), 4);
    }));
    const QList<QByteArray> lines = file("OBRAS.TXT").split('\n');
    // After the 100 name bytes comes the 10-blank filler of OBRAS, hence the space.
    EXPECT_EQ(lines[0].mid(40, 101), QByteArray(100, 'N') + " ");
    EXPECT_EQ(lines[1], "1ab 0000000002\r");
    EXPECT_EQ(lines[2], "1abcd0000000003\r");
    EXPECT_EQ(lines[3], "9" + QByteArray(149, ' ') + "0000000004\r");
    EXPECT_EQ(list.rows().at(0).lines, "4");
}

// A layout is held against the columns of its statement when the statement opens, so a
// misspelt column fails the first run even without rows.
TEST_F(FileDriverTest, ALayoutNamingAColumnItsStatementLacksIsReported) {
    // The layout names FONCODIGODESCR, but the statement selects FONCODIGODESC, so the column is
    // missing from the query.
    const RecordLayout detail("2", {field::fixed("2"), field::padded("FONCODIGO", 3),
                                    field::padded("FONCODIGODESCR", 10), field::sequence()});
    ClientDataset sources("CdsAux10");
    try {
        generate(scripted("REC", [&](AnnexFile& f) {
            // Passing the layout to open ties it to the statement, and that is what triggers the
            // column check before any row is read.
            f.open(sources, SqlText("SELECT FONCODIGO, FONCODIGODESC FROM FONCODIGO"), {&detail});
        }));
        // Reaching this line means open accepted the layout.
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.message(),
                  "Anexo REC, registro 2: a coluna FONCODIGODESCR não vem da consulta CdsAux10");
    }
    // A failed file leaves nothing under its final name, and its row is marked as having data
    // problems.
    EXPECT_EQ(file("REC0212S.TXT"), "<missing>");
    EXPECT_EQ(list.rows().at(0).state, FileState::DataProblems);

    // A computed value the generator does not give.
    const RecordLayout computed("3", {field::computed(field::padded("VALOR", 3))});
    try {
        generate(scripted("REC", [&](AnnexFile& f) { f.write(computed, {}); }));
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.message(), "Anexo REC, registro 3: falta o valor de VALOR");
    }
}

// A statement run once per parent row is prepared once.
TEST_F(FileDriverTest, APerRowStatementIsPreparedOnceForEveryParentRow) {
    std::vector<std::vector<Value>> rows;
    // Codes are zero-padded to three digits so that ORDER BY sorts them from 001 to 040 in numeric
    // order.
    for (int i = 1; i <= 40; ++i)
        rows.push_back({QString::number(i).rightJustified(3, '0'), QString("FONTE %1").arg(i)});
    db.rows("FONCODIGO", {"FONCODIGO", "FONCODIGODESC"}, rows);
    // Descriptions are padded to 10, so "FONTE 1" becomes "FONTE 1   ".
    const RecordLayout detail(
        "1", {field::fixed("1"), field::padded("FONCODIGODESC", 10), field::sequence()});

    // Main rows: the sources; per row, the description of that source.
    class PerRow final : public AnnexGenerator {
      public:
        explicit PerRow(const RecordLayout& l) : layout_(l) {}
        // Opens the main statement once; the driver then calls writeRow for each of its rows.
        ClientDataset& openMain(AnnexFile& f) override {
            f.open(main_, SqlText("SELECT FONCODIGO FROM FONCODIGO ORDER BY FONCODIGO"));
            return main_;
        }
        void writeRow(AnnexFile& f, ClientDataset& main) override {
            // The current main row's code is bound as a parameter rather than spliced into the
            // statement text.
            SqlText sql("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = ");
            sql.bind(main.fieldByName("FONCODIGO").value());
            // Reopened on every row with the same text and the layout checked against it.
            f.open(detail_, sql, {&layout_});
            f.write(layout_, detail_);
        }

      private:
        // Held by reference, so the layout must outlive the generator; here it is a local of the
        // test.
        const RecordLayout& layout_;
        ClientDataset main_{"CdsAux"};
        ClientDataset detail_{"QrAux2"};
    };
    AnnexEntry entry = *standardCatalogue().find("OBRAS");
    // The generator factory builds a PerRow on the test's layout.
    entry.generator = [&] { return std::make_unique<PerRow>(detail); };

    // Counts statements prepared during the run: the main statement plus one per-row statement
    // gives 2, not 41.
    const int before = installation.statementsPrepared();
    generate(entry);
    EXPECT_EQ(installation.statementsPrepared() - before, 2);
    const QList<QByteArray> lines = file("OBRAS.TXT").split('\n');
    // Header, 40 details, trailer and the empty rest after the last LF make 43.
    ASSERT_EQ(lines.size(), 43);
    EXPECT_EQ(lines[1], "1FONTE 1   0000000002\r");
    EXPECT_EQ(lines[40], "1FONTE 40  0000000041\r");
}

// A file that fails after writing part of itself leaves the delivery already on disk byte for
// byte, nothing partial under a final name, and its row marked as not completed.
TEST_F(FileDriverTest, AFailingFileKeepsTheEarlierDelivery) {
    // The generator logs one entry, so a new log is under way, and then fails as a lost connection
    // would.
    const QByteArray earlier = "0ENTREGUE\r\n9\r\n";
    const QByteArray earlierLog = "Registro:1 Sequ\xEAncia:2 Erro:1\r\n";
    const auto writesThenThrows = [](AnnexFile& f) {
        f.log("1", "", "X", CampoVazio);
        throw fb::DatabaseError("conexão perdida", 335544721, -902);
    };
    writeFile(dir.path() + "/REC0212S.TXT", earlier);
    writeFile(dir.path() + "/log_erro_REC0212S.dat", earlierLog);

    EXPECT_THROW(generate(scripted("REC", writesThenThrows)), fb::DatabaseError);
    EXPECT_EQ(file("REC0212S.TXT"), earlier);
    EXPECT_EQ(file("log_erro_REC0212S.dat"), earlierLog);
    // The trailing * in each pattern also catches temporaries such as REC0212S.TXT.tmp. Only the
    // two earlier files may remain, and the database file does not match either pattern.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.TXT*", "*.dat*"}, QDir::Files),
              QStringList({"log_erro_REC0212S.dat", "REC0212S.TXT"}));
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].state, FileState::DataProblems);
    // The row keeps the exception's message as its failure text.
    EXPECT_EQ(list.rows()[0].failure, "conexão perdida");
}

// The new file cannot take its final name (a folder holds it): the earlier log stays with the
// earlier delivery, nothing of the new pair stays, and the row is marked as not completed.
TEST_F(FileDriverTest, AFailingRenameKeepsTheEarlierLogWithTheEarlierFile) {
    const QByteArray earlierLog = "LOG ANTERIOR\r\n";
    // A non-empty folder under the final file name makes the rename fail.
    QDir(dir.path()).mkpath("REC0212S.TXT/entrega");
    writeFile(dir.path() + "/log_erro_REC0212S.dat", earlierLog);

    EXPECT_THROW(generate(scripted("REC", [](AnnexFile& f) { f.log("1", "", "X", CampoVazio); })),
                 FileError);
    // The earlier log is not replaced when the new file could not take its name.
    EXPECT_EQ(file("log_erro_REC0212S.dat"), earlierLog);
    EXPECT_TRUE(QFileInfo(dir.path() + "/REC0212S.TXT/entrega").isDir());
    // No temporary may remain; System widens the listing beyond regular files, so any kind of
    // leftover entry shows up.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::System), QStringList());
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].state, FileState::DataProblems);
}

// A temporary name that is a link (left there by anyone) is not followed: what it points to
// keeps its bytes and the final name is a file of its own.
TEST_F(FileDriverTest, ATemporaryNameThatIsALinkIsNotFollowed) {
    writeFile(dir.path() + "/alvo.txt", "ALVO\r\n");
    // Both temporary names are links to the same target file.
    ASSERT_TRUE(QFile::link(dir.path() + "/alvo.txt", dir.path() + "/REC0212S.TXT.tmp"));
    ASSERT_TRUE(QFile::link(dir.path() + "/alvo.txt", dir.path() + "/log_erro_REC0212S.dat.tmp"));
    generate(scripted("REC", [](AnnexFile& f) { f.log("1", "", "X", CampoVazio); }));
    // The run wrote new files instead of writing through the links, and the final names are
    // regular files holding annex and log content.
    EXPECT_EQ(file("alvo.txt"), "ALVO\r\n");
    EXPECT_FALSE(QFileInfo(dir.path() + "/REC0212S.TXT").isSymLink());
    EXPECT_FALSE(QFileInfo(dir.path() + "/log_erro_REC0212S.dat").isSymLink());
    EXPECT_TRUE(file("REC0212S.TXT").startsWith("0"));
    EXPECT_TRUE(file("log_erro_REC0212S.dat").startsWith("Registro:"));
}

// The disk fills up while the file is written: a small file system of its own.
TEST_F(FileDriverTest, AFullDiskKeepsTheEarlierDelivery) {
    QTemporaryDir small;
    // Mounting needs privileges; without them the test is skipped rather than failed.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small.path()}) != 0)
        GTEST_SKIP() << "this machine cannot mount a small file system";
    // Declared after small, it is destroyed first, so the file system is unmounted before the
    // temporary folder is removed, on every exit path.
    struct Unmount {
        QString path;
        ~Unmount() { QProcess::execute("umount", {path}); }
    } unmount{small.path()};
    inputs.folder = small.path() + "/";
    const QByteArray earlier = "0ENTREGUE\r\n9\r\n";
    writeFile(small.path() + "/REC0212S.TXT", earlier);
    writeFile(small.path() + "/log_erro_REC0212S.dat", "LOG\r\n");
    // Each line is 1 + 200 + 10 characters plus CR LF, 213 bytes. 1000 of them come to 213,000
    // bytes, more than the 64k file system holds, so a write must fail.
    const RecordLayout line(
        "1", {field::fixed("1"), field::fixed(QString(200, 'X')), field::sequence()});

    EXPECT_THROW(generate(scripted("REC",
                                   [&](AnnexFile& f) {
                                       f.log("1", "", "X", CampoVazio);
                                       for (int i = 0; i < 1000; ++i)
                                           f.write(line, {});
                                   })),
                 FileError);
    // Read through the mounted path: the earlier file and log keep their bytes.
    EXPECT_EQ(readAll(small.path() + "/REC0212S.TXT"), earlier);
    EXPECT_EQ(readAll(small.path() + "/log_erro_REC0212S.dat"), "LOG\r\n");
    // No temporaries are left on the small file system.
    EXPECT_EQ(QDir(small.path()).entryList(QDir::Files),
              QStringList({"log_erro_REC0212S.dat", "REC0212S.TXT"}));
    EXPECT_EQ(list.rows().at(0).state, FileState::DataProblems);
}

// Bimester b spans months 2b-1 and 2b; the first-bimester cases check February's length under the
// leap rule, including the century years 1900 and 2000.
TEST(BimesterPeriod, EveryBimesterAndLeapYears) {
    struct Case {
        int year, bim;
        const char *m1, *m2, *first, *last;
    } cases[] = {{2012, 1, "01", "02", "01.01.2012", "29.02.2012"},
                 {2013, 1, "01", "02", "01.01.2013", "28.02.2013"},
                 {1900, 1, "01", "02", "01.01.1900", "28.02.1900"},
                 {2000, 1, "01", "02", "01.01.2000", "29.02.2000"},
                 {2012, 2, "03", "04", "01.03.2012", "30.04.2012"},
                 {2012, 3, "05", "06", "01.05.2012", "30.06.2012"},
                 {2012, 4, "07", "08", "01.07.2012", "31.08.2012"},
                 {2012, 5, "09", "10", "01.09.2012", "31.10.2012"},
                 {2012, 6, "11", "12", "01.11.2012", "31.12.2012"}};
    for (const auto& c : cases) {
        const BimesterPeriod p = BimesterPeriod::of(c.year, c.bim);
        EXPECT_EQ(p.month1, c.m1);
        EXPECT_EQ(p.month2, c.m2);
        EXPECT_EQ(p.first.toString("dd.MM.yyyy"), c.first);
        EXPECT_EQ(p.lastDayText(), c.last) << c.year << "/" << c.bim;
    }
}

// Without an alias the conditions use B, and empresa "3" is bound as the parameter.
TEST(EntityFilter, EntityFundAndConsolidated) {
    RunInputs in = inputs2012();
    EntityFilter entity(in);
    EXPECT_EQ(entity.andCondition().text(), " AND B.EMPRESA = ? ");
    EXPECT_EQ(entity.andCondition().params(), std::vector<Value>{Value("3")});
    EXPECT_EQ(entity.whereCondition("Y").text(), " WHERE Y.EMPRESA = ? ");

    // Empresa "0" gives no entity condition.
    in.empresa = "0";
    EXPECT_TRUE(EntityFilter(in).andCondition().isEmpty());
    EXPECT_TRUE(EntityFilter(in).whereCondition().isEmpty());

    // With fundo set, the filter is on FUNDO, with fundCode as its only parameter.
    in.fundo = true;
    in.fundCode = "0'1";  // taken as data: it is bound, never spliced
    EntityFilter fund(in);
    EXPECT_EQ(fund.andCondition("Y").text(), " AND Y.FUNDO = ? ");
    EXPECT_EQ(fund.whereCondition().text(), " WHERE B.FUNDO = ? ");
    EXPECT_EQ(fund.whereCondition().params(), std::vector<Value>{Value("0'1")});
}
