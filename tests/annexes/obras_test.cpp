#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "expected_text.h"
#include "platform/errors/error.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

const char* const kZero = "00000000000000";

// Record type 1, field by field; the codes and amounts as the file writes them.
struct WorkLine {
    const char* idobra;
    const char* obra;
    const char* objetivo;
    const char* localizacao;
    const char* idcidade;
    const char* fonte1;
    const char* vlrFonte1;
    const char* fonte2;
    const char* vlrFonte2;
    const char* fonte3;
    const char* vlrFonte3;
    const char* orcamento;
    const char* projeto;
    const char* obs;

    QByteArray line() const {
        return "1" + QByteArray(idobra) + pad(obra, 150) + pad(objetivo, 50) +
               pad(localizacao, 50) + idcidade + fonte1 + vlrFonte1 + fonte2 + vlrFonte2 + fonte3 +
               vlrFonte3 + orcamento + pad(projeto, 255) + pad(obs, 100) + blanks(10) + " " +
               "\r\n";
    }
};

// Record type 2.
struct ContractLine {
    const char* idservico;
    const char* idobra;
    const char* servico;
    const char* processo;
    const char* empresa;
    const char* cnpj;
    const char* contrato;
    const char* valor;
    const char* executado;
    const char* aExecutar;
    const char* inicio;
    const char* fim;
    const char* art;
    const char* iss;
    const char* cma;
    const char* inss;
    const char* fiscal;

    QByteArray line() const {
        return "2" + QByteArray(idservico) + idobra + pad(servico, 255) + pad(processo, 10) +
               pad(empresa, 50) + cnpj + pad(contrato, 50) + valor + executado + aExecutar +
               pad(inicio, 10) + pad(fim, 10) + pad(art, 50) + iss + pad(cma, 10) + inss +
               pad(fiscal, 255) + "\r\n";
    }
};

// Record type 3.
QByteArray eventLine(const char* id, const char* idservico, const char* data,
                     const char* responsaveis, const char* situacao, const char* justificativa) {
    return "3" + QByteArray(id) + idservico + pad(data, 10) + pad(responsaveis, 255) +
           pad(situacao, 1) + pad(justificativa, 255) + "\r\n";
}

// Record type 4.
QByteArray additiveLine(const char* id, const char* idservico, const char* numero, const char* data,
                        const char* prazo, const char* prazoAditado, const char* valor,
                        const char* valorAditado, const char* art, const char* motivo) {
    return "4" + QByteArray(id) + idservico + pad(numero, 10) + pad(data, 10) + pad(prazo, 100) +
           pad(prazoAditado, 100) + valor + valorAditado + pad(art, 50) + pad(motivo, 255) + "\r\n";
}

QByteArray trailer(int n) {
    return "9" + blanks(149) + seq(n) + "\r\n";
}

struct ObrasTest : AnnexFixture {
    // CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, FONTE1, VLR_FONTE1, FONTE2,
    // VLR_FONTE2, FONTE3, VLR_FONTE3, VLRORCAMENTO, PROJETOEXISTENTE, OBS, EMPRESA, MES, ANO.
    void works(const std::vector<std::vector<Value>>& rows) {
        db.rows("ALBOR_OBRA",
                {"CODIGO", "DESCRICAO", "OBJETIVO", "LOCALIZACAO", "CODCIDADE", "FONTE1",
                 "VLR_FONTE1", "FONTE2", "VLR_FONTE2", "FONTE3", "VLR_FONTE3", "VLRORCAMENTO",
                 "PROJETOEXISTENTE", "OBS", "EMPRESA", "MES", "ANO"},
                rows);
    }

    // A work with its codes and nothing else: CODIGO, EMPRESA, MES, ANO.
    void bareWorks(const std::vector<std::vector<Value>>& rows) {
        std::vector<std::vector<Value>> full;
        for (const auto& r : rows)
            full.push_back({r[0], Value(), Value(), Value(), "354120", "001", Value(), Value(),
                            Value(), Value(), Value(), Value(), Value(), Value(), r[1], r[2],
                            r[3]});
        works(full);
    }

    // CODIGO, CODOBRA, SERVICO, PROCLICIT, EMPRESA, CNPJ, NUMEROCONTRATO, VALORCONTRATO,
    // EXECUTADOEXERCICIO, AEXECUTAR, INICIOCONTRATO, FIMCONTRATO, ART, ISS, CMA, INSS,
    // FISCALCONTRATO, MES, ANO.
    void contracts(const std::vector<std::vector<Value>>& rows) {
        db.rows("ALBOR_CONTOBRA",
                {"CODIGO", "CODOBRA", "SERVICO", "PROCLICIT", "EMPRESA", "CNPJ", "NUMEROCONTRATO",
                 "VALORCONTRATO", "EXECUTADOEXERCICIO", "AEXECUTAR", "INICIOCONTRATO",
                 "FIMCONTRATO", "ART", "ISS", "CMA", "INSS", "FISCALCONTRATO", "MES", "ANO"},
                rows);
    }

