/*
 * Tests how ClientDataset, fed by a FirebirdProvider over one fb::Connection, describes the
 * columns of a query and writes its pending changes back with applyUpdates. Each test copies a
 * small template database that is built once per table definition and shared by test processes
 * through the temporary folder. SetUp opens that copy, makes the provider and collects every
 * refusal the dataset reports. applyUpdates returns the number of refused changes, and refused
 * changes stay pending. Its argument is how many refusals are tolerated before the apply stops and
 * rolls back, with -1 used where every change should be tried. The tests cover locating by all
 * original values or by key only, callers' own transactions, changes carried through a saved
 * packet, blobs and named parameters.
 */
#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/dataset/client_dataset.h"
#include "platform/dataset/firebird_provider.h"
#include "platform/errors/error.h"

using namespace albor;

namespace {

// Refusal text expected when a row located by its original values no longer holds them, as after
// another writer's update.
const QString kChanged = QStringLiteral("Record not found or changed by another user");

// Only the database path is filled in; every other connection setting keeps the default of
// ConnectionParams.
fb::ConnectionParams paramsFor(const QString& path) {
    fb::ConnectionParams params;
    params.database = path;
    return params;
}

// The table text is hashed into the template's file name, so editing it gives a new template
// instead of reusing an old one. NOTE is a text blob and "Valor Total" a quoted name with a space,
// both checked by the field tests.
const QStringList kTables = {
    QStringLiteral("CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(30), "
                   "\"Valor Total\" NUMERIC(15,2), DIA DATE, NOTE BLOB SUB_TYPE TEXT)"),
    QStringLiteral("CREATE TABLE XMLFORFILES (NOMEARQUIVO VARCHAR(100) NOT NULL PRIMARY KEY, "
                   "ARQUIVO BLOB)")};

// Row 1 has every column, row 2 a negative value (Decimal(-250, 2), read back as -2.50) and a null
// note, and row 3 only its key. The nulls of row 3 are what the locating tests must match.
void buildDatabase(const QString& path) {
    fb::Connection db;
    db.create(paramsFor(path));
    for (const QString& table : kTables)
        db.executeImmediate(table);
    const QString insert = QStringLiteral("INSERT INTO ITEMS VALUES (?, ?, ?, ?, ?)");
    db.execute(insert, {1, QStringLiteral("um"), Decimal(1000, 2), QDate(2012, 1, 31),
                        QStringLiteral("nota")});
    db.execute(insert,
               {2, QString::fromUtf8("dois ç"), Decimal(-250, 2), QDate(2012, 2, 29), Value()});
    db.execute(insert, {3, Value(), Value(), Value(), Value()});
}

// Creating a database waits on the disk for seconds, so one copy is built per version of
// the tables above and shared, in the temporary folder, by every test process.
QString templatePath() {
    // A function-local static, so the lookup or build runs once per process and later calls return
    // the same path.
    static const QString path = [] {
        // The digest covers the table text plus the "rows 1" marker, so changing either gives
        // another name. The first 16 hex digits of the SHA-1 form the file's suffix.
        const QByteArray digest = QCryptographicHash::hash(
            (kTables.join(u';') + QStringLiteral("rows 1")).toUtf8(), QCryptographicHash::Sha1);
        const QString cached =
            QDir(QDir::tempPath())
                .filePath(QStringLiteral("albor8-dataset-%1.fdb")
                              .arg(QString::fromLatin1(digest.toHex().left(16))));
        // An existing file under that name is taken as built, with no check of its contents.
        if (QFileInfo::exists(cached))
            return cached;
        // Building happens in a private folder, so the cached name only appears through the rename
        // below. The folder and anything left in it are removed when work leaves scope.
        QTemporaryDir work(
            QDir(QDir::tempPath()).filePath(QStringLiteral("albor8-dataset-XXXXXX")));
        const QString built = work.filePath(QStringLiteral("ITEMS.FDB"));
        buildDatabase(built);
        QFile::rename(built, cached);  // another process may have won the race: its copy is as good
        return cached;
    }();
    return path;
}

// Each test writes its own copy of the small database above.
class Apply : public ::testing::Test {
  protected:
    // Runs before each test; a failed assertion here ends the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("apply.fdb"));
        ASSERT_TRUE(QFile::copy(templatePath(), path));
        // Owner read and write are set on the copy so it can be opened for writing whatever the
        // template's permissions are.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db.open(paramsFor(path));
        provider = std::make_shared<FirebirdProvider>(db);
        // Refusals are appended in the order the dataset reports them. Only ds gets this handler.
        ds.setRefusalHandler([this](const Refusal& r) { refusals.push_back(r); });
    }

