// The works register windows: the cycle on the works window, then what sets each of the four
// apart, each against a database of its own and a scripted user.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "errors/exception_handler.h"
#include "grid_typing.h"
#include "register_fixture.h"
#include "registers/acomp_obra.h"
#include "registers/adit_obra.h"
#include "registers/cad_obra.h"
#include "registers/contrato_obra.h"
#include "registers/erros_gravacao.h"
#include "registers/loc_cont_obra.h"
#include "registers/loc_empresa.h"
#include "registers/pick_list.h"
#include "works_messages.h"

namespace albor::test {
namespace {

using namespace works_messages;

// The application handler's box for a value that does not fit its field.
ExpectedMessage invalidValue(const QString& why) {
    // The reason is appended right after the fixed lead-in, with nothing between them; this box
    // uses the information icon under the Atenção title.
    return {.title = "Atenção",
            .text =
                "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da "
                "faixa permitida! O seguinte Erro Ocorreu:" +
                why,
            .icon = Icon::Information};
}

// Sends only a key press, with no release, synchronously through sendEvent straight to the given
// widget, so that widget's own key handling decides what follows (moving focus, looking up a code,
// Escape).
void press(QWidget* control, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// What the user does in a pick list: the code of the row chosen, or nothing to cancel.
struct PickAnswer {
    // Left empty, the script cancels the list.
    std::optional<std::int64_t> choose;
};

class WorksWindowTest : public RegisterTest {
  protected:
    // Every test starts with entities 1 and 2, so an entity code of 1 or 2 is known and any other,
    // such as 9 or 999, is not.
    WorksWindowTest() {
        db.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}});
        db.insert("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}});
    }

    // Services whose pick lists are answered from the script instead of by a user.
    RegisterServices scripted() {
        RegisterServices s = services();
        // Every modal dialog the window opens is taken for a pick list, and its header is recorded
        // in pickListsShown in the order shown.
        s.showModal = [this](QDialog& dialog) {
            auto& list = dynamic_cast<PickList&>(dialog);
            pickListsShown.push_back(list.cabecalho->text());
            // A list with no answer left fails the test and is rejected, as a cancel would be.
            EXPECT_FALSE(pickAnswers.empty()) << "a pick list nobody expected";
            if (pickAnswers.empty())
                return int(QDialog::Rejected);
            // Answers are consumed front first, one for each list shown.
            const PickAnswer answer = pickAnswers.front();
            pickAnswers.erase(pickAnswers.begin());
            if (!answer.choose)
                return int(QDialog::Rejected);
            // The entities list has a NOME column and is keyed by EMPRESA, and every other list is
            // keyed by CODIGO; the window reads back the row made current before the list is
            // accepted.
            const QString column = list.rows().hasField("NOME") ? "EMPRESA" : "CODIGO";
            EXPECT_TRUE(list.rows().locate(column, Value(*answer.choose)));
            return int(QDialog::Accepted);
        };
        return s;
    }

    template <class Window>
    std::unique_ptr<Window> open() {
        // Each window gets the scripted services, so its pick lists draw from pickAnswers.
        auto window = std::make_unique<Window>(scripted());
        window->show();
        // Making it the active window lets the focus that the tests set and check act on it.
        QApplication::setActiveWindow(window.get());
        return window;
    }

    // Types into a field's edit as the keyboard would, after emptying it.
    static void type(RegisterWindow& window, const QString& field, const QString& text) {
        // When the control is not a QLineEdit this fails the test, naming the field; ASSERT only
        // returns from this helper, so the caller goes on.
        auto* edit = qobject_cast<QLineEdit*>(window.control(field));
        ASSERT_NE(edit, nullptr) << field.toStdString();
        edit->setFocus();
        // Selecting all and pressing Delete empties the edit through its own key handling, so a
        // masked edit is emptied as a user would empty it before the text is typed.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }

    static QString focused(RegisterWindow& window) {
        // Returns the focused control's objectName, which the tests compare with field names, or
        // an empty text when nothing has focus.
        return window.focusWidget() ? window.focusWidget()->objectName() : QString();
    }

    // Browsing: the grid is on, DBEdit4 and locempresa are off, BtnConfirma is off, and BtnFechar,
    // RzBitBtn1, BTNALTERA and RzBitBtn3 are on.
    static bool browsing(RegisterWindow& w) {
        return w.DBGrid1->isEnabled() && !w.DBEdit4->isEnabled() && !w.locempresa->isEnabled() &&
               !w.BtnConfirma->isEnabled() && w.BtnFechar->isEnabled() &&
               w.RzBitBtn1->isEnabled() && w.BTNALTERA->isEnabled() && w.RzBitBtn3->isEnabled();
    }
    // The reverse of browsing for the grid, DBEdit4, locempresa and BtnConfirma, with the other
    // buttons still on and BtnFechar reading Cancela&r.
    static bool editing(RegisterWindow& w) {
        return !w.DBGrid1->isEnabled() && w.DBEdit4->isEnabled() && w.locempresa->isEnabled() &&
               w.BtnConfirma->isEnabled() && w.BtnFechar->isEnabled() &&
               w.BtnFechar->text() == "Cancela&r" && w.RzBitBtn1->isEnabled() &&
               w.BTNALTERA->isEnabled() && w.RzBitBtn3->isEnabled();
    }

    // Returns the stored value, not the displayed one: for VLR_FONTE1 typed as 1.500,25 this gives
    // 1500.25, while shownText gives 1.500,25.
    static QString gridText(RegisterWindow& w, int row, const QString& field) {
        return w.DBGrid1->rows().value(row, field).toString();
    }

    // The cell's text as the grid shows it.
    static QString shownText(RegisterWindow& w, int row, const QString& field) {
        // Finds the grid column bound to the field and reads its display text; a missing column
        // returns a marker naming the field, so the comparison fails readably.
        const ui::DatasetTableModel& model = w.DBGrid1->rows();
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.column(column).field == field)
                return model.data(model.index(row, column), Qt::DisplayRole).toString();
        return QStringLiteral("(no column %1)").arg(field);
    }

