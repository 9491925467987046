#include "platform/ui/qt/field_controls.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QRadioButton>

#include "platform/ui/qt/field_alignment.h"
#include "platform/ui/qt/number_text.h"

namespace albor::ui {

void FieldControl::load(ClientDataset& rows) {
    if (rows.isActive() && (rows.recNo() > 0 || rows.state() == DatasetState::Insert))
        showValue(rows.fieldByName(field_));
    else
        showNothing();
    changed_ = false;
}

void FieldControl::store(ClientDataset& rows) {
    if (!changed_)
        return;
    if (rows.state() == DatasetState::Browse)
        rows.edit();
    Field field = rows.fieldByName(field_);
    field.setValue(typedValue(field));
    changed_ = false;
}

FieldEdit::FieldEdit(const QString& field, QWidget* parent)
    : QLineEdit(parent), FieldControl(field) {
    connect(this, &QLineEdit::textEdited, this, [this] { markChanged(); });
}

void FieldEdit::showValue(const Field& field) {
    setMaxLength(field.type() == FieldType::String && field.size() > 0 ? field.size() : 32767);
    setAlignment(fieldAlignment(field.type()));
    setText(shownText(field.type(), field.value()));
    // A text longer than the edit shows its beginning, as it is read.
    setCursorPosition(0);
}

// Blanks are a text's own value; for a number or a date they are no value at all.
Value FieldEdit::typedValue(const Field& field) const {
    const bool textField = field.type() == FieldType::String || field.type() == FieldType::TextBlob;
    if (text().isEmpty() || (!textField && text().trimmed().isEmpty()))
        return {};
    return typedText(field.type(), text());
}

FieldDateEdit::FieldDateEdit(const QString& field, QWidget* parent)
    : QDateEdit(parent), FieldControl(field) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The lowest date stands for no date at all and shows blank.
    setMinimumDate(QDate(1753, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    showNothing();
    connect(this, &QDateEdit::dateChanged, this, [this] { markChanged(); });
    calendarWidget()->installEventFilter(this);
}

// A blank date's calendar opens on the present month, not on the date standing for none.
bool FieldDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarWidget() && event->type() == QEvent::Show && isBlank()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

void FieldDateEdit::showValue(const Field& field) {
    const QDate date = field.asDate();
    setDate(date.isValid() ? date : minimumDate());
}

void FieldDateEdit::showNothing() {
    setDate(minimumDate());
}

Value FieldDateEdit::typedValue(const Field&) const {
    if (isBlank())
        return {};
    return date();
}

FieldRadioGroup::FieldRadioGroup(const QString& field, const QString& title,
                                 const std::vector<std::pair<QString, QString>>& items,
                                 QWidget* parent)
    : QGroupBox(title, parent), FieldControl(field), group_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    const int perColumn = static_cast<int>((items.size() + 1) / 2);
    int index = 0;
    for (const auto& [value, text] : items) {
        auto* button = new QRadioButton(text, this);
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
