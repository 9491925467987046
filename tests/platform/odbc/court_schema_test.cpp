/*
 * Checks createCourtDatabase. The fixture's fresh database must accept a SELECT of every listed
 * column of every listed table, in the spelling the imports use, and return no rows. Rows written
 * with the imports' types must read back with the same types. An existing file makes it throw
 * FileError and keeps its bytes, and a path that no driver opens throws OdbcError and leaves no
 * file there.
 */
#include "courtdb/schema/court_schema.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "court_database_fixture.h"
#include "platform/errors/error.h"
#include "platform/odbc/odbc_error.h"

using albor::courtdb::createCourtDatabase;

// Every table and column the imports read or write, as they spell them.
TEST_F(CourtDatabaseTest, HoldsEveryTableAndColumnTheImportsUse) {
    // Naming each column makes a missing table or column fail at prepare or execute. The catch
    // reports that SQL and lets the loop go on. next() being false shows every table starts empty.
    // The same table is spelled in mixed cases, relying on SQLite matching names regardless of
    // case.
    const struct {
        const char* table;
        const char* columns;
    } tables[] = {
        {"tabanexo03movimento", "campo, anomes, valor"},
        {"tabanexo03campos", "CAMPO, ESFERA"},
        {"TABANEXO05MOVIMENTO",
         "bimreferencia, campo, em31dezanoanterior, "
         "bimanterior, bimatual"},
        {"tabanexo05campos", "CAMPO"},
        {"TABANEXO06MOVIMENTO",
         "bimreferencia, campo, ReceitaDotacaoAtualizada, ReceitaAteBimExercicio, "
         "ReceitaAteBimExercicioAnt, DEAteBimExercicio, DEAteBimExercicioAnt, DLAteBimExercicio, "
         "DLAteBimExercicioAnt, IRPExercicio, IRPExercicioAnt"},
        {"tabanexo06campos", "CAMPO"},
        {"TABANEXO07MOVIMENTO",
         "bimreferencia, SEQ, codigo_poder, orgao, RPPInscritosExercAnt, RPPInscritosExercRef, "
         "RPPCancelados, RPPPagos, RPPAPagar, RPNPInscritosExercAnt, RPNPInscritos, "
         "RPNPLiquidados, RPNPCancelados, RPNPPagos, RPNPAPagar, SaldoTotalRestosPagar"},
        {"TABANEXO11MOVIMENTO",
         "BimReferencia, Campo, Inicial, Atualizada, ateoBimestre, RPNP, Percentual, "
         "DespesasLiquidadasAteoBimestre, DespesasLiquidadasPercentual, Cancelado"},
        {"TABANEXO11MUNCAMPOS", "Campo, TipoMovimento, Descricao, Grupo, Ordem"},
        {"TABANEXO12MOVIMENTO",
         "bimreferencia, campo, inicial, previsao, ateobimestre, porcentagem, rpnp, "
         "LiquidadasAteoBimestre, PercentualLiquidadoAteoBimestre"},
        {"tabanexo12campos", "CAMPO"},
        {"tabAnexo12RNPInscritosDisponibilidadeCaixa",
         "bimreferencia, DESCRICAO, campo, Inscritos, CanceladosPrescritos, Pagos, Apagar, "
         "ParcelaConsideradanoLimite"},
        {"tabAnexo12ControleRPNIDisponibilidadeCaixa",
         "bimreferencia, DESCRICAO, campo, SaldoInicial, DespesaCusteada, SaldoFinal"},
        {"tabAnexo12ControlePercentualMinimo",
         "bimreferencia, campo, SaldoInicial, DespesaCusteada, SaldoFinal"},
        {"TABANEXO15MOVIMENTO", "bimreferencia, CAMPO, restosaPagar, ult12mes"},
        {"tabanexo15campos", "CAMPO"},
        {"TABANEXO16MOVIMENTO",
         "bimreferencia, campo, SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad"},
        {"tabanexo16campos", "CAMPO"},
        {"TABANEXO26EXTRATOS",
         "idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Descricao_Conta, Titular_Conta"},
    };
    for (const auto& t : tables) {
        const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(t.columns, t.table);
        try {
            auto statement = connection.prepare(sql);
            statement.execute();
            EXPECT_FALSE(statement.next()) << t.table;
        } catch (const albor::Error& e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.what();
        }
    }
}

TEST_F(CourtDatabaseTest, MovementRowsKeepTheTypesTheImportsWrite) {
    // BimReferencia and campo are bound as text ("201306", "1191") while Campo is bound as an
    // integer. Comparing whole rows below checks that text stays text and four-place decimals stay
    // Decimal, and that the unbound Cancelado reads null.
    connection.execute(
        QStringLiteral(
            "INSERT INTO TABANEXO11MOVIMENTO (BimReferencia, Campo, Inicial, Percentual) "
            "VALUES (?, ?, ?, ?)"),
        {"201306", 130, *albor::Decimal::parse(QStringLiteral("1500000.1234")),
         *albor::Decimal::parse(QStringLiteral("25.5"))});
    connection.execute(
        QStringLiteral("INSERT INTO tabanexo03movimento (campo, anomes, valor) VALUES (?, ?, ?)"),
        {"1191", "PA03", *albor::Decimal::parse(QStringLiteral("-0.05"))});

    auto annex11 = connection.prepare(QStringLiteral(
        "SELECT BimReferencia, Campo, Inicial, Percentual, Cancelado FROM TABANEXO11MOVIMENTO"));
    annex11.execute();
    ASSERT_TRUE(annex11.next());
    EXPECT_EQ(annex11.row(),
              (std::vector<albor::Value>{
                  "201306", 130, *albor::Decimal::parse(QStringLiteral("1500000.1234")),
                  *albor::Decimal::parse(QStringLiteral("25.5")), albor::Value()}));

    auto annex03 =
        connection.prepare(QStringLiteral("SELECT campo, anomes, valor FROM tabanexo03movimento"));
    annex03.execute();
    ASSERT_TRUE(annex03.next());
    EXPECT_EQ(annex03.row(), (std::vector<albor::Value>{
                                 "1191", "PA03", *albor::Decimal::parse(QStringLiteral("-0.05"))}));
}

// A file that is not a database already exists at the path. createCourtDatabase must refuse with
// FileError, and the contents, read again, must be unchanged.
TEST(CourtSchema, AnExistingFileIsLeftAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orva.db"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("dados do Orva");
    existing.close();

    EXPECT_THROW(createCourtDatabase(path), albor::FileError);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("dados do Orva"));
}

// A .mdb path gets OdbcError, and no file remains at the path afterwards.
TEST(CourtSchema, AFileNoDriverOpensLeavesNothingBehind) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orva.mdb"));
    EXPECT_THROW(createCourtDatabase(path), albor::odbc::OdbcError);
    EXPECT_FALSE(QFile::exists(path));
}
