/*
 * Tests how Values are bound to and read from each column type of one shared SAMPLES table. The
 * columns cover integers, scaled numbers, floats, dates and times, fixed and varying text, NONE
 * and OCTETS character sets, blobs and booleans. roundTrip inserts a new row under a fresh ID and
 * reads one column back. Rows pile up and are never deleted. Other tests check how the server
 * converts values of another type, which values it refuses, the bytes a NONE column stores, blobs
 * of megabytes and the column descriptions of a prepared statement.
 */
#include <gtest/gtest.h>

#include "platform/firebird/firebird.h"
#include "test_database.h"

namespace albor::fb {
namespace {

// Each column holds one type. The NONE variants store text with no declared character set, and
// OCTETS holds raw bytes.
const char kSchema[] = R"(
CREATE TABLE SAMPLES (
    ID INTEGER NOT NULL PRIMARY KEY,
    SMALL_V SMALLINT,
    INT_V INTEGER,
    BIG_V BIGINT,
    MONEY NUMERIC(18,2),
    RATE DECIMAL(9,4),
    WHOLE NUMERIC(9,0),
    FLOAT_V FLOAT,
    DOUBLE_V DOUBLE PRECISION,
    DATE_V DATE,
    TIME_V TIME,
    STAMP_V TIMESTAMP,
    TEXT_V VARCHAR(40),
    NONE_V VARCHAR(40) CHARACTER SET NONE,
    FIXED_V CHAR(8),
    NONE_FIXED CHAR(6) CHARACTER SET NONE,
    OCTETS_V CHAR(4) CHARACTER SET OCTETS,
    MEMO BLOB SUB_TYPE 1,
    NONE_MEMO BLOB SUB_TYPE 1 CHARACTER SET NONE,
    DATA BLOB SUB_TYPE 0,
    FLAG BOOLEAN
);
)";

class ValueTypesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        database_ = new test_support::TestDatabase(QString::fromUtf8(kSchema));
    }
    static void TearDownTestSuite() {
        delete database_;
        database_ = nullptr;
    }

    void SetUp() override { db_ = database_->connect(); }

    // Writes the value into the column of a new row and reads the column back.
    Value roundTrip(const QString& column, const Value& value) {
        // lastId_ is static, so IDs stay unique across all tests sharing the table, which is never
        // emptied. The column name is spliced into the SQL text because a marker can stand only
        // for a value, not for a name.
        const int id = ++lastId_;
        db_->execute(QStringLiteral("INSERT INTO SAMPLES (ID, %1) VALUES (?, ?)").arg(column),
                     {id, value});
        ResultSet rs =
            db_->query(QStringLiteral("SELECT %1 FROM SAMPLES WHERE ID = ?").arg(column), {id});
        EXPECT_TRUE(rs.next());
        return rs.value(0);
    }

    static test_support::TestDatabase* database_;
    // Counts IDs over the whole suite run and is never reset between tests.
    static int lastId_;
    std::unique_ptr<Connection> db_;
};

test_support::TestDatabase* ValueTypesTest::database_ = nullptr;
int ValueTypesTest::lastId_ = 0;

// Accented letters, a dash, curly quotes, an ordinal sign and the euro sign. All of them exist in
// Windows-1252, so they also survive the NONE columns.
const QString kAccented = QString::fromUtf8("São João — “ação” 1º €");

struct RoundTripCase {
    const char* column;
    Value bound;
    Value expected;
};

