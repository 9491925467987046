/*
 * Exercises ClientDataset in memory: filters, navigation, index order, locate, error texts, the
 * change log and conversion of assigned values. The Statement fixture defines seven fields,
 * appends five records and merges the change log so they count as loaded data, then leaves the
 * cursor on the first record. Helpers append a record by field position, collect IDs by walking
 * from first to eof, and read the current ID. Filters and indexes are set on the live dataset, so
 * the next walk sees them at once.
 */
#include <gtest/gtest.h>

#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

using namespace albor;

namespace {

// Only Error and its subclasses become text. An action that succeeds returns "(no error)", which
// then fails any comparison with an expected message.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// Texts that hold numbers (GRUPO), as data packets often carry them, beside real numbers.
class Statement : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each entry gives name, type, then optional size, decimals and a flag. Only ID sets the
        // flag, and posting an empty ID is expected to fail. GRUPO's size 3 and VALOR's 2 decimals
        // drive the conversions tested at the end.
        ds.defineFields({{QStringLiteral("ID"), FieldType::Integer, 0, 0, true},
                         {QStringLiteral("CODRE"), FieldType::String, 10},
                         {QStringLiteral("GRUPO"), FieldType::String, 3},
                         {QStringLiteral("PAGINA"), FieldType::Integer},
                         {QStringLiteral("VALOR"), FieldType::Decimal, 15, 2},
                         {QStringLiteral("DATA"), FieldType::Date},
                         {QStringLiteral("NOME"), FieldType::String, 30}});
        ds.createDataSet();
        // Decimal(1000, 2) is 10.00 and Decimal(-550, 2) is -5.50, which the filter VALOR = -5.5
        // and the locate key "-5.5" rely on.
        add({1, "META", "3", 8, Decimal(1000, 2), QDate(2012, 1, 15), "Receita"});
        add({2, "91110000", "80", 9, Decimal(-550, 2), QDate(2012, 2, 1),
             QString::fromUtf8("dedução")});
        // Value() leaves a field null. Nulls in VALOR, PAGINA, DATA and NOME give IS NULL, index
        // order and locate something to find.
        add({3, "11120000", "7", 10, Decimal(0, 2), Value(), "Impostos"});
        add({4, "meta", "81", 8, Decimal(100, 0), QDate(2012, 3, 31), Value()});
        add({5, "9", "10", Value(), Value(), QDate(2011, 12, 31), "Outros"});
        // Merging empties the change log, so the change-log test starts from zero.
        ds.mergeChangeLog();
        ds.first();
    }

    void add(const std::vector<Value>& values) {
        ds.append();
        // Values are set by field position, so each vector must follow the definition order.
        for (std::size_t f = 0; f < values.size(); ++f)
            ds.field(static_cast<int>(f)).setValue(values[f]);
        ds.post();
    }

    std::vector<std::int64_t> ids() {
        std::vector<std::int64_t> out;
        // The walk moves the cursor and leaves it at eof, so tests reposition before reading the
        // current record.
        for (ds.first(); !ds.eof(); ds.next())
            out.push_back(ds.fieldByName(QStringLiteral("ID")).asInteger());
        return out;
    }

    // The name is written in lower case, so this helper depends on fieldByName ignoring case.
    std::int64_t currentId() { return ds.fieldByName(QStringLiteral("id")).asInteger(); }

    ClientDataset ds{QStringLiteral("CdsXML")};
};

