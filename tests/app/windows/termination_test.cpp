// The desktop program, started on the demo installation and left idle, ends on a termination
// signal within seconds with 128 + the signal's number, its databases detached.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace albor::test {
namespace {

// Whether the process has both of the year's databases open: the window is past its start.
bool attachedToBoth(qint64 pid) {
    int databases = 0;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget().endsWith(QStringLiteral(".FDB")))
            ++databases;
    return databases == 2;
}

TEST(ProgramTermination, AnIdleWindowEndsOnATerminationSignal) {
    QTemporaryDir installation;
    QProcess demo;
    demo.start(QStringLiteral(ALBOR8_CLI), {QStringLiteral("demo"), installation.path()});
    ASSERT_TRUE(demo.waitForFinished(120000));
    ASSERT_EQ(demo.exitCode(), 0);

    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ALBOR8_PROGRAM),
                      {QStringLiteral("--ini-dir"), installation.path()});
        ASSERT_TRUE(program.waitForStarted());
        QElapsedTimer starting;
        starting.start();
        while (!attachedToBoth(program.processId()) && starting.elapsed() < 60000)
            QThread::msleep(100);
        ASSERT_TRUE(attachedToBoth(program.processId()));
        QThread::msleep(500);  // into the event loop's wait

        ::kill(static_cast<pid_t>(program.processId()), signal);
        const bool ended = program.waitForFinished(20000);
        if (!ended) {
            // Left behind, it would hold the engine's lock of every other test.
            program.kill();
            program.waitForFinished();
        }
        ASSERT_TRUE(ended) << "still running 20 s after the signal";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 128 + signal);
    }
}

}  // namespace
}  // namespace albor::test
