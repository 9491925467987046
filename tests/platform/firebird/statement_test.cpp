/*
 * Tests prepared statements and their results on a shared database holding ACCOUNTS, a sequence
 * and a procedure that doubles an amount. Each test connects anew and empties ACCOUNTS, but the
 * sequence is never reset. The tests cover reusing one prepared statement with changing parameters
 * and counting affected rows. They also cover finding columns by name, errors raised by the
 * server, statements that hand back a single row without a cursor, and how long a result lives
 * compared with its statement.
 */
#include <gtest/gtest.h>

#include "platform/firebird/firebird.h"
#include "test_database.h"

namespace albor::fb {
namespace {

const char kSchema[] = R"(
CREATE TABLE ACCOUNTS (
    CODE INTEGER NOT NULL PRIMARY KEY,
    NAME VARCHAR(60),
    BALANCE NUMERIC(18,2)
);
CREATE SEQUENCE ACCOUNT_KEYS;
SET TERM ^ ;
CREATE PROCEDURE DOUBLE_IT (AMOUNT NUMERIC(18,2)) RETURNS (RESULT NUMERIC(18,2)) AS
BEGIN
    RESULT = AMOUNT * 2;
END^
SET TERM ; ^
)";

class StatementTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        database_ = new test_support::TestDatabase(QString::fromUtf8(kSchema));
    }
    static void TearDownTestSuite() {
        delete database_;
        database_ = nullptr;
    }

    void SetUp() override {
        db_ = database_->connect();
        db_->execute(QStringLiteral("DELETE FROM ACCOUNTS"));
    }

    static test_support::TestDatabase* database_;
    std::unique_ptr<Connection> db_;
};

test_support::TestDatabase* StatementTest::database_ = nullptr;

TEST_F(StatementTest, APreparedStatementRunsAgainWithNewParameters) {
    Statement insert =
        db_->prepare(QStringLiteral("INSERT INTO ACCOUNTS (CODE, NAME, BALANCE) VALUES (?, ?, ?)"));
    // The count comes from the three markers. An INSERT has no result columns, so the column list
    // is empty.
    EXPECT_EQ(insert.parameterCount(), 3);
    EXPECT_TRUE(insert.columns().empty());
    // Names grow and shrink and values switch between null and not, in one buffer.
    const std::vector<std::vector<Value>> rows = {
        {1, QStringLiteral("a"), Decimal(100, 2)},
        {2, QString(50, u'x'), Value()},
        {3, Value(), Decimal(-5, 1)},
        {4, QString::fromUtf8("ção"), QStringLiteral("7.25")},
    };
    // The four inserts run in one transaction and become visible together at commit.
    db_->startTransaction();
    for (const auto& row : rows)
        EXPECT_EQ(insert.execute(row), 1);
    db_->commit();

    Statement select =
        db_->prepare(QStringLiteral("SELECT NAME, BALANCE FROM ACCOUNTS WHERE CODE = ?"));
    // Values come back in the column's scale of 2. Decimal(-5, 1), which is -0.5, reads back as
    // Decimal(-50, 2), and the text '7.25' as Decimal(725, 2).
    const std::vector<std::vector<Value>> expected = {
        {QStringLiteral("a"), Decimal(100, 2)},
        {QString(50, u'x'), Value()},
        {Value(), Decimal(-50, 2)},
        {QString::fromUtf8("ção"), Decimal(725, 2)},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ResultSet rs = select.query({rows[i][0]});
        ASSERT_TRUE(rs.next());
        EXPECT_EQ(rs.row(), expected[i]);
        EXPECT_FALSE(rs.next());
    }
}

// The UPDATE matches codes 2 and 3 of the three inserted, so it reports 2. A DELETE that matches
// nothing reports 0 rather than failing.
TEST_F(StatementTest, ExecuteGivesTheRowsAffected) {
    for (int code = 1; code <= 3; ++code) {
        db_->execute(QStringLiteral("INSERT INTO ACCOUNTS (CODE) VALUES (?)"), {code});
    }
    EXPECT_EQ(db_->execute(QStringLiteral("UPDATE ACCOUNTS SET NAME = ? WHERE CODE >= ?"),
                           {QStringLiteral("n"), 2}),
              2);
    EXPECT_EQ(db_->execute(QStringLiteral("DELETE FROM ACCOUNTS WHERE CODE = 9")), 0);
}

