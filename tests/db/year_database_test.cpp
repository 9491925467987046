/*
 * Checks the year database helper: copies made fresh in one folder keep separate rows, and rows
 * survive close and are seen by a separate connection opened from params. It also checks that a
 * batch holding a row of the wrong width inserts nothing, and that a second fresh copy under the
 * default name in the same folder fails with FileError.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "db/query_texts.h"
#include "dbbuild/year_database.h"

namespace albor {
namespace {

using dbbuild::YearDatabase;
using test::queryTexts;
using test::TextRow;

std::vector<TextRow> entities(fb::Connection& connection) {
    return queryTexts(connection, "SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
}

TEST(YearDatabase, FreshCopiesHoldOnlyTheirOwnRows) {
    QTemporaryDir folder;
    YearDatabase first = YearDatabase::fresh(folder, "FIRST.FDB");
    YearDatabase second = YearDatabase::fresh(folder, "SECOND.FDB");
    first.rows("TABEMPRESA", {"EMPRESA", "NOME"},
               {{1, "PREFEITURA MUNICIPAL"}, {2, "CAMARA MUNICIPAL"}});
    second.insert("TABEMPRESA", {{"EMPRESA", 7}, {"NOME", "FUNDO DE SAUDE"}});

    EXPECT_EQ(entities(first.connection()),
              (std::vector<TextRow>{{"1", "PREFEITURA MUNICIPAL"}, {"2", "CAMARA MUNICIPAL"}}));
    EXPECT_EQ(entities(second.connection()), (std::vector<TextRow>{{"7", "FUNDO DE SAUDE"}}));
    // A third copy made after rows went into the other two still starts with no entities.
    EXPECT_TRUE(entities(YearDatabase::fresh(folder, "THIRD.FDB").connection()).empty());
}

TEST(YearDatabase, RowsStayInTheFileForTheCodeUnderTest) {
    QTemporaryDir folder;
    YearDatabase db = YearDatabase::fresh(folder);
    db.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}});
    // The rows are read back through a separate connection opened from params after close, so they
    // must be in the file itself.
    db.close();

    EXPECT_EQ(QFileInfo(db.path()).fileName(), "VORM.FDB");
    fb::Connection codeUnderTest;
    codeUnderTest.open(db.params());
    EXPECT_EQ(entities(codeUnderTest), (std::vector<TextRow>{{"1", "PREFEITURA MUNICIPAL"}}));
}

TEST(YearDatabase, ARowOfTheWrongWidthLeavesNoneOfTheRows) {
    QTemporaryDir folder;
    YearDatabase db = YearDatabase::fresh(folder);
    // The second row has one value for two columns; the throw must leave out the first row as
    // well.
    EXPECT_THROW(db.rows("TABEMPRESA", {"EMPRESA", "NOME"}, {{1, "PREFEITURA"}, {2}}), Error);
    EXPECT_TRUE(entities(db.connection()).empty());
}

TEST(YearDatabase, RefusesToOverwriteAnExistingFile) {
    QTemporaryDir folder;
    YearDatabase first = YearDatabase::fresh(folder);
    EXPECT_THROW(YearDatabase::fresh(folder), FileError);
}

}  // namespace
}  // namespace albor
