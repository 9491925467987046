#pragma once

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>
#include <utility>
#include <vector>

#include "platform/dataset/client_dataset.h"

namespace albor::ui {

// A control showing one field of a dataset's current record, the way the platform's
// data-aware controls do: it shows the field's value, and what the user changes in it is
// written back to the record only when asked (on leaving it, before a save). A control the
// user did not touch writes nothing.
class FieldControl {
  public:
    explicit FieldControl(QString field) : field_(std::move(field)) {}
    virtual ~FieldControl() = default;

    const QString& fieldName() const { return field_; }
    // The field as the user knows it (its label), for the messages; the field's name until set.
    const QString& caption() const { return caption_.isEmpty() ? field_ : caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    virtual QWidget* widget() = 0;
    // Shows the field's value on the current record (nothing on an empty dataset).
    void load(ClientDataset& rows);
    // Writes the control's value into the record, editing it first. A value that does not fit
    // the field takes the focus back and raises a conversion error naming the field.
    void store(ClientDataset& rows);
    bool changed() const { return changed_; }

  protected:
    virtual void showValue(const Field& field) = 0;
    virtual void showNothing() = 0;
    virtual Value typedValue(const Field& field) const = 0;
    // What the user typed or chose, as it is shown.
    virtual QString enteredText() const = 0;
    void markChanged() { changed_ = true; }

  private:
    QString field_;
    QString caption_;
    bool changed_ = false;
};

// An edit of a text, number, money or code field; an empty text is a null.
class FieldEdit : public QLineEdit, public FieldControl {
    Q_OBJECT

  public:
    FieldEdit(const QString& field, QWidget* parent);
    QWidget* widget() override { return this; }

  protected:
    void showValue(const Field& field) override;
    void showNothing() override { setText({}); }
    Value typedValue(const Field& field) const override;
    QString enteredText() const override { return text(); }
};

// A date edit typed as "dd/mm/aaaa" over a mask, with a drop-down calendar (its button, or
// Alt+Down / F4). Blank is no date; a date that does not exist (31/02/1998) is refused when
// stored, never made into another one. The calendar of a blank date opens in the year worked on.
class FieldDateEdit : public QLineEdit, public FieldControl {
    Q_OBJECT

  public:
    FieldDateEdit(const QString& field, QWidget* parent);
    QWidget* widget() override { return this; }

    // The date typed; invalid when blank or when what was typed is no date.
    QDate date() const;
    // Shows the date (blank when invalid), as if the user had chosen it.
    void setDate(const QDate& date);
    bool isBlank() const;
    // The year a blank date's calendar opens in; none: the present one.
    void setWorkingYear(int year) { workingYear_ = year; }
    QCalendarWidget* calendarWidget() const { return calendar_; }
    void showCalendar();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showValue(const Field& field) override;
    void showNothing() override;
    Value typedValue(const Field& field) const override;
    QString enteredText() const override { return text(); }

  private:
    void turnToPage();

    QCalendarWidget* calendar_;
    int workingYear_ = 0;
};

// A titled group of radio buttons in two columns, each standing for a stored value.
class FieldRadioGroup : public QGroupBox, public FieldControl {
    Q_OBJECT

  public:
    // Items: the stored value and the button's text.
    FieldRadioGroup(const QString& field, const QString& title,
                    const std::vector<std::pair<QString, QString>>& items, QWidget* parent);
    QWidget* widget() override { return this; }
    // The stored value of the checked button, empty when none is checked.
    QString checkedValue() const;
    QAbstractButton* button(const QString& value) const;

  protected:
    void showValue(const Field& field) override;
    void showNothing() override;
    Value typedValue(const Field& field) const override;
    QString enteredText() const override { return checkedValue(); }

  private:
    void check(const QString& value);

    QButtonGroup* group_;
    std::vector<QString> values_;
};

}  // namespace albor::ui
