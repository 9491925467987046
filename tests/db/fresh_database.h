#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dbbuild/year_database.h"

namespace albor::test {

// A test with its own copy of the empty year database in a temporary folder.
class FreshDatabaseTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(folder);
};

}  // namespace albor::test