    std::int64_t storedCount(const QString& table) {
        // Counts straight from the database, bypassing the window's dataset; the table name is
        // concatenated into the SQL.
        auto result = db.connection().query("SELECT COUNT(*) FROM " + table);
        result.next();
        return result.value(0).toInteger();
    }

    // Each test fills this before the action that opens lists, and it empties as the lists are
    // answered.
    std::vector<PickAnswer> pickAnswers;
    QStringList pickListsShown;
};

TEST_F(WorksWindowTest, AnEmptyTableOnlyTakesANewRow) {
    auto window = open<TFrmCadObra>();
    EXPECT_EQ(window->windowTitle(), "TCE - QZ");
    EXPECT_EQ(window->cabecalho->text(), "Cadastro de Obras");
    EXPECT_TRUE(browsing(*window));
    EXPECT_EQ(window->BtnFechar->text(), "Fechar");

    // With no rows, altering and deleting each answer with an information box and leave the window
    // browsing.
    messages.expect(information("Não existem registros para alterar!!!"));
    window->BTNALTERA->click();
    EXPECT_TRUE(browsing(*window));
    messages.expect(information("Não existem registros para excluir!!!"));
    window->RzBitBtn3->click();
    EXPECT_TRUE(browsing(*window));

    // A new row starts editing, with focus on EMPRESA and the code edit empty.
    window->RzBitBtn1->click();
    EXPECT_TRUE(editing(*window));
    EXPECT_EQ(focused(*window), "EMPRESA");
    EXPECT_EQ(window->DBEdit4->text(), "");
}

TEST_F(WorksWindowTest, ANewWorkIsSavedAndComesBackFirstWithTheDatabasesKey) {
    // With one work at code 10000, the saved work receives 10001 from the database; as the higher
    // code it becomes grid row 0, and the old work becomes row 1.
    work(10000, "ESCOLA");
    auto window = open<TFrmCadObra>();
    window->RzBitBtn1->click();
    // Values are typed in the user's formats: a comma decimal for the value and a city code with a
    // leading zero, which must survive as text.
    for (const auto& [field, text] :
         std::vector<std::pair<QString, QString>>{{"EMPRESA", "2"},
                                                  {"DESCRICAO", "Ponte sobre o rio"},
                                                  {"OBJETIVO", "TRAVESSIA"},
                                                  {"LOCALIZACAO", "RIO AZUL"},
                                                  {"CODCIDADE", "012345"},
                                                  {"VLR_FONTE1", "1.500,25"},
                                                  {"MES", "04"},
                                                  {"ANO", "2012"}})
        type(*window, field, text);
    messages.expect(kSaved);
    window->BtnConfirma->click();

    EXPECT_TRUE(browsing(*window));
    // After a save BtnFechar reads Fecha&r, not the Fechar the window opened with.
    EXPECT_EQ(window->BtnFechar->text(), "Fecha&r");
    ASSERT_EQ(window->DBGrid1->rows().rowCount(), 2);
    EXPECT_EQ(gridText(*window, 0, "CODIGO"), "10001");
    EXPECT_EQ(gridText(*window, 0, "OBJETIVO"), "TRAVESSIA");
    EXPECT_EQ(gridText(*window, 0, "CODCIDADE"), "012345");
    EXPECT_EQ(gridText(*window, 0, "VLR_FONTE1"), "1500.25");
    EXPECT_EQ(shownText(*window, 0, "VLR_FONTE1"), "1.500,25");
    EXPECT_EQ(gridText(*window, 1, "CODIGO"), "10000");
    // The save is committed: no transaction is left open on the window's connection.
    EXPECT_FALSE(conexao().inTransaction());
    auto stored = db.connection().query(
        "SELECT CODIGO, EMPRESA, DESCRICAO FROM ALBOR_OBRA WHERE OBJETIVO = 'TRAVESSIA'");
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toInteger(), 10001);
    EXPECT_EQ(stored.value(1).toInteger(), 2);
    EXPECT_EQ(stored.value(2).toString(), "Ponte sobre o rio");

