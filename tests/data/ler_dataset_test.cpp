/*
 * Tests how lerDataset finds a dataset by name, in two scenarios. A file in the data folder,
 * whatever the case of its name, is read, saved into the year database's store and renamed with an
 * "_IMPORTADO_" prefix. With no file, the stored copy is read instead. With neither, the read
 * fails the way loading a missing file does and the dataset stays closed. When the store refuses
 * to save, the file is read from the folder and left there, any earlier stored copy is kept, and
 * no transaction is left open.
 */
#include <gtest/gtest.h>

#include "data/ler_dataset.h"
#include "platform/errors/error.h"
#include "store_fixture.h"

namespace albor::test {
namespace {

// The name as callers ask for it, in upper case. The files are dropped under a lower-case name,
// and the reads below still find them.
const QString kAnexo06 = QStringLiteral("RREO_ANEXO06.XML");

// One row of the table-driven test: what is stored before the read, what lies in the folder, what
// the read must return, and which files the folder holds afterwards.
struct ReadingCase {
    const char* name;
    const char* storedLine;  // null: no stored copy
    const char* fileLine;    // null: no file in the folder (it lies as "rreo_anexo06.xml")
    const char* readLine;    // null: the read fails
    QStringList folderAfter;
};

// Each case gets a fresh StoreSetup, so no stored copy or file carries over from one case to the
// next.
TEST(ReadingRule, ReadsTheFileTakenInOrTheStoredCopyOrFailsLikeALoadFromFile) {
    const ReadingCase cases[] = {
        {"file only",
         nullptr,
         "DO ARQUIVO",
         "DO ARQUIVO",
         {QStringLiteral("_IMPORTADO_RREO_ANEXO06.XML")}},
        {"stored copy only", "GUARDADA", nullptr, "GUARDADA", {}},
        {"a newer file over a stored copy",
         "GUARDADA",
         "DO ARQUIVO",
         "DO ARQUIVO",
         {QStringLiteral("_IMPORTADO_RREO_ANEXO06.XML")}},
        {"neither", nullptr, nullptr, nullptr, {}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreSetup fixture;
        if (c.storedLine)
            fixture.storeRow(kAnexo06, statementPacket(c.storedLine));
        if (c.fileLine)
            fixture.drop(QStringLiteral("rreo_anexo06.xml"), statementPacket(c.fileLine));
        ClientDataset reader(QStringLiteral("CdsAnx06"));

        if (c.readLine) {
            // The stored bytes are checked after a successful read: reading a file also replaces
            // the stored copy with it, as "a newer file over a stored copy" shows, where the
            // stored copy becomes "DO ARQUIVO".
            lerDataset(fixture.dm, reader, fixture.path(kAnexo06));
            EXPECT_EQ(firstLine(reader), QString::fromLatin1(c.readLine));
            EXPECT_EQ(fixture.storedBytes(kAnexo06), statementPacket(c.readLine));
        } else {
            try {
                lerDataset(fixture.dm, reader, fixture.path(kAnexo06));
                ADD_FAILURE() << "read without a stored copy or a file";
            } catch (const FileError& e) {
                // The failure must be a FileError whose message starts like a failed open of a
                // file. The store being empty gives no separate error.
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"")))
                    << e.what();
            }
            EXPECT_FALSE(reader.isActive());
        }
        EXPECT_EQ(fixture.folderFiles(), c.folderAfter);
    }
}

// The store is made to refuse the annex 06 name before the file is dropped, both with and without
// a copy saved beforehand.
TEST(ReadingRule, AFileTheDatabaseRefusesIsReadFromTheFolderWhereItStays) {
    const struct {
        const char* name;
        const char* storedBefore;  // a copy stored before the database began refusing
    } cases[] = {{"nothing stored", nullptr}, {"an older copy stored", "ANTIGA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreSetup fixture;
        if (c.storedBefore)
            fixture.storeRow(kAnexo06, statementPacket(c.storedBefore));
        fixture.refuseToStore(kAnexo06);
        fixture.drop(QStringLiteral("rreo_anexo06.xml"), statementPacket("NOVA"));
        ClientDataset reader;

        // The dataset is read twice. Because the refused file is not renamed, the second read
        // still finds it in the folder and returns "NOVA" again.
        for (int read = 1; read <= 2; ++read) {
            lerDataset(fixture.dm, reader, fixture.path(kAnexo06));
            EXPECT_EQ(firstLine(reader), QStringLiteral("NOVA")) << "read " << read;
        }

        // The file keeps its lower-case name and gets no "_IMPORTADO_" prefix, since nothing was
        // stored.
        EXPECT_EQ(fixture.folderFiles(), QStringList{QStringLiteral("rreo_anexo06.xml")});
        if (c.storedBefore)
            EXPECT_EQ(fixture.storedBytes(kAnexo06), statementPacket(c.storedBefore));
        else
            EXPECT_EQ(fixture.storedBytes(kAnexo06), std::nullopt);
        // The failed save must not leave the database connection inside a transaction.
        EXPECT_FALSE(fixture.db.connection().inTransaction());
    }
}

}  // namespace
}  // namespace albor::test
