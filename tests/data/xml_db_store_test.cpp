/*
 * Exercises the TDM store of statement files in XMLFORFILES through XML_DB_EXISTE, SAVE_XML_DB,
 * LOAD_XML_DB and XML_DB_DELETE. Every path is reduced to its upper-cased file name, so paths in
 * other folders or letter cases share one row. A file of that name in the data folder, matched in
 * any letter case, is taken into the store and renamed with the _IMPORTADO_ prefix; if that name
 * is already taken, the file keeps its own name and is taken in again on each later call. Refusals
 * by the database leave the file, the dataset and the transaction state as they were.
 */
#include <gtest/gtest.h>

#include "data/base_dados.h"
#include "platform/errors/error.h"
#include "store_fixture.h"

namespace albor::test {
namespace {

// kAnexo05 is the stored key; kMarked05 is the name a folder file takes once it has been taken in.
const QString kAnexo05 = QStringLiteral("RREO_ANEXO05.XML");
const QString kMarked05 = QStringLiteral("_IMPORTADO_RREO_ANEXO05.XML");

// A statement built in memory with pending changes, as a module fills it before saving.
void fillStatement(ClientDataset& dataset, const QStringList& lines) {
    dataset.defineFields({{QStringLiteral("LINHAQZ"), FieldType::String, 20},
                          {QStringLiteral("bim_atual"), FieldType::Decimal, 15, 2}});
    // Each append and post below leaves a pending change, so changeCount equals the number of
    // lines, which the saving test relies on.
    dataset.createDataSet();
    for (const QString& line : lines) {
        dataset.append();
        dataset.fieldByName(QStringLiteral("LINHAQZ")).setValue(line);
        // Decimal(150025, 2) reads back as 1500.25, as the saving test checks after a reload.
        dataset.fieldByName(QStringLiteral("bim_atual")).setValue(Decimal(150025, 2));
        dataset.post();
    }
}

TEST_F(StoreTest, TakesAFileLyingInTheFolderInAndMarksIt) {
    const QByteArray packet = statementPacket("5.1 RECEITA");
    drop(QStringLiteral("rreo_anexo05.xml"), packet);

    // The file on disk is lower-case while the asked path is upper-case, so this only passes if
    // the folder is searched regardless of letter case.
    EXPECT_TRUE(dm.XML_DB_EXISTE(path(kAnexo05)));
    EXPECT_EQ(storedBytes(kAnexo05), packet);
    EXPECT_EQ(folderFiles(), QStringList{kMarked05});
    EXPECT_EQ(fileBytes(kMarked05), packet);
    // Taking the file in leaves no transaction open behind it.
    EXPECT_FALSE(db.connection().inTransaction());

    // The stored copy answers from then on; the marked file is left alone.
    EXPECT_TRUE(dm.XML_DB_EXISTE(path(kAnexo05)));
    EXPECT_EQ(folderFiles(), QStringList{kMarked05});
    EXPECT_EQ(storedKeys(), QStringList{kAnexo05});
}

TEST_F(StoreTest, PathsDifferingInFolderOrLetterCaseShareOneRow) {
    ClientDataset statement;
    fillStatement(statement, {QStringLiteral("LINHA 1")});
    // The ANTIGA folder is never created, yet the save succeeds, since only the key derived from
    // the path is stored.
    dm.SAVE_XML_DB(statement, dir.filePath(QStringLiteral("ANTIGA/rreo_anexo06.xml")));

    const QString otherPaths[] = {
        path(QStringLiteral("RREO_ANEXO06.XML")),
        dir.filePath(QStringLiteral("outra/Rreo_Anexo06.Xml")),
        QStringLiteral("C:\\VORM_8\\DADOS\\rreo_anexo06.XML"),
        QStringLiteral("X:RREO_ANEXO06.xml"),
    };
    for (const QString& other : otherPaths) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_TRUE(dm.XML_DB_EXISTE(other));
        ClientDataset loaded;
        dm.LOAD_XML_DB(loaded, other);
        EXPECT_EQ(firstLine(loaded), QStringLiteral("LINHA 1"));
    }
    // All five paths reduced to one key, so exactly one row exists.
    EXPECT_EQ(storedKeys(), QStringList{QStringLiteral("RREO_ANEXO06.XML")});
}

TEST_F(StoreTest, ANewerFileOfTheSameNameReplacesTheStoredCopy) {
    drop(kAnexo05, statementPacket("PRIMEIRA"));
    ASSERT_TRUE(dm.XML_DB_EXISTE(path(kAnexo05)));

    // A stored copy already exists here, yet loading still takes the newer folder file in first.
    drop(QStringLiteral("rreo_anexo05.xml"), statementPacket("SEGUNDA"));
    ClientDataset loaded;
    dm.LOAD_XML_DB(loaded, path(kAnexo05));
    EXPECT_EQ(firstLine(loaded), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(storedBytes(kAnexo05), statementPacket("SEGUNDA"));

    // The marked name is taken, so the newer file keeps its own and is taken in again by
    // every later call: the stored copy is always the newest file.
    EXPECT_EQ(folderFiles(), (QStringList{kMarked05, QStringLiteral("rreo_anexo05.xml")}));
    EXPECT_EQ(fileBytes(kMarked05), statementPacket("PRIMEIRA"));
    drop(QStringLiteral("rreo_anexo05.xml"), statementPacket("TERCEIRA"));
    EXPECT_TRUE(dm.XML_DB_EXISTE(path(kAnexo05)));
    EXPECT_EQ(storedBytes(kAnexo05), statementPacket("TERCEIRA"));
    EXPECT_EQ(storedKeys(), QStringList{kAnexo05});
}

TEST_F(StoreTest, SavingStoresThePlainPacketWithTheChangesMergedAndMarksTheFile) {
    drop(QStringLiteral("rreo_anexo05.xml"), statementPacket("DO ARQUIVO"));
    ClientDataset statement;
    fillStatement(statement, {QStringLiteral("LINHA 1"), QStringLiteral("LINHA 2")});
    ASSERT_EQ(statement.changeCount(), 2);

    dm.SAVE_XML_DB(statement, path(kAnexo05));

    // Saving merges the pending changes into the dataset, so none remain.
    EXPECT_EQ(statement.changeCount(), 0);
    const QByteArray stored = storedBytes(kAnexo05).value_or("<none>");
    EXPECT_TRUE(stored.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>"))
        << stored.constData();
    // The stored packet carries neither row states nor a change log, only the merged data.
    EXPECT_FALSE(stored.contains("RowState")) << stored.constData();
    EXPECT_FALSE(stored.contains("CHANGE_LOG")) << stored.constData();
    EXPECT_EQ(folderFiles(), QStringList{kMarked05});

    // Saving again overwrites the row.
    statement.append();
    statement.fieldByName(QStringLiteral("LINHAQZ")).setValue(QStringLiteral("LINHA 3"));
    statement.post();
    dm.SAVE_XML_DB(statement, path(kAnexo05));
    ClientDataset loaded;
    dm.LOAD_XML_DB(loaded, path(kAnexo05));
    EXPECT_EQ(loaded.recordCount(), 3);
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("bim_atual")).asDecimal().toString(),
              QStringLiteral("1500.25"));
    EXPECT_EQ(storedKeys(), QStringList{kAnexo05});
}

TEST_F(StoreTest, SavingADatasetWithoutRecordsStoresNothingAndMarksNothing) {
    drop(kAnexo05, statementPacket("DO ARQUIVO"));
    ClientDataset empty;
    fillStatement(empty, {});
    // Never created, so it is not active; neither it nor the empty one may store a row or rename
    // the file.
    ClientDataset closed;

    dm.SAVE_XML_DB(empty, path(kAnexo05));
    dm.SAVE_XML_DB(closed, path(kAnexo05));

    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_EQ(folderFiles(), QStringList{kAnexo05});
}

TEST_F(StoreTest, LoadingWithNeitherStoredCopyNorFileLeavesTheDatasetAsItWas) {
    ClientDataset statement;
    fillStatement(statement, {QStringLiteral("LINHA 1"), QStringLiteral("LINHA 2")});
    // Moving to the last record lets recNo show that the cursor was not reset by the load.
    statement.last();

    dm.LOAD_XML_DB(statement, path(QStringLiteral("RREO_ANEXO07.XML")));

    EXPECT_TRUE(statement.isActive());
    EXPECT_EQ(statement.recordCount(), 2);
    EXPECT_EQ(statement.recNo(), 2);
    EXPECT_EQ(statement.changeCount(), 2);
    EXPECT_EQ(firstLine(statement), QStringLiteral("LINHA 1"));
}

TEST_F(StoreTest, DeleteRemovesTheRowAndReportsARefusalByItsResult) {
    storeRow(kAnexo05, statementPacket("GUARDADA"));

    // A path in another folder, in lower case, still reaches the stored key.
    EXPECT_TRUE(dm.XML_DB_DELETE(dir.filePath(QStringLiteral("outra/rreo_anexo05.xml"))));
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_FALSE(dm.XML_DB_EXISTE(path(kAnexo05)));
    EXPECT_TRUE(dm.XML_DB_DELETE(path(kAnexo05)));  // nothing to delete is no error

    // With the connection closed the delete cannot run, and the failure comes back as false rather
    // than as a thrown error.
    db.connection().close();
    EXPECT_FALSE(dm.XML_DB_DELETE(path(kAnexo05)));
}

TEST_F(StoreTest, AStoredCopyThatIsNoDataPacketFailsToLoad) {
    // The bytes are plain text, not a data packet, so the load has to throw Error.
    storeRow(kAnexo05, "RREO anexo 05 em texto");
    ClientDataset loaded;
    EXPECT_THROW(dm.LOAD_XML_DB(loaded, path(kAnexo05)), Error);
}

TEST_F(StoreTest, ARowTakenInWithinTheCallersTransactionIsCommitted) {
    drop(kAnexo05, statementPacket("DO ARQUIVO"));
    db.connection().startTransaction();

    EXPECT_TRUE(dm.XML_DB_EXISTE(path(kAnexo05)));

    // The caller's transaction is not open after the call, so the import committed it along with
    // the new row.
    EXPECT_FALSE(db.connection().inTransaction());
    EXPECT_EQ(storedBytes(kAnexo05), statementPacket("DO ARQUIVO"));
    EXPECT_EQ(folderFiles(), QStringList{kMarked05});
}

TEST_F(StoreTest, AFileTheDatabaseRefusesKeepsItsNameAndNoTransactionStaysOpen) {
    const QString kAnexo07 = QStringLiteral("RREO_ANEXO07.XML");
    // From here the database rejects any row named RREO_ANEXO07.XML, making the import fail inside
    // its transaction.
    refuseToStore(kAnexo07);
    drop(QStringLiteral("rreo_anexo07.xml"), statementPacket("RECUSADA"));

    EXPECT_FALSE(dm.XML_DB_EXISTE(path(kAnexo07)));
    ClientDataset untouched;
    fillStatement(untouched, {QStringLiteral("ANTES")});
    dm.LOAD_XML_DB(untouched, path(kAnexo07));

    EXPECT_EQ(firstLine(untouched), QStringLiteral("ANTES"));
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("rreo_anexo07.xml")});
    EXPECT_FALSE(db.connection().inTransaction());
    // Other names are still stored.
    drop(kAnexo05, statementPacket("ACEITA"));
    EXPECT_TRUE(dm.XML_DB_EXISTE(path(kAnexo05)));
}

}  // namespace
}  // namespace albor::test
