// An import replaces the bimester's rows whole or not at all: a court table of another layout, a
// trigger refusing rows, a database another program holds and a failure half-way all leave the
// court's table exactly as it was.

#include <csignal>

#include "courtdb/court_database.h"
#include "courtdb/imports/importa_anexo05.h"
#include "courtdb/imports/importa_anexo07.h"
#include "courtdb/movement_import.h"

#include "court_import_fixture.h"
#include "platform/errors/error.h"
#include "platform/odbc/odbc_error.h"
#include "platform/process/termination.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo05;
using courtdb::Importa_Anexo07;

const QString kTable07 = QStringLiteral("SELECT * FROM TABANEXO07MOVIMENTO ORDER BY rowid");
const QString kTable05 = QStringLiteral("SELECT * FROM TABANEXO05MOVIMENTO ORDER BY rowid");

// An RREO annex 07 statement of four bodies, the amounts of body n all n.
QByteArray fourBodies() {
    std::vector<std::vector<QString>> rows;
    for (int n = 1; n <= 4; ++n) {
        std::vector<QString> row{"E", "ORGAO " + QString::number(n)};
        for (int i = 0; i < 11; ++i)
            row.push_back(QString::number(n));
        rows.push_back(row);
    }
    return packet(kAnexo07Fields, rows);
}

struct AllOrNothingTest : CourtImportFixture {
    AllOrNothingTest() {
        drop("RREO_ANEXO07.XML", fourBodies());
        // The bimester's earlier rows, and another bimester's.
        courtRows("TABANEXO07MOVIMENTO", {"bimreferencia", "SEQ", "orgao", "RPPPagos"},
                  {{"201203", 1, "ANTIGO 1", 10},
                   {"201203", 2, "ANTIGO 2", 20},
                   {"201203", 3, "ANTIGO 3", 30},
                   {"201202", 1, "OUTRO", 5}});
    }

    // Runs the import as the run does; the error it ends with, empty when it ended without one.
    QString importFailing(const std::function<ImportOutcome(ImportContext&)>& import) {
        try {
            runImport(import);
        } catch (const Error& e) {
            EXPECT_EQ(waitWindow.open, 0);
            return e.message();
        }
        return {};
    }
};

TEST_F(AllOrNothingTest, ACourtTableOfAnotherLayoutIsFoundBeforeAnythingIsDeleted) {
    struct Case {
        const char* name;
        const char* change;
        QString error;
    } cases[] = {
        {"a column missing", "ALTER TABLE TABANEXO07MOVIMENTO DROP COLUMN RPNPPagos",
         "a tabela TABANEXO07MOVIMENTO do banco do Orva não tem a coluna RPNPPagos."},
        {"the table missing", "DROP TABLE TABANEXO07MOVIMENTO",
         "o banco do Orva não tem a tabela TABANEXO07MOVIMENTO."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        court.execute(QString::fromUtf8(c.change));
        const QStringList before =
            c.error.startsWith("a tabela") ? select(kTable07) : QStringList{};
        // No question: the table is checked before it is asked about.
        EXPECT_EQ(importFailing(Importa_Anexo07), c.error);
        if (!before.isEmpty()) {
            EXPECT_EQ(select(kTable07), before);
        }
        EXPECT_TRUE(waitWindow.shown.isEmpty());
    }
}

// However the engine refuses a row (the statement, the rest of it, or the whole transaction
// undone), nothing of the import stays: not the rows before it, not the rows after it (which
// an engine that undid the transaction would otherwise commit one by one).
TEST_F(AllOrNothingTest, ATriggerRefusingSomeRowsLeavesTheTableAsItWas) {
    for (const char* raise : {"ABORT", "FAIL", "ROLLBACK"}) {
        SCOPED_TRACE(raise);
        court.execute("DROP TRIGGER IF EXISTS refuse");
        court.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON TABANEXO07MOVIMENTO "
                                     "WHEN NEW.SEQ IN (2, 3) BEGIN SELECT RAISE(%1, 'orgão "
                                     "recusado'); END")
                          .arg(QString::fromUtf8(raise)));
        const QStringList before = select(kTable07);
        expectReplaceQuestion("07", ui::Button::Yes);
        messages.expect({.title = "Atenção",
                         .text = "O banco do Orva recusou no Anexo 07 os registros (SEQ) 2.\r"
                                 "Nada do Anexo 07 foi alterado: os valores anteriores do "
                                 "bimestre foram mantidos.",
                         .icon = ui::Icon::Warning});
        runImport(Importa_Anexo07);
        messages.verifyAllShown();
        EXPECT_EQ(select(kTable07), before);
        EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);
        EXPECT_EQ(outcome.refusedRows, "registros (SEQ) 2");
    }
}