// Every integer column reads back as std::int64_t, whatever its size. Decimal(-999999999999999999,
// 2) uses all 18 digits of MONEY. CHAR columns come back padded with spaces to their length: 'ab'
// to 8 characters and 'çé' to 6. Timestamps keep their milliseconds.
TEST_F(ValueTypesTest, EveryTypeRoundTripsExactly) {
    const std::vector<RoundTripCase> cases = {
        {"SMALL_V", -32768, std::int64_t{-32768}},
        {"INT_V", 2147483647, std::int64_t{2147483647}},
        {"BIG_V", std::int64_t{9223372036854775807}, std::int64_t{9223372036854775807}},
        {"MONEY", Decimal(123456789012345, 2), Decimal(123456789012345, 2)},
        {"MONEY", Decimal(-999999999999999999, 2), Decimal(-999999999999999999, 2)},
        {"RATE", Decimal(-12345678, 4), Decimal(-12345678, 4)},
        {"WHOLE", Decimal(123456789, 0), Decimal(123456789, 0)},
        {"FLOAT_V", 1.5, 1.5},
        {"DOUBLE_V", 0.1, 0.1},
        {"DATE_V", QDate(2012, 2, 29), QDate(2012, 2, 29)},
        {"DATE_V", QDate(1858, 11, 16), QDate(1858, 11, 16)},
        {"TIME_V", QTime(23, 59, 59, 999), QTime(23, 59, 59, 999)},
        {"STAMP_V", QDateTime(QDate(2012, 12, 31), QTime(13, 14, 15, 678)),
         QDateTime(QDate(2012, 12, 31), QTime(13, 14, 15, 678))},
        {"TEXT_V", kAccented, kAccented},
        {"NONE_V", kAccented, kAccented},
        {"FIXED_V", QStringLiteral("ab"), QStringLiteral("ab      ")},
        {"NONE_FIXED", QString::fromUtf8("çé"), QString::fromUtf8("çé    ")},
        {"OCTETS_V", QByteArray("\x00\x01\xFE\xFF", 4), QByteArray("\x00\x01\xFE\xFF", 4)},
        {"MEMO", kAccented, kAccented},
        {"NONE_MEMO", kAccented, kAccented},
        {"DATA", QByteArray("\x00\x80\xFF", 3), QByteArray("\x00\x80\xFF", 3)},
        {"FLAG", true, true},
        {"FLAG", false, false},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.column);
        const Value read = roundTrip(QString::fromLatin1(c.column), c.bound);
        EXPECT_EQ(read, c.expected) << read.toString().toStdString();
    }
}

// Null goes in and comes out null in each listed column. An invalid QDate is also bound as null.
TEST_F(ValueTypesTest, NullRoundTripsInEveryColumn) {
    const char* columns[] = {"SMALL_V", "MONEY",  "DOUBLE_V", "DATE_V", "TIME_V", "STAMP_V",
                             "TEXT_V",  "NONE_V", "OCTETS_V", "MEMO",   "DATA",   "FLAG"};
    for (const char* column : columns) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(roundTrip(QString::fromLatin1(column), Value()).isNull());
    }
    EXPECT_TRUE(roundTrip(QStringLiteral("DATE_V"), QDate()).isNull());
}

// A value of another type is converted to the parameter's type by the server's rules.
TEST_F(ValueTypesTest, ValuesAreConvertedToTheParametersType) {
    // Each value is converted on the server, not by the caller. Decimal(-1005, 3), which is
    // -1.005, becomes -1.01 in a scale-2 column, while 1.004 becomes 1.00. 7.0 fits SMALLINT as 7.
    // A timestamp put into DATE loses its time, and a date put into TIMESTAMP gets midnight. Dates
    // are accepted both as day.month.year and in ISO form. Numbers become text such as '10.50'.
    const std::vector<RoundTripCase> cases = {
        {"INT_V", QStringLiteral(" 42 "), std::int64_t{42}},
        {"SMALL_V", Decimal(70, 1), std::int64_t{7}},
        {"MONEY", 7, Decimal(700, 2)},
        {"MONEY", QStringLiteral("1234567890123.45"), Decimal(123456789012345, 2)},
        {"MONEY", Decimal(-1005, 3), Decimal(-101, 2)},  // half away from zero
        {"MONEY", Decimal(1004, 3), Decimal(100, 2)},
        {"DATE_V", QStringLiteral("01.03.2012"), QDate(2012, 3, 1)},
        {"DATE_V", QStringLiteral("2012-04-30"), QDate(2012, 4, 30)},
        {"DATE_V", QDateTime(QDate(2012, 5, 2), QTime(10, 0)), QDate(2012, 5, 2)},
        {"STAMP_V", QDate(2012, 6, 1), QDateTime(QDate(2012, 6, 1), QTime(0, 0))},
        {"TEXT_V", std::int64_t{-15}, QStringLiteral("-15")},
        {"TEXT_V", Decimal(1050, 2), QStringLiteral("10.50")},
        {"MEMO", 12, QStringLiteral("12")},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.column);
        const Value read = roundTrip(QString::fromLatin1(c.column), c.bound);
        EXPECT_EQ(read, c.expected) << read.toString().toStdString();
    }
}

// Each value fails as the insert runs. 'abc' is no integer, 31 February does not exist, 40000
// exceeds SMALLINT's upper bound of 32767, and nine characters exceed CHAR(8).
TEST_F(ValueTypesTest, AValueThatDoesNotConvertGivesTheServersError) {
    struct Mismatch {
        const char* column;
        Value bound;
        const char* serverText;
    };
    const std::vector<Mismatch> cases = {
        {"INT_V", QStringLiteral("abc"), "conversion error from string \"abc\""},
        {"DATE_V", QStringLiteral("31.02.2012"), "conversion error from string \"31.02.2012\""},
        {"SMALL_V", 40000, "numeric value is out of range"},
        {"FIXED_V", QStringLiteral("123456789"), "string right truncation"},
    };
    for (const Mismatch& c : cases) {
        SCOPED_TRACE(c.column);
        try {
            roundTrip(QString::fromLatin1(c.column), c.bound);
            ADD_FAILURE() << "stored " << c.bound.toString().toStdString();
        } catch (const DatabaseError& e) {
            // The server reports a parameter it cannot convert as a dynamic SQL error.
            EXPECT_EQ(e.statusCode(), 335544569);
            EXPECT_EQ(e.sqlCode(), -303);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.serverText))) << e.what();
        }
    }
}

