/*
 * Tests the DPF annex, whose file DPF0212S.TXT holds type-1 records keyed by function, subfunction
 * and kind, each with seven 14-digit values, between a header and a type-9 trailer. Each test
 * loads tables through the fixture, calls generate("DPF") and compares the written bytes with
 * records rebuilt by functionLine and trailer. The last test checks that the figures summed in one
 * pass equal those that the per-row statements of dpf_statements give for the same data.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "annexes/bimonthly/dpf_statements.h"
#include "expenditure_fixture.h"
#include "per_row_reference.h"

using namespace albor;
using namespace albor::test;

namespace {

// One value field of fourteen zeros, as written for a figure with no amount.
const char* const kZero = "00000000000000";

// Record type 1: "1 ", function (2), subfunction (3), a blank, seven value fields, the kind.
QByteArray functionLine(const char* funcao, const char* subfuncao, std::vector<const char*> values,
                        const char* tipo, int n) {
    // Fields go in unpadded, so funcao, subfuncao and each value must already be 2, 3 and 14 wide;
    // seven values, the one-character kind and 43 blanks make 2 + 2 + 3 + 1 + 98 + 1 + 43 = 150
    // characters before the sequence number.
    QByteArray line = QByteArray("1 ") + funcao + subfuncao + " ";
    for (const char* v : values)
        line += v;
    return line + tipo + QByteArray(43, ' ') + seq(n) + "\r\n";
}

QByteArray trailer(int n) {
    // One 9 and 149 blanks give the same 150 characters that a type-1 record has before its
    // sequence number.
    return "9" + QByteArray(149, ' ') + seq(n) + "\r\n";
}

struct DpfTest : AnnexFixture {
    // Every DpfTest starts with this CADCLI row, and each test adds its own tables on top of it.
    DpfTest() { db.rows("CADCLI", {"MEXER", "EMPRESA"}, {{2012, 1}}); }

    // Rows must follow this column order: FICHA, entity, fund, function, subfunction, modality,
    // extra flag and allocated amount.
    void allocations(const std::vector<std::vector<Value>>& rows) {
        db.rows(
            "DESDIS",
            {"FICHA", "EMPRESA", "FUNDO", "FUNCAO", "SUBFUNCAO", "MODALIDADE", "EXTRA", "DOTAC"},
            rows);
    }
};

}  // namespace

// Entity 1, bimester 02 of 2012: ordinary and intra-budget allocations of one pair, an
// allocation without function and subfunction, a pair only among carried-over commitments.
TEST_F(DpfTest, EntityFileWithBothKindsAndCarriedOverCommitments) {
    // Modality 90 gives kind 1 and modality 91 gives kind 2, so allocations 1 and 2 split one pair
    // into two lines. Allocation 5 belongs to entity 2 and must leave no trace despite its
    // 9999.00.
    allocations({{1, 1, Value(), "04", "122", "90", "N", money("1000.00")},
                 {2, 1, Value(), "04", "122", "91", "N", money("500.00")},
                 {3, 1, Value(), Value(), Value(), "90", "N", money("70.00")},
                 {4, 1, Value(), "12", "361", "90", "N", money("2000.00")},
                 {5, 2, Value(), "04", "122", "90", "N", money("9999.00")}});
    // Allocation 90 is extra-budgetary and has no function. The carried-over commitments 801, 802
    // and 806 reach their lines through CFPRO_ANT (function.subfunction…) and CATEC_ANT (category,
    // which holds the modality).
    db.rows("DESDIS", {"FICHA", "EMPRESA", "MODALIDADE", "BALCO", "EXTRA"},
            {{90, 1, "90", "32110100", "S"}});
    db.rows("DESPES", {"PKEMP", "FICHA", "DATAE", "VADEM", "CATEC_ANT", "CFPRO_ANT"},
            {{10, 1, QDate(2012, 3, 15), money("300.00"), Value(), Value()},
             {11, 1, QDate(2012, 2, 15), money("200.00"), Value(), Value()},
             {12, 2, QDate(2012, 4, 20), money("50.00"), Value(), Value()},
             {801, 90, QDate(2011, 11, 5), money("9000.00"), "3.3.90.39", "04.122.0002.2003"},
             {802, 90, QDate(2011, 11, 6), money("4000.00"), "3.3.90.39", "04.122.0002.2003"},
             {806, 90, QDate(2011, 12, 6), money("25000.00"), "3.3.90.30", "10.301.0020.2020"}});
    // Commitment 10 is liquidated inside the bimester. Carried-over 801 is liquidated in the
    // report's year and 802 in the year before it.
    db.rows("DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"},
            {{10, 1, QDate(2012, 4, 10), money("100.00")},
             {801, 1, QDate(2012, 3, 10), money("9000.00")},
             {802, 1, QDate(2011, 12, 20), money("4000.00")}});
    // A change of 100.00 on allocation 1 inside the bimester lifts its second value from 1000.00
    // to 1100.00.
    db.rows("DESALT", {"FICHA", "DTLAN", "VALOR"}, {{1, QDate(2012, 4, 1), money("100.00")}});

    generate("DPF");

    // The allocation without function and subfunction is written first as 00 000 with every value
    // zero, at sequence 2 after the header.
    const QByteArray head =
        header("DESPFUNC", 10) +
        functionLine("00", "000", {kZero, kZero, kZero, kZero, kZero, kZero, kZero}, "1", 2);
    // The two kinds of 04 122 come in the database's order.
    const auto ordinary = [](int n) {
        // Allocation 1 traced in cents: 1000.00 allocated, 1100.00 after the change, 300.00
        // committed in the bimester, and 500.00 with the earlier 200.00 added. Then 100.00
        // liquidated, twice, and 9000.00 from carried-over 801. Commitment 802, liquidated the
        // year before, adds nothing.
        return functionLine("04", "122",
                            {"00000000100000", "00000000110000", "00000000030000", "00000000050000",
                             "00000000010000", "00000000010000", "00000000900000"},
                            "1", n);
    };
    const auto intraBudget = [](int n) {
        // Allocation 2 has 500.00 in both allocation fields, and its 50.00 commitment falls in the
        // bimester.
        return functionLine("04", "122",
                            {"00000000050000", "00000000050000", "00000000005000", "00000000005000",
                             kZero, kZero, kZero},
                            "2", n);
    };
    // 10 301 exists only through carried-over 806, so only its seventh field holds the 25000.00.
    // 12 361 is allocation 4, with 2000.00 and no movement.
    const QByteArray tail =
        functionLine("10", "301", {kZero, kZero, kZero, kZero, kZero, kZero, "00000002500000"}, "1",
                     5) +
        functionLine("12", "361",
                     {"00000000200000", "00000000200000", kZero, kZero, kZero, kZero, kZero}, "1",
                     6) +
        trailer(7);
    const QByteArray written = file("DPF0212S.TXT");
    // Either order of the two kinds of 04 122 passes, and the sequence numbers 3 and 4 follow the
    // position.
    EXPECT_TRUE(written == head + ordinary(3) + intraBudget(4) + tail ||
                written == head + intraBudget(3) + ordinary(4) + tail)
        << written.toStdString();
    EXPECT_EQ(file("log_erro_DPF0212S.dat"), "<missing log_erro_DPF0212S.dat>");
    EXPECT_EQ(list.rows()[0].state, FileState::Generated);
}

TEST_F(DpfTest, FundFileTakesOnlyTheFundsAllocations) {
    // With the fund flag and code 2, only allocation 1 (FUNDO 2) is taken. Allocation 2, of fund
    // 3, is left out.
    inputs.fundo = true;
    inputs.fundCode = "2";
    allocations({{1, 1, 2, "04", "122", "90", "N", money("100.00")},
                 {2, 1, 3, "08", "244", "90", "N", money("900.00")}});
    generate("DPF");
    EXPECT_EQ(file("DPF0212S.TXT"), header("DESPFUNC", 10) +
                                        functionLine("04", "122",
                                                     {"00000000010000", "00000000010000", kZero,
                                                      kZero, kZero, kZero, kZero},
                                                     "1", 2) +
                                        trailer(3));
}

TEST_F(DpfTest, NoAllocationsGiveHeaderAndTrailer) {
    generate("DPF");
    // With no type-1 record, the trailer takes sequence 2 right after the header.
    EXPECT_EQ(file("DPF0212S.TXT"), header("DESPFUNC", 10) + trailer(2));
}

// The figures of the file, summed in one pass, equal those of the statements run once per
// row, literally.
TEST_F(DpfTest, OnePassFiguresEqualThoseOfThePerRowStatements) {
    allocationsFullOfMatchingRules(db);
    // firstValue 8 is the zero-based offset of the first value in a record: "1 " (2) + function
    // (2) + subfunction (3) + blank (1).
    expectOnePassEqualsPerRow<DpfClassification>(
        *this, {.key = "DPF",
                .fileName = "DPF0212S.TXT",
                .lineType = "1 ",
                .firstValue = 8,
                .values = 7,
                .main = dpf_statements::mainQuery,
                .rowOf =
                    [](const std::vector<Value>& m) {
                        // Columns 0 to 2 of each main-query row make the classification that the
                        // per-row statements are run for.
                        return DpfClassification{m[0], m[1], m[2]};
                    },
                .figures = dpf_statements::per_row::figures,
                .carriedOver = dpf_statements::per_row::carriedOver,
                .atLeastRows = 2});
}