    // Closing first lets one dataset be reopened with another command text. The default query
    // orders by ID, so row positions follow the IDs.
    void open(ClientDataset& d,
              const QString& sql = QStringLiteral("SELECT * FROM ITEMS ORDER BY ID")) {
        d.close();
        d.setProvider(provider);
        d.setCommandText(sql);
        d.open();
    }

    // The table as "ID|NAME|VALOR|DIA" lines.
    QStringList table() {
        // Read straight from the connection, apart from the dataset. Null cells come out empty, so
        // row 3 of the template reads "3|||", and the date and two-place decimal text match the
        // expected strings below.
        QStringList lines;
        auto rs = db.query(
            QStringLiteral("SELECT ID, NAME, \"Valor Total\", DIA FROM ITEMS ORDER BY ID"));
        while (rs.next()) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << rs.value(c).toString();
            lines << cells.join(u'|');
        }
        return lines;
    }

    // Locates by ID, then edits and posts one field, each post adding to the change log. Two posts
    // to the same row still count as one change, as the four-change count in
    // InsertsUpdatesAndDeletesReachTheTable shows.
    void change(ClientDataset& d, int id, const char* field, const Value& value) {
        ASSERT_TRUE(d.locate(QStringLiteral("ID"), Value(id)));
        d.edit();
        d.fieldByName(QString::fromLatin1(field)).setValue(value);
        d.post();
    }

    // Appends a row with only ID and NAME set. The other columns stay null, so the written row
    // reads like "4|quatro||".
    void insert(ClientDataset& d, int id, const QString& name) {
        d.append();
        d.fieldByName(QStringLiteral("ID")).setValue(id);
        d.fieldByName(QStringLiteral("NAME")).setValue(name);
        d.post();
    }

    // Members are destroyed in reverse order: ds and the provider go before the connection closes,
    // and the connection closes before the temporary folder is removed.
    QTemporaryDir dir;
    fb::Connection db;
    std::shared_ptr<FirebirdProvider> provider;
    // The dataset's name prefixes its errors, as in "CdsObra: Unable to resolve the table to
    // update".
    ClientDataset ds{QStringLiteral("CdsObra")};
    std::vector<Refusal> refusals;
};

// Size 30 comes from VARCHAR(30) and scale 2 from NUMERIC(15,2). fieldByName matches "note" to
// NOTE regardless of case.
TEST_F(Apply, FieldsComeFromTheColumns) {
    open(ds);
    const auto& f = ds.fieldDefs();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].type, FieldType::Integer);
    EXPECT_TRUE(f[0].required);
    EXPECT_EQ(f[1].type, FieldType::String);
    EXPECT_EQ(f[1].size, 30);
    EXPECT_FALSE(f[1].required);
    EXPECT_EQ(f[2].name, QStringLiteral("Valor Total"));
    EXPECT_EQ(f[2].type, FieldType::Decimal);
    EXPECT_EQ(f[2].scale, 2);
    EXPECT_EQ(f[3].type, FieldType::Date);
    EXPECT_EQ(f[4].type, FieldType::TextBlob);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("note")).asString(), QStringLiteral("nota"));
    ds.next();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NAME")).asString(), QString::fromUtf8("dois ç"));

    // A join returns ID twice, and the second copy is renamed with a numeric suffix.
    open(ds, QStringLiteral("SELECT A.ID, B.ID, A.NAME FROM ITEMS A JOIN ITEMS B ON B.ID = A.ID"));
    QStringList names;
    for (const FieldDef& def : ds.fieldDefs())
        names << def.name;
    EXPECT_EQ(names, (QStringList{"ID", "ID_1", "NAME"})) << "a repeated name gets a suffix";
}