// Lookup by name ignores case both for the quoted alias Title and for plain CODE. For an absent
// name, columnIndex reports -1 while value throws DatasetError with the message shown.
TEST_F(StatementTest, ColumnsAreFoundByNameWithoutRegardToCase) {
    db_->execute(QStringLiteral("INSERT INTO ACCOUNTS (CODE, NAME) VALUES (1, 'first')"));
    ResultSet rs = db_->query(QStringLiteral("SELECT CODE, NAME AS \"Title\" FROM ACCOUNTS"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.columnIndex(QStringLiteral("title")), 1);
    EXPECT_EQ(rs.value(QStringLiteral("code")), Value(1));
    EXPECT_EQ(rs.value(QStringLiteral("TITLE")), Value(QStringLiteral("first")));
    EXPECT_EQ(rs.columnIndex(QStringLiteral("MOV")), -1);
    try {
        rs.value(QStringLiteral("MOV"));
        FAIL() << "found an absent column";
    } catch (const DatasetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Field 'MOV' not found"));
    }
}

// The failure comes from query itself, before any row is read. It carries the server's status and
// SQL codes and a message naming the column.
TEST_F(StatementTest, AnUnknownColumnGivesTheServersError) {
    try {
        db_->query(QStringLiteral("SELECT NOPE FROM ACCOUNTS"));
        FAIL() << "prepared an unknown column";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.statusCode(), 335544569);
        EXPECT_EQ(e.sqlCode(), -206);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Column unknown"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("NOPE"))) << e.what();
    }
}

// Too few, no and too many values for two markers each raise DatabaseError. The vector's size is
// printed to show which case failed.
TEST_F(StatementTest, AWrongNumberOfValuesGivesTheServersError) {
    Statement insert =
        db_->prepare(QStringLiteral("INSERT INTO ACCOUNTS (CODE, NAME) VALUES (?, ?)"));
    for (const std::vector<Value>& values : {std::vector<Value>{1}, std::vector<Value>{},
                                             std::vector<Value>{1, QStringLiteral("a"), 3}}) {
        EXPECT_THROW(insert.execute(values), DatabaseError) << values.size();
    }
}

// EXECUTE PROCEDURE and INSERT ... RETURNING hand back one row without a cursor. query still
// exposes it through next, which yields it once and then returns false. Doubling 12.34 gives
// 24.68.
TEST_F(StatementTest, StatementsWithoutACursorGiveTheirRow) {
    ResultSet doubled =
        db_->query(QStringLiteral("EXECUTE PROCEDURE DOUBLE_IT(?)"), {Decimal(1234, 2)});
    ASSERT_TRUE(doubled.next());
    EXPECT_EQ(doubled.value(QStringLiteral("RESULT")), Value(Decimal(2468, 2)));
    EXPECT_FALSE(doubled.next());

    ResultSet inserted = db_->query(
        QStringLiteral("INSERT INTO ACCOUNTS (CODE, NAME) VALUES (NEXT VALUE FOR ACCOUNT_KEYS, ?) "
                       "RETURNING CODE, NAME"),
        {QStringLiteral("new")});
    ASSERT_TRUE(inserted.next());
    EXPECT_EQ(inserted.value(QStringLiteral("NAME")), Value(QStringLiteral("new")));
    const Value code = inserted.value(QStringLiteral("CODE"));
    // The key drawn from the sequence is copied into code and the result closed before the next
    // query. The SELECT then finds the row, showing the insert took effect.
    inserted.close();
    ResultSet stored =
        db_->query(QStringLiteral("SELECT NAME FROM ACCOUNTS WHERE CODE = ?"), {code});
    EXPECT_TRUE(stored.next());
}

// A second query on the same Statement ends the first result. first.next returns false although
// rows remained, while second reads all three.
TEST_F(StatementTest, ARunOfAStatementEndsItsPreviousResult) {
    for (int code = 1; code <= 3; ++code) {
        db_->execute(QStringLiteral("INSERT INTO ACCOUNTS (CODE) VALUES (?)"), {code});
    }
    Statement select = db_->prepare(QStringLiteral("SELECT CODE FROM ACCOUNTS ORDER BY CODE"));
    ResultSet first = select.query();
    ASSERT_TRUE(first.next());
    ResultSet second = select.query();
    EXPECT_FALSE(first.next());
    int rows = 0;
    while (second.next())
        ++rows;
    EXPECT_EQ(rows, 3);
}

// The Statement is destroyed when the lambda returns, yet the returned ResultSet still reads its
// row.
TEST_F(StatementTest, AResultOutlivesItsStatement) {
    db_->execute(QStringLiteral("INSERT INTO ACCOUNTS (CODE) VALUES (1)"));
    ResultSet rs = [&] {
        Statement select = db_->prepare(QStringLiteral("SELECT CODE FROM ACCOUNTS"));
        return select.query();
    }();
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.value(0), Value(1));
}

}  // namespace
}  // namespace albor::fb