// GRUPO is text, yet GRUPO <= 7 picks "3" and "7" but not "10", so comparing with an unquoted
// number is numeric. Quoted values compare as text and are case-sensitive ('META' finds only ID
// 1). A null satisfies neither LIKE, NOT LIKE nor <>. Dates are accepted as ISO or day/month/year,
// a doubled quote escapes a quote, and AND binds tighter than OR, so ID = 1 OR ID = 2 AND PAGINA =
// 8 yields only ID 1.
TEST_F(Statement, FiltersOfTheImports) {
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {"CODRE = 'META'", {1}},
        {"((GRUPO <= 7) OR (GRUPO = 80) OR (GRUPO = 81))", {1, 2, 3, 4}},
        {"PAGINA = 8", {1, 4}},
        {" CODRE LIKE '9%' ", {2, 5}},
        {"codre like '%000%' and not (pagina = 9)", {3}},
        {"NOME LIKE '_mpost%'", {3}},
        {"NOME NOT LIKE '%o%'", {1}},
        {"VALOR < 0 OR VALOR >= 100", {2, 4}},
        {"VALOR = -5.5", {2}},
        {"DATA >= '2012-01-01' AND DATA <= '31/03/2012'", {1, 2, 4}},
        {"NOME IS NULL", {4}},
        {"PAGINA IS NOT NULL AND NOME <> 'Receita'", {2, 3}},
        {"[CODRE] = 'meta'", {4}},
        {"GRUPO = '80'", {2}},
        {"ID <> 1 AND ID <> 2 AND NOT ID = 3", {4, 5}},
        {"ID = 1 OR ID = 2 AND PAGINA = 8", {1}},
        {"PAGINA > 8 AND PAGINA < 10 OR CODRE = 'x''y'", {2}},
    };
    for (const auto& [filter, expected] : cases) {
        ds.setFilter(QString::fromUtf8(filter));
        ds.setFiltered(true);
        EXPECT_EQ(ids(), expected) << filter;
        // recordCount counts only the records the active filter shows, and returns to 5 once
        // filtering is off.
        EXPECT_EQ(ds.recordCount(), static_cast<int>(expected.size())) << filter;
        ds.setFiltered(false);
    }
    EXPECT_EQ(ds.recordCount(), 5);
}

// A rejected setFilter throws and keeps both the earlier filter text and its effect, so the walk
// still yields IDs 1 and 4. Syntax errors quote the filter, and an unknown field is reported with
// the dataset name.
TEST_F(Statement, BadFiltersAreRefusedAndLeaveThePreviousOne) {
    ds.setFilter(QStringLiteral("PAGINA = 8"));
    ds.setFiltered(true);
    const std::pair<const char*, const char*> cases[] = {
        {"CODRE = ", "Invalid filter \"CODRE = \": unexpected end"},
        {"CODRE == 'x'", "Invalid filter \"CODRE == 'x'\": unexpected '='"},
        {"(PAGINA = 8", "missing ')'"},
        {"CODRE = 'META", "unterminated quoted text"},
        {"PAGINA = 8 ;", "unexpected character ';'"},
        {"FOO = 1", "CdsXML: Field 'FOO' not found"},
    };
    for (const auto& [filter, problem] : cases) {
        const QString message = errorOf([&] { ds.setFilter(QString::fromLatin1(filter)); });
        EXPECT_TRUE(message.contains(QLatin1String(problem))) << message.toStdString();
        EXPECT_EQ(ds.filter(), QStringLiteral("PAGINA = 8"));
        EXPECT_EQ(ids(), (std::vector<std::int64_t>{1, 4}));
    }
}

// A chain of conditions of any length costs no stack. Nesting is refused past a hundred
// levels; tens of thousands of them once exhausted the stack.
TEST_F(Statement, LongChainsFilterAndDeepNestingIsRefused) {
    // 100,000 "ID <> n" terms joined by AND, then 100,000 "ID = n" terms joined by OR inside one
    // group. n starts at 10, so it never equals an existing ID and only ID = 2 selects a record.
    QStringList different, equal;
    for (int i = 0; i < 100'000; ++i) {
        different << QStringLiteral("ID <> %1").arg(i + 10);
        equal << QStringLiteral("ID = %1").arg(i + 10);
    }
    ds.setFilter(different.join(QLatin1String(" AND ")) + QStringLiteral(" AND (ID = 2 OR ") +
                 equal.join(QLatin1String(" OR ")) + u')');
    ds.setFiltered(true);
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{2}));

    // Two kinds of nesting: parentheses around the condition, and a run of NOT. Each is expected
    // to work at exactly 100 levels and be refused at 101 and at 50,000.
    const std::function<QString(int)> nestings[] = {
        [](int levels) {
            return QString(levels, u'(') + QStringLiteral("ID = 1") + QString(levels, u')');
        },
        [](int levels) {
            return QStringLiteral("NOT ").repeated(levels) + QStringLiteral("ID = 1");
        },
    };
    for (const auto& nested : nestings) {
        // Filtering is still on from the chain above. A hundred NOTs cancel in pairs, so either
        // form selects ID 1.
        ds.setFilter(nested(100));
        EXPECT_EQ(ids(), (std::vector<std::int64_t>{1}));
        for (const int levels : {101, 50'000}) {
            const QString message = errorOf([&] { ds.setFilter(nested(levels)); });
            EXPECT_TRUE(message.contains(QLatin1String("more than 100 levels"))) << levels;
        }
    }
}

