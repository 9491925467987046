#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "annexes/bimonthly/won_items.h"
#include "byte_fields.h"
#include "generation/formatters.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

// Record type 1, field by field.
QByteArray tenderLine(const char* processo, const char* numero, const QByteArray& objeto,
                      const char* modalidade, const char* fundamento, const char* emissao,
                      const char* publicacao, const char* recibo, const char* valor, int n) {
    // The prefix is the record type followed by "022012", the bimester and year every test here
    // generates. Amounts are passed already formatted as fourteen digits in cents, e.g. 1450000.00
    // gives "00000145000000". pad does not truncate, so callers must pass objects of at most 150
    // characters.
    return "1022012" + pad(processo, 30) + " " + pad(numero, 30) + pad(objeto, 150) +
           pad(modalidade, 2) + pad(fundamento, 2) + pad(emissao, 10) + pad(publicacao, 10) +
           pad(recibo, 11) + valor + " " + QByteArray(13, ' ') + end(n);
}

// Record type 2.
QByteArray participantLine(const char* processo, const char* tipo, const char* documento,
                           const QByteArray& nome, const char* itens, const char* total, int n) {
    // itens and total are what wonItemList gives for the participant's won items, e.g. "1-3;5;7-8"
    // and "00000000080050".
    return "2022012" + pad(processo, 30) + " " + pad(tipo, 1) + pad(documento, 14) + pad(nome, 50) +
           pad(itens, 50) + total + QByteArray(94, ' ') + end(n);
}

// Record type 3.
QByteArray contractLine(const char* documento, const char* processo, const char* contrato,
                        const char* valor, const char* inicio, const char* fim,
                        const char* assinatura, const char* publicacao, int n) {
    // The document is the supplier's digits alone, with no dots, slash or dash. It is blank when
    // the supplier has none.
    return "3022012" + pad(documento, 14) + pad(processo, 30) + " " + pad(contrato, 30) + valor +
           pad(inicio, 10) + pad(fim, 10) + pad(assinatura, 10) + pad(publicacao, 10) +
           QByteArray(145, ' ') + end(n);
}

// Record type 4.
QByteArray additiveLine(const char* contrato, const QByteArray& aditivo, const QByteArray& objeto,
                        const char* valor, const char* inicio, const char* fim, int n) {
    // The start date is written three times: as the start and again in the last two date fields.
    // The literal "00" sits between the object and the amount.
    return "4022012" + pad(contrato, 30) + " " + pad(aditivo, 16) + pad(objeto, 150) + "00" +
           valor + pad(inicio, 10) + pad(fim, 10) + pad(inicio, 10) + pad(inicio, 10) +
           QByteArray(7, ' ') + end(n);
}

QByteArray trailer(int n) {
    // Only the type "9" and blanks come before the sequence ending, whose n is the file's line
    // count.
    return "9" + QByteArray(239, ' ') + end(n);
}

// A log line of an empty field.
QByteArray logLine(int type, int n, const QByteArray& field) {
    // Each logged check gives the record type, the sequence number of the line it concerns, and
    // the field that was empty. Texts are in the bytes the log holds.
    return "Registro:" + QByteArray::number(type) + " Sequ\xEAncia:" + QByteArray::number(n) +
           " Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio(Campo:" + field + ")\r\n";
}

// The name of supplier 1 as the participant lines hold it.
const QByteArray kDavila = "Construtora D'\xC1vila Ltda.";

struct LicTest : AnnexFixture {
    LicTest() {
        // The suppliers the tests point to by CODIF. CODTIP "01" yields participant type 1 and
        // "02" yields type 2. Supplier 3 has no INSMF, so its lines get a blank document and a
        // logged error. Supplier 4's name is exactly 50 characters, the width of the name field.
        db.rows(
            "DESFOR", {"CODIF", "CODTIP", "INSMF", "NOME"},
            {{1, "01", "11.222.333/0001-81", "Construtora D'Ávila Ltda."},
             {2, "02", "111.444.777-35", "Maria Aparecida dos Santos"},
             {3, "01", Value(), "Fornecedor Sem Documento"},
             {4, "02", "222.333.444-05", "Comércio e Representações de Produtos Hospitalares"}});
    }

    void tenders(const std::vector<std::vector<Value>>& rows) {
        db.rows("CADLIC",
                {"NUMLIC", "EMPRESA", "PROCESSO", "PROCLIC", "RECIBO_TCE_QZ", "DISCR", "MODLIC",
                 "DATAE", "DTPUB", "VALOR"},
                rows);
    }

