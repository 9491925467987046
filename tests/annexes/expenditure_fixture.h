/*
 * Seeds the expenditure annex tests with one shared dataset and lists the delivery choices to run
 * it under. allocationsFullOfMatchingRules writes rows into a YearDatabase: allocations (DESDIS),
 * carried-over commitments (DESPES), and the DESLIQ, RATEIO_PAGAMENTO and DESALT rows tied to them
 * by PKEMP or FICHA. kAllocationColumns fixes the column order of the first DESDIS call, so each
 * of its rows needs seventeen values in that order. kFilters gives three empresa/fundo pairs, each
 * with a label.
 */
#pragma once

#include <QStringList>

#include "dbbuild/year_database.h"

namespace albor::test {

using dbbuild::money;

// The allocation columns the expenditure tests state.
inline const QStringList kAllocationColumns = {
    "FICHA",      "EMPRESA",   "FUNDO",     "PODER",    "ORGAO",    "UNIDADE",
    "CODLO",      "FUNCAO",    "SUBFUNCAO", "PROGRAMA", "PROJATIV", "CATEC",
    "MODALIDADE", "FONCODIGO", "BALCO",     "EXTRA",    "DOTAC"};

// Allocations and carried-over commitments full of what the per-row statements' matching
// decides: allocations sharing a FICHA, commitments sharing a PKEMP, NULL and empty codes,
// codes with trailing blanks, liquidations before and inside the year, three entities and
// two funds.
inline void allocationsFullOfMatchingRules(dbbuild::YearDatabase& db) {
    // FICHA 1 has two rows here: the second has a NULL FUNDO, a CODLO with a trailing blank and a
    // longer CATEC. Rows 2 and 3 hold codes shorter than or padded past those of row 1, such as
    // "002 " against "0002", and "9" or "01" against "90" or "001". FICHA 8 alone has EXTRA "S".
    db.rows("DESDIS", kAllocationColumns,
            {{1, 1, 2, "02", "003", "01", "0200301", "04", "122", "0002", "2003", "3.3.90.39", "90",
              "001", "", "N", money("1000.00")},
             {1, 1, Value(), "02", "003", "01", "0200301 ", "04", "122", "0002", "2003",
              "3.3.90.39.01", "90", "001", "", "N", money("10.00")},
             {2, 1, 2, "02", "003", "01", "0200301", "04", "122", "002 ", "2003", "3.3.90.39", "91",
              "01 ", "", "N", money("500.00")},
             {3, 1, Value(), "02", "003", "01", "0200301", "04", "122", "002", "2003", "3.3.90.39",
              "9", "01", "", "N", money("70.00")},
             {4, 2, 2, "02", "003", "01", Value(), "04", "122", "0002", "2003", "3.3.90.39", "90",
              "001", "", "N", money("40.00")},
             {5, 1, Value(), "02", "003", "01", "0200301", Value(), "122", "0002", "2003", Value(),
              Value(), Value(), "", "N", money("30.00")},
             {6, 3, 3, "02", "003", "01", "0200301", "", "", "", "", "", "", "", "", "N",
              money("20.00")},
             {7, 1, 2, "02", "003", "01", "0200301", "04", "122", "0002", "2003", "0.0.00.00", "90",
              "001", "", "N", money("5.00")},
             {8, 1, 2, "02", "003", "01", "0200301", "04", "122", "0002", "2003", "3.3.90.39", "90",
              "001", "", "S", money("800.00")}});
    // The second DESDIS call fills only eight columns, for FICHAs 90 to 92. These are the
    // allocations the DESPES commitments 801 to 807 point to, and FICHA 91 has NULL FUNDO,
    // FONCODIGO and CODLO.
    db.rows("DESDIS",
            {"FICHA", "EMPRESA", "FUNDO", "FONCODIGO", "CODLO", "MODALIDADE", "BALCO", "EXTRA"},
            {{90, 1, 2, "001", "0200301", "90", "32110100", "S"},
             {91, 2, Value(), Value(), Value(), "91", "32110200", "S"},
             {92, 1, 3, "01 ", "0200301", Value(), "3211", "N"}});
    // PKEMP 801 has two rows, one on FICHA 90 and one on FICHA 92. Commitment 805 has a NULL
    // VADEM, 803 and 804 have NULL FRC and CODLO_ANT, and 12 has a negative amount. The *_ANT
    // columns of 807 and of the second 801 row repeat a trailing-blank CODLO and program code.
    db.rows(
        "DESPES",
        {"PKEMP", "FICHA", "DATAE", "VADEM", "FRC", "CATEC_ANT", "CODLO_ANT", "CFPRO_ANT"},
        {{10, 1, QDate(2012, 3, 5), money("100.00"), Value(), Value(), Value(), Value()},
         {11, 2, QDate(2012, 1, 5), money("200.00"), Value(), Value(), Value(), Value()},
         {12, 3, QDate(2012, 4, 5), money("-20.00"), Value(), Value(), Value(), Value()},
         {801, 90, QDate(2011, 11, 5), money("9000.00"), "001", "3.3.90.39", "0200301",
          "04.122.0002.2003"},
         {801, 92, QDate(2011, 11, 5), money("1.00"), "01 ", "3.3.90.39", "0200301",
          "04.122.002 .2003"},
         {802, 90, QDate(2011, 11, 6), money("4000.00"), "001", "3.3.90.39", "0200301",
          "04.122.0002.2003"},
         {803, 90, QDate(2011, 11, 6), money("300.00"), Value(), "3.3.90.39", Value(),
          "04.122.0002.2003"},
         {804, 91, QDate(2011, 11, 6), money("250.00"), Value(), "3.3.91.30", Value(), "10.301"},
         {805, 90, QDate(2011, 11, 6), Value(), "001", "3.3.90.39", "0200301", "04.122.0002.2003"},
         {806, 90, QDate(2011, 12, 6), money("15000.00"), "001", "4.4.90.51", "0200301",
          "04.122.0002.1005"},
         {807, 92, QDate(2011, 12, 6), money("60.00"), Value(), "3.3.90.39", "0200301 ",
          "04.122.002 .2003"}});
    // Commitment 802 is liquidated by 4000.00 and then by -4000.00 a day later, netting to zero
    // within 2011. The only liquidation of 807, dated 2010-12-21, falls before that commitment's
    // own date of 2011-12-06.
    db.rows("DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"},
            {{10, 1, QDate(2012, 3, 20), money("60.00")},
             {11, 1, QDate(2012, 2, 20), money("200.00")},
             {801, 1, QDate(2012, 3, 10), money("9000.00")},
             {802, 1, QDate(2011, 12, 20), money("4000.00")},
             {802, 2, QDate(2011, 12, 21), money("-4000.00")},
             {807, 1, QDate(2010, 12, 21), money("60.00")}});
    // The one payment, 60.00 for PKEMP 10 on 2012-03-25, equals that commitment's liquidation of
    // 2012-03-20.
    db.rows("RATEIO_PAGAMENTO", {"ID", "PKEMP", "DTLAN", "VALOR"},
            {{1, 10, QDate(2012, 3, 25), money("60.00")}});
    // Changes to FICHA 1 (+100.00 in April) and FICHA 3 (-10.00 in February) of the year's
    // allocations.
    db.rows("DESALT", {"FICHA", "DTLAN", "VALOR"},
            {{1, QDate(2012, 4, 1), money("100.00")}, {3, QDate(2012, 2, 1), money("-10.00")}});
}

// One delivery choice: a label, the empresa code, and the fundo code, or nullptr when no fund is
// chosen.
struct Filter {
    const char* what;
    const char* empresa;
    const char* fundo;
};

// Empresa "0" appears twice: once without a fund, labelled consolidated, and once with fund "2".
inline const Filter kFilters[] = {
    {"consolidated", "0", nullptr}, {"entity 1", "1", nullptr}, {"fund 2", "0", "2"}};

}  // namespace albor::test
