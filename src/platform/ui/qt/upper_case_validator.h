#pragma once

#include <QValidator>

namespace albor::ui {

// Makes an edit upper-case everything typed or pasted into it, and accepts any text.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace albor::ui
