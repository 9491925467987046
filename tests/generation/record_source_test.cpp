/*
 * Checks how RecordSource looks up a field name. A value in the computed values wins over the
 * row's column of the same name. A name found in neither gives null. A source built from the
 * values alone cannot reach the row's columns.
 */
#include <gtest/gtest.h>

#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

// A record's values: those the generator gives come first, the statement's row after them.
TEST(RecordSource, AGivenValueTakesThePlaceOfTheStatementsColumn) {
    ClientDataset row(QStringLiteral("CdsAux"));
    row.defineFields({{"OBJETO", FieldType::String, 20}, {"CODIGO", FieldType::Integer}});
    row.createDataSet();
    row.append();
    row.fieldByName("OBJETO").setValue(QStringLiteral("da consulta"));
    row.fieldByName("CODIGO").setValue(12);
    row.post();

    ComputedValues given{{QStringLiteral("OBJETO"), QStringLiteral("dado")}};
    given.insert(QStringLiteral("EXTRA"), 7);
    // Inserting OBJETO a second time replaces the first entry, so the lookup must see the later
    // value.
    given.insert(QStringLiteral("OBJETO"), QStringLiteral("o último dado"));
    const RecordSource source(row, given);
    EXPECT_EQ(source.find(QStringLiteral("OBJETO"))->toString(), "o último dado");
    EXPECT_EQ(source.find(QStringLiteral("CODIGO"))->toInteger(), 12);
    EXPECT_EQ(source.find(QStringLiteral("EXTRA"))->toInteger(), 7);
    EXPECT_EQ(source.find(QStringLiteral("NADA")), nullptr);
    EXPECT_EQ(RecordSource(given).find(QStringLiteral("CODIGO")), nullptr);
}

}  // namespace
}  // namespace albor