// Four changes: two updates of row 2 that merge into one, an update of row 3, a delete of row 1
// and an insert of row 4. Row 3 is located with NAME, value, DIA and note all null, so locating by
// original values must match nulls as well as values.
TEST_F(Apply, InsertsUpdatesAndDeletesReachTheTable) {
    open(ds);
    change(ds, 2, "NAME", QStringLiteral("DOIS"));
    change(ds, 2, "Valor Total", Decimal(99, 0));
    change(ds, 3, "DIA", QDate(2012, 12, 31));  // found by its nulls
    ASSERT_TRUE(ds.locate(QStringLiteral("ID"), Value(1)));
    ds.deleteRecord();
    insert(ds, 4, QStringLiteral("quatro"));
    ASSERT_EQ(ds.changeCount(), 4);

    EXPECT_EQ(ds.applyUpdates(-1), 0);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(ds.changeCount(), 0);
    // Decimal(99, 0) is written to NUMERIC(15,2) and reads back as 99.00. Row 1 is gone, and row 4
    // has nulls apart from its name.
    EXPECT_EQ(table(), (QStringList{"2|DOIS|99.00|29/02/2012", "3|||31/12/2012", "4|quatro||"}));
    EXPECT_EQ(ds.applyUpdates(-1), 0) << "nothing left to write";
}

// Rows 2 and 3 are changed directly after open, so the dataset's original values for them are out
// of date. The update of 2 and the delete of 3 are refused, while the update of 1 and the insert
// of 4 are written.
TEST_F(Apply, ARowChangedByAnotherWriterIsRefusedAndStaysPending) {
    open(ds);
    db.execute(QStringLiteral("UPDATE ITEMS SET NAME = 'outro' WHERE ID = 2"));
    db.execute(QStringLiteral("UPDATE ITEMS SET DIA = '2013-01-01' WHERE ID = 3"));
    change(ds, 1, "NAME", QStringLiteral("UM"));
    change(ds, 2, "NAME", QStringLiteral("DOIS"));
    ASSERT_TRUE(ds.locate(QStringLiteral("ID"), Value(3)));
    ds.deleteRecord();
    insert(ds, 4, QStringLiteral("quatro"));

    // The return value is the number of refusals, here 2 of the 4 changes.
    EXPECT_EQ(ds.applyUpdates(-1), 2);
    EXPECT_EQ(table(), (QStringList{"1|UM|10.00|31/01/2012", "2|outro|-2.50|29/02/2012",
                                    "3|||01/01/2013", "4|quatro||"}));
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].kind, ChangeKind::Update);
    EXPECT_EQ(refusals[0].message, kChanged);
    EXPECT_EQ(refusals[0].values[0], Value(2));
    EXPECT_EQ(refusals[1].kind, ChangeKind::Delete);
    EXPECT_EQ(refusals[1].values[0], Value(3));
    EXPECT_EQ(ds.changeCount(), 2) << "the refused changes stay pending";

    refusals.clear();
    // The out-of-date rows are unchanged, so the same two are refused again.
    EXPECT_EQ(ds.applyUpdates(-1), 2) << "and are offered again";
    EXPECT_EQ(refusals.size(), 2u);
}

// Key-only locating finds row 2 by ID alone, so the other writer's name causes no refusal. The
// lowercase table and key names still resolve to ITEMS and ID.
TEST_F(Apply, KeyOnlyLocatingWritesOverAnotherWritersChange) {
    open(ds);
    ds.setUpdateSettings(
        {QStringLiteral("items"), UpdateMode::WhereKeyOnly, {QStringLiteral("id")}});
    db.execute(QStringLiteral("UPDATE ITEMS SET NAME = 'outro' WHERE ID = 2"));
    change(ds, 2, "Valor Total", Decimal(1, 0));
    ASSERT_TRUE(ds.locate(QStringLiteral("ID"), Value(1)));
    ds.deleteRecord();
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    // Only the changed column is written, so the other writer's name survives.
    EXPECT_EQ(table(), (QStringList{"2|outro|1.00|29/02/2012", "3|||"}));
}

