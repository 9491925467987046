/*
 * Tests the court-table search dialog on a seven-row table that the fixture writes to the TD
 * folder. It covers the listing and column layout, the error for a missing file, prefix search by
 * code and by name, the input mask, exact locate, filtering, the dialog results and row painting.
 * Every positioning check goes through currentCode, which also asserts that the grid's current row
 * is the table's current record.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTest>

#include "register_fixture.h"
#include "registers/pes_tce.h"

namespace albor::test {
namespace {

class CourtSearchWindow : public RegisterTest {
  protected:
    CourtSearchWindow() {
        // Rows with MOV "0" (10000000 and 17210000) are the summary codes painted in bold red.
        // Read in code order, they give the row indexes used below: 17210000 is row 3.
        courtTable({{"10000000", "RECEITAS CORRENTES", "0"},
                    {"11120200", "Imposto sobre a Propriedade", "1"},
                    {"11120290", "Imposto - Outros", "1"},
                    {"17210000", "Transferências da União", "0"},
                    {"19110100", "Taxa d'Água e Esgoto", "1"},
                    {"91000000", "Dedução do FUNDEB", "1"},
                    {"97000000", "Dedução de Outras", "1"}});
    }

    std::unique_ptr<TFrmPesTCE> open() {
        // The dialog is built from the system path alone, where it finds the table file.
        auto window = std::make_unique<TFrmPesTCE>(services().CaminhoSistema);
        window->show();
        return window;
    }

    // The court code of the grid's current row, which must be the table's current record.
    static QString currentCode(TFrmPesTCE& window) {
        const int row = window.DBGrid1->currentIndex().row();
        // recNo counts from 1, hence row + 1.
        EXPECT_EQ(row + 1, window.table().recNo());
        return window.DBGrid1->rows().value(row, QStringLiteral("CODRE")).toString();
    }

    static void search(TFrmPesTCE& window, const QString& typed) {
        // Clearing first keeps the new text from being appended to the previous search; Return
        // then runs the search.
        window.MaskEdit1->clear();
        typeText(window.MaskEdit1, typed);
        QTest::keyClick(window.MaskEdit1, Qt::Key_Return);
    }
};

TEST_F(CourtSearchWindow, ListsTheCourtTableFromTheTdFolder) {
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Tabela de Receitas do TCE/QZ"));
    const ui::DatasetTableModel& rows = window->DBGrid1->rows();
    ASSERT_EQ(rows.columnCount(), 3);
    QStringList captions;
    for (int c = 0; c < 3; ++c)
        captions << rows.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, QStringList({"Receita TCE", "Descrição", "Mov."}));
    QCoreApplication::processEvents();
    // The description column must be the widest, and the whole dialog must fit within 1366 pixels.
    EXPECT_GT(window->DBGrid1->columnWidth(1), window->DBGrid1->columnWidth(0));
    EXPECT_GT(window->DBGrid1->columnWidth(1), window->DBGrid1->columnWidth(2));
    EXPECT_LE(window->width(), 1366);
    ASSERT_EQ(rows.rowCount(), 7);
    EXPECT_EQ(rows.data(rows.index(4, 0)).toString(), QStringLiteral("19110100"));
    EXPECT_EQ(rows.data(rows.index(4, 1)).toString(), QStringLiteral("Taxa d'Água e Esgoto"));
    EXPECT_EQ(rows.data(rows.index(4, 2)).toString(), QStringLiteral("1"));
    EXPECT_FALSE(rows.flags(rows.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(currentCode(*window), QStringLiteral("10000000"));
    EXPECT_EQ(window->Confirmar->text(), QStringLiteral("&Confirmar"));
    EXPECT_EQ(window->Cancelar->text(), QStringLiteral("Cancela&r"));
}

TEST_F(CourtSearchWindow, AMissingTableFileRaisesTheFileError) {
    QFile::remove(tdFolder() + QStringLiteral("CODRE_TCE_QZ.XML"));
    // Removing the table file makes the constructor throw FileError.
    EXPECT_THROW(TFrmPesTCE window(services().CaminhoSistema), FileError);
}

struct SearchCase {
    // Indexes consulta->options: 0 selects the code mode, 1 selects the name mode.
    int mode;  // 0 "Receita TCE", 1 "Descrição Receita TCE"
    const char* typed;
    const char* expected;  // the current code afterwards; "10000000" when nothing matched
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << "mode " << c.mode << " '" << c.typed << "' -> " << c.expected;
}

class CourtSearch : public CourtSearchWindow, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(CourtSearch, FindsTheFirstRowThatBeginsWithTheTextWithoutRegardToCase) {
    const SearchCase& c = GetParam();
    const auto window = open();
    window->consulta->options[static_cast<std::size_t>(c.mode)]->click();
    search(*window, QString::fromUtf8(c.typed));
    EXPECT_EQ(currentCode(*window), QString::fromUtf8(c.expected)) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CourtSearch,
    ::testing::Values(SearchCase{0, "1112", "11120200"}, SearchCase{0, "1721", "17210000"},
                      SearchCase{0, "9", "91000000"},
                      SearchCase{0, "1a7b2", "17210000"},  // the mask takes digits only
                      SearchCase{0, "5", "10000000"},      // no code begins with 5
                      SearchCase{1, "imposto -", "11120290"}, SearchCase{1, "IMPOSTO", "11120200"},
                      SearchCase{1, "taxa d'água", "19110100"},
                      SearchCase{1, "ÁGUA", "10000000"}));  // inside a name, not a prefix

TEST_F(CourtSearchWindow, TheCodeModeTakesEightDigitsAndTheNameModeFreeUpperCaseText) {
    const auto window = open();
    QLineEdit& edit = *window->MaskEdit1;
    // The code mask takes eight digits and drops the rest.
    typeText(&edit, QStringLiteral("1234567890"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("12345678"));

    window->consulta->options[1]->click();
    // The name mode removes the mask and upper-cases what is typed, accents included.
    EXPECT_TRUE(edit.inputMask().isEmpty());
    edit.clear();
    typeText(&edit, QStringLiteral("receita d'água de 2012"));
    EXPECT_EQ(edit.text(), QStringLiteral("RECEITA D'ÁGUA DE 2012"));

    window->consulta->options[0]->click();
    edit.clear();
    typeText(&edit, QStringLiteral("17"));
    // Back in code mode, the mask returns and shows placeholders for the missing digits. The
    // pesquisar button searches as Return does.
    EXPECT_EQ(edit.displayText(), QStringLiteral("17______"));
    window->consulta->pesquisar->click();
    EXPECT_EQ(currentCode(*window), QStringLiteral("17210000"));
}

TEST_F(CourtSearchWindow, LocatesAnExactCodeOrStaysOnTheFirstRow) {
    const auto window = open();
    EXPECT_TRUE(window->locateCode(QStringLiteral("11120290")));
    EXPECT_EQ(currentCode(*window), QStringLiteral("11120290"));

    const auto other = open();
    // locateCode needs the exact code: a prefix returns false and leaves the first row current.
    EXPECT_FALSE(other->locateCode(QStringLiteral("1112")));
    EXPECT_EQ(currentCode(*other), QStringLiteral("10000000"));
}

TEST_F(CourtSearchWindow, AFilterRestrictsTheTable) {
    const auto window = open();
    // The filter leaves only the two 9 codes, and the current record moves to the first of them.
    window->restrictTo(QStringLiteral(" CODRE LIKE '9%' "));
    const ui::DatasetTableModel& rows = window->DBGrid1->rows();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.data(rows.index(0, 0)).toString(), QStringLiteral("91000000"));
    EXPECT_EQ(rows.data(rows.index(1, 0)).toString(), QStringLiteral("97000000"));
    EXPECT_EQ(currentCode(*window), QStringLiteral("91000000"));
}

TEST_F(CourtSearchWindow, ConfirmAcceptsAndCancelRejects) {
    const auto confirmed = open();
    confirmed->Confirmar->click();
    EXPECT_EQ(confirmed->result(), QDialog::Accepted);
    const auto cancelled = open();
    cancelled->Cancelar->click();
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
}

// Odd record numbers on green-grey, the others on the window colour, the current row on
// light orange; codes that may not receive movement in bold red.
TEST_F(CourtSearchWindow, PaintsAlternateRowsTheCurrentRowAndSummaryCodes) {
    const auto window = open();
    // Record 2 becomes the current row, which the orange background at row 1 shows.
    window->locateCode(QStringLiteral("11120200"));  // row 1, record 2
    ui::DataGrid& grid = *window->DBGrid1;
    const QImage image = grid.viewport()->grab().toImage();
    const auto background = [&](int row) {
        const QRect cell = grid.visualRect(grid.rows().index(row, 2));
        // The pixel is sampled just inside the cell's top right, clear of its text.
        return image.pixelColor(cell.right() - 3, cell.top() + 3);
    };
    // Rows 0 and 2 are records 1 and 3 (odd), and row 3 is record 4 on the base colour.
    EXPECT_EQ(background(0), QColor(215, 232, 227));
    EXPECT_EQ(background(1), QColor(255, 204, 102));
    EXPECT_EQ(background(2), QColor(215, 232, 227));
    EXPECT_EQ(background(3), grid.palette().color(QPalette::Base));

    const auto look = [&](int row) {
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        // Selection and focus are cleared so the font and text colour come from the row's MOV rule
        // alone.
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        grid.rowDelegate().initStyleOption(&option, grid.rows().index(row, 1));
        return std::pair{option.font.bold(), option.palette.color(QPalette::Text)};
    };
    EXPECT_EQ(look(0), std::pair(true, QColor(255, 0, 0)));  // MOV 0
    EXPECT_EQ(look(3), std::pair(true, QColor(255, 0, 0)));  // MOV 0
    EXPECT_EQ(look(1), std::pair(false, grid.palette().color(QPalette::Text)));
}

}  // namespace
}  // namespace albor::test