    // A contract with its codes and nothing else: CODIGO, CODOBRA, CNPJ, MES, ANO.
    void bareContracts(const std::vector<std::vector<Value>>& rows) {
        db.rows("ALBOR_CONTOBRA", {"CODIGO", "CODOBRA", "CNPJ", "MES", "ANO"}, rows);
    }

    // CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA, JUSTIFICATIVA.
    void events(const std::vector<std::vector<Value>>& rows) {
        db.rows("ALBOR_ACOMPOBRA",
                {"CODIGO", "CODCONTOBRA", "DATAEVENTO", "RESPONSAVEIS", "SITOBRA", "JUSTIFICATIVA"},
                rows);
    }

    // CODIGO, CODCONTOBRA, NUMEROADITIVO, DATAADITIVO, PRAZO, PRAZOADITADO, VALOR,
    // VALORADITADO, ART, MOTIVO.
    void additives(const std::vector<std::vector<Value>>& rows) {
        db.rows("ALBOR_ADITOBRA",
                {"CODIGO", "CODCONTOBRA", "NUMEROADITIVO", "DATAADITIVO", "PRAZO", "PRAZOADITADO",
                 "VALOR", "VALORADITADO", "ART", "MOTIVO"},
                rows);
    }
};

// Entity 1, bimester 02 of 2012: works and contracts of March and April by their reference
// month, events and additives by their date, whatever the month of their contract or work;
// the other entity's rows and those of other months or years left out.
TEST_F(ObrasTest, EntityFileWithEveryRecordType) {
    works({
        // Empty second and third sources, a zero and a missing amount.
        {12, "Pavimentação da Rua \"A\" D'Oeste", "Mobilidade urbana", "Centro", "354120", "1",
         money("150000.00"), "", money("0.00"), Value(), Value(), money("150000.00"),
         "Projeto básico nº 12/2011", Value(), 1, "03", "2012"},
        // A key of seven digits, a code with a trailing blank, a blank city code.
        {1234567, Value(), "Saúde", "Vila Nova", "  ", "60 ", money("1234.56"), "101",
         money("10.50"), "201", money("-5.25"), money("1250.00"), Value(), "Convênio", 1, "04",
         "2012"},
        // Not in the file: May, April of 2011, the other entity.
        {13, "Maio", "X", "Y", "354120", "001", Value(), Value(), Value(), Value(), Value(),
         Value(), Value(), Value(), 1, "05", "2012"},
        {14, "2011", "X", "Y", "354120", "001", Value(), Value(), Value(), Value(), Value(),
         Value(), Value(), Value(), 1, "04", "2011"},
        {15, "Outra entidade", "X", "Y", "354120", "001", Value(), Value(), Value(), Value(),
         Value(), Value(), Value(), Value(), 2, "03", "2012"},
    });
    contracts({
        {7, 12, "Pavimentação asfáltica", "032/2012", "Construtora D'Ávila \"Filial\"",
         "00123456000190", "034/2012", money("150000.00"), money("50000.00"), money("100000.00"),
         QDate(2012, 3, 5), Value(), "ART 1", money("7500.00"), "CMA-1", Value(), "Eng. Souza",
         "04", "2012"},
        // Its work is of May; the contract is of March. No CNPJ.
        {10001, 13, "Drenagem", Value(), "Drenag Ltda.", Value(), "040/2012", money("9.99"),
         Value(), Value(), QDate(2012, 3, 1), QDate(2013, 2, 28), Value(), Value(), Value(),
         money("0.01"), Value(), "03", "2012"},
        // Not in the file: May; the other entity's work.
        {8, 12, "Maio", Value(), Value(), "1", Value(), Value(), Value(), Value(), Value(), Value(),
         Value(), Value(), Value(), Value(), Value(), "05", "2012"},
        {9, 15, "Outra entidade", Value(), Value(), "1", Value(), Value(), Value(), Value(),
         Value(), Value(), Value(), Value(), Value(), Value(), Value(), "03", "2012"},
    });
    events({
        {3, 7, QDate(2012, 4, 30), "Souza; Lima", "3", "Ritmo \"normal\" d'obra"},
        // Its contract is of May.
        {20000, 8, QDate(2012, 3, 1), "Souza", "1", Value()},
        // Not in the file: May, March of 2011, the other entity.
        {4, 7, QDate(2012, 5, 1), "Souza", "4", "X"},
        {5, 7, QDate(2011, 3, 10), "Souza", "4", "X"},
        {6, 9, QDate(2012, 3, 10), "Souza", "4", "X"},
    });
    additives({
        {2, 10001, "01/2012", QDate(2012, 3, 15), "60 dias", "90 dias", money("12500.00"),
         money("162500.00"), "ART 2", "Acréscimo de serviços"},
        {3, 7, Value(), QDate(2012, 4, 2), Value(), Value(), Value(), Value(), Value(), Value()},
        // Not in the file: June, the other entity.
        {4, 7, "02/2012", QDate(2012, 6, 1), "X", "X", Value(), Value(), Value(), Value()},
        {5, 9, "01/2012", QDate(2012, 3, 1), "X", "X", Value(), Value(), Value(), Value()},
    });

    generate("OBRAS");

    const QByteArray expected =
        header("OBRAS", 10) +
        WorkLine{"000012",
                 "Pavimentação da Rua \"A\" D'Oeste",
                 "Mobilidade urbana",
                 "Centro",
                 "354120",
                 "001",
                 "00000015000000",
                 "000",
                 kZero,
                 "000",
                 kZero,
                 "00000015000000",
                 "Projeto básico nº 12/2011",
                 ""}
            .line() +
        WorkLine{"1234567",
                 "",
                 "Saúde",
                 "Vila Nova",
                 "000000",
                 "060",
                 "00000000123456",
                 "101",
                 "00000000001050",
                 "201",
                 "-0000000000525",
                 "00000000125000",
                 "",
                 "Convênio"}
            .line() +
        ContractLine{"0007",
                     "000012",
                     "Pavimentação asfáltica",
                     "032/2012",
                     "Construtora D'Ávila \"Filial\"",
                     "00123456000190",
                     "034/2012",
                     "00000015000000",
                     "00000005000000",
                     "00000010000000",
                     "05/03/2012",
                     "",
                     "ART 1",
                     "00000000750000",
                     "CMA-1",
                     kZero,
                     "Eng. Souza"}
            .line() +
        ContractLine{"10001",
                     "000013",
                     "Drenagem",
                     "",
                     "Drenag Ltda.",
                     kZero,
                     "040/2012",
                     "00000000000999",
                     kZero,
                     kZero,
                     "01/03/2012",
                     "28/02/2013",
                     "",
                     kZero,
                     "",
                     "00000000000001",
                     ""}
            .line() +
        eventLine("0003", "0007", "30/04/2012", "Souza; Lima", "3", "Ritmo \"normal\" d'obra") +
        eventLine("20000", "0008", "01/03/2012", "Souza", "1", "") +
        additiveLine("0002", "10001", "01/2012", "15/03/2012", "60 dias", "90 dias",
                     "00000001250000", "00000016250000", "ART 2", "Acréscimo de serviços") +
        additiveLine("0003", "0007", "", "02/04/2012", "", "", kZero, kZero, "", "") + trailer(10);
    EXPECT_EQ(file("OBRAS.TXT"), expected);
    EXPECT_EQ(file("log_erro_OBRAS.dat"), "<missing log_erro_OBRAS.dat>");
    EXPECT_FALSE(anyFileHadErrors);
}

