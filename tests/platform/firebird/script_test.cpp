/*
 * Tests how splitScript cuts a script into statements, then runScript against a real database. For
 * each script, the split table gives the exact statements expected. Terminators are removed, and
 * COMMIT and SET TERM lines yield no statement of their own. ScriptTest builds its shared database
 * by running kScript. A fault in splitting or running therefore shows as a failed suite setup or a
 * wrong procedure result.
 */
#include <gtest/gtest.h>

#include "platform/firebird/firebird.h"
#include "platform/firebird/script_splitter.h"
#include "test_database.h"

namespace albor::fb {
namespace {

struct SplitCase {
    const char* name;
    const char* script;
    QStringList statements;
};

TEST(ScriptSplitter, SplitsAtTheCurrentTerminator) {
    // Under SET TERM ^ the semicolon inside the procedure body stays part of the statement, while
    // SET TERM ; ^ is itself ended by the old terminator ^. A leading line comment is kept with
    // the statement that follows it. A block comment after the last terminator yields no
    // statement. Only terminators between statements give an empty list.
    const std::vector<SplitCase> cases = {
        {"plain",
         "CREATE TABLE A (X INT);\nINSERT INTO A VALUES (1);",
         {"CREATE TABLE A (X INT)", "INSERT INTO A VALUES (1)"}},
        {"last without terminator", "SELECT 1 FROM RDB$DATABASE", {"SELECT 1 FROM RDB$DATABASE"}},
        {"terminators in strings and names",
         "INSERT INTO A VALUES ('a;b''c;');\nSELECT \"X;Y\" FROM A;",
         {"INSERT INTO A VALUES ('a;b''c;')", "SELECT \"X;Y\" FROM A"}},
        {"comments",
         "-- one; two\nSELECT 1 /* ; */ FROM B; /* trailing; */",
         {"-- one; two\nSELECT 1 /* ; */ FROM B"}},
        {"commit lines",
         "INSERT INTO A VALUES (1);\nCOMMIT;\ncommit work;\nCOMMIT WORK ;",
         {"INSERT INTO A VALUES (1)"}},
        {"set term",
         "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN X = 1; END^\nSET TERM ; ^\nSELECT 2;",
         {"CREATE PROCEDURE P AS BEGIN X = 1; END", "SELECT 2"}},
        {"multi-character terminator",
         "set term !! ;\nEXECUTE BLOCK AS BEGIN END!!\nset term ;!!",
         {"EXECUTE BLOCK AS BEGIN END"}},
        {"empty statements", ";;\n  ;", {}},
    };
    for (const SplitCase& c : cases) {
        // Names the failing case in gtest's output, since all cases share one loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitScript(QString::fromUtf8(c.script)), c.statements);
    }
}

// Exercises the parts the splitter must handle: a block comment containing a semicolon, COMMIT
// WORK, a quoted '1;1', a trailing line comment and a procedure under SET TERM. Account '1;1' gets
// 10.25 + 0.75 = 11.00 and account '2' gets 5.00.
const char kScript[] = R"(
/* Accounts; with a procedure that sums them. */
CREATE TABLE ENTRIES (ACCOUNT VARCHAR(10), AMOUNT NUMERIC(18,2));
COMMIT WORK;
INSERT INTO ENTRIES VALUES ('1;1', 10.25);  -- a terminator inside quotes
INSERT INTO ENTRIES VALUES ('1;1', 0.75);
INSERT INTO ENTRIES VALUES ('2', 5);
COMMIT;

SET TERM ^ ;
CREATE PROCEDURE TOTALS RETURNS (ACCOUNT VARCHAR(10), TOTAL NUMERIC(18,2)) AS
BEGIN
    /* one row per account; */
    FOR SELECT ACCOUNT, SUM(AMOUNT) FROM ENTRIES GROUP BY ACCOUNT
        INTO :ACCOUNT, :TOTAL DO
        SUSPEND;
END^
SET TERM ; ^
)";

class ScriptTest : public ::testing::Test {
  protected:
    // The database is built by running the script.
    static void SetUpTestSuite() {
        database_ = new test_support::TestDatabase(QString::fromUtf8(kScript));
    }
    static void TearDownTestSuite() {
        delete database_;
        database_ = nullptr;
    }

    void SetUp() override { db_ = database_->connect(); }

    // Collects every remaining row of the result in order, each as a vector of its column values.
    std::vector<std::vector<Value>> rows(const QString& sql) {
        ResultSet rs = db_->query(sql);
        std::vector<std::vector<Value>> all;
        while (rs.next())
            all.push_back(rs.row());
        return all;
    }

    static test_support::TestDatabase* database_;
    std::unique_ptr<Connection> db_;
};

test_support::TestDatabase* ScriptTest::database_ = nullptr;

// The totals come from kScript's inserts: Decimal(1100, 2) is 11.00 for '1;1' and Decimal(500, 2)
// is 5.00 for '2'. '1;1' sorts before '2'.
TEST_F(ScriptTest, CreatesAndRunsAProcedure) {
    const std::vector<std::vector<Value>> expected = {
        {QStringLiteral("1;1"), Decimal(1100, 2)},
        {QStringLiteral("2"), Decimal(500, 2)},
    };
    EXPECT_EQ(rows(QStringLiteral("SELECT ACCOUNT, TOTAL FROM TOTALS ORDER BY ACCOUNT")), expected);
}

// The first insert runs and stays although the second fails on a missing table, and the third
// never runs. So only account '3' lies above '2'.
TEST_F(ScriptTest, StopsAtTheFirstFailingStatementKeepingWhatWentBefore) {
    EXPECT_THROW(db_->runScript(QStringLiteral("INSERT INTO ENTRIES VALUES ('3', 1);\n"
                                               "INSERT INTO MISSING VALUES (2);\n"
                                               "INSERT INTO ENTRIES VALUES ('4', 1);")),
                 DatabaseError);
    const std::vector<std::vector<Value>> expected = {{QStringLiteral("3")}};
    EXPECT_EQ(rows(QStringLiteral("SELECT ACCOUNT FROM ENTRIES WHERE ACCOUNT > '2'")), expected);
}

}  // namespace
}  // namespace albor::fb
