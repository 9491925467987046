#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "db/demo/demo_databases.h"
#include "db/demo/document_digits.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

using test::DemoYear2012;
using test::TextRow;

TEST_F(DemoYear2012, NamesTheMunicipalityItsEntitiesAndFundsWithTheirCourtCodes) {
    EXPECT_EQ(query("SELECT MEXER, EMPRESA, CGC FROM CADCLI"),
              (std::vector<TextRow>{{"2012", "1", "46.123.456/0001-40"}}));
    // One entity of kind 1, the Prefeitura; the Câmara is kind 2.
    EXPECT_EQ(
        query("SELECT EMPRESA, NOME, COD_TCE, TIPO FROM TABEMPRESA ORDER BY EMPRESA"),
        (std::vector<TextRow>{
            {"1", "Prefeitura Municipal de São João das Palmeiras", "3101", "1"},
            {"2", "Câmara Municipal de São João das Palmeiras", "3102", "2"},
            {"3", "Instituto de Previdência dos Servidores Municipais - IPSM", "3103", "3"}}));
    EXPECT_EQ(query("SELECT FUNDO, NOMEABREVIADO, COD_TCE FROM CADFUNDO ORDER BY FUNDO"),
              (std::vector<TextRow>{{"1", "Fundo Municipal de Saúde", "3104"},
                                    {"2", "Fundo Municipal de Assistência Social", "3105"}}));
}

TEST_F(DemoYear2012, EveryBimesterHasMovement) {
    const std::vector<TextRow> allBimesters = {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}};
    struct Case {
        const char* what;
        const char* table;
        const char* dateColumn;
        const char* condition;
    };
    const Case cases[] = {
        {"revenue entries", "RECEIT", "DTLAN", "VAREC > 0"},
        {"forecast alterations", "RECALP", "DTLAN", "1 = 1"},
        {"appropriation alterations", "DESALT", "DTLAN", "1 = 1"},
        {"commitments", "DESPES", "DATAE", "PKEMPA IS NULL"},
        {"liquidations", "DESLIQ", "DATAE", "VALIQ > 0"},
        {"payments", "RATEIO_PAGAMENTO", "DTLAN", "VALOR > 0"},
        {"cash entries", "ORDCAI", "DTLAN", "1 = 1"},
        {"tenders", "CADLIC", "DATAE", "1 = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(query(QStringLiteral("SELECT DISTINCT (EXTRACT(MONTH FROM %2) + 1) / 2 FROM %1 "
                                       "WHERE EXTRACT(YEAR FROM %2) = 2012 AND %3 ORDER BY 1")
                            .arg(c.table, c.dateColumn, c.condition)),
                  allBimesters);
    }
}

// The generation run refuses payment orders not split among commitments and carried-over
// commitments without their former classification.
TEST_F(DemoYear2012, GivesTheGenerationRunNothingToRefuse) {
    EXPECT_EQ(query("SELECT COUNT(*), COUNT(RP.ID) FROM ORDPAG "
                    "LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG "
                    "WHERE ORDPAG.COMP = 'S' AND RP.ID IS NULL"),
              (std::vector<TextRow>{{"0", "0"}}));
    EXPECT_EQ(query("SELECT COUNT(*), COUNT(A.CFPRO_ANT), COUNT(A.CATEC_ANT) FROM DESPES A "
                    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                    "WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211'"),
              (std::vector<TextRow>{{"7", "7", "7"}}));
}

TEST_F(DemoYear2012, RevenueLevelReportsTheForecastsAlterationsAndEntriesOfTheBudget) {
    // FICHA, ORCADA_INICIAL, ORCADA_ATUAL, MES, ATUAL
    EXPECT_EQ(
        query("SELECT * FROM RECEITA_NIVEL('01.05.2012','30.06.2012') "
              "WHERE FICHA IN (1, 8, 15, 22) ORDER BY FICHA"),
        (std::vector<TextRow>{// IPTU: single instalments in February, monthly ones from March.
                              {"1", "1850000.00", "1850000.00", "120000.00", "1340000.00"},
                              // FPM, raised on 15 June.
                              {"8", "14400000.00", "15000000.00", "2400000.00", "7200000.00"},
                              // Agreement with the Union: raised in April, first transfer in May.
                              {"15", "1500000.00", "2000000.00", "750000.00", "750000.00"},
                              // The FUNDEB deduction of the FPM follows it, in negative amounts.
                              {"22", "-2880000.00", "-3000000.00", "-480000.00", "-1440000.00"}}));
    EXPECT_EQ(query("SELECT * FROM RECEITA_NIVEL('01.01.2012','29.02.2012') WHERE FICHA = 5"),
              (std::vector<TextRow>{{"5", "96000.00", "108000.00", "16000.00", "16000.00"}}));
}

