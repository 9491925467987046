#include <gtest/gtest.h>

#include "db/fresh_database.h"
#include "db/query_texts.h"

namespace albor {
namespace {

using dbbuild::Row;
using test::queryTexts;
using test::TextRow;

class GeneratedKeys : public test::FreshDatabaseTest {};

// The registers write new rows with key 0 and read back the key the database gave.
// Rows brought with their own key push the sequence past it.
TEST_F(GeneratedKeys, ARowArrivingWithKeyZeroOrNullGetsTheNextFreeKey) {
    struct Case {
        QString table;
        QString key;
        Row required;
    };
    const Case cases[] = {
        {"ALBOR_OBRA", "CODIGO", {{"EMPRESA", 1}}},
        {"ALBOR_CONTOBRA", "CODIGO", {{"CODOBRA", 1}}},
        {"ALBOR_ACOMPOBRA", "CODIGO", {{"CODCONTOBRA", 1}}},
        {"ALBOR_ADITOBRA", "CODIGO", {{"CODCONTOBRA", 1}}},
        {"RATEIO_PAGAMENTO", "ID", {{"PKEMP", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        for (const Value& key : {Value(0), Value(), Value(10), Value(0), Value(4)}) {
            Row row = c.required;
            row.push_back({c.key, key});
            db.insert(c.table, row);
        }
        EXPECT_EQ(queryTexts(db.connection(),
                             QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(c.key, c.table)),
                  (std::vector<TextRow>{{"1"}, {"2"}, {"4"}, {"10"}, {"11"}}));
    }
}

}  // namespace
}  // namespace albor
