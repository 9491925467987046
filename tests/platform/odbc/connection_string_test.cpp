/*
 * Tests connectionString, which turns a database file path and a HostSystem into an ODBC
 * connection string. On Windows the path is put inside braces for the .mdb/.accdb driver with no
 * check on its extension. Elsewhere only .db, .sqlite and .sqlite3 are accepted, with the
 * extension matched regardless of case. The path goes to the SQLite3 driver as a percent-encoded
 * file URI with NoCreat=1 and a 2000 timeout. Anything else raises OdbcError with a fixed
 * Portuguese message that names the path.
 */
#include "platform/odbc/connection_string.h"

#include <gtest/gtest.h>
#include <QDir>

#include "platform/odbc/odbc_error.h"

using albor::odbc::connectionString;
using albor::odbc::HostSystem;
using albor::odbc::OdbcError;

namespace {

struct Case {
    const char* path;
    const char* expected;
};

}  // namespace

TEST(ConnectionString, WindowsBracesThePathForTheAccessDriver) {
    // A ";" inside the braces is kept as it is. In "{2012}" only the closing brace is doubled, to
    // "}}", so it cannot end the DBQ value early. The .db case shows Windows does not look at the
    // extension.
    const Case cases[] = {
        {R"(C:\ORVA\Orva.mdb)",
         R"(Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ={C:\ORVA\Orva.mdb})"},
        {R"(\\servidor\orva;2012\Orva.accdb)",
         R"(Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ={\\servidor\orva;2012\Orva.accdb})"},
        {R"(C:\Meus Dados\Orva {2012}\Orva.mdb)",
         R"(Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ={C:\Meus Dados\Orva {2012}}\Orva.mdb})"},
        {R"(C:\ORVA\orva.db)",
         R"(Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ={C:\ORVA\orva.db})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(connectionString(QString::fromUtf8(c.path), HostSystem::Windows),
                  QString::fromUtf8(c.expected))
            << c.path;
    }
}

TEST(ConnectionString, ElsewhereSqliteFilesGoAsEncodedUris) {
    // "." is encoded as %2E even in folder names like "x.dsn". "%" becomes %25, so "50%" cannot be
    // reread as an escape. ";", braces, spaces, "?" and "#" are escaped, and non-ASCII text goes
    // as its UTF-8 bytes ("ã" becomes %C3%A3).
    const Case cases[] = {
        {"/srv/orva/orva.db",
         "Driver={SQLite3};Database=file:///srv/orva/orva%2Edb;NoCreat=1;Timeout=2000"},
        {"/srv/orva/ORVA.SQLite",
         "Driver={SQLite3};Database=file:///srv/orva/ORVA%2ESQLite;NoCreat=1;Timeout=2000"},
        {"/srv/orva/orva.sqlite3",
         "Driver={SQLite3};Database=file:///srv/orva/orva%2Esqlite3;NoCreat=1;Timeout=2000"},
        {"/srv/a;b/c}d {e}/orva.db",
         "Driver={SQLite3};Database=file:///srv/a%3Bb/c%7Dd%20%7Be%7D/"
         "orva%2Edb;NoCreat=1;Timeout=2000"},
        {"/srv/x.dsn/50%?#/orva.db",
         "Driver={SQLite3};Database=file:///srv/x%2Edsn/50%25%3F%23/"
         "orva%2Edb;NoCreat=1;Timeout=2000"},
        {"/srv/São João/orva.db",
         "Driver={SQLite3};Database=file:///srv/S%C3%A3o%20Jo%C3%A3o/"
         "orva%2Edb;NoCreat=1;Timeout=2000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(connectionString(QString::fromUtf8(c.path), HostSystem::Other),
                  QString::fromUtf8(c.expected))
            << c.path;
    }
}

// A relative path is resolved against QDir::current() before encoding, so both calls must give the
// same string.
TEST(ConnectionString, ARelativePathNamesTheFileInTheCurrentFolder) {
    EXPECT_EQ(connectionString(QStringLiteral("orva.db"), HostSystem::Other),
              connectionString(QDir::current().absoluteFilePath(QStringLiteral("orva.db")),
                               HostSystem::Other));
}

// Rejected are .mdb, .accdb, a name with no extension, an extension only on a folder, and the
// empty path. The message fills %1 with the path exactly as it was passed.
TEST(ConnectionString, ElsewhereAFileNoDriverOpensIsRefusedInPortuguese) {
    for (const char* path : {"/srv/orva/Orva.mdb", "/srv/orva/Orva.accdb", "/srv/orva/orva",
                             "/srv/orva.db/orva.txt", ""}) {
        try {
            connectionString(QString::fromUtf8(path), HostSystem::Other);
            ADD_FAILURE() << "accepted " << path;
        } catch (const OdbcError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Nenhum driver ODBC desta estação abre o banco de dados do "
                                     "Orva \"%1\": use um arquivo com extensão .db, .sqlite ou "
                                     ".sqlite3.")
                          .arg(QString::fromUtf8(path)));
        }
    }
}
