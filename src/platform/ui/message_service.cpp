/*
 * Gives each Icon, Button and Owner value a fixed text name, and an empty string for a value
 * outside the enumerators.
 */
#include "platform/ui/message_service.h"

namespace albor::ui {

QString toString(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QStringLiteral("none");
        case Icon::Information:
            return QStringLiteral("information");
        case Icon::Warning:
            return QStringLiteral("warning");
        case Icon::Error:
            return QStringLiteral("error");
        case Icon::Question:
            return QStringLiteral("question");
    }
    // The switch covers every enumerator, so only a value cast from outside the enum reaches this
    // line.
    return {};
}

QString toString(Button button) {
    switch (button) {
        case Button::Ok:
            return QStringLiteral("Ok");
        case Button::Yes:
            return QStringLiteral("Yes");
        case Button::YesToAll:
            return QStringLiteral("Yes to all");
        case Button::No:
            return QStringLiteral("No");
        case Button::Cancel:
            return QStringLiteral("Cancel");
    }
    return {};
}

// Every Owner other than Application, which is only None, reads "none".
QString toString(Owner owner) {
    return owner == Owner::Application ? QStringLiteral("application window")
                                       : QStringLiteral("none");
}

}  // namespace albor::ui
