/*
 * Test support for storing statement files in the year database. statementPacket builds a one-row
 * data packet as bytes. StoreSetup creates a fresh year database and a DADOS folder inside a
 * temporary directory, with a TDM over that database's connection. Its helpers write and read
 * files in that folder and read or insert XMLFORFILES rows directly, so tests can check what TDM
 * stored without going through TDM. StoreTest joins it to a gtest fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "data/base_dados.h"
#include "dbbuild/year_database.h"

namespace albor::test {

// A data packet of one statement line, as another module of the product would save it.
inline QByteArray statementPacket(const QByteArray& line) {
    // The line is spliced into an XML attribute as it is, so it must not hold a double quote or
    // markup characters; the packet declares the single field as a string 20 wide.
    return "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>"
           "<FIELDS><FIELD attrname=\"LINHAQZ\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS>"
           "<PARAMS/></METADATA><ROWDATA><ROW LINHAQZ=\"" +
           line + "\"/></ROWDATA></DATAPACKET>";
}

// The year's database with its store, and the data folder the files lie in.
struct StoreSetup {
    // Members initialise in declaration order: the directory must exist before the database is
    // created in it, and the database before dm takes its connection.
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir, QStringLiteral("VORM2012.FDB"));
    TDM dm{db.connection()};
    QString dataFolder = dir.filePath(QStringLiteral("DADOS"));

    // The data folder is created here, so every test starts with it present and empty.
    StoreSetup() { QDir().mkpath(dataFolder); }

    QString path(const QString& name) const { return dataFolder + u'/' + name; }

    void drop(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        // An ASSERT in a void helper returns only from drop, not from the test; Truncate replaces
        // any earlier contents of a file of the same name.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray fileBytes(const QString& name) const {
        QFile file(path(name));
        // A missing file yields the marker "<missing>", so a comparison fails with a readable
        // value instead of matching an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Only plain files are listed, sorted by name, so tests can compare against a QStringList in a
    // fixed order.
    QStringList folderFiles() const { return QDir(dataFolder).entryList(QDir::Files, QDir::Name); }

    void storeRow(const QString& key, const QByteArray& bytes) {
        db.insert(QStringLiteral("XMLFORFILES"),
                  {{QStringLiteral("NOMEARQUIVO"), key}, {QStringLiteral("ARQUIVO"), bytes}});
    }

    // The key is compared exactly, so callers pass the upper-cased stored name; an absent row
    // gives nullopt.
    std::optional<QByteArray> storedBytes(const QString& key) {
        fb::ResultSet rows = db.connection().query(
            QStringLiteral("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ?"), {key});
        if (!rows.next())
            return std::nullopt;
        return rows.value(0).toBytes();
    }

    QStringList storedKeys() {
        QStringList keys;
        fb::ResultSet rows =
            db.connection().query(QStringLiteral("select NOMEARQUIVO from XMLFORFILES order by 1"));
        while (rows.next())
            keys << rows.value(0).toString();
        return keys;
    }

    // From now on the database refuses to keep a file of this name (new or overwritten).
    void refuseToStore(const QString& key) {
        // The key is spliced into the constraint text, and the constraint stays for the rest of
        // the database's life, so every later insert or update of that name fails.
        db.connection().executeImmediate(
            QStringLiteral("ALTER TABLE XMLFORFILES ADD CONSTRAINT REFUSED_NAME "
                           "CHECK (NOMEARQUIVO <> '%1')")
                .arg(key));
    }
};

struct StoreTest : ::testing::Test, StoreSetup {};

// Moves the dataset's cursor to the first record as a side effect.
inline QString firstLine(ClientDataset& dataset) {
    dataset.first();
    return dataset.fieldByName(QStringLiteral("LINHAQZ")).asString();
}

}  // namespace albor::test