    // A tender of entity 1 issued 10/03/2012 with modality `modlic` and nothing else.
    void tender(int number, int entity, const char* modlic, QDate issued = QDate(2012, 3, 10)) {
        // PROCESSO is "<number>/2012" and VALOR is 1.00, so the expected tender line is
        // "<number>/2012" with amount "00000000000100", as the other tests build it.
        tenders({{number, entity, QString::number(number) + "/2012", "TP", "1", "Objeto", modlic,
                  issued, issued, money("1.00")}});
    }

    void contracts(const std::vector<std::vector<Value>>& rows) {
        db.rows("CONTRATOS",
                {"CODIGO", "CODIF", "NUMLIC", "NPROLI", "MODALI", "VALCON", "VIGENI", "VIGENF",
                 "DTASSI", "DTPUBL"},
                rows);
    }
};

}  // namespace

// Entity 1, bimester 02 of 2012: tenders with participants, won items, contracts and
// additives, then the contracts by waiver of tender, with every check that logs.
TEST_F(LicTest, EntityFileWithEveryRecordAndCheck) {
    // A 200-character object. The file keeps only its first 145 characters, 120 'A' and 25 'B',
    // then pads them to 150.
    const QString longObject = QString(120, u'A') + QString(80, u'B');
    // Tender 1's object holds a CR LF that the file drops. Tender 2 has no PROCESSO and no DTPUB,
    // and each absence is logged. Tender 3's modality XXXX is outside the table, so both codes are
    // blank, and its missing receipt is left blank without a log entry.
    tenders({{1, 1, "015/2012", "TP 001/2012", "12000004410",
              "Pavimentação asfáltica\r\nno Bairro Jardim", "TOM6", QDate(2012, 3, 10),
              QDate(2012, 3, 12), money("1450000.00")},
             {2, 1, Value(), "DL 001/2012", "12000004411", longObject, "DIS1", QDate(2012, 4, 2),
              Value(), money("30000.00")},
             {3, 1, "020/2012", "XX 001/2012", Value(), "Obra d'água", "XXXX", QDate(2012, 4, 5),
              QDate(2012, 4, 6), money("10.50")},
             // Not in the file: another entity, May.
             {4, 2, "030/2012", "CV 001/2012", "1", "Outra", "CCO2", QDate(2012, 3, 10),
              QDate(2012, 3, 10), money("5.00")},
             {5, 1, "040/2012", "CV 002/2012", "1", "Maio", "CCO2", QDate(2012, 5, 10),
              QDate(2012, 5, 10), money("5.00")}});
    // Tender 1's participants are listed in CODIF order, 1, 2 and 3. Supplier 3 wins nothing, so
    // its line shows "0" and a zero total.
    db.rows("PROLIC", {"NUMLIC", "CODIF"}, {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {4, 1}, {5, 1}});
    // Only rows with SUBEM 1 count as won. Supplier 1 wins items 8, 1, 2, 3, 5 and 7, sorted to
    // "1-3;5;7-8", and 80.50+100+200+300+50+70 = 800.50. Supplier 2 wins items 4 and 9, giving
    // 130.00. The SUBEM 0 rows, 999.00 and 95.00, are left out.
    db.rows("CADPRO", {"NUMLIC", "ITEM", "CODIF", "SUBEM", "VATO1"},
            {{1, 8, 1, 1, money("80.50")},
             {1, 1, 1, 1, money("100.00")},
             {1, 2, 1, 1, money("200.00")},
             {1, 3, 1, 1, money("300.00")},
             {1, 4, 1, 0, money("999.00")},
             {1, 4, 2, 1, money("40.00")},
             {1, 5, 1, 1, money("50.00")},
             {1, 7, 1, 1, money("70.00")},
             {1, 9, 2, 1, money("90.00")},
             {1, 9, 3, 0, money("95.00")},
             {2, 1, 4, 1, money("30000.00")},
             {4, 1, 1, 1, money("5.00")}});
    // Contracts reach a tender through NLICITACAO: contracts with NUMLIC 11 belong to tender 1 and
    // those with 12 to tender 2.
    db.rows("CADLICITACAO", {"NLICITACAO", "NUMLIC", "LICITACAO"},
            {{11, 1, "TP 001/2012"}, {12, 2, "DL 001/2012"}});
    // Contract 040 names process 099/2012 while its tender has none, and the mismatch is logged.
    // Contract 050 has no tender, so it is listed after all tenders as a contract by waiver signed
    // in the bimester.
    contracts({{"034/2012", 1, 11, "015/2012", "TOMADA DE PREÇOS", money("1450000.00"),
                QDate(2012, 4, 1), QDate(2013, 3, 31), QDate(2012, 3, 28), QDate(2012, 3, 30)},
               {"035/2012", 2, 11, "015/2012", "TOMADA DE PREÇOS", money("500.00"), Value(),
                Value(), QDate(2012, 4, 10), Value()},
               {"040/2012", 3, 12, "099/2012", "DISPENSA DE LICITAÇÃO", money("30000.00"),
                QDate(2012, 4, 3), QDate(2012, 6, 30), QDate(2012, 4, 3), QDate(2012, 4, 4)},
               {"050/2012", 2, Value(), "048/2012", "DISPENSA DE LICITAÇÃO", money("60000.00"),
                QDate(2012, 3, 16), QDate(2012, 12, 31), QDate(2012, 3, 14), QDate(2012, 3, 16)},
               // Not in the file: signed in May, signed in February, not by waiver.
               {"051/2012", 2, Value(), "049/2012", "DISPENSA DE LICITAÇÃO", money("1.00"),
                QDate(2012, 5, 2), QDate(2012, 5, 2), QDate(2012, 5, 2), QDate(2012, 5, 2)},
               {"052/2012", 1, 11, "015/2012", "TOMADA DE PREÇOS", money("1.00"), QDate(2012, 2, 2),
                QDate(2012, 2, 2), QDate(2012, 2, 2), QDate(2012, 2, 2)},
               {"053/2012", 1, Value(), "050/2012", "CONVÊNIO", money("1.00"), QDate(2012, 3, 2),
                QDate(2012, 3, 2), QDate(2012, 3, 2), QDate(2012, 3, 2)}});
    // Additives follow their contract. Term 1 of 050 has no DTLAN, so its start date is blank and
    // logged. Term 2 of 034 has no DATAENCERRAMENTO and a 200-character description, which is cut
    // to 145. The additive of 052 goes with its contract, which is left out.
    db.rows(
        "CONTRATOSADITAMENTO",
        {"CONTRATO", "TERMO", "DESCRICAO", "VALOR", "DTLAN", "DATAENCERRAMENTO"},
        {{"034/2012", "1º Termo Aditivo", "Prorrogação\r\ndo prazo", money("0.00"),
          QDate(2012, 11, 20), QDate(2013, 5, 31)},
         {"050/2012", "1º Termo", "Reajuste 'IPCA'", money("1800.00"), Value(),
          QDate(2012, 12, 31)},
         {"034/2012", "2º Termo Aditivo", QString(200, u'C'), money("145000.00"),
          QDate(2012, 12, 14), Value()},
         {"052/2012", "1º Termo", "Fora", money("1.00"), QDate(2012, 2, 2), QDate(2012, 2, 2)}});

    generate("LIC");

    // The order is each tender, then its participants, then its contracts with each contract's
    // additives. Contracts by waiver that have no tender come last, with the sequence running from
    // 2 to the trailer at 16.
    const QByteArray expected =
        header("LICITACAO", 100) +
        tenderLine("015/2012", "TP 001/2012", "Pavimenta\xE7\xE3o asf\xE1lticano Bairro Jardim",
                   "02", "02", "10/03/2012", "12/03/2012", "12000004410", "00000145000000", 2) +
        participantLine("015/2012", "1", "11222333000181", kDavila, "1-3;5;7-8", "00000000080050",
                        3) +
        participantLine("015/2012", "2", "11144477735", "Maria Aparecida dos Santos", "4;9",
                        "00000000013000", 4) +
        participantLine("015/2012", "1", "", "Fornecedor Sem Documento", "0", "00000000000000", 5) +
        contractLine("11222333000181", "015/2012", "034/2012", "00000145000000", "01/04/2012",
                     "31/03/2013", "28/03/2012", "30/03/2012", 6) +
        additiveLine("034/2012", "1\xBA Termo Aditivo", "Prorroga\xE7\xE3odo prazo",
                     "00000000000000", "20/11/2012", "31/05/2013", 7) +
        additiveLine("034/2012", "2\xBA Termo Aditivo", QByteArray(145, 'C'), "00000014500000",
                     "14/12/2012", "", 8) +
        contractLine("11144477735", "015/2012", "035/2012", "00000000050000", "", "", "10/04/2012",
                     "", 9) +
        tenderLine("", "DL 001/2012", QByteArray(120, 'A') + QByteArray(25, 'B'), "08", "76",
                   "02/04/2012", "", "12000004411", "00000003000000", 10) +
        participantLine("", "2", "22233344405",
                        "Com\xE9rcio e Representa\xE7\xF5"
                        "es de Produtos Hospitalares",
                        "1", "00000003000000", 11) +
        contractLine("", "099/2012", "040/2012", "00000003000000", "03/04/2012", "30/06/2012",
                     "03/04/2012", "04/04/2012", 12) +
        tenderLine("020/2012", "XX 001/2012", "Obra d'\xE1gua", "", "", "05/04/2012", "06/04/2012",
                   "", "00000000001050", 13) +
        contractLine("11144477735", "048/2012", "050/2012", "00000006000000", "16/03/2012",
                     "31/12/2012", "14/03/2012", "16/03/2012", 14) +
        additiveLine("050/2012", "1\xBA Termo", "Reajuste 'IPCA'", "00000000180000", "",
                     "31/12/2012", 15) +
        trailer(16);
    EXPECT_EQ(file("LIC0212.TXT"), expected);

    EXPECT_EQ(file("log_erro_LIC0212.dat"),
              logLine(2, 5, "DOCUMENTO") + logLine(4, 8, "DATA FINAL") +
                  logLine(3, 9, "INICIO DA VIGENCIA") + logLine(3, 9, "FINAL DA VIGENCIA") +
                  logLine(3, 9, "DATA DE PUBLICACAO") + logLine(1, 10, "PROCESSO") +
                  logLine(1, 10, "DATA DE PUBLICA\xC7\xC3O") + logLine(2, 11, "PROCESSO") +
                  logLine(3, 12,
                          "PROCESSO 099/2012 DO CONTRATO DIFERENTE DO PROCESSO   DA "
                          "LICITA\xC7\xC3O ") +
                  logLine(3, 12, "DOCUMENTO") + logLine(4, 15, "DATA INICIAL"));
    // Log entries make the file's state CreatedWithErrors. The lines column is the trailer's
    // count, 16.
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].caption, "LIC0212.TXT");
    EXPECT_EQ(list.rows()[0].lines, "16");
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
}