// recNo counts only visible records. Moving next past the last visible record sets eof but stays
// on ID 4, and prior before the first sets bof.
TEST_F(Statement, FilteredNavigationAndRecordsThatLeaveTheFilter) {
    ds.setFilter(QStringLiteral("PAGINA = 8"));
    ds.setFiltered(true);
    ds.first();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(currentId(), 1);
    ds.next();
    EXPECT_EQ(currentId(), 4);
    EXPECT_EQ(ds.recNo(), 2);
    ds.next();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(currentId(), 4);
    ds.prior();
    EXPECT_EQ(currentId(), 1);
    ds.prior();
    EXPECT_TRUE(ds.bof());

    // Record 6 has PAGINA 9. It is stored, but the active filter hides it, so recordCount stays 2.
    add({6, "X", "1", 9, Value(), Value(), Value()});
    EXPECT_EQ(ds.recordCount(), 2) << "a posted record the filter rejects is not shown";
    ds.first();
    // Posting PAGINA 9 on ID 1 drops it from the filter. Turning filtering off shows all six
    // records again.
    ds.edit();
    ds.fieldByName(QStringLiteral("PAGINA")).setValue(9);
    ds.post();
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{4}));
    ds.setFiltered(false);
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

// GRUPO is ordered by characters, unlike the numeric comparisons in filters. Nulls sort first,
// equal keys keep storage order, and an empty name list returns to storage order.
TEST_F(Statement, IndexOrdersTextAsTextNumbersAsNumbersAndKeepsEqualKeysInOrder) {
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {"GRUPO", {5, 1, 3, 2, 4}},   // "10" < "3" < "7" < "80" < "81"
        {"PAGINA", {5, 1, 4, 2, 3}},  // null first; 8, 8 in storage order
        {"VALOR", {5, 2, 3, 1, 4}},  {"pagina;codre", {5, 1, 4, 2, 3}},  // "META" before "meta"
        {"DATA", {3, 5, 1, 2, 4}},   {"", {1, 2, 3, 4, 5}},
    };
    for (const auto& [index, expected] : cases) {
        ds.setIndexFieldNames(QString::fromLatin1(index));
        EXPECT_EQ(ids(), expected) << index;
    }
    ds.setIndexFieldNames(QStringLiteral("GRUPO"));
    // GRUPO "5" sorts after "10" and "3" and before "7", so the appended record becomes the third.
    add({7, "Z", "5", 1, Value(), Value(), Value()});
    EXPECT_EQ(currentId(), 7);
    EXPECT_EQ(ds.recNo(), 3) << "an appended record takes its place in the index";
    EXPECT_EQ(errorOf([&] { ds.setIndexFieldNames(QStringLiteral("ORDEM")); }),
              QStringLiteral("CdsXML: Field 'ORDEM' not found"));
}

TEST_F(Statement, ChangingTheIndexKeepsTheCurrentRecord) {
    // ID 2 has GRUPO "80", fourth in the order "10", "3", "7", "80", "81", so after re-indexing
    // the cursor stays on it with recNo 4.
    ds.setRecNo(2);
    ds.setIndexFieldNames(QStringLiteral("GRUPO"));
    EXPECT_EQ(currentId(), 2);
    EXPECT_EQ(ds.recNo(), 4);
}

// keys holds one value per ';'-separated field. found is the expected ID, or 0 when locate must
// fail and leave the cursor unchanged. In these cases {true, false} matches "meta" against "META",
// and {false, true} matches the prefix "911".
struct LocateCase {
    const char* fields;
    std::vector<Value> keys;
    LocateOptions options;
    std::int64_t found;  // 0: not found
};

