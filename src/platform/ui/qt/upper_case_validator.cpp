/*
 * Upper-cases the whole input in place on each edit and always reports it Acceptable.
 */
#include "platform/ui/qt/upper_case_validator.h"

namespace albor::ui {

QValidator::State UpperCaseValidator::validate(QString& input, int& /*position*/) const {
    input = input.toUpper();
    return Acceptable;
}

}  // namespace albor::ui
