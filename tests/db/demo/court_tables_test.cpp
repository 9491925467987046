/*
 * Writes the demo court tables to files in a temporary folder, loads each back into a
 * ClientDataset and checks its field shape, its record count against courtRevenueCodes and a few
 * located records. The revenue table carries code, name and movement flag; the classification
 * reference carries the codes only.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "demo/court_revenue_table.h"
#include "demo/demo_municipality.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

// The defaulted equality compares name, type and size member by member, which lets EXPECT_EQ
// compare whole vectors of shapes.
struct FieldShape {
    QString name;
    FieldType type;
    int size;
    bool operator==(const FieldShape&) const = default;
};

// Shapes follow field definition order, so the comparisons also check the order of the fields.
std::vector<FieldShape> shapeOf(const ClientDataset& dataset) {
    std::vector<FieldShape> shape;
    for (const FieldDef& def : dataset.fieldDefs())
        shape.push_back({def.name, def.type, def.size});
    return shape;
}

class CourtTables : public ::testing::Test {
  protected:
    QString pathOf(const char* name) const { return QDir(folder.path()).filePath(name); }

    // Each test gets its own folder, removed when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(CourtTables, RevenueTableLoadsBackWithCodeNameAndMovement) {
    demo::writeCourtRevenueTable(pathOf(demo::kCourtRevenueTableFile));
    ClientDataset table;
    table.loadFromFile(pathOf(demo::kCourtRevenueTableFile));

    EXPECT_EQ(shapeOf(table), (std::vector<FieldShape>{{"CODRE", FieldType::String, 8},
                                                       {"NOMRE", FieldType::String, 100},
                                                       {"MOV", FieldType::String, 1}}));
    // One record per code returned by courtRevenueCodes.
    EXPECT_EQ(table.recordCount(), static_cast<int>(demo::courtRevenueCodes().size()));
    struct Case {
        const char* code;
        const char* name;
        const char* movement;
    };
    // The cases cover both movement values, 0 and 1, and names with accented letters, which are
    // compared as UTF-8.
    const Case cases[] = {
        {"11000000", "Receita Tributária", "0"},
        {"11120200", "Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU", "1"},
        {"97210102", "Dedução do FPM para a Formação do FUNDEB", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // locate makes the found record current, so the fieldByName reads below come from it; a
        // failed locate ends the whole test.
        ASSERT_TRUE(table.locate("CODRE", c.code));
        EXPECT_EQ(table.fieldByName("NOMRE").asString(), QString::fromUtf8(c.name));
        EXPECT_EQ(table.fieldByName("MOV").asString(), QString::fromLatin1(c.movement));
    }
}

TEST_F(CourtTables, ClassificationReferenceListsTheCourtCodes) {
    demo::writeClassificationReference(pathOf(demo::kClassificationReferenceFile));
    ClientDataset reference;
    reference.loadFromFile(pathOf(demo::kClassificationReferenceFile));

    EXPECT_EQ(shapeOf(reference), (std::vector<FieldShape>{{"CODRE", FieldType::String, 8}}));
    EXPECT_EQ(reference.recordCount(), static_cast<int>(demo::courtRevenueCodes().size()));
    // Locating a code shows that its values were written, not just the right number of records.
    EXPECT_TRUE(reference.locate("CODRE", "17210102"));
}

}  // namespace
}  // namespace albor
