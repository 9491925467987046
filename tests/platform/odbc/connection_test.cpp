/*
 * Exercises albor::odbc::Connection and its prepared statements on the fresh court database from
 * CourtDatabaseTest. Bound parameters round-trip text, integers, decimals, dates and nulls. A
 * second Connection sees rollback and commit as they happen, and driver errors surface as
 * OdbcError with the driver's text and a native code. Columns are found by name in any case, and
 * closing or reopening ends earlier statements. The tests outside the fixture check connection
 * names, that a missing file is not created, and that paths with characters special to connection
 * strings or URIs open the intended file.
 */
#include "platform/odbc/connection.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "court_database_fixture.h"
#include "platform/odbc/odbc_error.h"

using albor::Decimal;
using albor::Value;
using albor::odbc::Connection;
using albor::odbc::OdbcError;

namespace {

// The result of parse is dereferenced without a check, so only literals that are known to parse
// are passed here.
Decimal decimal(const char* text) {
    return *Decimal::parse(QString::fromUtf8(text));
}

}  // namespace

TEST_F(CourtDatabaseTest, TextsAndIntegersRoundTripThroughBoundParameters) {
    // The accents, typographic quotes, em dash and euro sign include characters outside Latin-1,
    // so the text must survive the round trip as Unicode.
    const QString holder = QString::fromUtf8("Prefeitura de São João d'Aliança — “Fundo” € ç");
    auto insert = connection.prepare(QStringLiteral(
        "INSERT INTO TABANEXO26EXTRATOS (idConta, BimReferencia, Banco, Agencia, Conta_Corrente, "
        "Descricao_Conta, Titular_Conta) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    insert.execute(
        {1, "201203", "001", "0123", "12.345-6", QString::fromUtf8("Conta Saúde"), holder});
    // Value() binds NULL. The ";" and the SQL-looking text go as plain data and come back
    // unchanged, so parameters are never spliced into the statement.
    insert.execute(
        {2, "201203", "104", Value(), "9;9", "x'; DROP TABLE TABANEXO26EXTRATOS; --", holder});
    insert.execute({1, "201204", "237", "1", "7", "outro bimestre", holder});

    // The same prepared statement is run again below with a different parameter. The names passed
    // to value() (IDCONTA, banco) differ in case from the schema's.
    auto select = connection.prepare(QStringLiteral(
        "SELECT * FROM TABANEXO26EXTRATOS WHERE BimReferencia = ? ORDER BY idConta"));
    select.execute({"201203"});
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(QStringLiteral("IDCONTA")), Value(1));
    EXPECT_EQ(select.value(QStringLiteral("banco")), Value("001"));
    EXPECT_EQ(select.value(QStringLiteral("Agencia")), Value("0123"));
    EXPECT_EQ(select.value(QStringLiteral("Descricao_Conta")),
              Value(QString::fromUtf8("Conta Saúde")));
    EXPECT_EQ(select.value(QStringLiteral("Titular_Conta")), Value(holder));
    ASSERT_TRUE(select.next());
    EXPECT_TRUE(select.value(QStringLiteral("Agencia")).isNull());
    EXPECT_EQ(select.value(QStringLiteral("Conta_Corrente")), Value("9;9"));
    EXPECT_EQ(select.value(QStringLiteral("Descricao_Conta")),
              Value("x'; DROP TABLE TABANEXO26EXTRATOS; --"));
    // Only the two 201203 rows match; the 201204 row appears only when the statement is run again.
    EXPECT_FALSE(select.next());

    select.execute({"201204"});
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(QStringLiteral("Banco")), Value("237"));
}

TEST_F(CourtDatabaseTest, DecimalsKeepTheirCents) {
    // The values cover cents, a negative, a trailing zero ("0.10"), zero, four decimal places on
    // eleven integer digits, an integer and NULL. Index i is stored in campo, so ORDER BY campo
    // returns them in this order.
    const std::vector<Value> values = {
        decimal("1234.56"), decimal("0.01"), decimal("-987654321.99"),
        decimal("0.10"),    decimal("0"),    decimal("12345678901.2345"),
        decimal("100"),     Value()};
    auto insert = connection.prepare(QStringLiteral(
        "INSERT INTO TABANEXO05MOVIMENTO (bimreferencia, campo, bimatual) VALUES (?, ?, ?)"));
    for (std::size_t i = 0; i < values.size(); ++i) {
        insert.execute({"201203", static_cast<int>(i), values[i]});
    }

    auto select = connection.prepare(
        QStringLiteral("SELECT campo, bimatual FROM TABANEXO05MOVIMENTO ORDER BY campo"));
    select.execute();
    for (const Value& expected : values) {
        ASSERT_TRUE(select.next());
        const Value read = select.value(1);
        if (expected.isNull()) {
            EXPECT_TRUE(read.isNull());
        } else {
            // holds<Decimal> requires the column to come back as a Decimal rather than a floating
            // value; the equality then shows no digit was lost.
            ASSERT_TRUE(read.holds<Decimal>()) << read.toString().toStdString();
            EXPECT_EQ(read.get<Decimal>(), expected.get<Decimal>())
                << read.toString().toStdString();
        }
    }
    EXPECT_FALSE(select.next());
}