// Keys are converted to the field's type: "10" finds PAGINA 10, 80 finds GRUPO "80", "-5.5" finds
// VALOR -5.50, and a null key finds the null NOME. "META " with a trailing space matches nothing.
TEST_F(Statement, LocateFindsTheFirstMatchWithOrWithoutAnIndex) {
    const LocateCase cases[] = {
        {"CODRE", {"META"}, {}, 1},
        {"codre", {"meta"}, {true, false}, 1},
        {"CODRE", {"911"}, {false, true}, 2},
        {"CODRE", {"911"}, {}, 0},
        {"CODRE", {"META "}, {}, 0},
        {"NOME", {"IMP"}, {true, true}, 3},
        {"PAGINA", {8}, {}, 1},
        {"PAGINA", {"10"}, {}, 3},
        {"PAGINA;CODRE", {8, "meta"}, {}, 4},
        {"PAGINA;CODRE", {9, "meta"}, {}, 0},
        {"VALOR", {Decimal(100, 0)}, {}, 4},
        {"VALOR", {"-5.5"}, {}, 2},
        {"DATA", {QDate(2012, 3, 31)}, {}, 4},
        {"NOME", {Value()}, {}, 4},
        {"GRUPO", {80}, {}, 2},
        {"ID", {99}, {}, 0},
    };
    // Indexes under which the records matching twice (IDs 1 and 4) keep their storage order.
    for (const char* index : {"", "CODRE", "PAGINA;CODRE", "VALOR", "DATA", "GRUPO", "ID"}) {
        ds.setIndexFieldNames(QString::fromLatin1(index));
        for (const LocateCase& c : cases) {
            // Each case starts from the last record, so a failed locate can be seen not to move
            // the cursor.
            ds.last();
            const std::int64_t before = currentId();
            const bool found = ds.locate(QString::fromLatin1(c.fields), c.keys, c.options);
            EXPECT_EQ(found, c.found != 0) << c.fields << " with index " << index;
            EXPECT_EQ(currentId(), found ? c.found : before) << c.fields << " with index " << index;
        }
    }
}

// When an index covers the located fields, the first match in index order wins. Under PAGINA;NOME,
// ID 4's null name sorts before ID 1's "Receita".
TEST_F(Statement, LocateThroughTheIndexFindsTheFirstInIndexOrder) {
    ds.setIndexFieldNames(QStringLiteral("PAGINA;NOME"));  // page 8: ID 4 (no name) before ID 1
    EXPECT_TRUE(ds.locate(QStringLiteral("PAGINA"), Value(8)));
    EXPECT_EQ(currentId(), 4);
    ds.setIndexFieldNames(QStringLiteral("CODRE"));
    EXPECT_TRUE(ds.locate(QStringLiteral("CODRE"), Value(QStringLiteral("meta"))));
    EXPECT_EQ(currentId(), 4);
    // A key that cannot be converted to the field's type throws instead of returning false.
    EXPECT_THROW(ds.locate(QStringLiteral("PAGINA"), Value(QStringLiteral("oito"))),
                 ConversionError);
}

// Messages are compared whole. The dataset name prefixes only the field-lookup and open messages.
TEST_F(Statement, ErrorsCarryThePlatformsTexts) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ds.fieldByName(QStringLiteral("MOV")); }, "CdsXML: Field 'MOV' not found"},
        {[&] { ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x")); },
         "Dataset not in edit or insert mode"},
        {[&] { ds.post(); }, "Dataset not in edit or insert mode"},
        {[&] {
             ds.append();
             ds.post();
         },
         "Field 'ID' must have a value"},
        {[&] {
             ds.edit();
             ds.fieldByName(QStringLiteral("PAGINA")).setValue(QStringLiteral("abc"));
         },
         "'abc' is not a valid integer value"},
        {[&] {
             ds.emptyDataSet();
             ds.deleteRecord();
         },
         "Cannot perform this operation on an empty dataset"},
        {[&] {
             ds.close();
             ds.first();
         },
         "Cannot perform this operation on a closed dataset"},
        {[&] {
             ds.close();
             ds.fieldByName(QStringLiteral("ID")).asString();
         },
         "Cannot perform this operation on a closed dataset"},
        {[&] {
             ds.close();
             // After close, open needs a provider or a data packet, and a dataset built in memory
             // has neither.
             ds.open();
         },
         "CdsXML: Missing data provider or data packet"},
    };
    for (const auto& [action, text] : cases) {
        // Each case starts in browse mode on an open dataset: cancel drops any pending insert or
        // edit, and a dataset closed by the previous case is recreated.
        ds.cancel();
        if (!ds.isActive())
            ds.createDataSet();
        EXPECT_EQ(errorOf(action), QString::fromLatin1(text));
    }
}

