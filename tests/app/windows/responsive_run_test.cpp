// While a file's statement runs for seconds, the window goes on handling its events: its
// timers fire, the file bar shows work in progress and repaints, and it stops afterwards.

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>

#include "app/windows/file_list_widgets.h"
#include "platform/process/termination.h"
#include "support/scripted_generator.h"
#include "window_fixture.h"

namespace albor::test {
namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A file whose main statement runs for a second or two.
class SlowMain final : public AnnexGenerator {
  public:
    SlowMain(qint64& elapsedMs, std::atomic<bool>& running)
        : elapsedMs_(elapsedMs), running_(running) {}
    ClientDataset& openMain(AnnexFile& f) override {
        QElapsedTimer clock;
        clock.start();
        running_ = true;
        f.open(main_, SqlText("SELECT COUNT(*) AS N FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B "
                              "CROSS JOIN (SELECT FIRST 12 1 AS X FROM RDB$RELATION_FIELDS) C"));
        running_ = false;
        elapsedMs_ = clock.elapsed();
        return main_;
    }
    void writeRow(AnnexFile&, ClientDataset&) override {}

  private:
    qint64& elapsedMs_;
    std::atomic<bool>& running_;
    ClientDataset main_{"CdsAux"};
};

class ResponsiveRunTest : public WindowTest {};

TEST_F(ResponsiveRunTest, TheWindowKeepsHandlingEventsDuringALongStatement) {
    installation.yearDatabase().insert(
        "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
    int ticks = 0;  // while the statement runs
    bool busyWhileRunning = false;
    qint64 statementMs = 0;
    std::atomic<bool> statementRunning = false;
    PrincipalServices with = services();
    std::vector<AnnexEntry> entries = standardCatalogue().entries();
    for (AnnexEntry& e : entries)
        e.generator = e.key == "REC" ? std::function([&] {
            return std::unique_ptr<AnnexGenerator>(
                std::make_unique<SlowMain>(statementMs, statementRunning));
        })
                                     : nullptr;
    with.catalogue = AnnexCatalogue(std::move(entries));
    TFrmPrincipalalbor& window = startedWindow(std::move(with));
    click("SmGeraTXT");
    QTemporaryDir target;
    control<QComboBox>("cbent")->setCurrentIndex(1);
    control<QLineEdit>("edtLocal")->setText(target.path() + '/');
    click("rbrecbbaas");
    auto* p1 = control<QProgressBar>("p1");
    PaintCounter painted;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!statementRunning)
            return;
        ++ticks;
        busyWhileRunning = busyWhileRunning || p1->maximum() == 0;
        p1->installEventFilter(&painted);
    });
    timer.start(20);

    messages.expect({.title = "Atenção",
                     .text = "Arquivos Gerados com Sucesso!\r\rREC0112S.TXT: gerado",
                     .icon = ui::Icon::Information});
    click("gerar");
    timer.stop();

    ASSERT_GE(statementMs, 200) << "the statement must run long enough to tell";
    EXPECT_GE(ticks, 3) << "timers fired during a statement of " << statementMs << " ms";
    EXPECT_TRUE(busyWhileRunning);
    EXPECT_GE(painted.paints, 1) << "the busy bar repainted during the statement";
    EXPECT_NE(p1->maximum(), 0) << "the busy bar stops when the run ends";
    (void)window;
}

// A file failing on its own thread ends the run on the window's: the handler's box, the row
// marked as not completed, the window unlocked and the busy bar stopped.
TEST_F(ResponsiveRunTest, AFileFailingOnItsThreadEndsTheRunOnTheWindows) {
    installation.yearDatabase().insert(
        "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
    PrincipalServices with = services();
    with.catalogue =
        scriptedCatalogue({{"REC", [](AnnexFile& f) {
                                ClientDataset broken("CdsAux");
                                f.open(broken, SqlText("SELECT NADA FROM RDB$DATABASE"));
                            }}});
    startedWindow(std::move(with));
    click("SmGeraTXT");
    QTemporaryDir target;
    control<QComboBox>("cbent")->setCurrentIndex(1);
    control<QLineEdit>("edtLocal")->setText(target.path() + '/');
    click("rbrecbbaas");
    messages.expect({.title = "ERRO DE ESTRUTURA",
                     .text = "O Campo \"NADA\" não foi encontrado na tabela !! \rAtualize a "
                             "estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
                             "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a "
                             "atualização não resolver o problema, atualize a \"Definição das "
                             "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via "
                             "internet\" ou pelo site \"www.exemplo.gov.br\" - \"Downloads\".",
                     .icon = ui::Icon::Information});
    click("gerar");
    messages.verifyAllShown();

    auto* list = control<QTreeWidget>("lstArqs");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(rowState(list->topLevelItem(0)), FileState::DataProblems);
    EXPECT_TRUE(control<QPushButton>("gerar")->isEnabled());
    EXPECT_NE(control<QProgressBar>("p1")->maximum(), 0);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList());
}

// Closing the window while a file is written, and the program being asked to end (Sair,
// SIGTERM) while the work waits on the window's thread or on the engine, stop the run at once:
// the program ends, the delivery already in the folder stays byte for byte, nothing hangs.
class EndingDuringARunTest : public ResponsiveRunTest {
  protected:
    // Runs REC with `work` as its body and closes the window while it runs.
    void closeDuring(ScriptedGenerator::Body work) {
        installation.yearDatabase().insert(
            "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
        PrincipalServices with = services();
        with.catalogue = scriptedCatalogue({{"REC", std::move(work)}});
        TFrmPrincipalalbor& window = startedWindow(std::move(with));
        click("SmGeraTXT");
        QTemporaryDir target;
        const QByteArray delivered = "0RECEITA   ENTREGUE\r\n";
        const QByteArray log = "Registro:1 Sequência:2 Erro:1\r\n";
        for (const auto& [name, bytes] :
             {std::pair{"REC0212S.TXT", delivered}, std::pair{"log_erro_REC0212S.dat", log}}) {
            QFile f(target.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        control<QComboBox>("cbent")->setCurrentIndex(1);
        control<QLineEdit>("edtLocal")->setText(target.path() + '/');
        click("rbrecbbaas");
        QTimer::singleShot(200, &window, [&window] { window.close(); });
        click("gerar");
        process::clearTermination();

        EXPECT_EQ(endings, std::vector<int>{EXIT_SUCCESS});
        auto* list = control<QTreeWidget>("lstArqs");
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(rowState(list->topLevelItem(0)), FileState::DataProblems);
        for (const auto& [name, bytes] :
             {std::pair{"REC0212S.TXT", delivered}, std::pair{"log_erro_REC0212S.dat", log}}) {
            QFile f(target.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), bytes) << name;
        }
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 2);
    }
};

TEST_F(EndingDuringARunTest, WhileRecordsAreWritten) {
    closeDuring([](AnnexFile& f) {
        for (;;)
            f.write(f.entry().trailer, RecordSource());
    });
}

// The engine is asked to cancel the statement: the run does not wait for it to end.
TEST_F(EndingDuringARunTest, WhileTheEngineRunsAStatement) {
    closeDuring([](AnnexFile& f) {
        f.installation()
            .Conexao
            .query(
                "EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN N = 0; WHILE (N < 300000000) "
                "DO N = N + 1; SUSPEND; END")
            .next();
        ADD_FAILURE() << "the statement ran to its end";
    });
}

}  // namespace
}  // namespace albor::test
