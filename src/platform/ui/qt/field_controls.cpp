/*
 * Qt controls bound to one field of a dataset's current record: a line edit for text and numbers,
 * a masked date edit with a popup calendar, and a group of radio buttons standing for stored
 * values. load() fills a control through showValue() or showNothing() and clears its changed flag,
 * and user input sets the flag. store() then turns what is shown into a value with typedValue()
 * and writes it into the record. Numbers pass through shownText() and typedText(), so they are
 * shown and read the Brazilian way.
 */
#include "platform/ui/qt/field_controls.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

#include "platform/errors/error.h"
#include "platform/ui/qt/field_alignment.h"
#include "platform/ui/qt/number_text.h"

namespace albor::ui {
namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// What the field holds, in the words of the message that refuses a value.
QString expected(FieldType type) {
    switch (type) {
        case FieldType::Integer:
            return QStringLiteral("um número inteiro");
        case FieldType::Decimal:
        case FieldType::Float:
            return QStringLiteral("um número (por exemplo 186.000,00)");
        case FieldType::Date:
        case FieldType::DateTime:
            return QStringLiteral("uma data válida (dd/mm/aaaa)");
        default:
            return QStringLiteral("um valor válido");
    }
}

}  // namespace

void FieldControl::load(ClientDataset& rows) {
    // A value is shown only on an active dataset that is positioned on a record or is inserting
    // one; otherwise the control is cleared.
    if (rows.isActive() && (rows.recNo() > 0 || rows.state() == DatasetState::Insert))
        showValue(rows.fieldByName(field_));
    else
        showNothing();
    // Showing a value can mark the control changed, since the date edit goes through setDate(),
    // which does. Clearing the flag afterwards keeps a value that was only loaded from being
    // written back by the next store().
    changed_ = false;
}

void FieldControl::store(ClientDataset& rows) {
    // An untouched control neither edits nor posts the record, so every control can be stored
    // before a save.
    if (!changed_)
        return;
    // In Insert or Edit state the record is already open; only a browsed record needs edit()
    // before a field is set.
    if (rows.state() == DatasetState::Browse)
        rows.edit();
    Field field = rows.fieldByName(field_);
    try {
        field.setValue(typedValue(field));
    } catch (const ConversionError&) {
        widget()->setFocus();
        throw ConversionError(QStringLiteral("O valor \"%1\" do campo %2 não é %3.")
                                  .arg(enteredText(), caption(), expected(field.type())));
    }
    changed_ = false;
}

FieldEdit::FieldEdit(const QString& field, QWidget* parent)
    : QLineEdit(parent), FieldControl(field) {
    connect(this, &QLineEdit::textEdited, this, [this] { markChanged(); });
}

void FieldEdit::showValue(const Field& field) {
    // Only a string field with a size limits the text; 32767 is QLineEdit's own default maximum.
    setMaxLength(field.type() == FieldType::String && field.size() > 0 ? field.size() : 32767);
    setAlignment(fieldAlignment(field.type()));
    setText(shownText(field.type(), field.value()));
    // A text longer than the edit shows its beginning, as it is read.
    setCursorPosition(0);
}

// Blanks are a text's own value; for a number or a date they are no value at all.
Value FieldEdit::typedValue(const Field& field) const {
    const bool textField = field.type() == FieldType::String || field.type() == FieldType::TextBlob;
    // So two blanks stay a text in a string field but are a null in a number or date field.
    if (text().isEmpty() || (!textField && text().trimmed().isEmpty()))
        return {};
    return typedText(field.type(), text());
}

FieldDateEdit::FieldDateEdit(const QString& field, QWidget* parent)
    : QLineEdit(parent), FieldControl(field), calendar_(new QCalendarWidget(this)) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    calendar_->setWindowFlags(Qt::Popup);
    // The filter lets eventFilter() see the calendar being shown, whichever way it was opened.
    calendar_->installEventFilter(this);
    connect(this, &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(calendar_, &QCalendarWidget::activated, this, [this](QDate chosen) {
        calendar_->hide();
        setDate(chosen);
        setFocus();
    });
    // A single click also chooses a date, because it re-emits activated, the only signal the
    // handler above listens to.
    connect(calendar_, &QCalendarWidget::clicked, calendar_, &QCalendarWidget::activated);
    QAction* drop =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setToolTip(QStringLiteral("Calendário (Alt+Seta para baixo)"));
    connect(drop, &QAction::triggered, this, [this] { showCalendar(); });
}

