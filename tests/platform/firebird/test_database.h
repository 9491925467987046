#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/firebird/firebird.h"

namespace albor::fb::test_support {

// A new database file in a temporary folder, created by the access layer itself.
class TestDatabase {
  public:
    explicit TestDatabase(const QString& schemaScript) {
        Connection creator;
        creator.create(params());
        creator.runScript(schemaScript);
    }

    ConnectionParams params() const {
        ConnectionParams p;
        p.database = dir_.filePath(QStringLiteral("test.fdb"));
        return p;
    }

    std::unique_ptr<Connection> connect() const {
        auto connection = std::make_unique<Connection>();
        connection->open(params());
        return connection;
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace albor::fb::test_support
