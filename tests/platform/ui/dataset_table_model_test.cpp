// The grid model of the register windows keeps the item-model contract through every change
// the windows make: reloads, edits, a row read again, rows added and removed.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>

#include "platform/ui/qt/dataset_table_model.h"

namespace albor::ui {
namespace {

// Creates the application object the first time it is called, unless one already exists, and
// returns that same object on every later call.
QApplication& application() {
    static int argc = 1;
    static char name[] = "ui_grid_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? qApp : new QApplication(argc, argv);
    return *app;
}

// Appends one record, sets both of its fields and posts it. The dataset must already have been
// created with CODIGO and NOME.
void append(ClientDataset& ds, int code, const QString& name) {
    ds.append();
    ds.fieldByName("CODIGO").setValue(code);
    ds.fieldByName("NOME").setValue(name);
    ds.post();
}

TEST(DatasetTableModel, KeepsTheItemModelContract) {
    application();
    ClientDataset ds("CdsGrade");
    ds.defineFields({{"CODIGO", FieldType::Integer}, {"NOME", FieldType::String, 30}});
    ds.createDataSet();
    append(ds, 1, "UM");
    append(ds, 2, "DOIS");
    std::vector<std::exception_ptr> errors;
    DatasetTableModel model(ds, {{"CODIGO", "Código", true}, {"NOME", "Nome"}},
                            [&](const std::exception_ptr& e) { errors.push_back(e); });
    // In Fatal mode the tester checks the model after each change it signals and aborts the test
    // at the first broken rule. This makes every step below a contract check as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.reload();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Nome");
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    // setData on column 1 succeeds, while column 0 was just seen not to be editable.
    EXPECT_TRUE(model.setData(model.index(1, 1), "DUAS"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "DUAS");

    ds.edit();
    ds.fieldByName("NOME").setValue("DOIS OUTRA VEZ");
    // The record is changed in the dataset itself, behind the model's back, and then only the
    // current row is read again.
    model.refreshCurrentRow();

    append(ds, 3, "TRÊS");
    model.reload();
    EXPECT_EQ(model.rowCount(), 3);
    ds.first();
    ds.deleteRecord();
    model.reload();
    EXPECT_EQ(model.rowCount(), 2);
    // first() and deleteRecord() removed code 1, so row 0 now shows code 2.
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "2");
    // The error callback collects every exception the model reports. None of the steps should have
    // reported one.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace albor::ui
