/*
 * Tests how Connection handles transactions, visibility, closing and open errors, against one
 * shared test database. Two connections are used so that one can check what the other's work makes
 * visible. The suite creates the database once and frees it at the end. Each test opens a fresh
 * writer and reader and empties ITEMS first, so no test sees another's rows. The ConnectionErrors
 * tests need no database and check how open reports a missing file or an unusable client library.
 */
#include <gtest/gtest.h>

#include "platform/firebird/firebird.h"
#include "platform/firebird/transaction_scope.h"
#include "test_database.h"

namespace albor::fb {
namespace {

class ConnectionTest : public ::testing::Test {
  protected:
    // Built once for the whole suite, because creating the file and running the schema is costly.
    // The raw pointer lives until TearDownTestSuite deletes it.
    static void SetUpTestSuite() {
        database_ = new test_support::TestDatabase(QStringLiteral(
            "CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));"));
    }
    static void TearDownTestSuite() {
        delete database_;
        database_ = nullptr;
    }

    // Two separate attachments are needed: the reader shows only what the writer's work makes
    // visible to others. The DELETE runs outside any transaction, so it is already committed when
    // the test body starts.
    void SetUp() override {
        writer_ = database_->connect();
        reader_ = database_->connect();
        writer_->execute(QStringLiteral("DELETE FROM ITEMS"));
    }

    // Uses EXPECT_TRUE, not ASSERT_TRUE, because gtest's ASSERT macros need a function that
    // returns void. COUNT(*) always yields one row, read here as a 64-bit integer.
    std::int64_t countSeenBy(Connection& connection) {
        ResultSet rs = connection.query(QStringLiteral("SELECT COUNT(*) FROM ITEMS"));
        EXPECT_TRUE(rs.next());
        return rs.value(0).get<std::int64_t>();
    }

    // Sets only ID and leaves NAME null. Because it runs on writer_, whether the row is committed
    // at once depends on whether writer_ has a transaction open.
    void insert(int id) {
        writer_->execute(QStringLiteral("INSERT INTO ITEMS (ID) VALUES (?)"), {id});
    }