TEST_F(CourtDatabaseTest, DatesRoundTripInDateColumns) {
    connection.execute(QStringLiteral("CREATE TABLE agenda (dia DATE, instante TIMESTAMP)"));
    // A leap day and a timestamp with seconds check that the full date and time survive.
    const QDate day(2012, 2, 29);
    const QDateTime moment(QDate(2013, 12, 31), QTime(23, 59, 58));
    auto insert = connection.prepare(QStringLiteral("INSERT INTO agenda VALUES (?, ?)"));
    insert.execute({day, moment});
    insert.execute({Value(), Value()});

    auto select = connection.prepare(QStringLiteral("SELECT dia, instante FROM agenda"));
    select.execute();
    ASSERT_TRUE(select.next());
    // row() returns every selected column in order. Comparing whole vectors checks the value
    // types, not just their text.
    EXPECT_EQ(select.row(), (std::vector<Value>{day, moment}));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.row(), (std::vector<Value>{Value(), Value()}));
}

TEST_F(CourtDatabaseTest, RollbackDiscardsAndCommitKeepsForOtherConnections) {
    // A second Connection on the same file sees only committed rows; otherCount counts through it.
    Connection other;
    other.open(path);
    const auto otherCount = [&] {
        auto statement = other.prepare(QStringLiteral("SELECT COUNT(*) FROM tabanexo05campos"));
        statement.execute();
        EXPECT_TRUE(statement.next());
        return statement.value(0).toInteger();
    };
    const QString insert = QStringLiteral("INSERT INTO tabanexo05campos (CAMPO) VALUES (?)");

    connection.startTransaction();
    connection.execute(insert, {1});
    connection.execute(insert, {2});
    // count goes through the fixture's own connection, so it sees its uncommitted rows inside the
    // transaction.
    EXPECT_EQ(count(QStringLiteral("tabanexo05campos")), 2);
    connection.rollback();
    EXPECT_EQ(count(QStringLiteral("tabanexo05campos")), 0);

    connection.startTransaction();
    connection.execute(insert, {3});
    connection.commit();
    EXPECT_EQ(otherCount(), 1);

    // Outside a transaction every statement is committed on its own.
    connection.execute(insert, {4});
    EXPECT_EQ(otherCount(), 2);
    // execute returns the number of rows affected: rows 3 and 4 remain, both greater than 0, so
    // the result is 2.
    EXPECT_EQ(
        connection.execute(QStringLiteral("DELETE FROM tabanexo05campos WHERE CAMPO > ?"), {0}), 2);
    EXPECT_EQ(otherCount(), 0);
}

TEST_F(CourtDatabaseTest, DriverErrorsCarryTheDriversText) {
    // The NOT NULL column gives the constraint case below its own table.
    connection.execute(QStringLiteral("CREATE TABLE recusa (a INTEGER NOT NULL)"));
    const struct {
        const char* sql;
        std::vector<Value> params;
        const char* text;
    } cases[] = {
        {"SELECT * FROM TABANEXO99MOVIMENTO WHERE BimReferencia = ?",
         {"201203"},
         "[SQLite]no such table: TABANEXO99MOVIMENTO"},
        {"SELECT naoexiste FROM TABANEXO05MOVIMENTO", {}, "[SQLite]no such column: naoexiste"},
        {"INSERT INTO recusa (a) VALUES (?)",
         {Value()},
         "[SQLite]NOT NULL constraint failed: recusa.a"},
    };
    // Each statement must throw. Its message must start with the driver's bracket-prefixed text,
    // and its native code must not be empty.
    for (const auto& c : cases) {
        try {
            connection.execute(QString::fromUtf8(c.sql), c.params);
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const OdbcError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.text)))
                << e.message().toStdString();
            EXPECT_FALSE(e.nativeCode().isEmpty());
        }
    }
    // The connection stays usable after a refused statement.
    EXPECT_EQ(connection.execute(QStringLiteral("INSERT INTO recusa (a) VALUES (?)"), {1}), 1);
}

