/*
 * Gives each test a new temporary folder holding orva.db, made by createCourtDatabase and opened
 * on connection. count() returns a table's row total through that same connection.
 */
#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "courtdb/schema/court_schema.h"
#include "platform/odbc/connection.h"

// A fresh court database in a temporary folder, open on connection.
class CourtDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ASSERT ends SetUp before any file is created if the folder could not be made.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("orva.db"));
        albor::courtdb::createCourtDatabase(path);
        connection.open(path);
    }

    int count(const QString& table) {
        // The table name is concatenated into the SQL, so only names the tests supply are passed.
        auto statement = connection.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        statement.execute();
        EXPECT_TRUE(statement.next());
        return static_cast<int>(statement.value(0).toInteger());
    }

    QTemporaryDir dir;
    QString path;
    albor::odbc::Connection connection;
};