// Every modality of the table, and one outside it, with its two codes.
TEST_F(LicTest, ModalityAndLegalBasisCodes) {
    struct Case {
        const char* modlic;
        const char* modalidade;
        const char* fundamento;
    };
    // The last case, LE11, is not in the table: both codes come out blank and no log is written.
    const Case cases[] = {{"CON4", "01", "01"}, {"CON7", "01", "01"}, {"TOM3", "02", "02"},
                          {"TOM6", "02", "02"}, {"CCO2", "03", "03"}, {"CCO5", "03", "03"},
                          {"LE10", "05", "05"}, {"PP01", "06", "06"}, {"PE01", "06", "06"},
                          {"DIS8", "07", "21"}, {"DIS1", "08", "76"}, {"INE9", "09", "47"},
                          {"LE11", "", ""}};
    QByteArray body;
    // The tender numbers start at 2 with the sequence, so each tender's number is also its line
    // number. After the 13 cases, n is 15, the trailer's line.
    int n = 2;
    for (const Case& c : cases) {
        tender(n, 1, c.modlic);
        body += tenderLine(QByteArray::number(n) + "/2012", "TP", "Objeto", c.modalidade,
                           c.fundamento, "10/03/2012", "10/03/2012", "1", "00000000000100", n);
        ++n;
    }
    generate("LIC");
    EXPECT_EQ(file("LIC0212.TXT"), header("LICITACAO", 100) + body + trailer(n));
    EXPECT_EQ(file("log_erro_LIC0212.dat"), "<missing log_erro_LIC0212.dat>");
}

