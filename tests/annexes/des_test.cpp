/*
 * Tests the DES expenditure annex of entity 0101, bimester 02 of 2012: each test stores
 * allocations (DESDIS), commitments (DESPES), liquidations (DESLIQ), payments (RATEIO_PAGAMENTO)
 * and changes (DESALT), calls generate("DES") and compares DES0212S.TXT byte for byte with lines
 * built by the helpers below. The expected file is a header, record types 1, 2 and 3 naming
 * programs, projects or activities and units, type 4 lines carrying eight amounts per
 * classification, then the trailer. Empty codes go to a separate log file, and the last test
 * checks one-pass figures against per-classification statements.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "annexes/bimonthly/des_statements.h"
#include "expenditure_fixture.h"
#include "per_row_reference.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

// Record type 1: 1 + 10 + 255 + 5 = 271 characters before the sequence number; leftJustified pads
// but never cuts, so a longer name would widen the line.
QByteArray programLine(const char* programa, const QByteArray& nome, int n) {
    return "1" + QByteArray(programa).leftJustified(10, ' ') + nome.leftJustified(255, ' ') +
           QByteArray(5, ' ') + seq(n) + "\r\n";
}

// Record type 2 is keyed by program and project or activity together, so one project code under
// two programs gives two lines; 281 characters before the sequence number.
QByteArray projectLine(const char* programa, const char* projativ, const QByteArray& nome, int n) {
    return "2" + QByteArray(programa).leftJustified(10, ' ') +
           QByteArray(projativ).leftJustified(10, ' ') + nome.leftJustified(255, ' ') +
           QByteArray(5, ' ') + seq(n) + "\r\n";
}

// Record type 3: the unit code is the seven-digit one of the allocation (for example "0200301"),
// not its separate power, organ and unit parts.
QByteArray unitLine(const char* unidade, const QByteArray& nome, int n) {
    return "3" + QByteArray(unidade).leftJustified(10, ' ') + nome.leftJustified(255, ' ') +
           QByteArray(5, ' ') + seq(n) + "\r\n";
}

// Record type 4: category (6), blank, source (3), unit (10), function and subfunction (5),
// program (10), project or activity (10), then the eight value fields.
struct Classification {
    const char* catec;
    const char* fonte;
    const char* codlo;
    const char* funcaoSubfuncao;
    const char* programa;
    const char* projativ;
};

// Fourteen-digit zero amount; the expected lines show that absent and null figures are written the
// same way.
const char* const kZero = "00000000000000";

// The prefix is 2 + 6 + 1 + 3 + 10 + 5 + 10 + 10 = 47 characters, so the first amount starts at
// offset 47, the firstValue used by the one-pass test; eight amounts of 14 and 45 blanks make 204
// before the sequence number.
QByteArray classificationLine(const Classification& c, std::vector<const char*> values, int n) {
    QByteArray line = "4 " + QByteArray(c.catec).leftJustified(6, ' ') + " " +
                      QByteArray(c.fonte).leftJustified(3, ' ') +
                      QByteArray(c.codlo).leftJustified(10, ' ') +
                      QByteArray(c.funcaoSubfuncao).leftJustified(5, ' ') +
                      QByteArray(c.programa).leftJustified(10, ' ') +
                      QByteArray(c.projativ).leftJustified(10, ' ');
    // Amounts are appended unchecked: the caller must pass exactly eight fields of 14 characters
    // for the line width to hold.
    for (const char* v : values)
        line += v;
    return line + QByteArray(45, ' ') + seq(n) + "\r\n";
}

// Trailer: "9" and 149 blanks fill the 150 characters ahead of the sequence number, which equals
// the line count of the file.
QByteArray trailer(int n) {
    return "9" + QByteArray(149, ' ') + seq(n) + "\r\n";
}

// One log line per empty field; n is the sequence number of the file line that caused it, and the
// text is kept in the file's own single-byte encoding.
QByteArray emptyPartLine(int n, const char* field) {
    return QByteArray("Registro:1 Sequ\xEAncia:") + QByteArray::number(n) +
           " Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio(Campo:" + field + ")\r\n";
}

// Seeds the name tables shared by every test; the expected files show only the codes used by
// counted allocations or commitments are listed, so the fund test writes program 0002 alone.
struct DesTest : AnnexFixture {
    DesTest() {
        db.rows("CADCLI", {"MEXER", "EMPRESA"}, {{2012, 1}});
        db.rows("TABPROGRAMA", {"PROGRAMA", "NOME"},
                {{"0002", "GESTÃO ADMINISTRATIVA"}, {"0010", "ENSINO FUNDAMENTAL"}});
        db.rows("TABPROJATIV", {"PROJATIV", "NOME"},
                {{"1005", "REFORMA DE PRÉDIOS"},
                 {"2003", "MANUTENÇÃO DA ADMINISTRAÇÃO"},
                 {"2010", "MANUTENÇÃO DO ENSINO"}});
        db.rows("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "NOME"},
                {{"02", "003", "01", "SECRETARIA DE ADMINISTRAÇÃO"},
                 {"02", "004", "01", "SECRETARIA DE EDUCAÇÃO"}});
    }

    // Carried-over commitments: their holder allocation (3211, extra) and its commitments with
    // their former classification.
    void carriedOver(int ficha, int entity, const std::vector<std::vector<Value>>& commitments) {
        // The holder allocation uses its own codes (99, 999, 99) and EXTRA "S"; its commitments
        // are classified by their CATEC_ANT, CODLO_ANT and CFPRO_ANT, not by the holder's.
        db.rows("DESDIS",
                {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "FONCODIGO",
                 "MODALIDADE", "BALCO", "EXTRA"},
                {{ficha, entity, "99", "999", "99", "9999999", "001", "90", "32110100", "S"}});
        std::vector<std::vector<Value>> rows;
        // Each commitment is taken by value so FICHA can be put second, matching the column order:
        // {801, date, 9000.00, ...} becomes {801, 90, date, 9000.00, ...}.
        for (std::vector<Value> c : commitments) {
            c.insert(c.begin() + 1, ficha);
            rows.push_back(c);
        }
        db.rows("DESPES",
                {"PKEMP", "FICHA", "DATAE", "VADEM", "FRC", "CATEC_ANT", "CODLO_ANT", "CFPRO_ANT"},
                rows);
    }
};

}  // namespace

// Entity 1, bimester 02 of 2012: two allocations of one classification summed, with a
// carried-over commitment of the same classification (one record) and one liquidated before
// the year; a classification only among carried-over commitments; a NULL category; every
// missing code logged in order.
TEST_F(DesTest, EntityFileWithEveryCheck) {
    // Allocations 1 and 2 share a classification, so the first amount of their line is 1000.00 +
    // 500.00 = 1500.00; allocation 6 belongs to entity 2 and adds nothing.
    db.rows("DESDIS", kAllocationColumns,
            {{1, 1, Value(), "02", "003", "01", "0200301", "04", "122", "0002", "2003", "3.3.90.39",
              "90", "001", "", "N", money("1000.00")},
             {2, 1, Value(), "02", "003", "01", "0200301", "04", "122", "0002", "2003", "3.3.90.39",
              "90", "001", "", "N", money("500.00")},
             {3, 1, Value(), "02", "004", "01", "0200401", "12", "361", "0010", "2010", "3.1.90.11",
              "90", "101", "", "N", money("2000.00")},
             {4, 1, Value(), "02", "003", "01", "0200301", "04", "122", "0002", "2003", Value(),
              Value(), "001", "", "N", money("300.00")},
             {5, 1, Value(), "02", "003", "01", "0200301", "", Value(), Value(), "", "", "90", "",
              "", "N", money("50.00")},
             // Another entity's allocation of the same classification.
             {6, 2, Value(), "02", "003", "01", "0200301", "04", "122", "0002", "2003", "3.3.90.39",
              "90", "001", "", "N", money("9999.00")}});
    // Commitment 12 sits on entity 2's allocation 6, so its 777.00 appears nowhere in the expected
    // file.
    db.rows("DESPES", {"PKEMP", "FICHA", "DATAE", "VADEM"},
            {{10, 1, QDate(2012, 2, 10), money("200.00")},
             {11, 2, QDate(2012, 3, 15), money("300.00")},
             {12, 6, QDate(2012, 3, 15), money("777.00")}});
    db.rows("DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"},
            {{10, 1, QDate(2012, 2, 20), money("150.00")},
             {11, 1, QDate(2012, 4, 10), money("100.00")},
             {801, 1, QDate(2012, 3, 10), money("9000.00")},
             {802, 1, QDate(2011, 12, 20), money("4000.00")}});
    db.rows("RATEIO_PAGAMENTO", {"ID", "PKEMP", "DTLAN", "VALOR"},
            {{1, 10, QDate(2012, 3, 1), money("150.00")}});
    db.rows("DESALT", {"FICHA", "DTLAN", "VALOR"},
            {{2, QDate(2012, 4, 1), money("100.00")}, {2, QDate(2012, 5, 10), money("999.00")}});
    carriedOver(90, 1,
                {{801, QDate(2011, 11, 5), money("9000.00"), "001", "3.3.90.39", "0200301",
                  "04.122.0002.2003"},
                 {802, QDate(2011, 11, 6), money("4000.00"), "001", "3.3.90.39", "0200301",
                  "04.122.0002.2003"},
                 {806, QDate(2011, 12, 22), money("15000.00"), Value(), "4.4.90.51", "0200301",
                  "04.122.0002.1005"}});

    generate("DES");

    const QByteArray expected =
        header("DESPESA", 10) + programLine("0002", "GEST\xC3O ADMINISTRATIVA", 2) +
        programLine("0010", "ENSINO FUNDAMENTAL", 3) +
        projectLine("0002", "1005",
                    "REFORMA DE PR\xC9"
                    "DIOS",
                    4) +
        projectLine("0002", "2003", "MANUTEN\xC7\xC3O DA ADMINISTRA\xC7\xC3O", 5) +
        projectLine("0010", "2010", "MANUTEN\xC7\xC3O DO ENSINO", 6) +
        unitLine("0200301", "SECRETARIA DE ADMINISTRA\xC7\xC3O", 7) +
        unitLine("0200401", "SECRETARIA DE EDUCA\xC7\xC3O", 8) +
        // Allocation 5: no category, source, program, project, function or subfunction.
        classificationLine({"", "", "0200301", "", "", ""},
                           {kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero}, 9) +
        // Allocation 4: NULL category, listed as 0.0.00.00, which no figure matches.
        classificationLine({"000000", "001", "0200301", "04122", "0002", "2003"},
                           {kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero}, 10) +
        classificationLine(
            {"319011", "101", "0200401", "12361", "0010", "2010"},
            {"00000000200000", "00000000200000", kZero, kZero, kZero, kZero, kZero, kZero}, 11) +
        // Allocations 1 and 2 with commitment 801; 802 was liquidated in 2011.
        classificationLine({"339039", "001", "0200301", "04122", "0002", "2003"},
                           {"00000000150000", "00000000160000", "00000000030000", "00000000050000",
                            "00000000010000", "00000000025000", "00000000015000", "00000000900000"},
                           12) +
        // Only among carried-over commitments; its source is its holder allocation's.
        classificationLine({"449051", "001", "0200301", "04122", "0002", "1005"},
                           {kZero, kZero, kZero, kZero, kZero, kZero, kZero, "00000001500000"},
                           13) +
        trailer(14);
    // The NULL category of allocation 4 and the empty codes of allocation 5 give separate lines;
    // they are not merged into the classification of allocations 1 and 2.
    EXPECT_EQ(file("DES0212S.TXT"), expected);

    // Every log line names sequence 9, the line of allocation 5, and the fields come in this fixed
    // order.
    EXPECT_EQ(file("log_erro_DES0212S.dat"),
              emptyPartLine(9, "CODIGO DA DESPESA") +
                  emptyPartLine(9, "EMPENHO/FICHA - FONTE DE RECURSO N\xC3O INFORMADA") +
                  emptyPartLine(9, "EMPENHO/FICHA - PROGRAMA N\xC3O INFORMADO") +
                  emptyPartLine(9, "EMPENHO/FICHA - PROJETO/ATIVIDADE N\xC3O INFORMADO") +
                  emptyPartLine(9, "EMPENHO/FICHA - FUNC\xC3O N\xC3O INFORMADO") +
                  emptyPartLine(9, "EMPENHO/FICHA - SUBFUNCAO N\xC3O INFORMADO"));
    EXPECT_TRUE(anyFileHadErrors);
    ASSERT_EQ(list.rows().size(), 1u);
    // The line count includes the header and the trailer: 14 lines, the same number as the
    // trailer's sequence.
    EXPECT_EQ(list.rows()[0].lines, "14");
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
}

// With a fund chosen the fund condition stands in every statement: allocations, carried-over
// commitments and their liquidations of other funds count nowhere.
TEST_F(DesTest, FundFileTakesOnlyTheFundsAllocationsAndCommitments) {
    // Allocation 1 and holder 90 belong to fund 2, allocation 2 and holder 91 to fund 3, so
    // commitments 901 and 902 are left out.
    inputs.fundo = true;
    inputs.fundCode = "2";
    db.rows("DESDIS", kAllocationColumns,
            {{1, 1, 2, "02", "003", "01", "0200301", "04", "122", "0002", "2003", "3.3.90.39", "90",
              "001", "", "N", money("100.00")},
             {2, 1, 3, "02", "004", "01", "0200401", "12", "361", "0010", "2010", "3.1.90.11", "90",
              "101", "", "N", money("900.00")}});
    db.rows("DESDIS", {"FICHA", "EMPRESA", "FUNDO", "FONCODIGO", "BALCO", "EXTRA"},
            {{90, 1, 2, "001", "32110100", "S"}, {91, 1, 3, "001", "32110100", "S"}});
    db.rows("DESPES",
            {"PKEMP", "FICHA", "DATAE", "VADEM", "FRC", "CATEC_ANT", "CODLO_ANT", "CFPRO_ANT"},
            {{801, 90, QDate(2011, 11, 5), money("70.00"), "001", "3.3.90.39", "0200301",
              "04.122.0002.2003"},
             {901, 91, QDate(2011, 11, 5), money("5000.00"), "001", "3.3.90.39", "0200301",
              "04.122.0002.2003"},
             {902, 91, QDate(2011, 11, 5), money("6000.00"), "101", "3.1.90.11", "0200401",
              "12.361.0010.2010"}});

    generate("DES");

    // Only allocation 1 (100.00) and commitment 801 (70.00, eighth amount) remain; program 0010
    // and unit 0200401 are not listed.
    EXPECT_EQ(file("DES0212S.TXT"),
              header("DESPESA", 10) + programLine("0002", "GEST\xC3O ADMINISTRATIVA", 2) +
                  projectLine("0002", "2003", "MANUTEN\xC7\xC3O DA ADMINISTRA\xC7\xC3O", 3) +
                  unitLine("0200301", "SECRETARIA DE ADMINISTRA\xC7\xC3O", 4) +
                  classificationLine({"339039", "001", "0200301", "04122", "0002", "2003"},
                                     {"00000000010000", "00000000010000", kZero, kZero, kZero,
                                      kZero, kZero, "00000000007000"},
                                     5) +
                  trailer(6));
    // Without empty codes no log file is written at all.
    EXPECT_EQ(file("log_erro_DES0212S.dat"), "<missing log_erro_DES0212S.dat>");
}

// The consolidated delivery takes every entity; classification texts holding a quote are
// matched as data.
TEST_F(DesTest, ConsolidatedFileWithQuotesInTheCodes) {
    // Empresa "0" sums both entities: 100.00 + 20.00 = 120.00 on one line.
    inputs.empresa = "0";
    // Quotes in program, project and source codes must be matched literally, not break the
    // statements.
    db.rows("TABPROGRAMA", {"PROGRAMA", "NOME"}, {{"0'1", "PROGRAMA D'ÁGUA"}});
    db.rows("DESDIS", kAllocationColumns,
            {{1, 1, Value(), "02", "003", "01", "0200301", "04", "122", "0'1", "20'3", "3.3.90.39",
              "90", "0'1", "", "N", money("100.00")},
             {2, 2, Value(), "02", "003", "01", "0200301", "04", "122", "0'1", "20'3", "3.3.90.39",
              "90", "0'1", "", "N", money("20.00")}});

    generate("DES");

    EXPECT_EQ(
        file("DES0212S.TXT"),
        header("DESPESA", 10) + programLine("0'1", "PROGRAMA D'\xC1GUA", 2) +
            unitLine("0200301", "SECRETARIA DE ADMINISTRA\xC7\xC3O", 3) +
            classificationLine(
                {"339039", "0'1", "0200301", "04122", "0'1", "20'3"},
                {"00000000012000", "00000000012000", kZero, kZero, kZero, kZero, kZero, kZero}, 4) +
            trailer(5));
}

// A fund code is bound as a value: one holding a quote is refused by the database as a
// number, and no delivery is left behind.
TEST_F(DesTest, FundCodeWithAQuoteIsAValueNotSql) {
    inputs.fundo = true;
    inputs.fundCode = "2' OR '1'='1";
    // The database refuses the code as a number, so generation throws and leaves no delivery file.
    EXPECT_THROW(generate("DES"), fb::DatabaseError);
    EXPECT_EQ(file("DES0212S.TXT"), "<missing DES0212S.TXT>");
}

TEST_F(DesTest, NoAllocationsGiveHeaderAndTrailer) {
    // With no allocations the file still holds the header and the trailer, sequence 2.
    generate("DES");
    EXPECT_EQ(file("DES0212S.TXT"), header("DESPESA", 10) + trailer(2));
    EXPECT_EQ(list.rows()[0].lines, "2");
    EXPECT_EQ(list.rows()[0].state, FileState::Generated);
}

// The figures of the file, summed in one pass, equal those of the statements run once per
// classification, literally.
TEST_F(DesTest, OnePassFiguresEqualThoseOfThePerRowStatements) {
    // Fills the tables with allocations matching many rules, so differences between the two
    // computations show up.
    allocationsFullOfMatchingRules(db);
    // Compares the amounts at offset 47 of each line beginning with "4 " with those of the per-row
    // statements; at least five rows must be compared.
    expectOnePassEqualsPerRow<DesClassification>(
        *this, {.key = "DES",
                .fileName = "DES0212S.TXT",
                .lineType = "4 ",
                .firstValue = 47,
                .values = 8,
                .main = des_statements::mainQuery,
                .rowOf =
                    [](const std::vector<Value>& m) {
                        // Builds the classification from the first seven columns of each
                        // main-query row, in their order.
                        return DesClassification{m[0], m[1], m[2], m[3], m[4], m[5], m[6]};
                    },
                .figures = des_statements::per_row::figures,
                .carriedOver = des_statements::per_row::carriedOver,
                .atLeastRows = 5});
}