    // The grid is usable again: a double click edits the current row.
    emit window->DBGrid1->doubleClicked(window->DBGrid1->currentIndex());
    EXPECT_TRUE(editing(*window));
    EXPECT_EQ(window->DBEdit4->text(), "2");
    // The first click cancels the edit and the second closes the window.
    window->BtnFechar->click();
    EXPECT_TRUE(browsing(*window));
    window->BtnFechar->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WorksWindowTest, ARefusedSaveKeepsEditingAndCancelShowsWhatIsStored) {
    work(1, "ESCOLA");
    auto window = open<TFrmCadObra>();
    window->BTNALTERA->click();
    type(*window, "OBJETIVO", "ESCOLA NOVA");
    // Another writer changes the row behind the window, so the window's update no longer matches
    // it and the save is refused.
    db.connection().execute("UPDATE ALBOR_OBRA SET OBJETIVO = 'CRECHE' WHERE CODIGO = 1");

    messages.expect(kNotSaved);
    window->BtnConfirma->click();
    // The refusal is counted in ErrosGravacao.
    EXPECT_EQ(ErrosGravacao, 1);
    EXPECT_TRUE(editing(*window));
    EXPECT_FALSE(conexao().inTransaction());
    // The typed text is kept so the user can try again.
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->control("OBJETIVO"))->text(), "ESCOLA NOVA");

    window->BtnFechar->click();
    EXPECT_TRUE(browsing(*window));
    // Cancel rereads the row, so both the grid and the edit show the value the other writer
    // stored.
    EXPECT_EQ(gridText(*window, 0, "OBJETIVO"), "CRECHE");
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->control("OBJETIVO"))->text(), "CRECHE");
}

// After a refused save the window keeps editing the row it was on, the engine's reason under
// "Detalhes"; no other row is touched.
TEST_F(WorksWindowTest, ARefusedSaveStaysOnTheEditedRow) {
    work(1, "ESCOLA");
    work(2, "PONTE");
    auto window = open<TFrmCadObra>();
    // Grid row 1 holds work 1, since the higher code comes first.
    window->DBGrid1->setCurrentIndex(window->DBGrid1->rows().index(1, 0));
    window->BTNALTERA->click();
    type(*window, "OBJETIVO", "ESCOLA NOVA");
    // Only a different column of work 1 changes, yet the save is still refused.
    db.connection().execute("UPDATE ALBOR_OBRA SET LOCALIZACAO = 'BAIRRO' WHERE CODIGO = 1");

    // The engine's reason reaches the box as its details.
    messages.expect({.title = "Erro",
                     .text = "Erro ao Gravar o Regitro!!!",
                     .icon = Icon::Error,
                     .details = "Record not found or changed by another user"});
    window->BtnConfirma->click();
    EXPECT_TRUE(editing(*window));
    // The dataset stays on work 1 rather than moving to another row.
    EXPECT_EQ(window->rows().fieldByName("CODIGO").asInteger(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->control("OBJETIVO"))->text(), "ESCOLA NOVA");
    auto stored = db.connection().query("SELECT CODIGO, OBJETIVO FROM ALBOR_OBRA ORDER BY 1");
    QStringList works;
    while (stored.next())
        works << stored.value(0).toString() + " " + stored.value(1).toString();
    // Neither the edit to work 1 nor anything about work 2 reaches the database.
    EXPECT_EQ(works, QStringList({"1 ESCOLA", "2 PONTE"}));
}

TEST_F(WorksWindowTest, DeletingAsksAndNoChangesNothing) {
    work(1, "ESCOLA");
    work(2, "PONTE");
    auto window = open<TFrmCadObra>();
    // Answering No leaves both rows in the grid and in the table.
    messages.expect(deleteQuestion(Button::No));
    window->RzBitBtn3->click();
    EXPECT_EQ(window->DBGrid1->rows().rowCount(), 2);
    EXPECT_EQ(storedCount("ALBOR_OBRA"), 2);

    // Yes removes the current row, which is work 2 at row 0, and a second box confirms the
    // deletion.
    messages.expect(deleteQuestion(Button::Yes));
    messages.expect(kDeleted);
    window->RzBitBtn3->click();
    ASSERT_EQ(window->DBGrid1->rows().rowCount(), 1);
    EXPECT_EQ(gridText(*window, 0, "CODIGO"), "1");
    EXPECT_EQ(storedCount("ALBOR_OBRA"), 1);
    EXPECT_TRUE(browsing(*window));
}

