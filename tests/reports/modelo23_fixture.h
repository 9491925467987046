#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "dbbuild/year_database.h"

namespace albor::test {

// Remaining payables of a small municipality in 2012, entities 1 and 12345.
//
// Budget commitments of 2012 (allocations 10 of entity 1 and 20 of entity 12345):
// - 1 (creditor 1): 1000.00, annulled by 100.00, liquidated 600.00, paid 400.00 in 2012 and
//   100.00 more in January 2013: on 31/12/2012 it owes 300.00 not processed and 200.00
//   processed;
// - 2 (creditor 2): 500.00 liquidated and paid in full, nothing left;
// - 5 (creditor 2, entity 12345): 700.00, liquidated 200.00: 500.00 not processed, 200.00
//   processed.
// Carried-over commitments of 2011 (balance account 3211; allocation 30 processed,
// 31 and 40 not processed; 40 belongs to entity 12345):
// - 100 on 30: paid 300.00 in February and 200.00 in August; annulled 50.00 in March
//   and 20.00 in September;
// - 101 on 31: paid 150.00 in January, annulled 30.00 in May;
// - 102 on 40: paid 250.00 in April;
// - 103 on 30: nothing paid or annulled.
struct Modelo23Fixture : ::testing::Test {
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);

    Modelo23Fixture() {
        using dbbuild::money;
        db.rows("DESFOR", {"CODIF", "NOME"}, {{1, "FORNECEDOR ALFA"}, {2, "CONSTRUTORA BETA"}});
        db.rows("FONGRUPO", {"FONGRUPO", "FONGRUPOTCE"}, {{"01", "91"}});
        db.rows("FONCODIGO", {"FONCODIGO", "FONCODIGOTCE"}, {{"001", "100"}});
        db.rows("TABFUNCAO", {"FUNCAO", "FUNCAO_TCE"}, {{"04", "04"}, {"10", "10"}});
        db.rows("TABSUBFUNCAO", {"SUBFUNCAO", "SUBFUNCAO_TCE"}, {{"122", "122"}, {"301", "301"}});
        db.rows("DESDIS",
                {"FICHA", "EMPRESA", "CODLO", "FUNCAO", "SUBFUNCAO", "CFPRO", "FONINDUSO",
                 "FONGRUPO", "FONCODIGO", "EXTRA", "BALCO", "RPROC"},
                {{10, 1, "02.01", "04", "122", "04.122.0001.2001.0000", "1", "01", "001", "N", "",
                  Value()},
                 {20, 12345, "03.01", "10", "301", "10.301.0002.2002.0000", "1", "02", "002", "N",
                  "", Value()},
                 {30, 1, "", "", "", "", "", "", "", "S", "32110000", "S"},
                 {31, 1, "", "", "", "", "", "", "", "S", "32110100", Value()},
                 {40, 12345, "", "", "", "", "", "", "", "S", "32110100", "N"}});
        db.rows("DESPES",
                {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "FRI", "FRG",
                 "FRC", "CODLO_ANT", "CFPRO_ANT"},
                {{1, Value(), 1, 10, 1, QDate(2012, 3, 1), money("1000.00"), "", "", "", "", ""},
                 {2, 1, 1, 10, 1, QDate(2012, 4, 1), money("-100.00"), "", "", "", "", ""},
                 {3, Value(), 2, 10, 2, QDate(2012, 4, 10), money("500.00"), "", "", "", "", ""},
                 {4, Value(), 5, 20, 2, QDate(2012, 2, 1), money("700.00"), "", "", "", "", ""},
                 {10, Value(), 100, 30, 1, QDate(2011, 11, 5), money("800.00"), "1", "01", "001",
                  "02.01", "04.122.0001.2001.0000"},
                 {11, 10, 100, 30, 1, QDate(2012, 3, 1), money("-50.00"), "", "", "", "", ""},
                 {12, 10, 100, 30, 1, QDate(2012, 9, 1), money("-20.00"), "", "", "", "", ""},
                 {13, Value(), 101, 31, 2, QDate(2011, 10, 1), money("400.00"), "1", "01", "001",
                  "02.01", "04.122.0001.2001.0000"},
                 {14, 13, 101, 31, 2, QDate(2012, 5, 5), money("-30.00"), "", "", "", "", ""},
                 {15, Value(), 102, 40, 2, QDate(2011, 9, 1), money("900.00"), "1", "02", "002",
                  "03.01", "10.301.0002.2002.0000"},
                 {16, Value(), 103, 30, 1, QDate(2011, 12, 1), money("100.00"), "1", "01", "001",
                  "02.01", "04.122.0001.2001.0000"}});
        db.rows("DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"},
                {{1, 1, QDate(2012, 5, 1), money("600.00")},
                 {3, 1, QDate(2012, 4, 20), money("500.00")},
                 {4, 1, QDate(2012, 6, 1), money("200.00")},
                 {10, 1, QDate(2011, 12, 1), money("800.00")},
                 {15, 1, QDate(2011, 12, 1), money("900.00")}});
        db.rows("RATEIO_PAGAMENTO", {"ID", "PKEMP", "DTLAN", "VALOR"},
                {{1, 1, QDate(2012, 6, 1), money("400.00")},
                 {2, 1, QDate(2013, 1, 10), money("100.00")},
                 {3, 3, QDate(2012, 4, 30), money("500.00")},
                 {4, 10, QDate(2012, 2, 10), money("300.00")},
                 {5, 10, QDate(2012, 8, 1), money("200.00")},
                 {6, 13, QDate(2012, 1, 20), money("150.00")},
                 {7, 15, QDate(2012, 4, 4), money("250.00")}});
    }
};

}  // namespace albor::test