TEST_F(ValueTypesTest, NoneColumnsHoldWindows1252Bytes) {
    // Stores accented text and the euro sign in the NONE column. The cast to OCTETS then exposes
    // the stored bytes, one per character, five in all, as Windows-1252 codes them.
    roundTrip(QStringLiteral("NONE_V"), QString::fromUtf8("ação€"));
    ResultSet rs = db_->query(
        QStringLiteral("SELECT CAST(NONE_V AS VARCHAR(40) CHARACTER SET OCTETS) FROM SAMPLES "
                       "WHERE ID = ?"),
        {lastId_});
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.value(0), Value(QByteArray("a\xE7\xE3o\x80")));
    // The OCTETS cast is described as Blob, the column type under which binary values come back.
    EXPECT_EQ(rs.columns()[0].type, ColumnType::Blob);
}

// Blobs much larger than any single read or write segment must come back whole.
TEST_F(ValueTypesTest, BlobsOfSomeMegabytesRoundTrip) {
    QString text;
    // Appends kAccented and the current length until the text reaches 2 MiB, so the text is long
    // and not one repeated block.
    while (text.size() < 2 * 1024 * 1024)
        text += kAccented + QString::number(text.size()) + u'\n';
    QByteArray binary(2 * 1024 * 1024 + 7, '\0');
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7) % 256);

    EXPECT_EQ(roundTrip(QStringLiteral("MEMO"), text), Value(text));
    EXPECT_EQ(roundTrip(QStringLiteral("DATA"), binary), Value(binary));
    const QString noneText = text.left(100 * 1000);  // past one segment
    // The NONE blob gets a shorter piece of the same text. Its characters all exist in
    // Windows-1252.
    EXPECT_EQ(roundTrip(QStringLiteral("NONE_MEMO"), noneText), Value(noneText));
}

// The alias AMOUNT replaces MONEY's name. COUNT(*) OVER () is described as a non-null Integer
// named COUNT. Only CHAR and VARCHAR columns report a size, their declared length, and only the
// NUMERIC columns carry their scale. Only ID and COUNT are not nullable.
TEST_F(ValueTypesTest, ColumnsAreDescribed) {
    Statement statement = db_->prepare(QStringLiteral(
        "SELECT ID, BIG_V, MONEY AS AMOUNT, WHOLE, DOUBLE_V, DATE_V, TIME_V, STAMP_V, TEXT_V, "
        "NONE_FIXED, MEMO, DATA, FLAG, COUNT(*) OVER () FROM SAMPLES"));
    struct Expected {
        const char* name;
        ColumnType type;
        int size;
        int scale;
        bool nullable;
    };
    const std::vector<Expected> expected = {
        {"ID", ColumnType::Integer, 0, 0, false},
        {"BIG_V", ColumnType::Integer, 0, 0, true},
        {"AMOUNT", ColumnType::Decimal, 0, 2, true},
        {"WHOLE", ColumnType::Decimal, 0, 0, true},
        {"DOUBLE_V", ColumnType::Double, 0, 0, true},
        {"DATE_V", ColumnType::Date, 0, 0, true},
        {"TIME_V", ColumnType::Time, 0, 0, true},
        {"STAMP_V", ColumnType::Timestamp, 0, 0, true},
        {"TEXT_V", ColumnType::Text, 40, 0, true},
        {"NONE_FIXED", ColumnType::Text, 6, 0, true},
        {"MEMO", ColumnType::TextBlob, 0, 0, true},
        {"DATA", ColumnType::Blob, 0, 0, true},
        {"FLAG", ColumnType::Boolean, 0, 0, true},
        {"COUNT", ColumnType::Integer, 0, 0, false},
    };
    const std::vector<Column>& columns = statement.columns();
    // ASSERT stops the test before the loop can index past the end of a shorter column list.
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(columns[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(columns[i].type, expected[i].type);
        EXPECT_EQ(columns[i].size, expected[i].size);
        EXPECT_EQ(columns[i].scale, expected[i].scale);
        EXPECT_EQ(columns[i].nullable, expected[i].nullable);
    }
}

}  // namespace
}  // namespace albor::fb