TEST_F(WorksWindowTest, AnUnknownCodeOpensThePickListWhichMayReplaceIt) {
    auto window = open<TFrmCadObra>();
    window->RzBitBtn1->click();

    // Left empty: nothing to look up.
    press(window->DBEdit4, Qt::Key_Return);
    EXPECT_TRUE(pickListsShown.isEmpty());
    EXPECT_EQ(focused(*window), "DESCRICAO");

    // A known code: nothing either.
    type(*window, "EMPRESA", "1");
    press(window->DBEdit4, Qt::Key_Down);
    EXPECT_TRUE(pickListsShown.isEmpty());

    // Unknown, cancelled: the typed code stays, and so does the focus.
    type(*window, "EMPRESA", "9");
    // One cancel answer is queued, and the unknown code 9 opens the entities list.
    pickAnswers = {{std::nullopt}};
    press(window->DBEdit4, Qt::Key_Return);
    EXPECT_EQ(pickListsShown, QStringList{"Pesquisa Entidades"});
    EXPECT_EQ(window->DBEdit4->text(), "9");
    // The typed code stays in the dataset's field as well as in the edit.
    EXPECT_EQ(window->rows().fieldByName("EMPRESA").asInteger(), 9);
    EXPECT_EQ(focused(*window), "EMPRESA");

    // Unknown, then chosen: the chosen code replaces it.
    pickAnswers = {{2}};
    press(window->DBEdit4, Qt::Key_Return);
    EXPECT_EQ(pickListsShown.size(), 2);
    EXPECT_EQ(window->DBEdit4->text(), "2");
    EXPECT_EQ(window->rows().fieldByName("EMPRESA").asInteger(), 2);
    EXPECT_EQ(focused(*window), "EMPRESA");

    // The search button opens it without a check.
    pickAnswers = {{1}};
    // With the known code 2 in the edit, the button still opens the list, and entity 1 is taken.
    window->locempresa->click();
    EXPECT_EQ(window->DBEdit4->text(), "1");
}

// A letter is no entity code: the field refuses it through the application's handler and no
// query runs with it.
TEST_F(WorksWindowTest, ACodeThatIsNotANumberIsRefusedByTheField) {
    auto window = open<TFrmCadObra>();
    window->RzBitBtn1->click();
    type(*window, "EMPRESA", "1A");
    // The handler is prepared with the scripted messages and installed only around the key press,
    // then removed, so its box is checked like the others.
    prepareExceptionHandler({messages});
    InstalaTratadorExcecao();
    messages.expect(invalidValue("O valor \"1A\" do campo Entidade não é um número inteiro."));
    press(window->DBEdit4, Qt::Key_Return);
    removeExceptionHandler();
    // The refused text never reaches a lookup, so no pick list opens.
    EXPECT_TRUE(pickListsShown.isEmpty());
    EXPECT_TRUE(editing(*window));
}

// A text that is no number or no date is refused through the application's handler in
// Portuguese, naming the field by its label; the focus goes back to it and nothing is saved.
TEST_F(WorksWindowTest, AValueThatIsNoNumberOrDateIsRefusedNamingTheField) {
    db.insert("ALBOR_CONTOBRA", {{"CODIGO", 3}, {"CODOBRA", 1}});
    prepareExceptionHandler({messages});
    InstalaTratadorExcecao();
    // Each case opens its own window, types one bad value into a new row and confirms; the handler
    // stays installed for the whole loop.
    const struct {
        std::function<std::unique_ptr<RegisterWindow>()> open;
        QString field;
        QString typed;
        QString refusal;
    } cases[] = {
        {[this] { return std::unique_ptr<RegisterWindow>(open<TFrmCadObra>()); }, "VLR_FONTE1",
         "abc1500.00",
         "O valor \"abc1500.00\" do campo Valor Fonte1 não é um número (por exemplo "
         "186.000,00)."},
        {[this] { return std::unique_ptr<RegisterWindow>(open<TFrmAcompObra>()); }, "DATAEVENTO",
         "31/02/1998",
         "O valor \"31/02/1998\" do campo Data Evento não é uma data válida (dd/mm/aaaa)."},
        {[this] { return std::unique_ptr<RegisterWindow>(open<TFrmAcompObra>()); }, "DATAEVENTO",
         "15/05/", "O valor \"15/05/\" do campo Data Evento não é uma data válida (dd/mm/aaaa)."},
    };
    // The cases cover a text with letters in a number field, 31/02/1998 as a day that does not
    // exist, and 15/05/ as a date left incomplete.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto window = c.open();
        window->RzBitBtn1->click();
        type(*window, c.field, c.typed);
        messages.expect(invalidValue(c.refusal));
        window->BtnConfirma->click();
        // Checking the boxes case by case ties a missing refusal to the case that typed it.
        messages.verifyAllShown();
        EXPECT_TRUE(editing(*window));
        EXPECT_EQ(focused(*window), c.field);
    }
    removeExceptionHandler();
    // No refused row was stored in either table.
    EXPECT_EQ(storedCount("ALBOR_OBRA"), 0);
    EXPECT_EQ(storedCount("ALBOR_ACOMPOBRA"), 0);
}

