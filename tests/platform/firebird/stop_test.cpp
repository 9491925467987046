// A stop asked while the engine works on a statement cancels it: the call ends with
// process::Interrupted at once instead of when the statement would have, and the connection
// serves on once the stop is dealt with.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/firebird/firebird.h"
#include "platform/process/termination.h"
#include "test_database.h"

namespace albor::fb {
namespace {

// Loops the engine would take a minute or more over; one hands its row out, one ends without
// rows.
const QString kLongLoopWithRow = QStringLiteral(
    "EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN N = 0; WHILE (N < 300000000) DO N = N + 1; "
    "SUSPEND; END");
const QString kLongLoop = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN WHILE (N < 300000000) DO N = N + 1; END");

class StopTest : public ::testing::Test {
  protected:
    StopTest() : database_(QStringLiteral("CREATE TABLE ITEMS (ID INTEGER);")) {
        db_ = database_.connect();
    }
    ~StopTest() override { process::clearTermination(); }

    long itemCount() {
        ResultSet rs = db_->query(QStringLiteral("SELECT COUNT(*) FROM ITEMS"));
        EXPECT_TRUE(rs.next());
        return static_cast<long>(rs.value(0).get<std::int64_t>());
    }

    test_support::TestDatabase database_;
    std::unique_ptr<Connection> db_;
};

TEST_F(StopTest, AStopCancelsTheStatementInProgress) {
    const std::vector<std::pair<const char*, std::function<void(Connection&)>>> calls = {
        {"a row fetched", [](Connection& db) { db.query(kLongLoopWithRow).next(); }},
        {"a statement executed", [](Connection& db) { db.execute(kLongLoop); }},
        {"a statement executed at once", [](Connection& db) { db.executeImmediate(kLongLoop); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Asked from another thread, as the window's thread or a signal's would.
        std::jthread stopper([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            process::requestStop(SIGTERM);
        });
        try {
            call(*db_);
            ADD_FAILURE() << "the statement ran to its end";
        } catch (const process::Interrupted& stop) {
            EXPECT_EQ(stop.signal(), SIGTERM);
        }
        stopper.join();
        process::clearTermination();
        EXPECT_EQ(itemCount(), 0);
    }
}

// A stop asked before keeps the statement from running; one asked during the attach ends it
// as a stop, not as a failure to connect.
TEST_F(StopTest, AStopAskedBeforeTheCallEndsItAsAStop) {
    process::requestStop(SIGHUP);
    try {
        db_->execute(QStringLiteral("INSERT INTO ITEMS (ID) VALUES (1)"));
        ADD_FAILURE() << "the insert ran";
    } catch (const process::Interrupted& stop) {
        EXPECT_EQ(stop.signal(), SIGHUP);
    }
    // Any attach that fails meanwhile: the engine ends attachments on a signal of its own.
    Connection late;
    ConnectionParams missing = database_.params();
    missing.database += QStringLiteral(".missing");
    try {
        late.open(missing);
        ADD_FAILURE() << "attached";
    } catch (const process::Interrupted& stop) {
        EXPECT_EQ(stop.exitStatus(), 128 + SIGHUP);
    }
    process::clearTermination();
    EXPECT_EQ(itemCount(), 0);
    EXPECT_THROW(late.open(missing), DatabaseError);
}

// A signal that interrupted the event loop's wait leaves errno at EINTR on that thread; the
// attach and the detach that follow on it must not take that for their own interrupted call.
TEST_F(StopTest, AnInterruptedCallBeforeTheAttachOrTheDetachDoesNotHoldThem) {
    auto work = std::async(std::launch::async, [this] {
        errno = EINTR;
        db_->close();
        errno = EINTR;
        db_ = database_.connect();
        errno = EINTR;
        db_->close();
    });
    if (work.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // Spinning inside the engine, it holds the engine's lock of every other process too.
        std::fputs("the attach or the detach spun with errno at EINTR\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    work.get();
    EXPECT_FALSE(db_->isOpen());
}

}  // namespace
}  // namespace albor::fb