// The record lengths the court's layout gives: 694, 795, 530 and 562 characters.
TEST_F(ObrasTest, RecordsHaveTheirLayoutsLength) {
    bareWorks({{1, 1, "03", "2012"}});
    bareContracts({{1, 1, "1", "03", "2012"}});
    events({{1, 1, QDate(2012, 3, 1), Value(), "1", Value()}});
    additives(
        {{1, 1, Value(), QDate(2012, 3, 1), Value(), Value(), Value(), Value(), Value(), Value()}});

    generate("OBRAS");

    const QList<QByteArray> lines = file("OBRAS.TXT").split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[1].size(), 694 + 1);
    EXPECT_EQ(lines[2].size(), 795 + 1);
    EXPECT_EQ(lines[3].size(), 530 + 1);
    EXPECT_EQ(lines[4].size(), 562 + 1);
    EXPECT_EQ(lines[5], trailer(6).chopped(1));
}

// Which works a delivery lists: the chosen entity's, through its works for contracts, events
// and additives; all of them for the consolidated delivery; the fund choice changes nothing.
// The sixth bimester takes November and December.
TEST_F(ObrasTest, EntityFundAndConsolidatedDeliveries) {
    bareWorks({{1, 1, "11", "2012"}, {2, 2, "12", "2012"}, {3, 1, "10", "2012"}});
    bareContracts(
        {{1, 1, "1", "12", "2012"}, {2, 2, "2", "11", "2012"}, {3, 3, "3", "10", "2012"}});
    events({{1, 1, QDate(2012, 11, 1), Value(), "1", Value()},
            {2, 2, QDate(2012, 12, 31), Value(), "2", Value()},
            {3, 3, QDate(2012, 10, 31), Value(), "3", Value()}});
    additives(
        {{1, 2, Value(), QDate(2012, 12, 1), Value(), Value(), Value(), Value(), Value(), Value()},
         {2, 1, Value(), QDate(2012, 11, 30), Value(), Value(), Value(), Value(), Value(), Value()},
         {3, 3, Value(), QDate(2013, 11, 30), Value(), Value(), Value(), Value(), Value(),
          Value()}});
    const auto work = [](const char* id) {
        return WorkLine{id,    "",    "",    "",    "354120", "001", kZero,
                        "000", kZero, "000", kZero, kZero,    "",    ""}
            .line();
    };
    const auto contract = [](const char* id, const char* obra, const char* cnpj) {
        return ContractLine{id,    obra, "", "", "",    cnpj, "",    kZero, kZero,
                            kZero, "",   "", "", kZero, "",   kZero, ""}
            .line();
    };
    const auto event = [](const char* id, const char* date, const char* situation) {
        return eventLine(id, id, date, "", situation, "");
    };
    const auto additive = [](const char* id, const char* contractId, const char* date) {
        return additiveLine(id, contractId, "", date, "", "", kZero, kZero, "", "");
    };
    const QByteArray entity1 = work("000001") + contract("0001", "000001", "00000000000001") +
                               event("0001", "01/11/2012", "1") +
                               additive("0002", "0001", "30/11/2012");
    const QByteArray all =
        work("000001") + work("000002") + contract("0001", "000001", "00000000000001") +
        contract("0002", "000002", "00000000000002") + event("0001", "01/11/2012", "1") +
        event("0002", "31/12/2012", "2") + additive("0001", "0002", "01/12/2012") +
        additive("0002", "0001", "30/11/2012");
    const struct {
        const char* empresa;
        bool fundo;
        QByteArray details;
        int lines;
    } cases[] = {
        {"1", false, entity1, 6},
        {"1", true, entity1, 6},
        {"0", false, all, 10},
    };
    inputs.bim = QStringLiteral("06");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.empresa) + (c.fundo ? " fundo" : " entidade"));
        inputs.empresa = QString::fromLatin1(c.empresa);
        inputs.fundo = c.fundo;
        inputs.fundCode = QStringLiteral("02");

        generate("OBRAS");

        QByteArray head = header("OBRAS", 10);
        head.replace("201202O", "201206O");
        EXPECT_EQ(file("OBRAS.TXT"), head + c.details + trailer(c.lines));
    }
}

