/*
 * Drives the revenue classification window through its widgets, much as a user would. The fixture
 * seeds revenues and a court code table, opens the window with services passed in, and reads the
 * grid's model back. Tests switch between browse and edit mode with alterar and Fechar, type codes
 * into the grid's third column, and script the search window through the callback given to
 * searching. They then check the message boxes expected in order, the codes stored after
 * Confirmar, the transaction state and the failed-save counter ErrosGravacao.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "errors/exception_handler.h"
#include "register_fixture.h"
#include "registers/class_rec.h"
#include "registers/pes_tce.h"

namespace albor::test {
namespace {

using ui::Button;
using ui::ExpectedMessage;
using ui::Icon;

// This is the box that follows a successful Confirmar; kNotSaved follows a save the database
// refuses.
const ExpectedMessage kSaved{.title = "OK",
                             .text = "Alteração efetuada com sucesso!",
                             .icon = Icon::Information,
                             .buttons = std::vector{Button::Ok}};
const ExpectedMessage kNotSaved{.title = "Erro",
                                .text = "Erro ao efetuar a Alteração!",
                                .icon = Icon::Error,
                                .buttons = std::vector{Button::Ok}};

// This builds a Yes/No box with No as the default. answer is the button the scripted box replies
// with.
ExpectedMessage question(const QString& text, Button answer) {
    return {.title = "Atenção",
            .text = text,
            .icon = Icon::Question,
            .answer = answer,
            .buttons = std::vector{Button::Yes, Button::No},
            .defaultButton = Button::No};
}

// The two halves are joined by "\r". former is the row's current court code and chosen is the code
// picked in the search.
ExpectedMessage changeAllQuestion(const QString& former, const QString& chosen, Button answer) {
    return question("Deseja alterar todas as Receitas TCE/QZ nº " + former + "\r" +
                        "Para o Código TCE/QZ " + chosen + "?",
                    answer);
}

class RevenueClassificationWindow : public RegisterTest {
  protected:
    // 1.7.2.1.01.02 gets two "N" entries and is listed twice in the grid, while 9510.01.00 and
    // 1.3.2.5.01.00 are not listed. The first two revenues share 11120200, which the change-all
    // question relies on. Court codes marked "0", such as 17210000, are the ones refused as
    // summary codes.
    RevenueClassificationWindow() {
        revenue("1.1.1.2.02.00", "IPTU", "11120200");
        revenue("1.1.1.2.04.00", "IRRF", "11120200");
        revenue("1.7.2.1.01.02", "FPM - Cota Mensal", "17000000",
                {QStringLiteral("N"), QStringLiteral("N")});
        revenue("1.9.1.1.38.00", "Multas d'Água", Value());
        revenue("9510.01.00", "Dedução", Value());
        revenue("1.3.2.5.01.00", "Extra", Value(), {QStringLiteral("S")});
        courtTable({{"10000000", "RECEITAS CORRENTES", "0"},
                    {"11120200", "IPTU", "1"},
                    {"11120400", "IRRF", "1"},
                    {"17210000", "FPM", "0"},
                    {"17210102", "FPM COTA", "1"},
                    {"19110000", "MULTAS", "1"}});
    }

    // Each window gets its own services, so a test can swap in a scripted search. It is shown so
    // that visibility checks and key clicks behave as they do for a user.
    std::unique_ptr<TFrmClassRec> open(RegisterServices withServices) {
        auto window = std::make_unique<TFrmClassRec>(std::move(withServices));
        window->show();
        return window;
    }
    std::unique_ptr<TFrmClassRec> open() { return open(services()); }

    // A search window in which the user types a court code and confirms.
    RegisterServices choosing(const QString& code) {
        // The code is typed, Return is pressed and then Confirmar is clicked, the same order a
        // user follows in the search window.
        return searching([code](TFrmPesTCE& search) {
            typeText(search.MaskEdit1, code);
            QTest::keyClick(search.MaskEdit1, Qt::Key_Return);
            search.Confirmar->click();
        });
    }

    // Reads the shown text straight from the grid's model, row by row. Column 2 holds the court
    // code.
    static QStringList column(TFrmClassRec& window, int column) {
        const ui::DatasetTableModel& rows = window.DBGrid1->rows();
        QStringList values;
        for (int r = 0; r < rows.rowCount(); ++r)
            values << rows.data(rows.index(r, column)).toString();
        return values;
    }
    static QStringList courtCodes(TFrmClassRec& window) { return column(window, 2); }
    static int currentRow(TFrmClassRec& window) {
        // Every caller also checks that the grid's row and the dataset's record number, which
        // counts from 1, stay in step.
        EXPECT_EQ(window.DBGrid1->currentIndex().row() + 1, window.revenues().recNo());
        return window.DBGrid1->currentIndex().row();
    }

    static void goTo(TFrmClassRec& window, int row) {
        // Column 2 is used so that the current cell is the editable court-code cell.
        window.DBGrid1->setCurrentIndex(window.DBGrid1->rows().index(row, 2));
    }

    // Types a court code into the grid's cell, as the user does in edit mode.
    static void typeCode(TFrmClassRec& window, int row, const QString& code) {
        ui::DataGrid& grid = *window.DBGrid1;
        const QModelIndex cell = grid.rows().index(row, 2);
        grid.setCurrentIndex(cell);
        // F2 opens the line editor. In browse mode the edit triggers are NoEditTriggers, so no
        // editor appears there.
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(code);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid commits the editor's text and closes it through queued calls.
        QCoreApplication::processEvents();
        // Deferred deletes are only carried out when that kind of posted event is sent explicitly.
        // Without this step the closed editor would still be found below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The editor must be gone, so that the next typeCode finds the new editor and not this
        // one.
        ASSERT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
    }

    static void expectBrowseMode(TFrmClassRec& window) {
        // In browse mode Fechar closes the window, alterar and reclassificar are available,
        // searching and confirming are not, and no cell can be edited.
        EXPECT_EQ(window.Fechar->text(), QStringLiteral("Fecha&r"));
        EXPECT_TRUE(window.alterar->isEnabled());
        EXPECT_TRUE(window.reclassificar->isEnabled());
        EXPECT_FALSE(window.pesq->isEnabled());
        EXPECT_FALSE(window.Confirmar->isEnabled());
        EXPECT_FALSE(window.DBGrid1->cellEditing());
        EXPECT_EQ(window.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    static void expectEditMode(TFrmClassRec& window) {
        // In edit mode Fechar reads Cancelar and discards the changes, and the grid accepts cell
        // edits.
        EXPECT_EQ(window.Fechar->text(), QStringLiteral("Cancela&r"));
        EXPECT_FALSE(window.alterar->isEnabled());
        EXPECT_FALSE(window.reclassificar->isEnabled());
        EXPECT_TRUE(window.pesq->isEnabled());
        EXPECT_TRUE(window.Confirmar->isEnabled());
        EXPECT_TRUE(window.DBGrid1->cellEditing());
    }

    // These are the stored codes at the start of each test, unlisted revenues included, so any
    // stray write shows up in storedCodes().
    const std::map<QString, QString> storedAtStart{
        {"1.1.1.2.02.00", "11120200"}, {"1.1.1.2.04.00", "11120200"}, {"1.3.2.5.01.00", ""},
        {"1.7.2.1.01.02", "17000000"}, {"1.9.1.1.38.00", ""},         {"9510.01.00", ""}};
};

TEST_F(RevenueClassificationWindow, ListsEveryAllocatedRevenueOncePerAllocation) {
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Classificação das Receitas"));
    // 1.7.2.1.01.02 appears in two rows, while 9510.01.00 and 1.3.2.5.01.00 appear in none.
    EXPECT_EQ(column(*window, 0), QStringList({"1.1.1.2.02.00", "1.1.1.2.04.00", "1.7.2.1.01.02",
                                               "1.7.2.1.01.02", "1.9.1.1.38.00"}));
    EXPECT_EQ(column(*window, 1), QStringList({"IPTU", "IRRF", "FPM - Cota Mensal",
                                               "FPM - Cota Mensal", "Multas d'Água"}));
    EXPECT_EQ(courtCodes(*window),
              QStringList({"11120200", "11120200", "17000000", "17000000", ""}));
    const ui::DatasetTableModel& rows = window->DBGrid1->rows();
    QStringList captions;
    for (int c = 0; c < rows.columnCount(); ++c)
        captions << rows.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, QStringList({"Receita VORM", "Descrição da Receita", "Receita TCE/QZ"}));
    // Only the court-code column can be edited.
    EXPECT_FALSE(rows.flags(rows.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(rows.flags(rows.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(rows.flags(rows.index(0, 2)) & Qt::ItemIsEditable);
    QStringList buttons;
    for (QPushButton* b :
         {window->pesq, window->reclassificar, window->alterar, window->Confirmar, window->Fechar})
        buttons << b->text();
    EXPECT_EQ(buttons,
              QStringList({"Pesquisar (F1)", "C&lassificar", "&Alterar", "&Confirmar", "Fecha&r"}));
    expectBrowseMode(*window);
    EXPECT_EQ(currentRow(*window), 0);
}

struct SearchCase {
    // mode is the index of the option clicked in consulta->options.
    int mode;  // 0 "Rec. Vorm", 1 "Rec. TCE", 2 "Descr. Rec. Vorm"
    const char* typed;
    // expectedRow 0 is also right when row 0 itself matches, as "1112" does for 11120200.
    int expectedRow;  // 0 when nothing matched: the grid stays where it was
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << "mode " << c.mode << " '" << c.typed << "' -> row " << c.expectedRow;
}

class RevenueSearch : public RevenueClassificationWindow,
                      public ::testing::WithParamInterface<SearchCase> {};

TEST_P(RevenueSearch, MovesToTheFirstRowThatBeginsWithTheTextWithoutRegardToCase) {
    const SearchCase& c = GetParam();
    const auto window = open();
    ASSERT_EQ(window->consulta->options.size(), 3u);
    // The option chooses which column the typed text is compared with, and Return in MaskEdit1
    // runs the search.
    window->consulta->options[static_cast<std::size_t>(c.mode)]->click();
    typeText(window->MaskEdit1, QString::fromUtf8(c.typed));
    QTest::keyClick(window->MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(currentRow(*window), c.expectedRow) << c.typed;
    EXPECT_TRUE(window->isVisible());
}

// Mode 0 with "1.7" stops at row 2, the first of the two FPM rows. "multas d'água" finds row 4
// despite the different case of its accented letter. "COTA" stays on row 0 because it lies inside
// the description but not at its start.
INSTANTIATE_TEST_SUITE_P(Cases, RevenueSearch,
                         ::testing::Values(SearchCase{0, "1.1.1.2.04", 1}, SearchCase{0, "1.7", 2},
                                           SearchCase{0, "2", 0}, SearchCase{1, "1700", 2},
                                           SearchCase{1, "1112", 0},
                                           SearchCase{2, "multas d'água", 4},
                                           SearchCase{2, "fpm - cota", 2},
                                           SearchCase{2, "COTA", 0}));

TEST_F(RevenueClassificationWindow, TheSearchButtonSearchesToo) {
    const auto window = open();
    window->consulta->options[2]->click();
    typeText(window->MaskEdit1, QStringLiteral("irrf"));
    // The edit turns what is typed into upper case. The search still finds IRRF because case is
    // ignored.
    EXPECT_EQ(window->MaskEdit1->text(), QStringLiteral("IRRF"));
    window->consulta->pesquisar->click();
    EXPECT_EQ(currentRow(*window), 1);
}

TEST_F(RevenueClassificationWindow, ACodeTypedInTheGridIsSavedByConfirm) {
    const auto window = open();
    // In browse mode a key press opens no editor.
    QTest::keyClick(window->DBGrid1, Qt::Key_1);  // browsing: typing edits nothing
    EXPECT_EQ(window->DBGrid1->viewport()->findChild<QLineEdit*>(), nullptr);

    window->alterar->click();
    expectEditMode(*window);
    typeCode(*window, 4, QStringLiteral("19110000"));
    EXPECT_EQ(courtCodes(*window)[4], QStringLiteral("19110000"));
    // The typed code lives only in the dataset until Confirmar.
    EXPECT_EQ(storedCodes(), storedAtStart);  // nothing written before confirming

    messages.expect(kSaved);
    window->Confirmar->click();
    auto expected = storedAtStart;
    expected["1.9.1.1.38.00"] = "19110000";
    EXPECT_EQ(storedCodes(), expected);
    // The save ends its transaction, and the window stays open in browse mode.
    EXPECT_FALSE(conexao().inTransaction());
    EXPECT_EQ(ErrosGravacao, 0);
    expectBrowseMode(*window);
    EXPECT_TRUE(window->isVisible());
}

struct ChangeCase {
    Button answer;
    // shownAfter is the grid's court-code column after the answer, and currentRowAfter is the row
    // selected then.
    QStringList shownAfter;
    int currentRowAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << "answer " << ui::toString(c.answer).toStdString();
}

class ChangeFromSearch : public RevenueClassificationWindow,
                         public ::testing::WithParamInterface<ChangeCase> {};

// "Yes" changes every row with the former court code and goes back to the first row; "No"
// only the current row.
TEST_P(ChangeFromSearch, TakesTheChosenCodeForOneRowOrEveryRowWithTheSameCode) {
    const ChangeCase& c = GetParam();
    QString startedOn;
    // Records the code the search opened on, to show that it opens on the current row's own code.
    const auto window = open(searching([&](TFrmPesTCE& search) {
        startedOn = search.table().fieldByName(QStringLiteral("CODRE")).asString();
        typeText(search.MaskEdit1, QStringLiteral("111204"));
        QTest::keyClick(search.MaskEdit1, Qt::Key_Return);
        search.Confirmar->click();
    }));
    // Row 1 is 1.1.1.2.04.00, which shares 11120200 with row 0, so the change-all question is
    // asked.
    goTo(*window, 1);
    window->alterar->click();
    messages.expect(changeAllQuestion("11120200", "11120400", c.answer));
    window->pesq->click();
    EXPECT_EQ(startedOn, QStringLiteral("11120200"));  // the row's own court code
    EXPECT_EQ(courtCodes(*window), c.shownAfter);
    EXPECT_EQ(currentRow(*window), c.currentRowAfter);

    messages.expect(kSaved);
    window->Confirmar->click();
    auto expected = storedAtStart;
    expected["1.1.1.2.02.00"] = c.shownAfter[0];
    expected["1.1.1.2.04.00"] = c.shownAfter[1];
    EXPECT_EQ(storedCodes(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangeFromSearch,
    ::testing::Values(
        ChangeCase{Button::Yes, {"11120400", "11120400", "17000000", "17000000", ""}, 0},
        ChangeCase{Button::No, {"11120200", "11120400", "17000000", "17000000", ""}, 1}));

// Both rows of a revenue listed twice change; the second change must not miss the row that
// the first one already wrote.
// What the revenue file cannot carry (not the court's eight digits) is refused when saving; an
// empty code is left for the revenue file to log. A code absent from the court's table is asked
// about, No the default, and once per code however many rows have it.
TEST_F(RevenueClassificationWindow, ACodeTheFileCannotCarryIsRefusedAndAnUnknownOneAskedAbout) {
    // This is the tail of every refusal message, which follows the quoted typed code.
    const QString invalid =
        " da receita 1.1.1.2.02.00 é inválido!!!\rInforme os 8 dígitos do código da tabela do "
        "TCE/QZ.";
    const ExpectedMessage unknown = question(
        "O código 11129999 não consta da tabela do TCE/QZ. Gravar assim mesmo?", Button::No);
    ExpectedMessage unknownTaken = unknown;
    unknownTaken.answer = Button::Yes;
    // stored is the code expected for 1.1.1.2.02.00 after Confirmar. box is the message expected
    // for the typed code, if any.
    const struct {
        QString typed;
        std::optional<ExpectedMessage> box;
        QString stored;
    } cases[] = {
        {"ABCD",
         ExpectedMessage{.title = "Atenção",
                         .text = "O código Receita TCE/QZ \"ABCD\"" + invalid,
                         .icon = Icon::Warning},
         "11120200"},
        {"11120200123456789012",
         ExpectedMessage{.title = "Atenção",
                         .text = "O código Receita TCE/QZ \"11120200123456789012\"" + invalid,
                         .icon = Icon::Warning},
         "11120200"},
        {"١١١٢٠٢٠٠",  // digits of another script are no court code
         ExpectedMessage{.title = "Atenção",
                         .text = "O código Receita TCE/QZ \"١١١٢٠٢٠٠\"" + invalid,
                         .icon = Icon::Warning},
         "11120200"},
        {"11129999", unknown, "11120200"},
        {"11129999", unknownTaken, "11129999"},
        {"11120400", std::nullopt, "11120400"},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const auto window = open();
        window->alterar->click();
        // The same code goes into rows 0 and 1, so an unknown code held by two rows is asked about
        // once, with one expected question.
        typeCode(*window, 0, c.typed);
        typeCode(*window, 1, c.typed);
        if (c.box)
            messages.expect(*c.box);
        // kSaved appears only when the save went through, which is when the typed code is the one
        // stored.
        if (c.stored == c.typed)
            messages.expect(kSaved);
        window->Confirmar->click();
        // This fails if any expected box was never shown.
        messages.verifyAllShown();
        EXPECT_EQ(storedCodes()["1.1.1.2.02.00"], c.stored);
        if (c.stored != c.typed) {
            // After a refusal the window sits on row 0, the row that holds the rejected code.
            EXPECT_EQ(currentRow(*window), 0);
        }
        // Two calls cover both states the save can leave. A refusal keeps edit mode, where the
        // first call cancels and the second closes; otherwise the first call closes.
        window->FecharClick();
        window->FecharClick();
        db.connection().execute(
            "UPDATE RECTAB SET COD_TCE = '11120200' WHERE CODRE STARTING WITH '1.1.1.2'");
    }
}

TEST_F(RevenueClassificationWindow, ARevenueListedTwiceIsSavedWhenBothRowsChange) {
    // Row 3 is the second listing of 1.7.2.1.01.02. Answering Yes changes both rows that hold
    // 17000000.
    const auto window = open(choosing(QStringLiteral("17210102")));
    goTo(*window, 3);
    window->alterar->click();
    messages.expect(changeAllQuestion("17000000", "17210102", Button::Yes));
    window->pesq->click();
    EXPECT_EQ(courtCodes(*window),
              QStringList({"11120200", "11120200", "17210102", "17210102", ""}));
    messages.expect(kSaved);
    window->Confirmar->click();
    auto expected = storedAtStart;
    expected["1.7.2.1.01.02"] = "17210102";
    EXPECT_EQ(storedCodes(), expected);
    // Two rows of the same revenue writing the same code must not count as a failed save.
    EXPECT_EQ(ErrosGravacao, 0);
}

TEST_F(RevenueClassificationWindow, ASummaryCourtCodeIsRefused) {
    // 17210000 is marked "0" in the court table, and the chosen code is refused before any row
    // changes.
    const auto window = open(choosing(QStringLiteral("17210000")));
    window->alterar->click();
    messages.expect({.title = "Erro",
                     .text = "Receita do TCE/QZ não pode receber Movimento!",
                     .icon = Icon::Error,
                     .buttons = std::vector{Button::Ok}});
    window->pesq->click();
    EXPECT_EQ(courtCodes(*window)[0], QStringLiteral("11120200"));
    // A changeCount of 0 means nothing is pending in the dataset.
    EXPECT_EQ(window->revenues().changeCount(), 0);
}

TEST_F(RevenueClassificationWindow, ACancelledSearchChangesNothing) {
    const auto window = open(searching([](TFrmPesTCE& search) {
        typeText(search.MaskEdit1, QStringLiteral("111204"));
        QTest::keyClick(search.MaskEdit1, Qt::Key_Return);
        search.Cancelar->click();
    }));
    window->alterar->click();
    window->pesq->click();
    // searchesShown counts the search windows opened. The one search was cancelled, so the grid is
    // untouched.
    EXPECT_EQ(searchesShown, 1);
    EXPECT_EQ(courtCodes(*window)[0], QStringLiteral("11120200"));
    EXPECT_EQ(window->revenues().changeCount(), 0);
}

TEST_F(RevenueClassificationWindow, F1InTheGridSearchesOnlyInEditMode) {
    const auto window = open(searching([](TFrmPesTCE& search) { search.Cancelar->click(); }));
    // In browse mode F1 opens no search.
    QTest::keyClick(window->DBGrid1, Qt::Key_F1);
    EXPECT_EQ(searchesShown, 0);
    window->alterar->click();
    QTest::keyClick(window->DBGrid1, Qt::Key_F1);
    EXPECT_EQ(searchesShown, 1);
}

// A refused row rolls back the whole save, keeps the changes pending and the window in edit
// mode; the failed count stays, so a save with nothing pending fails again.
TEST_F(RevenueClassificationWindow, ARefusedRowRollsTheSaveBack) {
    // A check constraint makes the database itself refuse 19110000, while row 0's change is a
    // valid one in the same save.
    db.connection().executeImmediate(QStringLiteral(
        "ALTER TABLE RECTAB ADD CONSTRAINT CK_NOT_MULTAS CHECK (COD_TCE <> '19110000')"));
    const auto window = open();
    window->alterar->click();
    typeCode(*window, 0, QStringLiteral("11120400"));
    typeCode(*window, 4, QStringLiteral("19110000"));

    messages.expect(kNotSaved);
    window->Confirmar->click();
    // The constraint's name reaches the box's details.
    EXPECT_TRUE(messages.shown().back().details.contains("CK_NOT_MULTAS"));
    EXPECT_EQ(ErrosGravacao, 1);
    EXPECT_EQ(storedCodes(), storedAtStart);
    EXPECT_FALSE(conexao().inTransaction());
    // Both typed changes stay pending in the dataset.
    EXPECT_EQ(window->revenues().changeCount(), 2);
    expectEditMode(*window);

    window->FecharClick();  // "Cancela&r": discards
    expectBrowseMode(*window);
    EXPECT_EQ(window->revenues().changeCount(), 0);
    window->alterar->click();
    messages.expect(kNotSaved);
    window->Confirmar->click();
    EXPECT_EQ(ErrosGravacao, 1);
    expectEditMode(*window);
}

TEST_F(RevenueClassificationWindow, CancelDiscardsAndCloseClosesTheWindow) {
    const auto window = open();
    window->alterar->click();
    typeCode(*window, 0, QStringLiteral("99999999"));
    EXPECT_EQ(courtCodes(*window)[0], QStringLiteral("99999999"));

    // The first click, in edit mode, brings back row 0's former code and keeps the window open.
    window->Fechar->click();
    EXPECT_EQ(courtCodes(*window)[0], QStringLiteral("11120200"));
    expectBrowseMode(*window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(storedCodes(), storedAtStart);

    // The second click, now in browse mode, closes the window.
    window->Fechar->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RevenueClassificationWindow, ClassifyAsksFirstThenSavesEveryRow) {
    // Classification assigns codes from this list: for example, 1.9.1.1.38.00 gets 19000000 and
    // both FPM rows get 17210000.
    referenceTable({"11120200", "11120400", "17210000", "19000000"});
    const QString warning =
        "As alterações efetuadas manualmente serão Canceladas, deseja realmente continuar?";
    const auto window = open();
    messages.expect(question(warning, Button::No));
    // Answering No leaves every stored code as it was.
    window->reclassificar->click();
    EXPECT_EQ(storedCodes(), storedAtStart);

    messages.expect(question(warning, Button::Yes));
    messages.expect({.title = "Atenção",
                     .text = "Classificação Efetuada!",
                     .icon = Icon::Information,
                     .buttons = std::vector{Button::Ok}});
    // After Yes the codes are written without Confirmar, and nothing stays pending.
    window->reclassificar->click();
    EXPECT_EQ(courtCodes(*window),
              QStringList({"11120200", "11120400", "17210000", "17210000", "19000000"}));
    auto expected = storedAtStart;
    expected["1.1.1.2.04.00"] = "11120400";
    expected["1.7.2.1.01.02"] = "17210000";
    expected["1.9.1.1.38.00"] = "19000000";
    EXPECT_EQ(storedCodes(), expected);
    EXPECT_EQ(window->revenues().changeCount(), 0);
    EXPECT_FALSE(conexao().inTransaction());
}

TEST_F(RevenueClassificationWindow, AMissingCourtTableIsReportedByTheApplicationHandler) {
    const QString path = tdFolder() + QStringLiteral("CODRE_TCE_QZ.XML");
    QFile::remove(path);
    // Opening the missing path gives the exact errorString that the handler's message has to
    // contain.
    QFile missing(path);
    missing.open(QIODevice::ReadOnly);
    prepareExceptionHandler({messages});
    // The handler is installed just before the window opens and removed right after the search.
    InstalaTratadorExcecao();
    const auto window = open(searching([](TFrmPesTCE&) {}));
    window->alterar->click();
    messages.expect({.title = "Atenção",
                     .text = "O seguinte erro ocorreu...\rErro:Cannot open file \"" + path +
                             "\". " + missing.errorString(),
                     .icon = Icon::Information});
    window->pesq->click();
    removeExceptionHandler();
    // The error arrives before any search window is shown, and the window stays in edit mode.
    EXPECT_EQ(searchesShown, 0);
    expectEditMode(*window);
}

// At its default size the window fits a 1366×768 screen, the description takes the width the
// codes leave, and the court code's editor takes no more than the column holds.
TEST_F(RevenueClassificationWindow, FitsTheScreenWithTheDescriptionWidestAndCodesOfTheirWidth) {
    const auto window = open();
    QCoreApplication::processEvents();
    // The width and height are checked against a 1366 by 700 area.
    EXPECT_LE(window->width(), 1366);
    EXPECT_LE(window->height(), 700);
    EXPECT_LE(window->minimumSizeHint().width(), 1366);
    ui::DataGrid& grid = *window->DBGrid1;
    EXPECT_GT(grid.columnWidth(1), grid.columnWidth(0));
    EXPECT_GT(grid.columnWidth(1), grid.columnWidth(2));

    window->alterar->click();
    // Row 4's court code is empty, so the editor opens on a blank cell.
    grid.setCurrentIndex(grid.rows().index(4, 2));
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 20);  // RECTAB.COD_TCE
}

}  // namespace
}  // namespace albor::test
