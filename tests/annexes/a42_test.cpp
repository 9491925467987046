/*
 * Tests the A42 annex. The fixture seeds CADCLI with the city, the state and a default authoriser,
 * and each test adds the budget law, entities, units and signatories it needs. generate("A42")
 * writes the file and its error log, and the expected text is built from one helper per record
 * type. Expected files hold the header, then every type 1 entity, type 2 person, type 3 unit and
 * type 4 authoriser record in that order, and a closing line "9". missingDate gives the log line
 * for an empty field, numbered by the record's line in the file.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "expected_text.h"
#include "platform/errors/error.h"

using namespace albor;
using namespace albor::test;

namespace {

// Record type 1, field by field.
QByteArray entityLine(const char* codigo, const char* nome, const char* cnpj,
                      const char* administracao, const char* natureza, const char* norma,
                      const char* dtNorma, const char* logradouro, const char* bairro,
                      const char* cep) {
    // The city and state match CADCLI's CID and EST, not the entity. The CEP is expected already
    // widened to 10 characters, so "12345-000" becomes "012345-000" and "12345001" becomes
    // "0012345001".
    return "1" + QByteArray(codigo) + pad(nome, 100) + cnpj + "1" + administracao +
           pad(natureza, 2) + "1" + pad(norma, 20) + pad(dtNorma, 10) + pad(logradouro, 50) +
           pad(bairro, 50) + blanks(10) + blanks(50) + cep + pad("São João", 50) + "QZ\r\n";
}

// Record type 2.
QByteArray personLine(const char* cpf, const char* nome, const char* cargo, const char* inicio,
                      const char* fim, const char* logradouro, const char* bairro, const char* cep,
                      const char* cidade, const char* uf, const char* codigo) {
    // `codigo` is the entity the person answers for, as a 10-digit code.
    return "2" + QByteArray(cpf) + pad(nome, 100) + pad(cargo, 30) + "3" + pad(inicio, 10) +
           pad(fim, 10) + pad(logradouro, 50) + pad(bairro, 50) + blanks(5) + blanks(50) + cep +
           pad(cidade, 30) + pad(uf, 2) + codigo + "\r\n";
}

// Record type 3.
QByteArray unitLine(const char* codigo, const char* nome, const char* norma, const char* dtNorma,
                    const char* gestora) {
    // `codigo` is CODLO left-filled with zeros to 10 characters ("0200201" gives "0000200201"),
    // and `gestora` is the managing entity's code.
    return "3" + QByteArray(codigo) + pad(nome, 100) + "00000000000000" + "1" + pad(norma, 20) +
           pad(dtNorma, 10) + blanks(50) + blanks(50) + blanks(10) + blanks(50) + "0000000000" +
           blanks(50) + blanks(2) + gestora + "\r\n";
}

// Record type 4.
QByteArray authoriserLine(const char* cpf, const char* nome, const char* cargo,
                          const char* codigo) {
    return "4" + QByteArray(cpf) + pad(nome, 100) + pad(cargo, 30) + "3" + blanks(20) + blanks(50) +
           blanks(50) + blanks(5) + blanks(50) + "0000000000" + blanks(30) + blanks(2) + codigo +
           "\r\n";
}

// `line` is the record's line in the file, and `field` is the field's name as the log writes it.
QByteArray missingDate(int line, const char* field) {
    return "Registro:1 Sequ\xEAncia:" + QByteArray::number(line) +
           " Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio(Campo:" + ansi(field) + ")\r\n";
}

// CGC loses its punctuation. ADM "D" is expected as administration 1, TIPO 1 as nature "11", and
// the câmara's TIPO 2 as "03".
const QByteArray kPrefeitura =
    entityLine("0000000001", "Prefeitura Municipal D'Oeste", "46123456000140", "1", "11",
               "1.845/2011", "12/12/2011", "Praça da Matriz, 100", "Centro", "012345-000");
// Mandate years are expected as full dates: INIMANDATO "2009" becomes 01/01/2009 and FIMMANDATO
// "2012" becomes 31/12/2012.
const QByteArray kPrefeito = personLine(
    "45678912364", "José Roberto Almeida", "Prefeito Municipal", "01/01/2009", "31/12/2012",
    "Rua das Palmeiras, 321", "Jardim América", "012345-110", "São João", "QZ", "0000000001");
// A responsible name made of blanks counts as none: the name and dates are empty, and the CPF and
// CEP are zeros.
const QByteArray kPresidente =
    personLine("00000000000", "", "Presidente", "", "", "", "", "0000000000", "", "", "0000000002");

struct A42Test : AnnexFixture {
    A42Test() {
        // AUTORIZN and AUTORIZC are the name and office expected in consolidated authoriser
        // records for units without a TABAUTORIZADOR row.
        db.rows("CADCLI", {"MEXER", "EMPRESA", "CID", "EST", "AUTORIZN", "AUTORIZC"},
                {{2012, 1, "São João", "QZ", "Prefeito em Exercício", "Prefeito"}});
    }

    // A null date keeps the law's number in the entity records but empties their law date.
    void budgetLaw(const Value& date) {
        db.rows("PARAMORC", {"LEI", "DTLEI"}, {{"1.845/2011", date}});
    }

    // The prefeitura (kind 1), the câmara (kind 2, no responsible person registered) and an
    // institute of a kind the court's table does not have.
    void entities() {
        db.rows(
            "TABEMPRESA",
            {"EMPRESA", "NOME", "TIPO", "ADM", "CGC", "ENDERECO", "BAIRRO", "CEP", "NOME_ORDENA",
             "CARGO_ORDENA", "CPF_ORDENA", "INIMANDATO_ORDENA", "FIMMANDATO_ORDENA", "END_ORDENA",
             "BAIRRO_ORDENA", "CEP_ORDENA", "CIDADE_ORDENA", "UF_ORDENA"},
            {{1, "Prefeitura Municipal D'Oeste", 1, "D", "46.123.456/0001-40",
              "Praça da Matriz, 100", "Centro", "12345-000", "José Roberto Almeida",
              "Prefeito Municipal", "456.789.123-64", "2009", "2012", "Rua das Palmeiras, 321",
              "Jardim América", "12345-110", "São João", "QZ"},
             {2, "Câmara Municipal", 2, "D", "07.234.567/0001-71", "Rua Tiradentes, 55", "Centro",
              "12345001", "   ", "Presidente", Value(), Value(), "", Value(), Value(), Value(),
              Value(), Value()},
             {3, "Instituto de Previdência", 11, "I", Value(), Value(), Value(), Value(),
              "Sandra Lopes", "Superintendente", "678.912.345-82", "2011", "2014", Value(), Value(),
              Value(), Value(), Value()}});
    }

    // One unit of the legislature, two of the executive (one without its law), the
    // extra-budgetary unit; the signatories registered for them.
    void units() {
        // CODLO 02003'01 carries its quote through to the unit and authoriser records; power 99
        // appears in none of the expected files.
        db.rows("TABUNIDADE",
                {"PODER", "ORGAO", "UNIDADE", "NOME", "CODLO", "LEI_NUMERO", "DT_LEI"},
                {{"01", "001", "01", "Câmara Municipal", "0100101", 1180, QDate(1993, 3, 15)},
                 {"02", "002", "01", "Gabinete do Prefeito", "0200201", 1181, QDate(1993, 3, 15)},
                 {"02", "003", "01", "Secretaria de Finanças", "02003'01", Value(), Value()},
                 {"99", "999", "99", "Extraorçamentária", "9999999", 0, Value()}});
        db.rows("TABAUTORIZADOR", {"CODLO", "NOME", "CARGO", "CPF"},
                {{"0100101", "Carlos Nogueira", "Presidente da Câmara", "567.891.234-82"},
                 {"02003'01", "Paulo Martins", "Secretário de Finanças", "789.123.456-64"}});
        // The run is dated 07/05/2012: the prefeitura's period has ended, the câmara's ends
        // that day.
        db.rows("ORDENPER",
                {"EMPRESA", "PERINICI", "PERFINAL", "AUTORIZADOR_NOME", "AUTORIZADOR_CARGO", "CPF"},
                {{1, QDate(2012, 1, 1), QDate(2012, 1, 15), "Marcos Prado", "Vice-Prefeito",
                  "357.924.681-09"},
                 {2, QDate(2012, 1, 1), QDate(2012, 5, 7), "Vereador Substituto",
                  "Presidente em Exercício", "321.654.987-00"}});
    }
};

}  // namespace

// The prefeitura (kind 1): its record and responsible person, the executive's units with
// the prefeitura as managing entity, their authorisers from the unit's register or, without
// one, the entity's own. A fund chosen beside the entity changes nothing.
TEST_F(A42Test, EntityOfTheExecutive) {
    // The Gabinete has no signatory in TABAUTORIZADOR, and the prefeitura's ORDENPER period ended
    // on 15/01/2012, so its authoriser is the prefeitura's own responsible person.
    budgetLaw(QDate(2011, 12, 12));
    entities();
    units();
    // Both passes expect the same file and the same log.
    for (const bool fundo : {false, true}) {
        SCOPED_TRACE(fundo ? "fundo" : "entidade");
        inputs.fundo = fundo;
        inputs.fundCode = QStringLiteral("3");

        generate("A42");

        EXPECT_EQ(
            file("A420212.TXT"),
            header("ANEXO42", 10) + kPrefeitura + kPrefeito +
                unitLine("0000200201", "Gabinete do Prefeito", "1181", "15/03/1993", "0000000001") +
                unitLine("0002003'01", "Secretaria de Finanças", "", "", "0000000001") +
                authoriserLine("45678912364", "José Roberto Almeida", "Prefeito Municipal",
                               "0000200201") +
                authoriserLine("78912345664", "Paulo Martins", "Secretário de Finanças",
                               "0002003'01") +
                "9\r\n");
        EXPECT_EQ(file("log_erro_A420212.dat"),
                  missingDate(5, "DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: 02003'01"));
        EXPECT_TRUE(anyFileHadErrors);
    }
}

// The câmara (kind 2): the legislature's unit, whose authoriser is the one of the câmara's
// period that ends on the run's day; the missing budget-law date and responsible person are
// logged against their records.
TEST_F(A42Test, EntityOfTheLegislatureWithMissingData) {
    budgetLaw(Value());
    entities();
    units();
    // The câmara's authoriser comes from the ORDENPER period ending 07/05/2012, the run's day, so
    // a period ending that day still counts.
    inputs.empresa = QStringLiteral("2");

    generate("A42");

    EXPECT_EQ(file("A420212.TXT"),
              header("ANEXO42", 10) +
                  entityLine("0000000002", "Câmara Municipal", "07234567000171", "1", "03",
                             "1.845/2011", "", "Rua Tiradentes, 55", "Centro", "0012345001") +
                  kPresidente +
                  unitLine("0000100101", "Câmara Municipal", "1180", "15/03/1993", "0000000002") +
                  authoriserLine("32165498700", "Vereador Substituto", "Presidente em Exercício",
                                 "0000100101") +
                  "9\r\n");
    EXPECT_EQ(file("log_erro_A420212.dat"),
              missingDate(2, "DATA DA LEI ORÇAMENTÁRIA") +
                  missingDate(3, "NOME DO RESPONSÁVEL DA UNIDADE GESTORA"));
}

// All entities and every unit outside power 99, managed by the entity of kind 1; without an
// entity the authoriser comes from the unit's register or the product's default, which has
// no CPF.
TEST_F(A42Test, ConsolidatedDelivery) {
    // Every unit's managing entity is the prefeitura, the entity of kind 1, even for the câmara's
    // unit.
    budgetLaw(QDate(2011, 12, 12));
    entities();
    units();
    inputs.empresa = QStringLiteral("0");

    generate("A42");

    // The institute expects zeros for its missing CGC and CEP, administration 2 for ADM "I" and an
    // empty nature for TIPO 11.
    EXPECT_EQ(
        file("A420212.TXT"),
        header("ANEXO42", 10) + kPrefeitura +
            entityLine("0000000002", "Câmara Municipal", "07234567000171", "1", "03", "1.845/2011",
                       "12/12/2011", "Rua Tiradentes, 55", "Centro", "0012345001") +
            entityLine("0000000003", "Instituto de Previdência", "00000000000000", "2", "",
                       "1.845/2011", "12/12/2011", "", "", "0000000000") +
            kPrefeito + kPresidente +
            personLine("67891234582", "Sandra Lopes", "Superintendente", "01/01/2011", "31/12/2014",
                       "", "", "0000000000", "", "", "0000000003") +
            unitLine("0000100101", "Câmara Municipal", "1180", "15/03/1993", "0000000001") +
            unitLine("0000200201", "Gabinete do Prefeito", "1181", "15/03/1993", "0000000001") +
            unitLine("0002003'01", "Secretaria de Finanças", "", "", "0000000001") +
            authoriserLine("56789123482", "Carlos Nogueira", "Presidente da Câmara", "0000100101") +
            authoriserLine("00000000000", "Prefeito em Exercício", "Prefeito", "0000200201") +
            authoriserLine("78912345664", "Paulo Martins", "Secretário de Finanças", "0002003'01") +
            "9\r\n");
    EXPECT_EQ(file("log_erro_A420212.dat"),
              missingDate(6, "NOME DO RESPONSÁVEL DA UNIDADE GESTORA") +
                  missingDate(10, "DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: 02003'01"));
}

// No entity and no unit: the header and the line "9".
TEST_F(A42Test, NothingToReport) {
    // Only CADCLI is seeded.
    inputs.empresa = QStringLiteral("0");

    generate("A42");

    EXPECT_EQ(file("A420212.TXT"), header("ANEXO42", 10) + "9\r\n");
    // Nothing is missing, so no log file is written.
    EXPECT_EQ(file("log_erro_A420212.dat"), "<missing log_erro_A420212.dat>");
}

// The chosen entity's kind decides the power of its units: without a kind there is no file.
TEST_F(A42Test, AnEntityWithoutAKindStopsTheFile) {
    entities();
    // Entity 4 has neither kind nor administration, and entity 9 is not registered; both end in
    // the same empty-value conversion error.
    db.rows("TABEMPRESA", {"EMPRESA", "NOME"}, {{4, "Sem tipo"}});
    for (const char* empresa : {"4", "9"}) {
        SCOPED_TRACE(empresa);
        inputs.empresa = QString::fromLatin1(empresa);
        try {
            generate("A42");
            ADD_FAILURE() << "the file was written";
        } catch (const ConversionError& e) {
            // The failure comes before the file is written, so no A42 file is left.
            EXPECT_EQ(e.message(), "'' is not a valid integer value");
        }
        EXPECT_EQ(file("A420212.TXT"), "<missing A420212.TXT>");
    }
}