    static test_support::TestDatabase* database_;
    std::unique_ptr<Connection> writer_;
    std::unique_ptr<Connection> reader_;
};

test_support::TestDatabase* ConnectionTest::database_ = nullptr;

// Without startTransaction each statement commits by itself, so the reader counts the row at once.
TEST_F(ConnectionTest, StatementsOutsideATransactionCommitAtOnce) {
    EXPECT_FALSE(writer_->inTransaction());
    insert(1);
    EXPECT_EQ(countSeenBy(*reader_), 1);
}

// Inside the transaction the writer counts its own uncommitted row (1) while the reader still
// counts 0. After commit the reader also counts 1.
TEST_F(ConnectionTest, ExplicitTransactionIsSeenByOthersOnlyAfterCommit) {
    writer_->startTransaction();
    EXPECT_TRUE(writer_->inTransaction());
    insert(1);
    EXPECT_EQ(countSeenBy(*writer_), 1);
    EXPECT_EQ(countSeenBy(*reader_), 0);
    writer_->commit();
    EXPECT_FALSE(writer_->inTransaction());
    EXPECT_EQ(countSeenBy(*reader_), 1);
}

// Row 1 is committed before the transaction starts, so rollback undoes only the insert of 2 and
// the delete of 1. Exactly one row, ID 1, remains.
TEST_F(ConnectionTest, RollbackDiscardsTheTransactionsWork) {
    insert(1);
    writer_->startTransaction();
    insert(2);
    writer_->execute(QStringLiteral("DELETE FROM ITEMS WHERE ID = 1"));
    writer_->rollback();
    ResultSet rs = writer_->query(QStringLiteral("SELECT ID FROM ITEMS"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.value(0), Value(1));
    EXPECT_FALSE(rs.next());
}

// The writer is not in a transaction, so its insert commits at once. The reader's open transaction
// then counts 1 where it counted 0 before.
TEST_F(ConnectionTest, ATransactionReadsWhatOthersCommitMeanwhile) {
    reader_->startTransaction();
    EXPECT_EQ(countSeenBy(*reader_), 0);
    insert(1);
    EXPECT_EQ(countSeenBy(*reader_), 1);  // read committed, not a snapshot
    reader_->commit();
}

// Leaving a TransactionScope through an exception without commit rolls the work back and ends the
// transaction. Leaving it after commit keeps the work, so only row 2 is counted at the end.
TEST_F(ConnectionTest, ATransactionScopeRollsBackUnlessCommitted) {
    try {
        TransactionScope save(*writer_);
        insert(1);
        throw Error("falha no meio da gravação");
    } catch (const Error&) {
    }
    EXPECT_FALSE(writer_->inTransaction());
    EXPECT_EQ(countSeenBy(*reader_), 0);

    {
        TransactionScope save(*writer_);
        insert(2);
        save.commit();
    }
    EXPECT_EQ(countSeenBy(*reader_), 1);
}

// The duplicate-key failure of the second insert does not end the transaction. The first insert
// can still be committed, and the reader counts 1.
TEST_F(ConnectionTest, AFailedStatementInsideATransactionLeavesItOpen) {
    writer_->startTransaction();
    insert(1);
    EXPECT_THROW(insert(1), DatabaseError);  // primary key
    EXPECT_TRUE(writer_->inTransaction());
    writer_->commit();
    EXPECT_EQ(countSeenBy(*reader_), 1);
}

// Two committed rows exist, but once the transaction commits the open cursor yields no more. next
// returns false rather than reading row 2 or throwing.
TEST_F(ConnectionTest, CommitEndsTheResultsOfItsTransaction) {
    insert(1);
    insert(2);
    writer_->startTransaction();
    ResultSet rs = writer_->query(QStringLiteral("SELECT ID FROM ITEMS"));
    ASSERT_TRUE(rs.next());
    writer_->commit();
    EXPECT_FALSE(rs.next());
}

// Closing the connection invalidates what was made from it. The result set reports no more rows,
// the prepared statement throws DatabaseError with the status code checked here, and preparing
// anew throws too.
TEST_F(ConnectionTest, ClosingEndsStatementsAndResults) {
    insert(1);
    Statement statement = writer_->prepare(QStringLiteral("SELECT ID FROM ITEMS"));
    ResultSet rs = statement.query();
    writer_->close();
    EXPECT_FALSE(writer_->isOpen());
    EXPECT_FALSE(rs.next());
    try {
        statement.query();
        FAIL() << "a closed connection ran a statement";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.statusCode(), 335544324);
    }
    EXPECT_THROW(writer_->prepare(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), DatabaseError);
}

// Reads the database and this attachment from the system and monitoring tables. The default and
// connection character sets, the SQL dialect, the page size and the attachment's user (trimmed
// before comparing) must all match.
TEST_F(ConnectionTest, DatabaseAndAttachmentAreSetUpAsTheProductExpects) {
    ResultSet rs = reader_->query(QStringLiteral(
        "SELECT TRIM(D.RDB$CHARACTER_SET_NAME), M.MON$SQL_DIALECT, M.MON$PAGE_SIZE, "
        "TRIM(C.RDB$CHARACTER_SET_NAME), A.MON$USER "
        "FROM RDB$DATABASE D CROSS JOIN MON$DATABASE M "
        "JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = CURRENT_CONNECTION "
        "JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_ID = A.MON$CHARACTER_SET_ID"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.value(0), Value(QStringLiteral("WIN1252")));  // default character set
    EXPECT_EQ(rs.value(1), Value(3));
    EXPECT_EQ(rs.value(2), Value(8192));
    EXPECT_EQ(rs.value(3), Value(QStringLiteral("WIN1252")));  // connection character set
    EXPECT_EQ(rs.value(4).toString().trimmed(), QStringLiteral("ZVTVORM8"));
}

// The file is named inside a fresh temporary folder, so it cannot exist. The error carries the
// server's status and SQL codes, its message names the path, and the connection stays closed.
TEST(ConnectionErrors, MissingDatabaseFileGivesTheServersStatus) {
    QTemporaryDir dir;
    ConnectionParams params;
    params.database = dir.filePath(QStringLiteral("absent.fdb"));
    Connection connection;
    try {
        connection.open(params);
        FAIL() << "opened a missing file";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.statusCode(), 335544344);
        EXPECT_EQ(e.sqlCode(), -902);
        EXPECT_TRUE(e.message().contains(QStringLiteral("I/O error"))) << e.what();
        EXPECT_TRUE(e.message().contains(params.database)) << e.what();
    }
    EXPECT_FALSE(connection.isOpen());
}

// A library that cannot be loaded is reported as ClientLibraryMissing, not as a database error,
// and the message names the library.
TEST(ConnectionErrors, MissingClientLibraryIsNamed) {
    ConnectionParams params;
    params.database = QStringLiteral("/nowhere/x.fdb");
    params.clientLibrary = QStringLiteral("libfbclient-absent.so");
    Connection connection;
    try {
        connection.open(params);
        FAIL() << "loaded a missing library";
    } catch (const ClientLibraryMissing& e) {
        EXPECT_TRUE(e.message().contains(params.clientLibrary)) << e.what();
    }
}

// A library that loads but does not offer the client interface (here the compression library) is
// refused with the same exception as a missing one.
TEST(ConnectionErrors, ALibraryWithoutTheInterfaceIsRefused) {
    ConnectionParams params;
    params.database = QStringLiteral("/nowhere/x.fdb");
    params.clientLibrary = QStringLiteral("libz.so.1");
    Connection connection;
    EXPECT_THROW(connection.open(params), ClientLibraryMissing);
}

}  // namespace
}  // namespace albor::fb