// Posting unchanged values adds nothing to the change log, and inserting then deleting the same
// record cancels out.
TEST_F(Statement, ChangeLogCountsOnlyRealChanges) {
    ds.edit();
    ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Receita"));
    ds.post();
    EXPECT_EQ(ds.changeCount(), 0) << "posting the same values changes nothing";

    add({6, "N", "1", 1, Value(), Value(), Value()});
    ds.deleteRecord();
    EXPECT_EQ(ds.changeCount(), 0) << "a record inserted and deleted leaves nothing to apply";

    ds.first();
    ds.edit();
    ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("A"));
    // Moving the cursor posts the pending edit. The second edit of ID 1 still counts once, so with
    // the deletion of ID 2 the total is two changes.
    ds.next();  // moving posts the edit
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    ds.first();
    ds.edit();
    ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("B"));
    ds.post();
    ds.next();
    ds.deleteRecord();
    EXPECT_EQ(ds.changeCount(), 2);
    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("B"));

    // Neither the cancelled append nor the cancelled edit adds a change. NOME reads "B" again and
    // four records remain.
    ds.append();
    ds.fieldByName(QStringLiteral("ID")).setValue(9);
    ds.cancel();
    ds.edit();
    ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("C"));
    ds.cancel();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("B"));
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.changeCount(), 2);

    ds.mergeChangeLog();
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(Statement, EditOnAnEmptyDatasetAppends) {
    ds.emptyDataSet();
    // edit with no records switches to Insert, so the post adds the first record.
    ds.edit();
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    ds.fieldByName(QStringLiteral("ID")).setValue(1);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

// Values are converted on assignment. GRUPO keeps its first 3 characters, VALOR rounds 12.345 to
// 12.35, PAGINA trims spaces, and DATA reads day/month/year. On ID 5, null VALOR reads as empty
// text and null PAGINA as 0.
TEST_F(Statement, FieldsConvertWhatTheyAreGiven) {
    ds.edit();
    ds.fieldByName(QStringLiteral("GRUPO")).setValue(QStringLiteral("12345"));
    ds.fieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("12.345"));
    ds.fieldByName(QStringLiteral("PAGINA")).setValue(QStringLiteral(" 42 "));
    ds.fieldByName(QStringLiteral("DATA")).setValue(QStringLiteral("29/02/2012"));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("GRUPO")).asString(), QStringLiteral("123"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VALOR")).asDecimal(), Decimal(1235, 2));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VALOR")).asString(), QStringLiteral("12.35"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PAGINA")).asInteger(), 42);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2012, 2, 29));
    ds.last();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VALOR")).asString(), QString());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PAGINA")).asInteger(), 0);
}

}  // namespace

// Names are found again by where their characters live: a string changed in place, or a new
// name at the same address, must still find its own field.
TEST_F(Statement, NameChangedInPlaceFindsItsOwnField) {
    QString name = QStringLiteral("NOME");
    // detach gives name its own unshared buffer, so the writes below change these characters in
    // place instead of copying.
    name.detach();
    const QChar* address = name.constData();
    EXPECT_EQ(ds.fieldByName(name).asString(), QStringLiteral("Receita"));
    name[0] = u'D';
    name[1] = u'A';
    name[2] = u'T';
    name[3] = u'A';
    ASSERT_EQ(name.constData(), address);
    // Same address, new text: the lookup must follow the text and reach DATA, which is 2012-01-15
    // on record 1.
    EXPECT_EQ(ds.fieldByName(name).asDate(), QDate(2012, 1, 15));
    name = QStringLiteral("GRUPO");
    name.detach();
    EXPECT_EQ(ds.fieldByName(name).asString(), QStringLiteral("3"));
    // truncate shortens the same string to GRUP, which matches no field, and the message quotes
    // the shortened name.
    name.truncate(4);
    EXPECT_EQ(errorOf([&] { ds.fieldByName(name); }),
              QStringLiteral("CdsXML: Field 'GRUP' not found"));
}
