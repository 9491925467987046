/*
 * Checks the fixed-width layout that annex files share, plus two helpers every run relies on.
 * AnnexWriter is driven in the order begin, writeHeader, optional writes, writeTrailer, finish. It
 * writes into OutputFiles in a temporary folder, and each test reads the finished .TXT file back
 * and compares its bytes. The MemoryFileList records how many lines each file received.
 * BimesterPeriod turns a year and bimester into two months and a first and last day, and
 * EntityFilter turns the run's entity or fund choice into SQL conditions with bound parameters.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "annexes/bimonthly/annex_writer.h"
#include "annexes/bimonthly/bimester_period.h"
#include "annexes/bimonthly/entity_filter.h"
#include "generation/memory_file_list.h"

using namespace albor;

namespace {

// Inputs shared by every test: ANO and bim give the 0212 in the file names, codorgao and nomeorgao
// fill the header after the clock, and empresa "3" is the value EntityFilter binds.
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

// Passed to the writer as its clock, so the header's time and date come out as 14:03:09 and
// 07/05/2012 on every run.
QDateTime fixedClock() { return QDateTime(QDate(2012, 5, 7), QTime(14, 3, 9)); }

}  // namespace

TEST(AnnexWriter, EmptyFileHoldsExactlyHeaderAndTrailer) {
    // Record length is 150 plus the header filler, which also equals the trailer width plus 11.
    // The fixed part is 1 type byte + 10 kind + 4 year + 2 bimester + 1 type + 8 time + 10 date +
    // 4 organ + 100 name = 140, then the filler, then a 10-digit sequence; RECEITA gives 140 + 10
    // + 10 = 160.
    struct Case {
        const char* kind;
        int filler, trailer, length;
    } cases[] = {{"RECEITA", 10, 149, 160}, {"EMPENHO", 130, 269, 280},
                 {"LICITACAO", 100, 239, 250}, {"SUPFUNDOS", 90, 229, 240}};
    QTemporaryDir dir;
    MemoryFileList list;
    NoProgress progress;
    OutputFiles files(dir.path() + '/', list, progress);
    const RunInputs in = inputs2012();
    // Each pass writes the same name X0212; the three-line check shows that finish replaces the
    // previous pass's file instead of appending to it.
    for (const auto& c : cases) {
        AnnexWriter w(files, in, progress, fixedClock);
        w.begin("X0212");
        w.writeHeader(c.kind, c.filler);
        w.writeTrailer(c.trailer);
        w.finish();
        QFile f(dir.path() + "/X0212.TXT");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_EQ(lines.size(), 3);  // two lines and the empty rest after the last LF
        const QByteArray header = lines[0], trailer = lines[1];
        EXPECT_EQ(header.size(), c.length + 1) << c.kind;  // + CR
        EXPECT_EQ(trailer.size(), c.length + 1) << c.kind;
        // With no detail in between, the header takes sequence 1 and the trailer sequence 2.
        EXPECT_TRUE(header.endsWith("0000000001\r"));
        EXPECT_EQ(trailer, "9" + QByteArray(c.trailer, ' ') + "0000000002\r");
    }
    // Expected header byte for byte: the kind is padded to 10, time comes before date, and the
    // name is padded to exactly 100 bytes with each accented letter taking one byte.
    const QByteArray expectedHeader = "0" "RECEITA   " "2012" "02" "O" "14:03:09" "07/05/2012" "0123" +
                                      QByteArray("PREFEITURA MUNICIPAL DE S\xC3O JO\xC3O").leftJustified(100, ' ') +
                                      QByteArray(10, ' ') + "0000000001\r\n";
    // A fresh file list keeps this check apart from the rows written by the loop above.
    MemoryFileList l2;
    OutputFiles f2(dir.path() + '/', l2, progress);
    AnnexWriter w(f2, in, progress, fixedClock);
    w.begin("REC0212S");
    w.writeHeader("RECEITA", 10);
    // Finishing without a trailer still leaves the header as a complete CR LF line.
    w.finish();
    QFile f(dir.path() + "/REC0212S.TXT");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expectedHeader);
}

TEST(AnnexWriter, LongNamesAreCutAndSequencesRunWithoutGaps) {
    QTemporaryDir dir;
    MemoryFileList list;
    NoProgress progress;
    OutputFiles files(dir.path() + '/', list, progress);
    RunInputs in = inputs2012();
    // 120 characters, 20 more than the header's name field holds.
    in.nomeorgao = QString(120, 'N');
    AnnexWriter w(files, in, progress, fixedClock);
    // Detail record: fixed type "1", field A padded to 3, then the running sequence; padding
    // widens "ab" but, as the second row shows, does not cut "abcd".
    const RecordLayout detail("1", {field::fixed("1"), field::padded("A", 3), field::sequence()});
    w.begin("T");
    w.writeHeader("X", 0);
    w.write(detail, {{"A", "ab"}});
    w.write(detail, {{"A", "abcd"}});
    // The header took 1 and the two details took 2 and 3, so 4 is the number the trailer will
    // take.
    EXPECT_EQ(w.sequence(), 4);
    w.writeTrailer(1);
    w.finish();
    QFile f(dir.path() + "/T.TXT");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The name starts at offset 40; the 101st byte is the first sequence digit because this header
    // has no filler.
    EXPECT_EQ(lines[0].mid(40, 101), QByteArray(100, 'N') + "0");
    EXPECT_EQ(lines[1], "1ab 0000000002\r");
    EXPECT_EQ(lines[2], "1abcd0000000003\r");
    // A trailer width of 1 leaves a single blank between the type and the sequence.
    EXPECT_EQ(lines[3], "9 0000000004\r");
    EXPECT_EQ(list.rows().at(0).lines, "4");
}

// Bimester n covers months 2n-1 and 2n; the February cases check the leap rule, including 28 days
// in 1900 and 29 in 2000.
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

// The default alias is B; a non-zero empresa adds an EMPRESA condition with the code bound as a
// parameter.
TEST(EntityFilter, EntityFundAndConsolidated) {
    RunInputs in = inputs2012();
    EntityFilter entity(in);
    EXPECT_EQ(entity.andCondition().text(), " AND B.EMPRESA = ? ");
    EXPECT_EQ(entity.andCondition().params(), std::vector<Value>{Value("3")});
    EXPECT_EQ(entity.whereCondition("Y").text(), " WHERE Y.EMPRESA = ? ");

    // Empresa "0" yields no condition at all, so queries are not narrowed to one entity.
    in.empresa = "0";
    EXPECT_TRUE(EntityFilter(in).andCondition().isEmpty());
    EXPECT_TRUE(EntityFilter(in).whereCondition().isEmpty());

    // With fundo set, the condition is on FUNDO and the fund code becomes the bound value.
    in.fundo = true;
    in.edfundo = "0'1";  // taken as data: it is bound, never spliced
    EntityFilter fund(in);
    EXPECT_EQ(fund.andCondition("Y").text(), " and Y.FUNDO = ? ");
    EXPECT_EQ(fund.whereCondition().text(), " WHERE B.FUNDO = ? ");
    EXPECT_EQ(fund.whereCondition().params(), std::vector<Value>{Value("0'1")});
}
