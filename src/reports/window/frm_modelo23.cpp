/*
 * A dialog that gathers the Modelo 23 choices and hands the laid-out report to the injected
 * showReport. The constructor builds and lays out the widgets. The first show reads the year, the
 * entity list and the preselected entity, and presets the date to 31 December of that year;
 * btnokClick later reads back that stored year, so confirming relies on the first show having run.
 * The date edit moves focus on Return, Enter and the arrow keys through the event filter, and a
 * calendar popup can fill it. Exceptions from loading and from confirming go through guarded.
 */
#include "reports/window/frm_modelo23.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include "errors/exception_handler.h"
#include "platform/errors/error.h"
#include "platform/ui/message_service.h"
#include "reports/modelo23_pages.h"
#include "reports/modelo23_rows.h"
#include "reports/modelo23_start.h"

namespace albor {
namespace {

// One format both parses the edit's text and writes picked dates, matching the 99/99/9999 mask.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An empty date edit shows only its mask's separators.
bool isEmptyDate(const QString& text) {
    // Example: the empty masked text "  /  /    " loses its slashes and trims to nothing. A
    // partial "12/  /    " is not empty and is left to the date check in btnokClick.
    QString digits = text;
    digits.remove(u'/');
    return digits.trimmed().isEmpty();
}

}  // namespace

TFrmModelo23::TFrmModelo23(Services services, QWidget* parent)
    : QDialog(parent), s_(std::move(services)) {
    setObjectName(QStringLiteral("FrmModelo23"));
    setWindowTitle(QStringLiteral("Modelo 23"));
    cbent = named(new QComboBox(this), "cbent");
    cbent->setEditable(false);
    DATAE2 = named(new QLineEdit(this), "DATAE2");
    DATAE2->setInputMask(QStringLiteral("99/99/9999"));
    DATAE2->installEventFilter(this);
    calendarButton = named(new QToolButton(this), "DATAE2Button");
    calendarButton->setArrowType(Qt::DownArrow);
    calendarButton->setFocusPolicy(Qt::NoFocus);  // part of the date edit, not a stop of its own
    CkValor = named(new QCheckBox(QStringLiteral("Filtrar somente empenhos com valores"), this),
                    "CkValor");
    CkValor->setChecked(true);
    btnok = named(new QPushButton(QStringLiteral("&Confirmar"), this), "btnok");
    btncancel = named(new QPushButton(QStringLiteral("Fecha&r"), this), "btncancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Entidade"), this), 0, 0);
    grid->addWidget(cbent, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("Situação até"), this), 2, 0);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(DATAE2);
    dateRow->addWidget(calendarButton);
    dateRow->addStretch();
    grid->addLayout(dateRow, 3, 0, 1, 2);
    grid->addWidget(CkValor, 4, 0, 1, 2);
    grid->addWidget(btnok, 5, 0);
    grid->addWidget(btncancel, 5, 1);

    connect(calendarButton, &QToolButton::clicked, this, [this] { pickDate(); });
    connect(btnok, &QPushButton::clicked, this, [this] { guarded([this] { btnokClick(); }); });
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmModelo23::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs on the first show only, so hiding the dialog and showing it again keeps the
    // user's choices.
    if (!shown_) {
        shown_ = true;
        guarded([this] { FormShow(); });
    }
}

bool TFrmModelo23::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DATAE2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
            key == Qt::Key_Up) {
            DATAE2KeyDown(key);
            // Returning true consumes the key, so neither the edit nor the dialog also handles it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmModelo23::DATAE2KeyDown(int key) {
    // Up moves focus back; Return, Enter and Down move it forward.
    focusNextPrevChild(key != Qt::Key_Up);
}

void TFrmModelo23::pickDate() {
    QMenu popup(this);
    auto* calendar = new QCalendarWidget(&popup);
    const QDate current = QDate::fromString(DATAE2->text(), kDateFormat);
    if (current.isValid())
        calendar->setSelectedDate(current);
    auto* action = new QWidgetAction(&popup);
    action->setDefaultWidget(calendar);
    popup.addAction(action);
    // The capture of `popup` by reference is bounded by exec: the popup, its calendar and this
    // connection are destroyed when the method returns.
    connect(calendar, &QCalendarWidget::clicked, &popup, [this, &popup](QDate date) {
        DATAE2->setText(date.toString(kDateFormat));
        popup.close();
    });
    popup.exec(calendarButton->mapToGlobal(QPoint(0, calendarButton->height())));
}

void TFrmModelo23::FormShow() {
    const reports::Modelo23Start start = reports::readModelo23Start(s_.Conexao);
    Exercicio = QString::number(start.exercicio);
    DATAE2->setText(QStringLiteral("31/12/") + Exercicio);
    cbent->clear();
    cbent->addItems(start.entidades);
    cbent->setCurrentIndex(start.selecionada);
}

void TFrmModelo23::btnokClick() {
    if (isEmptyDate(DATAE2->text())) {
        s_.messages.show({QGuiApplication::applicationDisplayName(),
                          QStringLiteral("Informe a Data!"),
                          ui::Icon::None,
                          {ui::Button::Ok},
                          ui::Button::Ok});
        return;
    }
    reports::Modelo23Choices choices;
    choices.exercicio = Exercicio.toInt();
    choices.entidade = reports::entidadeDoItem(cbent->currentText());
    choices.ate = QDate::fromString(DATAE2->text(), kDateFormat);
    // A text the mask accepts can still be no date, such as "31/02/2012"; the thrown Error reaches
    // guarded.
    if (!choices.ate.isValid())
        throw Error(u'\'' + DATAE2->text() + QString::fromUtf8("' não é uma data válida"));
    choices.somenteComValores = CkValor->isChecked();
    // Each press reads the rows again and passes the entity text, the chosen date and the moment
    // of generation to the layout.
    s_.showReport(
        reports::modelo23Pages(reports::readModelo23(s_.Conexao, choices),
                               {cbent->currentText(), choices.ate, QDateTime::currentDateTime()}),
        this);
}

}  // namespace albor