// A date is typed over its mask, from an empty edit; the calendar of an empty date opens in the
// fiscal year worked on.
TEST_F(WorksWindowTest, ADateIsTypedIntoAnEmptyEditAndItsCalendarOpensInTheYear) {
    db.insert("ALBOR_CONTOBRA", {{"CODIGO", 3}, {"CODOBRA", 1}});
    // The scripted services are copied with the working year set to 2012; this window is built on
    // the stack rather than through open.
    RegisterServices inTheYear = scripted();
    inTheYear.workingYear = 2012;
    TFrmAcompObra window(inTheYear);
    window.show();
    window.RzBitBtn1->click();
    auto* date = qobject_cast<ui::FieldDateEdit*>(window.control("DATAEVENTO"));
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->isBlank());
    // A blank date's calendar opens in the working year.
    date->showCalendar();
    EXPECT_EQ(date->calendarWidget()->yearShown(), 2012);
    date->calendarWidget()->hide();

    type(window, "CODCONTOBRA", "3");
    type(window, "RESPONSAVEIS", "JOSÉ");
    // The date is typed over the mask from an empty edit and reads back whole.
    type(window, "DATAEVENTO", "15/05/2012");
    EXPECT_EQ(date->text(), "15/05/2012");
    messages.expect(kSaved);
    window.BtnConfirma->click();
    auto stored = db.connection().query("SELECT DATAEVENTO FROM ALBOR_ACOMPOBRA");
    ASSERT_TRUE(stored.next());
    // It is stored as a date: 15 May 2012.
    EXPECT_EQ(stored.value(0).toDate(), QDate(2012, 5, 15));

    // A date shown opens its own month.
    window.BTNALTERA->click();
    date->showCalendar();
    EXPECT_EQ(date->calendarWidget()->yearShown(), 2012);
    EXPECT_EQ(date->calendarWidget()->monthShown(), 5);
    date->calendarWidget()->hide();
}