// Inserting ID 1 again breaks the primary key. The refusal carries the database's own message and
// the insert's values, with NAME at index 1, while row 5 is committed.
TEST_F(Apply, TheRefusalCarriesTheDatabasesTextAndTheOtherRowsAreWritten) {
    open(ds);
    insert(ds, 1, QStringLiteral("repetido"));
    insert(ds, 5, QStringLiteral("cinco"));
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].kind, ChangeKind::Insert);
    EXPECT_TRUE(refusals[0].message.contains(QLatin1String("PRIMARY or UNIQUE KEY")))
        << refusals[0].message.toStdString();
    EXPECT_EQ(refusals[0].values[1], Value(QStringLiteral("repetido")));
    EXPECT_EQ(table().last(), QStringLiteral("5|cinco||"));
    EXPECT_EQ(ds.changeCount(), 1);
}

// Limit 0 tolerates no refusal. The insert of 6 is written, the duplicate 1 is refused, and the
// apply stops before 7. It then rolls back 6 and ends its own transaction, so the table still has
// 3 rows and all 3 changes remain.
TEST_F(Apply, AnErrorLimitStopsTheApplyAndRollsItBack) {
    open(ds);
    insert(ds, 6, QStringLiteral("seis"));
    insert(ds, 1, QStringLiteral("repetido"));
    insert(ds, 7, QStringLiteral("sete"));
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(refusals.size(), 1u) << "nothing is tried after the limit";
    EXPECT_EQ(table().size(), 3) << "the row written before the refusal is rolled back";
    EXPECT_EQ(ds.changeCount(), 3);
    EXPECT_FALSE(db.inTransaction());

    refusals.clear();
    // Limit 1 tolerates the one refusal, so 6 and 7 are committed: 3 + 2 = 5 rows, with the
    // duplicate still pending.
    EXPECT_EQ(ds.applyUpdates(1), 1) << "within the limit the others are committed";
    EXPECT_EQ(table().size(), 5);
    EXPECT_EQ(ds.changeCount(), 1);
}

// With a transaction already open, applyUpdates writes inside it and leaves ending it to the
// caller. After the caller's rollback both changes stay pending. Once row 1 is deleted, the next
// apply and commit clear them.
TEST_F(Apply, InsideTheCallersTransactionARollbackLosesNoChange) {
    open(ds);
    change(ds, 2, "NAME", QStringLiteral("DOIS"));
    insert(ds, 1, QStringLiteral("repetido"));
    const QStringList before = table();

    db.startTransaction();
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_TRUE(db.inTransaction()) << "the caller's transaction is the caller's to end";
    db.rollback();
    EXPECT_EQ(table(), before);
    EXPECT_EQ(ds.changeCount(), 2) << "the accepted change is still pending after the rollback";

    db.execute(QStringLiteral("DELETE FROM ITEMS WHERE ID = 1"));
    db.startTransaction();
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    db.commit();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(table(),
              (QStringList{"1|repetido||", QString::fromUtf8("2|DOIS|-2.50|29/02/2012"), "3|||"}));
}

// Two edits of row 2 count as one change whose original NAME is still "dois". With the delete of 3
// and the insert of 4, the packet carries 3 changes. The loaded dataset has no command text to
// take the table from, so ITEMS is named in the update settings, and WhereAll locates row 2 by the
// original values the packet kept.
TEST_F(Apply, PendingChangesSurviveAPacketAndApplyWithTheirOriginalValues) {
    open(ds);
    change(ds, 2, "NAME", QStringLiteral("DOIS"));
    change(ds, 2, "NAME", QStringLiteral("Dois"));
    ASSERT_TRUE(ds.locate(QStringLiteral("ID"), Value(3)));
    ds.deleteRecord();
    insert(ds, 4, QString::fromUtf8("quatro ã"));

    ClientDataset loaded(QStringLiteral("CdsXML"));
    loaded.loadFromBytes(ds.saveToBytes());
    loaded.setProvider(provider);
    loaded.setUpdateSettings({QStringLiteral("ITEMS"), UpdateMode::WhereAll, {}});
    EXPECT_EQ(loaded.changeCount(), 3);
    EXPECT_EQ(loaded.applyUpdates(-1), 0);
    EXPECT_EQ(table(), (QStringList{"1|um|10.00|31/01/2012", "2|Dois|-2.50|29/02/2012",
                                    QString::fromUtf8("4|quatro ã||")}));
}

