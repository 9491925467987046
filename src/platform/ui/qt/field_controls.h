#pragma once

#include <QButtonGroup>
#include <QDateEdit>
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
    virtual QWidget* widget() = 0;
    // Shows the field's value on the current record (nothing on an empty dataset).
    void load(ClientDataset& rows);
    // Writes the control's value into the record, editing it first; a value that does not
    // fit the field raises the field's conversion error.
    void store(ClientDataset& rows);
    bool changed() const { return changed_; }

  protected:
    virtual void showValue(const Field& field) = 0;
    virtual void showNothing() = 0;
    virtual Value typedValue(const Field& field) const = 0;
    void markChanged() { changed_ = true; }

  private:
    QString field_;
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
};

// A date edit with a drop-down calendar; a null date shows blank.
class FieldDateEdit : public QDateEdit, public FieldControl {
    Q_OBJECT

  public:
    FieldDateEdit(const QString& field, QWidget* parent);
    QWidget* widget() override { return this; }
    bool isBlank() const { return date() == minimumDate(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showValue(const Field& field) override;
    void showNothing() override;
    Value typedValue(const Field& field) const override;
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

  private:
    void check(const QString& value);

    QButtonGroup* group_;
    std::vector<QString> values_;
};

}  // namespace albor::ui