TEST_F(AllOrNothingTest, ADatabaseAnotherProgramHoldsIsToldByNameAndLeftAsItWas) {
    odbc::Connection other;
    other.open(inputs.caminhoOrva);
    other.startTransaction();
    other.execute("INSERT INTO TABANEXO07MOVIMENTO (bimreferencia, SEQ) VALUES ('201201', 1)");
    const QStringList before = select(kTable07);
    expectReplaceQuestion("07", ui::Button::Yes);
    EXPECT_EQ(importFailing(Importa_Anexo07),
              "O banco do Orva " + inputs.caminhoOrva +
                  " está em uso por outro programa; feche-o e repita a importação.");
    other.rollback();
    EXPECT_EQ(select(kTable07), before);
}

// A mapping whose rows stop half-way, as a lost connection or a stop request would.
struct StopsHalfWay final : courtdb::ImportMapping {
    void loadSources(ImportContext&) override {}
    QStringList columns() const override { return {"campo", "bimatual"}; }
    void rows(const std::vector<int>&, const courtdb::RowSink& sink) override {
        sink({1, {1, 100}});
        sink({2, {2, 200}});
        throw odbc::OdbcError("[SQLite]disk I/O error (10)");
    }
};

TEST_F(AllOrNothingTest, AnImportStoppedHalfWayLeavesTheEarlierRows) {
    courtRows("TABANEXO05MOVIMENTO", {"bimreferencia", "campo", "bimatual"},
              {{"201203", 1, 11}, {"201203", 2, 22}, {"201202", 1, 5}});
    const QStringList before = select(kTable05);
    const courtdb::MovementTable table{"05", "TABANEXO05MOVIMENTO", {}, "campos"};
    StopsHalfWay mapping;
    expectReplaceQuestion("05", ui::Button::Yes);
    EXPECT_EQ(importFailing(
                  [&](ImportContext& ctx) { return courtdb::importMovement(ctx, table, mapping); }),
              "[SQLite]disk I/O error (10)");
    EXPECT_EQ(select(kTable05), before);
}

// A mapping whose rows meet a termination signal after the row given.
struct SignalledAfter final : courtdb::ImportMapping {
    explicit SignalledAfter(int last) : signalledRow(last) {}
    void loadSources(ImportContext&) override {}
    QStringList columns() const override { return {"campo", "bimatual"}; }
    void rows(const std::vector<int>&, const courtdb::RowSink& sink) override {
        for (int campo = 1; campo <= 3; ++campo) {
            sink({campo, {campo, campo * 100}});
            if (campo == signalledRow)
                std::raise(SIGTERM);
        }
    }
    int signalledRow;
};

// Stopped between rows or after the last one, before the commit: the import is given up whole
// and the stop goes on to end the run with the signal's status.
TEST_F(AllOrNothingTest, AnImportStoppedByASignalLeavesTheEarlierRows) {
    courtRows("TABANEXO05MOVIMENTO", {"bimreferencia", "campo", "bimatual"},
              {{"201203", 1, 11}, {"201203", 2, 22}, {"201202", 1, 5}});
    const QStringList before = select(kTable05);
    const courtdb::MovementTable table{"05", "TABANEXO05MOVIMENTO", {}, "campos"};
    process::takeTerminationSignals();
    for (int row : {1, 3}) {
        SCOPED_TRACE(row);
        SignalledAfter mapping(row);
        expectReplaceQuestion("05", ui::Button::Yes);
        try {
            runImport(
                [&](ImportContext& ctx) { return courtdb::importMovement(ctx, table, mapping); });
            ADD_FAILURE() << "the import went on";
        } catch (const process::Interrupted& stop) {
            EXPECT_EQ(stop.exitStatus(), 128 + SIGTERM);
        }
        process::clearTermination();
        messages.verifyAllShown();
        EXPECT_EQ(waitWindow.open, 0);
        EXPECT_EQ(select(kTable05), before);
    }
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        std::signal(signal, SIG_DFL);
}

}  // namespace
}  // namespace albor::test
