#include <gtest/gtest.h>

#include "db/fresh_database.h"
#include "db/query_texts.h"

namespace albor {
namespace {

using test::queryTexts;
using test::TextRow;

class YearSchema : public test::FreshDatabaseTest {};

// Fresh databases are copies of one built from the embedded script.
TEST_F(YearSchema, IsADialect3Win1252DatabaseWithTheProceduresAndViews) {
    EXPECT_EQ(queryTexts(db.connection(),
                         "SELECT MON$SQL_DIALECT, TRIM(RDB$CHARACTER_SET_NAME) "
                         "FROM MON$DATABASE CROSS JOIN RDB$DATABASE"),
              (std::vector<TextRow>{{"3", "WIN1252"}}));
    EXPECT_EQ(queryTexts(db.connection(),
                         "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                         "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"),
              (std::vector<TextRow>{
                  {"CALCULA_SITUACAO_COM_ANULACAO"}, {"DESPESA_NIVEL"}, {"RECEITA_NIVEL"}}));
    EXPECT_EQ(queryTexts(db.connection(),
                         "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                         "WHERE RDB$VIEW_BLR IS NOT NULL AND RDB$SYSTEM_FLAG = 0"),
              (std::vector<TextRow>{{"VIEWLIQ"}}));
}

// Old product tables declare some text columns without a character set; the server hands
// their bytes through, so they hold the same single-byte Windows-1252 text.
TEST_F(YearSchema, KeepsAccentedTextAsWindows1252InColumnsWithAndWithoutCharacterSet) {
    const QString name = QStringLiteral("JOSÉ DA CONCEIÇÃO ÚNICO");
    db.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", name}});
    db.insert("DESFOR", {{"CODIF", 1}, {"NOME", name}});

    const std::string expected = name.toStdString();
    const std::string bytes = std::to_string(name.size());
    EXPECT_EQ(queryTexts(db.connection(), "SELECT NOME, OCTET_LENGTH(NOME) FROM TABEMPRESA"),
              (std::vector<TextRow>{{expected, bytes}}));
    EXPECT_EQ(queryTexts(db.connection(), "SELECT NOME, OCTET_LENGTH(NOME) FROM DESFOR"),
              (std::vector<TextRow>{{expected, bytes}}));
}

}  // namespace
}  // namespace albor