// Escape is "Fechar": editing, it asks before dropping the row (No the default); browsing, it
// closes the window.
TEST_F(WorksWindowTest, EscapeAsksBeforeDroppingAnEditAndClosesWhenBrowsing) {
    auto window = open<TFrmCadObra>();
    window->RzBitBtn1->click();
    // The drop question has No as its default; the answer is what the script presses.
    const auto dropQuestion = [](Button answer) {
        return ExpectedMessage{.title = "Atenção",
                               .text = "Deseja cancelar as alterações do registro?",
                               .icon = Icon::Question,
                               .answer = answer,
                               .buttons = std::vector{Button::Yes, Button::No},
                               .defaultButton = Button::No};
    };
    messages.expect(dropQuestion(Button::No));
    // Escape while editing asks first, and No keeps both the edit and the window.
    press(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editing(*window));

    messages.expect(dropQuestion(Button::Yes));
    // Yes drops the new row and returns to browsing without closing.
    press(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(browsing(*window));

    // While browsing, Escape closes the window without a question.
    press(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WorksWindowTest, EnterAndDownMoveToTheNextEditUpToThePreviousOne) {
    auto window = open<TFrmCadObra>();
    window->RzBitBtn1->click();
    // Return, keypad Enter and Down move forward in the edits' order and Up moves back, including
    // between MES and ANO.
    const struct {
        const char* from;
        int key;
        const char* to;
    } cases[] = {
        {"DESCRICAO", Qt::Key_Return, "OBJETIVO"},
        {"DESCRICAO", Qt::Key_Enter, "OBJETIVO"},
        {"DESCRICAO", Qt::Key_Down, "OBJETIVO"},
        {"DESCRICAO", Qt::Key_Up, "EMPRESA"},
        {"VLR_FONTE1", Qt::Key_Down, "FONTE2"},
        {"MES", Qt::Key_Return, "ANO"},
        {"ANO", Qt::Key_Up, "MES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // Focus is set before the press, since the move is judged from the focused control.
        window->control(c.from)->setFocus();
        press(window->control(c.from), c.key);
        EXPECT_EQ(focused(*window), c.to);
    }
}

TEST_F(WorksWindowTest, TheAdditivesDateIsTheOneEditThatDoesNotMoveOn) {
    auto window = open<TFrmAditObra>();
    window->RzBitBtn1->click();
    window->control("NUMEROADITIVO")->setFocus();
    // Return on NUMEROADITIVO moves on, but on DATAADITIVO it leaves focus where it is.
    press(window->control("NUMEROADITIVO"), Qt::Key_Return);
    EXPECT_EQ(focused(*window), "DATAADITIVO");
    press(window->control("DATAADITIVO"), Qt::Key_Return);
    EXPECT_EQ(focused(*window), "DATAADITIVO");
}

TEST_F(WorksWindowTest, ANewEventStartsContractedAndWaiting) {
    auto window = open<TFrmAcompObra>();
    window->RzBitBtn1->click();
    auto* situation = qobject_cast<ui::FieldRadioGroup*>(window->control("SITOBRA"));
    ASSERT_NE(situation, nullptr);
    EXPECT_EQ(situation->title(), "Situação da Obra");
    // A new event starts with situation 1 checked.
    EXPECT_EQ(situation->checkedValue(), "1");
    EXPECT_EQ(situation->button("1")->text(), "1 - Contratada Aguardando");
    EXPECT_TRUE(situation->isEnabled());
    // BtnFechar cancels the edit, and the group is disabled along with the other edits.
    window->BtnFechar->click();
    EXPECT_FALSE(situation->isEnabled());
}

TEST_F(WorksWindowTest, RowsArePaintedByRecordNumberInTheWindowsAndThePickLists) {
    work(1, "ESCOLA");
    work(2, "PONTE");
    auto window = open<TFrmCadObra>();
    // A pick list parented to the window and filled with both entities is held to the same
    // painting rules.
    TFrmLocEmpresa entities(conexao(), window.get());
    entities.showRows("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
    for (ui::DataGrid* grid : {window->DBGrid1, entities.DBGrid1}) {
        // Builds a view option for column 1 of the row with selection and focus cleared, adds the
        // requested state, lets the grid's row delegate style it, and returns the background and
        // text colours.
        const auto look = [grid](int row, QStyle::State state) {
            QStyleOptionViewItem option;
            option.initFrom(grid);
            option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            option.state |= state;
            grid->rowDelegate().initStyleOption(&option, grid->rows().index(row, 1));
            return std::pair{option.backgroundBrush.color(), option.palette.color(QPalette::Text)};
        };
        // Unselected rows alternate between two backgrounds, with black text on both; a selected
        // row and a focused row share a third background.
        EXPECT_EQ(look(0, {}), std::pair(QColor(239, 239, 230), QColor(Qt::black)));
        EXPECT_EQ(look(1, {}), std::pair(QColor(247, 247, 239), QColor(Qt::black)));
        EXPECT_EQ(look(1, QStyle::State_Selected).first, QColor(247, 222, 156));
        EXPECT_EQ(look(0, QStyle::State_HasFocus).first, QColor(247, 222, 156));
    }
}

// Enter on a pick list's grid chooses the row, as a double click does.
TEST_F(WorksWindowTest, EnterInAPickListChoosesTheRow) {
    TFrmLocEmpresa entities(conexao(), nullptr);
    entities.showRows("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
    entities.show();
    // Row 1 of the ordered query is entity 2.
    entities.DBGrid1->setCurrentIndex(entities.DBGrid1->rows().index(1, 0));
    QTest::keyClick(entities.DBGrid1, Qt::Key_Return);
    // Return accepts and hides the dialog and leaves the dataset on the chosen row.
    EXPECT_EQ(entities.result(), QDialog::Accepted);
    EXPECT_FALSE(entities.isVisible());
    EXPECT_EQ(entities.rows().fieldByName("EMPRESA").asInteger(), 2);
}

// The grids of the works windows and of their pick lists caption their columns with the labels
// of the edits, never with the columns' names.
TEST_F(WorksWindowTest, GridHeadersAreCaptionsNotColumnNames) {
    auto works = open<TFrmCadObra>();
    EXPECT_EQ(gridCaptions(*works->DBGrid1),
              QStringList({"Código", "Descrição da Obra", "Objetivo da Obra", "Localização",
                           "IdCidade", "Fonte1", "Valor Fonte1", "Fonte2", "Valor Fonte2", "Fonte3",
                           "Valor Fonte3", "Orçamento Base", "Projetos Existentes", "Observações",
                           "Entidade", "Mês", "Ano"}));
    auto events = open<TFrmAcompObra>();
    EXPECT_EQ(gridCaptions(*events->DBGrid1),
              QStringList({"Código", "Cod.Contrato", "Data Evento", "Responsável",
                           "Situação da Obra", "Justificativa"}));
    // The contracts list is checked without showing rows: only its first three captions and the
    // absence of raw column names.
    TFrmLocContObra contracts(conexao(), nullptr);
    const QStringList captions = gridCaptions(*contracts.DBGrid1);
    EXPECT_EQ(captions.mid(0, 3), QStringList({"Código", "Obra", "Descrição do Serviço"}));
    EXPECT_FALSE(captions.contains("CODCONTOBRA") || captions.contains("CODIGO"));
}

// What each of the four windows has of its own.
struct WindowCase {
    const char* name;
    // Opens the window through the fixture; each lambda captures this and ignores its argument.
    std::function<std::unique_ptr<RegisterWindow>(WorksWindowTest&)> open;
    QString header;
    QStringList tabOrder;  // the edits' fields
    // Mandatory fields in checking order: field, the message, and the text that fills it.
    std::vector<std::tuple<QString, QString, QString>> mandatory;
    // The header of the list that the code edit opens for an unknown code.
    QString pickList;
    std::int64_t chosenCode;  // a row of the pick list that the code edit takes
};

class PerWindow : public WorksWindowTest {
  protected:
    // Work 7 and contract 3 of work 7 exist, so the works and contracts lists can offer them and
    // the mandatory values point at real rows.
    PerWindow() {
        work(7, "ESCOLA");
        db.insert("ALBOR_CONTOBRA", {{"CODIGO", 3}, {"CODOBRA", 7}, {"SERVICO", "REFORMA"}});
    }
};

TEST_F(PerWindow, EachWindowHasItsEditsMandatoryFieldsAndPickList) {
    const std::vector<WindowCase> cases = {
        {"TFrmCadObra",
         [this](WorksWindowTest&) -> std::unique_ptr<RegisterWindow> {
             return open<TFrmCadObra>();
         },
         "Cadastro de Obras",
         {"EMPRESA", "DESCRICAO", "OBJETIVO", "LOCALIZACAO", "CODCIDADE", "FONTE1", "VLR_FONTE1",
          "FONTE2", "VLR_FONTE2", "FONTE3", "VLR_FONTE3", "VLRORCAMENTO", "PROJETOEXISTENTE", "OBS",
          "MES", "ANO"},
         {{"EMPRESA", "Campo Entidade Obrigatório!!!", "1"},
          {"DESCRICAO", "Campo Descrição da Obra Obrigatório!!!", "PONTE SOBRE O RIO"},
          {"OBJETIVO", "Campo Objetivo da Obra Obrigatório!!!", "PONTE"},
          {"LOCALIZACAO", "Campo Localização da Obra Obrigatório!!!", "RIO"},
          {"CODCIDADE", "Campo Código da Cidade Obrigatório!!!", "654321"},
          {"MES", "Campo Mês Obrigatório!!!", "04"},
          {"ANO", "Campo Ano Obrigatório!!!", "2012"}},
         "Pesquisa Entidades",
         2},
        {"TFrmContratoObra",
         [this](WorksWindowTest&) -> std::unique_ptr<RegisterWindow> {
             return open<TFrmContratoObra>();
         },
         "Contrato de Obras",
         {"CODOBRA", "SERVICO", "EMPRESA", "CNPJ", "PROCLICIT", "NUMEROCONTRATO", "VALORCONTRATO",
          "EXECUTADOEXERCICIO", "AEXECUTAR", "ART", "ISS", "CMA", "INSS", "FISCALCONTRATO",
          "INICIOCONTRATO", "FIMCONTRATO", "MES", "ANO"},
         {{"CODOBRA", "Campo Obra Obrigatório!!!", "7"},
          {"MES", "Campo Mês Obrigatório!!!", "04"},
          {"ANO", "Campo Ano Obrigatório!!!", "2012"}},
         "Pesquisa Obras",
         7},
        {"TFrmAcompObra",
         [this](WorksWindowTest&) -> std::unique_ptr<RegisterWindow> {
             return open<TFrmAcompObra>();
         },
         "Acompanhamento de Obras",
         {"CODCONTOBRA", "RESPONSAVEIS", "DATAEVENTO", "SITOBRA", "JUSTIFICATIVA"},
         {{"CODCONTOBRA", "Campo Codigo do Contrato Obrigatório!!!", "3"},
          {"RESPONSAVEIS", "Campo Responsável Obrigatório!!!", "JOSÉ"},
          {"DATAEVENTO", "Campo Data Evento Obrigatório!!!", "15/03/2012"}},
         "Pesquisa Contrato de Obras",
         3},
        {"TFrmAditObra",
         [this](WorksWindowTest&) -> std::unique_ptr<RegisterWindow> {
             return open<TFrmAditObra>();
         },
         "Cadastro de Aditivos de Contrato",
         {"CODCONTOBRA", "NUMEROADITIVO", "DATAADITIVO", "PRAZO", "PRAZOADITADO", "VALOR",
          "VALORADITADO", "ART", "MOTIVO"},
         {{"CODCONTOBRA", "Campo Código do Contrato Obrigatório!!!", "3"},
          {"NUMEROADITIVO", "Campo Número do Aditivo Obrigatório!!!", "01/2012"}},
         "Pesquisa Contrato de Obras",
         3},
    };
    // All four cases run in one fixture, so they share the database, the scripted messages and
    // pickAnswers.
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RegisterWindow> window = c.open(*this);
        EXPECT_EQ(window->cabecalho->text(), c.header);
        // DBEdit4 is each window's first field, the code edit whose lookup the case checks.
        EXPECT_EQ(window->DBEdit4->objectName(), c.tabOrder.first());

        // Walks the focus chain from DBEdit4 and records a field when the widget reached is its
        // control or lies inside it. A field is not recorded twice in a row, so a composite
        // control such as the situation group counts once. The 200-step cap ends the walk if the
        // chain loops without reaching every field.
        QStringList order;
        QWidget* w = window->DBEdit4;
        for (int step = 0; step < 200 && order.size() < c.tabOrder.size(); ++step) {
            for (const QString& field : c.tabOrder) {
                QWidget* control = window->control(field);
                if ((control == w || control->isAncestorOf(w)) &&
                    (order.isEmpty() || order.last() != field))
                    order << field;
            }
            w = w->nextInFocusChain();
        }
        EXPECT_EQ(order, c.tabOrder);

        // Each confirm of the new row warns about the first mandatory field still empty and
        // focuses it; filling that field lets the next confirm reach the next one.
        window->RzBitBtn1->click();
        for (const auto& [field, message, text] : c.mandatory) {
            SCOPED_TRACE(field.toStdString());
            messages.expect(warning(message));
            window->BtnConfirma->click();
            messages.verifyAllShown();
            EXPECT_TRUE(editing(*window));
            QWidget* control = window->control(field);
            EXPECT_TRUE(control == window->focusWidget() ||
                        control->isAncestorOf(window->focusWidget()));
            type(*window, field, text);
        }

        // The code edit's pick list: an unknown code leads to it, the chosen row's key
        // replaces the code.
        type(*window, c.tabOrder.first(), "999");
        pickAnswers = {{c.chosenCode}};
        // Cleared so that only this lookup's list is compared.
        pickListsShown.clear();
        press(window->DBEdit4, Qt::Key_Return);
        EXPECT_EQ(pickListsShown, QStringList{c.pickList});
        // The chosen row's key now fills the code edit.
        EXPECT_EQ(window->DBEdit4->text(), QString::number(c.chosenCode));

        messages.expect(kSaved);
        window->BtnConfirma->click();
        messages.verifyAllShown();
        EXPECT_TRUE(browsing(*window));
        ASSERT_GE(window->DBGrid1->rows().rowCount(), 1);
        // The saved row gets a key other than 0 and shows the chosen code.
        EXPECT_NE(gridText(*window, 0, "CODIGO"), "0");
        EXPECT_EQ(gridText(*window, 0, c.tabOrder.first()), QString::number(c.chosenCode));
    }
}

// Where a control sits in its window.
QRect placeIn(QWidget& window, QWidget* control) {
    // Maps the control's top-left corner into the window's coordinates and keeps the control's
    // size.
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

// The forms fit a 1366 by 768 screen with room left for the title bar; a long text (and the
// situation group) spans the whole form, and the month and the year share one row.
TEST_F(PerWindow, EachFormFitsTheScreenWithLongTextsOverAWholeRow) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<RegisterWindow>()> open;
        QStringList longTexts;
        QString shortText;  // an edit that shares its row with another
    } cases[] = {
        {"TFrmCadObra",
         [this] { return std::unique_ptr<RegisterWindow>(open<TFrmCadObra>()); },
         {"DESCRICAO", "PROJETOEXISTENTE", "OBS"},
         "OBJETIVO"},
        {"TFrmContratoObra",
         [this] { return std::unique_ptr<RegisterWindow>(open<TFrmContratoObra>()); },
         {"SERVICO", "FISCALCONTRATO"},
         "CNPJ"},
        {"TFrmAcompObra",
         [this] { return std::unique_ptr<RegisterWindow>(open<TFrmAcompObra>()); },
         {"RESPONSAVEIS", "SITOBRA", "JUSTIFICATIVA"},
         "DATAEVENTO"},
        {"TFrmAditObra",
         [this] { return std::unique_ptr<RegisterWindow>(open<TFrmAditObra>()); },
         {"MOTIVO"},
         "PRAZO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RegisterWindow> window = c.open();
        // Takes the larger of the minimum size hint and the current size in each dimension.
        const QSize needed = window->minimumSizeHint().expandedTo(window->size());
        EXPECT_LE(needed.width(), 1366);
        EXPECT_LE(needed.height(), 768 - 60);

        const QRect shortEdit = placeIn(*window, window->control(c.shortText));
        for (const QString& field : c.longTexts) {
            const QRect wide = placeIn(*window, window->control(field));
            // Each long text is more than twice as wide as the short edit and reaches at least to
            // the short edit's right edge.
            EXPECT_GT(wide.width(), 2 * shortEdit.width()) << field.toStdString();
            EXPECT_GE(wide.right(), shortEdit.right()) << field.toStdString();
        }
        // Windows without a MES control skip the month and year check.
        if (QWidget* month = window->control("MES")) {
            const QRect year = placeIn(*window, window->control("ANO"));
            EXPECT_EQ(placeIn(*window, month).top(), year.top());
            EXPECT_LT(placeIn(*window, month).right(), year.left());
        }
    }
}

}  // namespace
}  // namespace albor::test
