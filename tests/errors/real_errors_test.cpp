// What the application-wide handler tells the user about failures raised by real operations:
// a year's database open in another program, a folder that only allows reading, a full disk.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "errors/other_error_message.h"
#include "generation/memory_file_list.h"
#include "generation/output_files.h"
#include "platform/firebird/firebird.h"

namespace albor {
namespace {

// A small file system of its own, mounted for the test; empty when the machine does not allow it.
class SmallDisk {
  public:
    explicit SmallDisk(const char* options) {
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", dir_.path()}) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            QProcess::execute("umount", {dir_.path()});
    }
    QString folder() const { return mounted_ ? dir_.path() + '/' : QString(); }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// The handler's box for what `operation` raises.
ui::Message boxFor(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Error& e) {
        return otherErrorMessage(e.message(), "www.exemplo.gov.br");
    }
    ADD_FAILURE() << "nothing was raised";
    return {};
}

TEST(RealErrors, ADatabaseOpenInAnotherProgramIsNamedInPortuguese) {
    QTemporaryDir dir;
    fb::ConnectionParams params;
    params.database = dir.path() + "/VORM2012.FDB";
    const QString path = params.database;
    {
        fb::Connection creator;
        creator.create(params);
    }
    QProcess other;  // the engine inside another program keeps the file to itself
    other.start("isql-fb", {path});
    ASSERT_TRUE(other.waitForStarted());
    other.write("SELECT 1 FROM RDB$DATABASE;\n");
    ASSERT_TRUE(other.waitForReadyRead(20000));

    const ui::Message box = boxFor([&] {
        fb::Connection connection;
        connection.open(params);
    });
    EXPECT_EQ(box.title, "Erro");
    EXPECT_EQ(box.text, "A base de dados \"" + path +
                            "\" está em uso por outro programa.\rFeche o programa que a mantém "
                            "aberta e tente de novo.");
    EXPECT_TRUE(box.details.contains("lock")) << box.details.toStdString();
    other.closeWriteChannel();
    other.waitForFinished();
}

// A window still working on a connection that is gone says so in Portuguese, the engine's text
// kept under "Detalhes".
TEST(RealErrors, AConnectionThatIsGoneIsToldInPortuguese) {
    const ui::Message box = boxFor([] {
        fb::Connection closed;
        closed.query("SELECT 1 FROM RDB$DATABASE");
    });
    EXPECT_EQ(box.title, "Atenção");
    EXPECT_EQ(box.text,
              "A conexão com a base de dados não está ativa.\rO que não foi gravado se perdeu: "
              "feche a janela, abra o programa de novo e refaça a operação.");
    EXPECT_EQ(box.details, "invalid database handle (no active connection)");
}

TEST(RealErrors, AFolderThatOnlyAllowsReadingAndAFullDiskSayWhy) {
    MemoryFileList list;
    NoProgress progress;
    const SmallDisk readOnly("ro,size=64k");
    const SmallDisk full("size=64k");
    if (readOnly.folder().isEmpty() || full.folder().isEmpty())
        GTEST_SKIP() << "this machine cannot mount a small file system";

    const ui::Message cannotCreate = boxFor([&] {
        OutputFiles files(readOnly.folder(), list, progress);
        files.CRIAR_ARQ("REC0212S");
    });
    EXPECT_EQ(cannotCreate.text,
              "O seguinte erro ocorreu...\rErro:Não foi possível criar o arquivo " +
                  readOnly.folder() + "REC0212S.TXT: o disco ou a pasta só permite leitura");

    const ui::Message noSpace = boxFor([&] {
        OutputFiles files(full.folder(), list, progress);
        files.CRIAR_ARQ("REC0212S");
        for (int i = 0; i < 1000; ++i)
            files.write(QString(200, 'X') + "\r\n");
    });
    EXPECT_EQ(noSpace.text, "O seguinte erro ocorreu...\rErro:Erro de gravação no arquivo " +
                                full.folder() + "REC0212S.TXT: não há espaço livre no disco");
}

}  // namespace
}  // namespace albor