// Only the entity choice filters the file: with "Fundo" chosen every entity's tenders are
// listed, as in the consolidated delivery.
TEST_F(LicTest, EntityFundAndConsolidated) {
    tender(1, 1, "CCO2");
    tender(2, 2, "CCO2");
    const auto line = [](int number, int n) {
        return tenderLine(QByteArray::number(number) + "/2012", "TP", "Objeto", "03", "03",
                          "10/03/2012", "10/03/2012", "1", "00000000000100", n);
    };
    struct Case {
        const char* empresa;
        bool fundo;
        QByteArray body;
    };
    // Empresa "0" lists both entities. Choosing a fund with entity 1 lists both as well, although
    // fundCode is set.
    const Case cases[] = {
        {"1", false, line(1, 2) + trailer(3)},
        {"2", false, line(2, 2) + trailer(3)},
        {"0", false, line(1, 2) + line(2, 3) + trailer(4)},
        {"1", true, line(1, 2) + line(2, 3) + trailer(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.empresa) + (c.fundo ? " fundo" : ""));
        inputs.empresa = c.empresa;
        inputs.fundo = c.fundo;
        inputs.fundCode = c.fundo ? "3" : "";
        generate("LIC");
        EXPECT_EQ(file("LIC0212.TXT"), header("LICITACAO", 100) + c.body);
    }
}