QDate FieldDateEdit::date() const {
    return QDate::fromString(text(), kDateFormat);
}

void FieldDateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(kDateFormat) : QString());
    markChanged();
}

// The mask leaves only its separators in the text of a blank date.
bool FieldDateEdit::isBlank() const {
    QString typed = text();
    return typed.remove(u'/').trimmed().isEmpty();
}

void FieldDateEdit::showCalendar() {
    if (!isEnabled())
        return;
    calendar_->adjustSize();
    // The popup is its own window, so the edit's bottom-left corner is mapped to screen
    // coordinates to place it just below the edit.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

void FieldDateEdit::keyPressEvent(QKeyEvent* event) {
    // F4 or Alt+Down opens the calendar and is not passed on; every other key edits as usual.
    const bool opens = event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
    if (opens) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The calendar opens on the date shown; a blank one on the year worked on, not in 1753 nor in a
// year that is not the one being delivered.
bool FieldDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendar_ && event->type() == QEvent::Show)
        turnToPage();
    return QLineEdit::eventFilter(watched, event);
}

void FieldDateEdit::turnToPage() {
    const QDate shown = date();
    if (shown.isValid()) {
        calendar_->setSelectedDate(shown);
        calendar_->setCurrentPage(shown.year(), shown.month());
        return;
    }
    const QDate today = QDate::currentDate();
    // A blank or unreadable date opens on today's month in the working year, or in the present
    // year when none was set.
    calendar_->setCurrentPage(workingYear_ > 0 ? workingYear_ : today.year(), today.month());
}

void FieldDateEdit::showValue(const Field& field) {
    setDate(field.asDate());
}

void FieldDateEdit::showNothing() {
    setDate({});
}

Value FieldDateEdit::typedValue(const Field&) const {
    if (isBlank())
        return {};
    const QDate typed = date();
    // store() replaces this message with one naming the field.
    if (!typed.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(text()));
    return typed;
}

FieldRadioGroup::FieldRadioGroup(const QString& field, const QString& title,
                                 const std::vector<std::pair<QString, QString>>& items,
                                 QWidget* parent)
    : QGroupBox(title, parent), FieldControl(field), group_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    // Buttons fill the first column top down, then the second. Five items give three per column:
    // ids 0 to 2 go in column 0 and ids 3 and 4 in column 1. With no items the loop never runs, so
    // a zero perColumn divides nothing.
    const int perColumn = static_cast<int>((items.size() + 1) / 2);
    int index = 0;
    for (const auto& [value, text] : items) {
        auto* button = new QRadioButton(text, this);
        // The id is the item's index, which checkedValue() and button() use to map between buttons
        // and values_.
        group_->addButton(button, index);
        layout->addWidget(button, index % perColumn, index / perColumn);
        values_.push_back(value);
        ++index;
    }
    connect(group_, &QButtonGroup::buttonClicked, this, [this] { markChanged(); });
}

QString FieldRadioGroup::checkedValue() const {
    const int id = group_->checkedId();
    return id < 0 ? QString() : values_[static_cast<std::size_t>(id)];
}

QAbstractButton* FieldRadioGroup::button(const QString& value) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i] == value)
            return group_->button(static_cast<int>(i));
    return nullptr;
}

void FieldRadioGroup::check(const QString& value) {
    QAbstractButton* chosen = button(value);
    // An exclusive group cannot have its checked button unchecked.
    group_->setExclusive(false);
    // A value with no button, an empty one included, leaves every button unchecked.
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(b == chosen);
    group_->setExclusive(true);
}

void FieldRadioGroup::showValue(const Field& field) {
    check(field.asString());
}

void FieldRadioGroup::showNothing() {
    check({});
}

Value FieldRadioGroup::typedValue(const Field&) const {
    const QString value = checkedValue();
    return value.isEmpty() ? Value() : Value(value);
}

}  // namespace albor::ui