TEST_F(CourtDatabaseTest, ColumnsAreFoundWithoutRegardToCase) {
    connection.execute(
        QStringLiteral(
            "INSERT INTO TABANEXO11MUNCAMPOS (Campo, Descricao, Grupo) VALUES (?, ?, ?)"),
        {7, QString::fromUtf8("Educação"), true});
    auto select = connection.prepare(QStringLiteral("SELECT * FROM TABANEXO11MUNCAMPOS"));
    select.execute();
    ASSERT_TRUE(select.next());
    // columnIndex matches regardless of case, but columnName returns the schema's spelling.
    // TipoMovimento was not inserted, so it reads null. A missing name gives -1 from columnIndex,
    // but value() throws DatasetError.
    EXPECT_EQ(select.columnIndex(QStringLiteral("campo")), 0);
    EXPECT_EQ(select.columnName(0), QStringLiteral("Campo"));
    EXPECT_EQ(select.value(QStringLiteral("DESCRICAO")), Value(QString::fromUtf8("Educação")));
    EXPECT_TRUE(select.value(QStringLiteral("Grupo")).toBool());
    EXPECT_TRUE(select.value(QStringLiteral("TipoMovimento")).isNull());
    EXPECT_EQ(select.columnIndex(QStringLiteral("Inexistente")), -1);
    try {
        select.value(QStringLiteral("Inexistente"));
        ADD_FAILURE() << "no error for a missing column";
    } catch (const albor::DatasetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Field 'Inexistente' not found"));
    }
}

// close must end the statement that is still reading. After that, the statement, prepare and
// startTransaction all throw, the path is cleared, and the file can be used by another connection.
TEST_F(CourtDatabaseTest, ClosingEndsItsStatementsAndLetsTheFileGo) {
    connection.execute(QStringLiteral("INSERT INTO tabanexo05campos (CAMPO) VALUES (1), (2)"));
    auto reading = connection.prepare(QStringLiteral("SELECT * FROM tabanexo05campos"));
    reading.execute();
    ASSERT_TRUE(reading.next());  // still prepared: the driver would refuse to disconnect
    connection.close();
    EXPECT_FALSE(connection.isOpen());
    EXPECT_TRUE(connection.databasePath().isEmpty());
    EXPECT_THROW(reading.execute(), OdbcError);
    EXPECT_THROW(connection.prepare(QStringLiteral("SELECT * FROM tabanexo05campos")), OdbcError);
    EXPECT_THROW(connection.startTransaction(), OdbcError);

    Connection writer;
    writer.open(path);
    // The two rows inserted above were committed on their own, so the other connection deletes 2.
    EXPECT_EQ(writer.execute(QStringLiteral("DELETE FROM tabanexo05campos")), 2);

    connection.open(path);
    EXPECT_EQ(count(QStringLiteral("tabanexo05campos")), 0);
    // Reopening the connection does not revive a statement prepared before close.
    EXPECT_THROW(reading.execute(), OdbcError);
}

TEST_F(CourtDatabaseTest, OpeningAnotherFileClosesTheFirst) {
    const QString second = dir.filePath(QStringLiteral("segundo.sqlite"));
    albor::courtdb::createCourtDatabase(second);
    connection.execute(QStringLiteral("INSERT INTO tabanexo15campos (CAMPO) VALUES (1)"));

    // open on an already open connection switches files. Reading 0 in the second file and then 1
    // back in the first shows the earlier insert was kept.
    connection.open(second);
    EXPECT_EQ(connection.databasePath(), second);
    EXPECT_EQ(count(QStringLiteral("tabanexo15campos")), 0);
    connection.open(path);
    EXPECT_EQ(count(QStringLiteral("tabanexo15campos")), 1);
}

TEST(OdbcConnection, EachConnectionHasItsOwnQtName) {
    Connection first;
    Connection second;
    // Each Connection must get a distinct name, so two instances never share one Qt database
    // registration.
    EXPECT_NE(first.qtConnectionName(), second.qtConnectionName());
}

TEST(OdbcConnection, AMissingFileIsNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orva.db"));
    Connection connection;
    try {
        // open must throw, and afterwards the connection is not open and no file exists at the
        // path.
        connection.open(path);
        ADD_FAILURE() << "opened a missing file";
    } catch (const OdbcError& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(connection.isOpen());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(OdbcConnection, OpensTheFileAtPathsWithCharactersThatCouldBreakTheString) {
    // The folder names hold ";", braces, spaces, non-ASCII letters, ".dsn", and text that looks
    // like a percent escape, each of which could split or change the connection string.
    for (const char* folder : {"a;b", "c}d {e}", "São João", "x.dsn", "50%3B ?#"}) {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8(folder)));
        const QString path = dir.filePath(QString::fromUtf8(folder) + QStringLiteral("/orva.db"));
        albor::courtdb::createCourtDatabase(path);
        {
            Connection connection;
            connection.open(path);
            connection.execute(QStringLiteral("INSERT INTO tabanexo16campos (CAMPO) VALUES (39)"));
        }
        Connection reader;
        reader.open(path);
        auto select = reader.prepare(QStringLiteral("SELECT CAMPO FROM tabanexo16campos"));
        select.execute();
        ASSERT_TRUE(select.next()) << folder;
        EXPECT_EQ(select.value(0), Value(39)) << folder;
        // Nothing was created beside the intended file (a cut path would have made one).
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QString::fromUtf8(folder)})
            << folder;
        EXPECT_EQ(QDir(dir.filePath(QString::fromUtf8(folder))).entryList(QDir::Files),
                  QStringList{QStringLiteral("orva.db")})
            << folder;
    }
}
