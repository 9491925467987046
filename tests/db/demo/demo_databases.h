/*
 * DemoYear2012 builds the demo 2012 database once per suite in a temporary folder and keeps both
 * in static members until the suite ends. Every test in the suite shares that one database, so a
 * test that writes to it changes what later tests see.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "db/query_texts.h"
#include "dbbuild/year_database.h"
#include "demo/demo_municipality.h"

namespace albor::test {

// The demo's 2012 database, filled once for all the tests of a suite, which only read it.
class DemoYear2012 : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        year2012_ = std::make_unique<dbbuild::YearDatabase>(
            dbbuild::YearDatabase::fresh(*folder_, QStringLiteral("VORM2012.FDB")));
        demo::fillYear2012(year2012_->connection());
    }
    static void TearDownTestSuite() {
        // The database is released before its folder, since its file lies inside that folder.
        year2012_.reset();
        folder_.reset();
    }

    static fb::Connection& year2012() { return year2012_->connection(); }
    static const QTemporaryDir& folder() { return *folder_; }

    // Runs the SQL on the shared connection and returns each row as text through queryTexts.
    static std::vector<TextRow> query(const QString& sql) { return queryTexts(year2012(), sql); }

  private:
    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline std::unique_ptr<dbbuild::YearDatabase> year2012_;
};

}  // namespace albor::test