// The :NOME parameter is set under a lowercase name and matched regardless of case. An empty table
// name in the settings is taken from the single-table query.
TEST_F(Apply, StoredFileRowsByNamedParameterAndKeyWithBlobs) {
    ClientDataset store(QStringLiteral("cdsXML_DB"));
    store.setProvider(provider);
    store.setCommandText(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO =:NOME"));
    store.setParam(QStringLiteral("nome"), QStringLiteral("RREO_ANEXO06.XML"));
    store.setUpdateSettings({{}, UpdateMode::WhereKeyOnly, {QStringLiteral("NOMEARQUIVO")}});
    // The explicit length keeps the bytes after the embedded zero. The second blob is 70000 bytes,
    // above 65535.
    const QByteArray first("<DATAPACKET \xE7\0\x01", 16), second(70000, '\xAB');

    store.open();
    EXPECT_TRUE(store.isEmpty());
    store.edit();  // no row yet: appends
    store.fieldByName(QStringLiteral("NOMEARQUIVO")).setValue(QStringLiteral("RREO_ANEXO06.XML"));
    store.fieldByName(QStringLiteral("ARQUIVO")).setValue(first);
    store.post();
    EXPECT_EQ(store.applyUpdates(-1), 0);

    // Closing and reopening reads the row back from the database, so the check sees what was
    // written rather than what the dataset held.
    store.close();
    store.open();
    ASSERT_EQ(store.recordCount(), 1);
    EXPECT_EQ(store.fieldByName(QStringLiteral("ARQUIVO")).asBytes(), first);
    store.edit();
    store.fieldByName(QStringLiteral("ARQUIVO")).setValue(second);
    store.post();
    store.setUpdateSettings({{}, UpdateMode::WhereAll, {}});  // blobs take no part in locating
    EXPECT_EQ(store.applyUpdates(-1), 0);
    store.close();
    store.open();
    EXPECT_EQ(store.fieldByName(QStringLiteral("ARQUIVO")).asBytes(), second);

    // A new parameter value takes effect at the next open, which here finds no row.
    store.setParam(QStringLiteral("NOME"), QStringLiteral("OUTRO.XML"));
    store.close();
    store.open();
    EXPECT_TRUE(store.isEmpty());
}

// With a join the dataset cannot tell which table to write, so applyUpdates throws DatasetError
// until the settings name ITEMS.
TEST_F(Apply, AJoinNeedsTheTableNamed) {
    open(ds, QStringLiteral("SELECT A.* FROM ITEMS A JOIN ITEMS B ON B.ID = A.ID"));
    change(ds, 1, "NAME", QStringLiteral("x"));
    try {
        ds.applyUpdates(-1);
        FAIL() << "applied without a table";
    } catch (const DatasetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CdsObra: Unable to resolve the table to update"));
    }
    ds.setUpdateSettings({QStringLiteral("ITEMS"), UpdateMode::WhereAll, {}});
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    EXPECT_EQ(table().first(), QStringLiteral("1|x|10.00|31/01/2012"));
}

}  // namespace

// Changes of one kind share their statement: it is prepared once, not once per row.
TEST_F(Apply, EachStatementIsPreparedOncePerApply) {
    open(ds);
    // With key-only locating, each of the three updates, all of NAME, uses the same UPDATE text.
    ds.setUpdateSettings({{}, UpdateMode::WhereKeyOnly, {QStringLiteral("ID")}});
    for (int id = 10; id < 30; ++id)
        insert(ds, id, QStringLiteral("novo %1").arg(id));
    for (int id = 1; id <= 3; ++id)
        change(ds, id, "NAME", QStringLiteral("alterado"));
    const int before = db.statementsPrepared();
    // Limit 0 still succeeds, since no change is refused.
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(db.statementsPrepared() - before, 2);  // one INSERT, one UPDATE
    // 3 template rows plus 20 inserted (IDs 10 to 29) give 23.
    EXPECT_EQ(table().size(), 23);
    EXPECT_EQ(table().first(), "1|alterado|10.00|31/01/2012");
}
