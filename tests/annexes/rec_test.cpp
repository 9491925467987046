/*
 * Tests the revenue annex (REC) against a seeded database. Each test adds allocations and entries,
 * calls generate, and compares the written file byte for byte with lines built by the helpers
 * below. The constructor seeds the sources, the revenue classification with its court codes, and
 * the court's table, which every test shares. Besides the file, tests check the error log and the
 * row the generation list shows.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

// A record-type-1 line for one source: code in 3 columns, description in 255, 11 blanks, then the
// sequence number.
QByteArray sourceLine(const char* fonte, const QByteArray& descr, int n) {
    return "1" + QByteArray(fonte).leftJustified(3, ' ') + descr.leftJustified(255, ' ') +
           QByteArray(11, ' ') + seq(n) + "\r\n";
}

// A record-type-2 line: code in 9 columns, then four 14-byte value fields. In the expected lines
// these are the initial forecast, the forecast updated to the bimester's end, the bimester's
// receipts and the year's receipts to the bimester's end. The source in 3 columns, 80 blanks and
// the sequence follow.
QByteArray revenueLine(const char* code, const char* v1, const char* v2, const char* v3,
                       const char* v4, const char* fonte, int n) {
    return "2 " + QByteArray(code).leftJustified(9, ' ') + v1 + v2 + v3 + v4 +
           QByteArray(fonte).leftJustified(3, ' ') + QByteArray(80, ' ') + seq(n) + "\r\n";
}

// The closing record; its sequence number equals the file's line count, which the generation list
// repeats.
QByteArray trailer(int n) {
    return "9" + QByteArray(149, ' ') + seq(n) + "\r\n";
}

struct RecTest : AnnexFixture {
    RecTest() {
        // Sources with names; an allocation whose source is not here, such as the empty one, still
        // gets a source line with a blank description.
        db.rows("FONCODIGO", {"FONCODIGO", "FONCODIGODESC"},
                {{"001", "RECURSOS ORDINÁRIOS"}, {"002", "EDUCAÇÃO"}, {"003", "SAÚDE"}});
        // 1.1.1.3.05.00 maps to a code absent from the court's table and 1.9.9.9.99.99 to none, so
        // both are written and logged. The deduction entry has no code here; its written code
        // comes from RECORC_DEDUCOES.
        db.rows("RECTAB", {"CODRE", "NOMRE", "COD_TCE"},
                {{"1.1.1.2.02.00", "IPTU", "11120200"},
                 {"1.1.1.3.05.00", "ISS", "111305001"},
                 {"1.7.2.1.01.01", "FPM", "17210101011"},
                 {"1.9.9.9.99.99", "OUTRAS", Value()},
                 {"9711120200", "DEDUÇÃO FUNDEB", Value()}});
        // A 0 in the third column, as for 17210101011, leads to error 5 in the log even though
        // that code's values are all zero.
        courtTable(
            {{"11120200", "IPTU", "1"}, {"17210101011", "FPM", "0"}, {"97111202", "DED", "1"}});
    }
};

}  // namespace

// Entity 1, bimester 02 of 2012 (March and April), deductions coded under 97.
TEST_F(RecTest, EntityFileWithEveryCheck) {
    // Fichas 1 and 4 give 11120200 an initial forecast of 1000.00 + 500.00 = 1500.00; ficha 3
    // (entity 2) and ficha 5 (EXTRA S) are left out. Ficha 6 is the deduction allocation the later
    // tables point to.
    db.rows("RECDIS", {"FICHA", "CODRE", "EMPRESA", "FONCODIGO", "EXTRA", "TOTOR"},
            {{1, "1.1.1.2.02.00", 1, "001", "N", money("1000.00")},
             {4, "1.1.1.2.02.00", 1, "001", "N", money("500.00")},
             {2, "1.1.1.3.05.00", 1, "002", "N", money("250.00")},
             {7, "1.7.2.1.01.01", 1, "", "N", money("0")},
             {8, "1.9.9.9.99.99", 1, "003", "N", money("10.00")},
             {3, "1.1.1.2.02.00", 2, "001", "N", money("777.00")},  // other entity
             {5, "1.1.1.2.02.00", 1, "001", "S", money("888.00")},  // extra-budgetary
             {6, "9711120200", 1, "001", "N", money("0")}});        // deduction allocation
    // Only updates up to the bimester's end count: 11120200 is updated to 1500.00 + 100.00 =
    // 1600.00. The -20.00 reaches the deduction through FICHA_DEDUZ, giving -200.00 - 20.00 =
    // -220.00.
    db.rows("RECALP", {"FICHA", "FICHA_DEDUZ", "DTLAN", "VALOR"},
            {{1, Value(), QDate(2012, 2, 10), money("100.00")},
             {1, Value(), QDate(2012, 5, 15), money("50.00")},  // after the bimester
             {Value(), 6, QDate(2012, 4, 1), money("-20.00")}});
    // Ficha 1's March and April receipts give the bimester 300.50 + 10.25 = 310.75, and with
    // January's 200.00 the year 510.75; May's 99.00 counts in neither. Ficha 2 gives 400.00 for
    // the bimester but 250.00 for the year, logged as error 6. The deduction's -30.00 and -130.00
    // are accepted, its year being larger in magnitude.
    db.rows("RECEIT", {"FICHA", "FICHADEDUZ", "DTLAN", "VAREC"},
            {{1, Value(), QDate(2012, 1, 15), money("200.00")},
             {1, Value(), QDate(2012, 3, 1), money("300.50")},
             {1, Value(), QDate(2012, 4, 30), money("10.25")},
             {1, Value(), QDate(2012, 5, 1), money("99.00")},
             {2, Value(), QDate(2012, 2, 20), money("-150.00")},
             {2, Value(), QDate(2012, 3, 10), money("400.00")},
             {6, 6, QDate(2012, 3, 15), money("-30.00")},
             {6, 6, QDate(2012, 1, 10), money("-100.00")}});
    // Its VALOR, -200.00, is the deduction line's initial forecast, and its COD_TCE the code
    // written.
    db.rows("RECORC_DEDUCOES",
            {"FICHA", "CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO", "VALOR", "COD_TCE"},
            {{6, "9711120200", "9711120200", "1", "1", -200.0, "97111202"}});

    generate("REC");

    // The distinct sources of the ordinary allocations come first in code order, the empty one
    // first, then the deduction allocation's source again. The revenue lines follow, sorted by
    // court code with the empty code first.
    const QByteArray expected = header("RECEITA", 10) + sourceLine("", "", 2) +
                                sourceLine("001", "RECURSOS ORDIN\xC1RIOS", 3) +
                                sourceLine("002", "EDUCA\xC7\xC3O", 4) +
                                sourceLine("003",
                                           "SA\xDA"
                                           "DE",
                                           5) +
                                sourceLine("001", "RECURSOS ORDIN\xC1RIOS", 6) +
                                revenueLine("", "00000000001000", "00000000001000",
                                            "00000000000000", "00000000000000", "003", 7) +
                                revenueLine("11120200", "00000000150000", "00000000160000",
                                            "00000000031075", "00000000051075", "001", 8) +
                                revenueLine("111305001", "00000000025000", "00000000025000",
                                            "00000000040000", "00000000025000", "002", 9) +
                                revenueLine("17210101011", "00000000000000", "00000000000000",
                                            "00000000000000", "00000000000000", "", 10) +
                                revenueLine("97111202", "-0000000020000", "-0000000022000",
                                            "-0000000003000", "-0000000013000", "001", 11) +
                                trailer(12);
    EXPECT_EQ(file("REC0212S.TXT"), expected);

    // Each log line names the record type and sequence. Sequence 7 has no court code and sequence
    // 10 no source, both reported as empty fields; codes outside the court's table, such as
    // 111305001, are reported as invalid.
    EXPECT_EQ(file("log_erro_REC0212S.dat"),
              QByteArray("Registro:1 Sequ\xEAncia:7 Erro:1 Descri\xE7\xE3o do Erro: Campo "
                         "Vazio(Campo:RECEITA TCE)\r\n"
                         "Registro:1 Sequ\xEAncia:7 Erro: CODIGO DA RECEITA:  N\xBA "
                         "CLASSIFICA\xC7\xC3O DA RECEITA Inv\xE1lido\r\n"
                         "Registro:1 Sequ\xEAncia:9 Erro: CODIGO DA RECEITA: 111305001 N\xBA "
                         "CLASSIFICA\xC7\xC3O DA RECEITA Inv\xE1lido\r\n"
                         "Registro:1 Sequ\xEAncia:9 Erro:6 Descri\xE7\xE3o do Erro: Receita "
                         "Realizada no Exerc\xED"
                         "cio inferior a do Bimestre(Campo:CODIGO DA RECEITA TCE: 111305001)\r\n"
                         "Registro:1 Sequ\xEAncia:10 Erro:5 Descri\xE7\xE3o do Erro: C\xF3"
                         "digo da Receita n\xE3o pode Receber Movimento(Campo:CODIGO DA RECEITA "
                         "TCE: 17210101011)\r\n"
                         "Registro:1 Sequ\xEAncia:10 Erro:1 Descri\xE7\xE3o do Erro: Campo "
                         "Vazio(Campo:FONTE DE RECURSO DA RECEITA: 17210101011)\r\n"));
    EXPECT_TRUE(anyFileHadErrors);
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].caption, "REC0212S.TXT");
    EXPECT_EQ(list.rows()[0].lines, "12");
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
}

// A fund chosen, deductions coded under 95: entries point to the deduction allocation
// through FICHADEDUZ; the fund condition reaches every branch and sub-select.
TEST_F(RecTest, FundFileInMode95WithDeductionSignRule) {
    // Only allocations with FUNDO 2 count, so fichas 2 and 9, with ficha 9's receipts and
    // deduction row, stay out of every figure.
    inputs.fundo = true;
    inputs.fundCode = "2";
    db.rows("RECDIS", {"FICHA", "CODRE", "EMPRESA", "FUNDO", "FONCODIGO", "EXTRA", "TOTOR"},
            {{1, "1.1.1.2.02.00", 1, 2, "001", "N", money("100.00")},
             {2, "1.1.1.2.02.00", 1, 9, "001", "N", money("900.00")},  // other fund
             {6, "9511120200", 1, 2, "001", "N", money("0")},
             {9, "9511120200", 1, 9, "001", "N", money("0")}});  // other fund
    db.rows("RECEIT", {"FICHA", "FICHADEDUZ", "DTLAN", "VAREC"},
            {{6, 6, QDate(2012, 3, 5), money("-100.00")},
             {6, 6, QDate(2012, 1, 5), money("-200.00")},
             {9, 9, QDate(2012, 3, 5), money("-5000.00")}});
    db.rows("RECORC_DEDUCOES",
            {"FICHA", "CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO", "VALOR", "COD_TCE"},
            {{6, "9511120200", "9511120200", "1", "1", -50.0, "97111202"},
             {9, "9511120200", "9511120200", "1", "1", -70.0, "97111202"}});

    generate("REC");

    // The deduction figures come from ficha 6 alone: forecasts -50.00, bimester -100.00, year
    // -100.00 - 200.00 = -300.00. Ficha 9's -70.00 and -5000.00 would change them if any branch
    // lacked the fund condition.
    const QByteArray expected = header("RECEITA", 10) +
                                sourceLine("001", "RECURSOS ORDIN\xC1RIOS", 2) +
                                sourceLine("001", "RECURSOS ORDIN\xC1RIOS", 3) +
                                revenueLine("11120200", "00000000010000", "00000000010000",
                                            "00000000000000", "00000000000000", "001", 4) +
                                revenueLine("97111202", "-0000000005000", "-0000000005000",
                                            "-0000000010000", "-0000000030000", "001", 5) +
                                trailer(6);
    EXPECT_EQ(file("REC0212S.TXT"), expected);
    // Deduction of -100.00 in the bimester and -300.00 in the year: accepted.
    EXPECT_EQ(file("log_erro_REC0212S.dat"), "<missing log_erro_REC0212S.dat>");
    EXPECT_EQ(list.rows()[0].state, FileState::Generated);
}

// The bimester is -300.00 and the year -300.00 + 200.00 = -100.00, smaller in magnitude, so error
// 6 is logged at sequence 3.
TEST_F(RecTest, DeductionWithSmallerYearThanBimesterIsLogged) {
    db.rows("RECDIS", {"FICHA", "CODRE", "EMPRESA", "FONCODIGO", "EXTRA", "TOTOR"},
            {{6, "9711120200", 1, "001", "N", money("0")}});
    db.rows(
        "RECEIT", {"FICHA", "FICHADEDUZ", "DTLAN", "VAREC"},
        {{6, 6, QDate(2012, 3, 5), money("-300.00")}, {6, 6, QDate(2012, 1, 5), money("200.00")}});
    db.rows("RECORC_DEDUCOES",
            {"FICHA", "CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO", "VALOR", "COD_TCE"},
            {{6, "9711120200", "9711120200", "1", "1", 0.0, "97111202"}});
    generate("REC");
    EXPECT_EQ(file("log_erro_REC0212S.dat"),
              QByteArray("Registro:1 Sequ\xEAncia:3 Erro:6 Descri\xE7\xE3o do Erro: Receita "
                         "Realizada no Exerc\xED"
                         "cio inferior a do Bimestre(Campo:CODIGO DA RECEITA TCE: 97111202)\r\n"));
}

// Consolidated delivery with no revenue in the period: header, the sources that have
// allocations, and the trailer; no entity condition anywhere.
TEST_F(RecTest, ConsolidatedWithoutRevenueInThePeriod) {
    // Entity 0 sums both entities' allocations, 10.00 + 20.00 = 30.00; with no receipts the last
    // two values are zero.
    inputs.empresa = "0";
    db.rows("RECDIS", {"FICHA", "CODRE", "EMPRESA", "FONCODIGO", "EXTRA", "TOTOR"},
            {{1, "1.1.1.2.02.00", 1, "001", "N", money("10.00")},
             {2, "1.1.1.2.02.00", 2, "001", "N", money("20.00")}});
    generate("REC");
    EXPECT_EQ(file("REC0212S.TXT"), header("RECEITA", 10) +
                                        sourceLine("001", "RECURSOS ORDIN\xC1RIOS", 2) +
                                        revenueLine("11120200", "00000000003000", "00000000003000",
                                                    "00000000000000", "00000000000000", "001", 3) +
                                        trailer(4));
}

TEST_F(RecTest, EmptyDatabaseGivesHeaderAndTrailer) {
    generate("REC");
    EXPECT_EQ(file("REC0212S.TXT"), header("RECEITA", 10) + trailer(2));
    EXPECT_EQ(list.rows()[0].lines, "2");
}

// The classification keeps codes of up to 20 characters: a code longer than the court's is
// written whole and logged as not in the court's table, and the file goes on.
TEST_F(RecTest, ALongStoredCourtCodeIsLoggedNotFatal) {
    // The 9-column code field takes this 20-character code whole, since leftJustified does not
    // truncate. The log reports the code as invalid and the trailer still follows.
    db.rows("RECTAB", {"CODRE", "NOMRE", "COD_TCE"},
            {{"1.1.1.2.99.00", "LONGO", "12345678901234567890"}});
    db.rows("RECDIS", {"FICHA", "CODRE", "EMPRESA", "FONCODIGO", "EXTRA", "TOTOR"},
            {{1, "1.1.1.2.99.00", 1, "001", "N", money("5.00")}});
    generate("REC");
    EXPECT_EQ(file("REC0212S.TXT"),
              header("RECEITA", 10) + sourceLine("001", "RECURSOS ORDIN\xC1RIOS", 2) +
                  revenueLine("12345678901234567890", "00000000000500", "00000000000500",
                              "00000000000000", "00000000000000", "001", 3) +
                  trailer(4));
    EXPECT_EQ(file("log_erro_REC0212S.dat"),
              QByteArray("Registro:1 Sequ\xEAncia:3 Erro: CODIGO DA RECEITA: 12345678901234567890 "
                         "N\xBA CLASSIFICA\xC7\xC3O DA RECEITA Inv\xE1lido\r\n"));
}
