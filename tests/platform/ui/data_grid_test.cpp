// How the register grids and edits lay their values out: the description takes the width the
// codes leave, a long remark does not push the other columns away, numbers line up on the
// right, a long text is shown from its beginning and a blank date's calendar opens on today.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QShowEvent>

#include "platform/ui/qt/data_grid.h"
#include "platform/ui/qt/field_controls.h"

namespace albor::ui {
namespace {

// The program's one application object, whichever test creates it first.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "ui_grid_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

class GridLayoutTest : public ::testing::Test {
  protected:
    GridLayoutTest() : works("CdsObra") {
        ensureApplication();
        works.defineFields({{"CODIGO", FieldType::Integer},
                            {"DESCRICAO", FieldType::String, 150},
                            {"VALOR", FieldType::Float},
                            {"OBS", FieldType::String, 255}});
        works.createDataSet();
        works.append();
        works.fieldByName("CODIGO").setValue(12);
        works.fieldByName("DESCRICAO").setValue("PONTE SOBRE O RIBEIRÃO");
        works.fieldByName("VALOR").setValue(186000.0);
        works.fieldByName("OBS").setValue(QString(200, u'x'));
        works.post();
    }

    ClientDataset works;
};

TEST_F(GridLayoutTest, TheDescriptionTakesTheSpareWidthAndARemarkStaysWithinItsLimit) {
    DataGrid grid;
    grid.setSource(works,
                   {{"CODIGO", "Código", true},
                    {"DESCRICAO", "Descrição", true, true},
                    {"VALOR", "Valor", true},
                    {"OBS", "Observações", true}},
                   [](const std::exception_ptr&) { FAIL() << "no error expected"; });
    grid.resize(1200, 300);
    grid.show();
    grid.refresh();
    QApplication::processEvents();

    EXPECT_EQ(grid.columnWidth(3), DataGrid::kMaxColumnWidth);
    EXPECT_GT(grid.columnWidth(1), grid.columnWidth(0) + grid.columnWidth(2));
    int total = 0;
    for (int column = 0; column < 4; ++column)
        total += grid.columnWidth(column);
    EXPECT_EQ(total, grid.viewport()->width());
}

TEST_F(GridLayoutTest, NumbersLineUpOnTheRightTextsOnTheLeft) {
    DatasetTableModel model(works,
                            {{"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"VALOR", "Valor"}},
                            [](const std::exception_ptr&) {});
    model.reload();
    const auto alignment = [&](int column) {
        return model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0), Qt::AlignRight);
    EXPECT_EQ(alignment(1), Qt::AlignLeft);
    EXPECT_EQ(alignment(2), Qt::AlignRight);

    FieldEdit amount("VALOR", nullptr);
    amount.load(works);
    EXPECT_EQ(amount.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(GridLayoutTest, ALongTextIsShownFromItsBeginning) {
    FieldEdit description("DESCRICAO", nullptr);
    description.resize(60, description.sizeHint().height());
    description.load(works);
    EXPECT_EQ(description.text(), "PONTE SOBRE O RIBEIRÃO");
    EXPECT_EQ(description.cursorPosition(), 0);
    EXPECT_EQ(description.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// Blank is the lowest date: its calendar would open in 1753, months of clicks from any date.
TEST_F(GridLayoutTest, ABlankDateOpensItsCalendarOnThePresentMonth) {
    FieldDateEdit date("DATA", nullptr);
    QShowEvent opening;
    QApplication::sendEvent(date.calendarWidget(), &opening);
    EXPECT_EQ(date.calendarWidget()->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(date.calendarWidget()->monthShown(), QDate::currentDate().month());

    date.setDate(QDate(2012, 4, 27));
    QApplication::sendEvent(date.calendarWidget(), &opening);
    EXPECT_EQ(date.calendarWidget()->yearShown(), 2012);
    EXPECT_EQ(date.calendarWidget()->monthShown(), 4);

    // Blank again in a window that works on a year: that year.
    date.setWorkingYear(2011);
    date.setDate({});
    QApplication::sendEvent(date.calendarWidget(), &opening);
    EXPECT_EQ(date.calendarWidget()->yearShown(), 2011);
}

}  // namespace
}  // namespace albor::ui