TEST_F(DemoYear2012, ExpenditureLevelReportsAppropriationsAndMovementNetOfAnnulments) {
    // FICHA, CATEC, DOTAC, ALTDO, EMPMES, EMPATUAL, LIQMES, LIQATUAL, PAGOATUAL
    EXPECT_EQ(query("SELECT * FROM DESPESA_NIVEL('01.05.2012','30.06.2012') "
                    "WHERE FICHA IN (202, 301, 601, 902) ORDER BY FICHA"),
              (std::vector<TextRow>{
                  // A cash advance with its return, a purchase partly returned in May and a
                  // tender's purchase committed and partly annulled in June, paid in July.
                  {"202", "3.3.90.30", "120000.00", "0.00", "11000.00", "15850.00", "11000.00",
                   "15850.00", "4350.00"},
                  // Payroll of the education staff, reduced by 300000.00 on 21 May.
                  {"301", "3.1.90.11", "3000000.00", "-300000.00", "440000.00", "1320000.00",
                   "440000.00", "1320000.00", "1320000.00"},
                  // Paving contract: committed in May, first measurement liquidated in June.
                  {"601", "4.4.90.51", "1800000.00", "0.00", "1450000.00", "1450000.00",
                   "300000.00", "300000.00", "0.00"},
                  // Carried-over commitments not processed: part liquidated and paid, the rest
                  // cancelled in June.
                  {"902", "", "0.00", "0.00", "-60000.00", "-60000.00", "0.00", "145000.00",
                   "145000.00"}}));
}

// Counts what happened up to the date: on 30 June the energy commitment's rest is not yet
// annulled and the carried-over one of 1388 has just been cancelled in part.
TEST_F(DemoYear2012, CommitmentSituationCountsWhatHappenedUpToTheDate) {
    // PKEMP, NEMPG, CODIF, VADEM, VADEMANULA, VALIQ, VALIQANULA, VAPAG, VAPAGANULA
    EXPECT_EQ(
        query("SELECT * FROM CALCULA_SITUACAO_COM_ANULACAO('30.06.2012') "
              "WHERE PKEMP IN (40, 44, 60, 150, 802, 806) ORDER BY PKEMP"),
        (std::vector<TextRow>{
            {"40", "40", "17", "120000.00", "0.00", "54000.00", "0.00", "54000.00", "0.00"},
            {"44", "44", "12", "360000.00", "0.00", "120000.00", "0.00", "120000.00", "0.00"},
            {"60", "60", "11", "1450000.00", "0.00", "300000.00", "0.00", "0.00", "0.00"},
            {"150", "150", "20", "2000.00", "-350.00", "2000.00", "-350.00", "2000.00", "-350.00"},
            {"802", "1388", "10", "180000.00", "-60000.00", "120000.00", "0.00", "120000.00",
             "0.00"},
            {"806", "1460", "24", "15000.00", "0.00", "15000.00", "0.00", "0.00", "0.00"}}));
}

TEST_F(DemoYear2012, DeliversEveryRevenueUnderAMovementCodeOfTheCourtTable) {
    const QString path = QDir(folder().path()).filePath(demo::kCourtRevenueTableFile);
    demo::writeCourtRevenueTable(path);
    ClientDataset table;
    table.loadFromFile(path);
    std::map<QString, QString> movement;
    for (table.first(); !table.eof(); table.next())
        movement[table.fieldByName("CODRE").asString()] = table.fieldByName("MOV").asString();

    const std::vector<TextRow> used = query(
        "SELECT COD_TCE FROM RECTAB UNION SELECT COD_TCE FROM RECDIS "
        "WHERE COD_TCE IS NOT NULL UNION SELECT COD_TCE FROM RECORC_DEDUCOES");
    EXPECT_EQ(used.size(), 24u);
    for (const TextRow& code : used) {
        SCOPED_TRACE(code[0]);
        EXPECT_EQ(movement[QString::fromStdString(code[0])], QStringLiteral("1"));
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM RECDIS B LEFT JOIN RECTAB C ON C.CODRE = B.CODRE "
                    "WHERE C.COD_TCE IS NULL"),
              (std::vector<TextRow>{{"0"}}));
    // Deductions follow the 97 scheme: the register's revenue codes begin with 97.
    EXPECT_EQ(query("SELECT COUNT(*), SUM(IIF(CODRE_REF LIKE '97%', 1, 0)) FROM RECORC_DEDUCOES"),
              (std::vector<TextRow>{{"4", "4"}}));
}

TEST_F(DemoYear2012, DocumentsCarryValidCheckDigits) {
    const char* const documents[] = {
        "SELECT INSMF FROM DESFOR WHERE CODIF NOT IN (31, 32)",
        "SELECT CGC FROM TABEMPRESA",
        "SELECT CPF_ORDENA FROM TABEMPRESA",
        "SELECT CGC FROM CADFUNDO",
        "SELECT CGC FROM CADCLI",
        "SELECT CPF FROM ORDENPER",
        "SELECT CPF FROM TABAUTORIZADOR",
        "SELECT CNPJ FROM ALBOR_CONTOBRA",
    };
    for (const char* sql : documents)
        for (const TextRow& row : query(sql)) {
            SCOPED_TRACE(std::string(sql) + ": " + row[0]);
            EXPECT_TRUE(test::validDocument(QString::fromStdString(row[0])));
        }
}

// Two creditors are registered with a wrong check digit, one company and one person, for the
// commitments file to report.
TEST_F(DemoYear2012, TwoCreditorsCarryWrongCheckDigits) {
    EXPECT_EQ(query("SELECT CODIF, CODTIP FROM DESFOR WHERE CODIF IN (31, 32) ORDER BY CODIF"),
              (std::vector<TextRow>{{"31", "01"}, {"32", "02"}}));
    for (const TextRow& row : query("SELECT INSMF FROM DESFOR WHERE CODIF IN (31, 32)")) {
        SCOPED_TRACE(row[0]);
        EXPECT_FALSE(test::validDocument(QString::fromStdString(row[0])));
    }
}

}  // namespace
}  // namespace albor