TEST_F(ObrasTest, EmptyBimesterHasHeaderAndTrailer) {
    bareWorks({{1, 1, "05", "2012"}});
    bareContracts({{1, 1, "1", "02", "2012"}});
    events({{1, 1, QDate(2012, 2, 29), Value(), "1", Value()}});

    generate("OBRAS");

    EXPECT_EQ(file("OBRAS.TXT"), header("OBRAS", 10) + trailer(2));
}

// A code the file needs as a number that holds something else ends the file with a conversion
// error naming the column and the work (and the contract for a CNPJ): the earlier delivery
// stays as it was and no error log is written. A blank first source is refused the same way.
TEST_F(ObrasTest, CodeThatIsNotANumberEndsTheFile) {
    const struct {
        const char* column;
        Value value;
        const char* message;
    } cases[] = {
        {"FONTE2", "AB", "A coluna FONTE2 da obra 12 contém \"AB\", que não é um número."},
        {"FONTE3", "1.5", "A coluna FONTE3 da obra 12 contém \"1.5\", que não é um número."},
        {"CODCIDADE", "35-120",
         "A coluna CODCIDADE da obra 12 contém \"35-120\", que não é um número."},
        {"FONTE1", " ", "A coluna FONTE1 da obra 12 está vazia."},
        {"FONTE1", Value(), "A coluna FONTE1 da obra 12 está vazia."},
        {"CNPJ", "123456780001-9",
         "A coluna CNPJ do contrato 7 da obra 12 contém \"123456780001-9\", que não é um "
         "número."},
    };
    const QByteArray earlier = "entrega anterior\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        QFile previous(dir.path() + QStringLiteral("/OBRAS.TXT"));
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write(earlier);
        previous.close();
        db.connection().execute(QStringLiteral("DELETE FROM ALBOR_OBRA"));
        db.connection().execute(QStringLiteral("DELETE FROM ALBOR_CONTOBRA"));
        bareWorks({{12, 1, "03", "2012"}});
        bareContracts({{7, 12, "00123456000190", "03", "2012"}});
        const QString table =
            QString::fromLatin1(c.column) == u"CNPJ" ? "ALBOR_CONTOBRA" : "ALBOR_OBRA";
        db.connection().execute(
            QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, QString::fromLatin1(c.column)),
            {c.value});

        try {
            generate("OBRAS");
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(file("OBRAS.TXT"), earlier);
        EXPECT_EQ(file("log_erro_OBRAS.dat"), "<missing log_erro_OBRAS.dat>");
    }
}

}  // namespace
