#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/base_dados.h"
#include "dbbuild/year_database.h"

namespace albor {
namespace {

// Entity 1 has an authorisation period for the first half of 2012 and one for the second
// half whose name is blank; entity 2 has no period and a blank authoriser of its own. Unit
// 0201 has an authoriser, unit 0301 a blank one.
struct SignatoryTest : ::testing::Test {
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    TDM dm{db.connection()};

    SignatoryTest() {
        db.rows(QStringLiteral("CADCLI"),
                {QStringLiteral("MEXER"), QStringLiteral("AUTORIZN"), QStringLiteral("AUTORIZC")},
                {{2012, "JOSE PADRAO", "PREFEITO MUNICIPAL"}});
        db.rows(QStringLiteral("TABEMPRESA"),
                {QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("NOME_ORDENA"),
                 QStringLiteral("CARGO_ORDENA"), QStringLiteral("CPF_ORDENA")},
                {{1, "PREFEITURA", "MARIA DA ENTIDADE", "SECRETARIA ", "111.111.111-11"},
                 {2, "CAMARA", "  ", Value(), Value()}});
        db.rows(
            QStringLiteral("TABAUTORIZADOR"),
            {QStringLiteral("CODLO"), QStringLiteral("NOME"), QStringLiteral("CARGO"),
             QStringLiteral("CPF")},
            {{"0201", "ANA DA UNIDADE", "DIRETORA", "222.222.222-22"}, {"0301", "", "", Value()}});
        db.rows(QStringLiteral("ORDENPER"),
                {QStringLiteral("EMPRESA"), QStringLiteral("PERINICI"), QStringLiteral("PERFINAL"),
                 QStringLiteral("AUTORIZADOR_NOME"), QStringLiteral("AUTORIZADOR_CARGO"),
                 QStringLiteral("CPF")},
                {{1, QDate(2012, 1, 1), QDate(2012, 6, 30), "PEDRO DO PERIODO",
                  "PREFEITO EM EXERCICIO", "333.333.333-33"},
                 {1, QDate(2012, 7, 1), QDate(2012, 12, 31), " ", "VICE-PREFEITO", Value()}});
    }
};

TEST_F(SignatoryTest, TakesTheFirstSourceThatHasTheItem) {
    const struct {
        const char* campo;
        const char* data;
        const char* codLo;
        int entidade;
        const char* expected;
    } cases[] = {
        // The entity's period wins over the unit's and the entity's own authoriser.
        {"NOME", "15/03/2012", "0201", 1, "PEDRO DO PERIODO"},
        {"CARGO", "15/03/2012", "0201", 1, "PREFEITO EM EXERCICIO"},
        {"CPF", "15/03/2012", "0201", 1, "333.333.333-33"},
        // Both ends of the period are inside it.
        {"NOME", "01/01/2012", "", 1, "PEDRO DO PERIODO"},
        {"NOME", "30/06/2012", "", 1, "PEDRO DO PERIODO"},
        // Outside every period: the unit's authoriser, then the entity's own (kept as stored).
        {"NOME", "31/12/2011", "0201", 1, "ANA DA UNIDADE"},
        {"CARGO", "31/12/2011", "", 1, "SECRETARIA "},
        // A period whose item is blank falls through; one whose item is set answers.
        {"NOME", "15/08/2012", "0201", 1, "ANA DA UNIDADE"},
        {"CARGO", "15/08/2012", "0201", 1, "VICE-PREFEITO"},
        // Without a date the period is not asked.
        {"NOME", "  ", "", 1, "MARIA DA ENTIDADE"},
        // No entity and no unit: the product's default, which holds no CPF.
        {"NOME", "15/03/2012", "", 0, "JOSE PADRAO"},
        {"CARGO", "15/03/2012", " ", -1, "PREFEITO MUNICIPAL"},
        {"CPF", "15/03/2012", "", 0, ""},
        // Blank unit and blank entity authorisers fall through to the default.
        {"NOME", "15/03/2012", "0301", 2, "JOSE PADRAO"},
        {"CPF", "15/03/2012", "0301", 2, ""},
        // Values are compared as given, never spliced into the statement.
        {"NOME", "15/03/2012", "0201' OR ''='", 0, "JOSE PADRAO"},
        // Only the three upper-case names are items.
        {"nome", "15/03/2012", "0201", 1, ""},
        {"EMAIL", "15/03/2012", "0201", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm.Retorna_Autorizador(QString::fromLatin1(c.campo), QString::fromLatin1(c.data),
                                         QString::fromLatin1(c.codLo), c.entidade),
                  QString::fromLatin1(c.expected))
            << c.campo << " " << c.data << " unit '" << c.codLo << "' entity " << c.entidade;
    }
}

TEST_F(SignatoryTest, WithoutAnySourceRowTheResultIsEmpty) {
    db.connection().execute(QStringLiteral("DELETE FROM CADCLI"));
    EXPECT_EQ(dm.Retorna_Autorizador(QStringLiteral("NOME"), QStringLiteral("15/03/2012"),
                                     QStringLiteral("9999"), 7),
              QString());
}

// Asked once per budget unit, the lookup prepares each of its statements once.
TEST_F(SignatoryTest, EachLookupStatementIsPreparedOnce) {
    dm.Retorna_Autorizador("NOME", "31/12/2011", "0301", 2);
    const int prepared = db.connection().statementsPrepared();
    for (const char* unit : {"0201", "0301", "0401"})
        for (const char* campo : {"NOME", "CARGO", "CPF"})
            dm.Retorna_Autorizador(campo, "31/12/2011", unit, 2);
    EXPECT_EQ(db.connection().statementsPrepared(), prepared);
    EXPECT_EQ(dm.Retorna_Autorizador("NOME", "31/12/2011", "0201", 2), "ANA DA UNIDADE");
}

}  // namespace
}  // namespace albor