// A bimester without tenders or contracts gives header and trailer only.
TEST_F(LicTest, EmptyBimester) {
    tender(1, 1, "CCO2", QDate(2012, 6, 1));
    generate("LIC");
    EXPECT_EQ(file("LIC0212.TXT"), header("LICITACAO", 100) + trailer(2));
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].state, FileState::Generated);
}

// Texts with quotes are data: a process, a tender number and a contract code holding quotes.
TEST_F(LicTest, QuotesAreData) {
    tenders({{7, 1, "01'2012", "TP '1'", "1", "Objeto", "CCO2", QDate(2012, 3, 10),
              QDate(2012, 3, 10), money("1.00")}});
    db.rows("CADLICITACAO", {"NLICITACAO", "NUMLIC", "LICITACAO"}, {{70, 7, "x"}});
    // The contract line expected below carries the tender's process 01'2012, not the contract's
    // NPROLI "x". Its document is supplier 1's CNPJ digits.
    contracts({{"C'1", 1, 70, "x", "TOMADA", money("2.00"), QDate(2012, 3, 11), QDate(2012, 3, 12),
                QDate(2012, 3, 11), QDate(2012, 3, 11)}});
    db.rows("CONTRATOSADITAMENTO",
            {"CONTRATO", "TERMO", "DESCRICAO", "VALOR", "DTLAN", "DATAENCERRAMENTO"},
            {{"C'1", "T'1", "O'1", money("3.00"), QDate(2012, 3, 20), QDate(2012, 3, 21)}});
    generate("LIC");
    EXPECT_EQ(
        file("LIC0212.TXT"),
        header("LICITACAO", 100) +
            tenderLine("01'2012", "TP '1'", "Objeto", "03", "03", "10/03/2012", "10/03/2012", "1",
                       "00000000000100", 2) +
            contractLine("11222333000181", "01'2012", "C'1", "00000000000200", "11/03/2012",
                         "12/03/2012", "11/03/2012", "11/03/2012", 3) +
            additiveLine("C'1", "T'1", "O'1", "00000000000300", "20/03/2012", "21/03/2012", 4) +
            trailer(5));
}

// The item list rule: ascending items as single items and ranges.
TEST(WonItemListTest, ItemsAsSinglesAndRanges) {
    struct Case {
        QList<std::int64_t> items;
        const char* list;
    };
    // Consecutive items collapse into a range, and an empty list gives "0", e.g. 1,3,4,5,9 gives
    // "1;3-5;9".
    const Case cases[] = {
        {{1, 2, 3, 5, 7, 8}, "1-3;5;7-8"}, {{4, 9}, "4;9"}, {{6}, "6"}, {{}, "0"}, {{1, 2}, "1-2"},
        {{1, 3, 4, 5, 9}, "1;3-5;9"}};
    for (const Case& c : cases) {
        EXPECT_EQ(wonItemList(c.items, QList<Decimal>(c.items.size())).list,
                  QString::fromLatin1(c.list));
    }
    // Six items of 1.25 each total 7.50, which moneyField writes as fourteen digits in cents.
    const WonItemList won = wonItemList({1, 2, 3, 5, 7, 8}, QList<Decimal>(6, money("1.25")));
    EXPECT_EQ(moneyField(won.total), QStringLiteral("00000000000750"));
}
