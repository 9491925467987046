/*
 * Plays a test's script of expected message boxes and folder or file pickers against the code
 * under test. The expect calls append steps to one ordered script. Each call to show, pickFolder
 * or pickFile takes the next step through takeNextStep, compares it with what actually came and
 * answers with the scripted reply, or with a fallback when they do not match. Every mismatch,
 * unexpected call and unreached step goes through fail, written with the describe and visibleText
 * helpers so that both sides appear in full with control characters escaped.
 */
#include "platform/ui/scripted_message_service.h"

#include <QStringList>
#include <algorithm>

namespace albor::ui {

namespace {

// Escapes before quoting, so a newline inside a title shows as \n between the quotes.
QString quoted(const QString& text) {
    return u'"' + visibleText(text) + u'"';
}

// Writes the buttons in order as "[Ok, Cancel]"-style text using each button's toString.
QString describe(const std::vector<Button>& buttons) {
    QStringList names;
    for (Button button : buttons)
        names << toString(button);
    return u'[' + names.join(QStringLiteral(", ")) + u']';
}

// Only the kind and title identify a picker in reports; the scripted answer is not written.
QString describe(const ExpectedPick& pick) {
    const QString kind = pick.kind == ExpectedPick::Kind::Folder ? QStringLiteral("folder picker")
                                                                 : QStringLiteral("file picker");
    return kind + QStringLiteral(" titled ") + quoted(pick.title);
}

// Position (from 1) of the first character where the texts differ.
qsizetype firstDifference(const QString& a, const QString& b) {
    // The scan stops at the shorter text's length, so std::mismatch never reads past the end of b.
    const auto end = a.size() < b.size() ? a.cbegin() + a.size() : a.cbegin() + b.size();
    const auto at = std::mismatch(a.cbegin(), end, b.cbegin()).first;
    // Converts the 0-based index to a 1-based position: "abc" against "abd" mismatches at index 2
    // and gives 3; "ab" against "abc" runs to the end and gives 3, one past the shorter text.
    return (at - a.cbegin()) + 1;
}

// Title, text and icon are always compared; each remaining field is compared only when the
// expectation sets it, so an unset field never counts as different.
QStringList differences(const ExpectedMessage& expected, const Message& actual) {
    QStringList fields;
    if (expected.title != actual.title)
        fields << QStringLiteral("title");
    if (expected.text != actual.text)
        fields << QStringLiteral("text");
    if (expected.icon != actual.icon)
        fields << QStringLiteral("icon");
    if (expected.buttons && *expected.buttons != actual.buttons)
        fields << QStringLiteral("buttons");
    if (expected.defaultButton && *expected.defaultButton != actual.defaultButton)
        fields << QStringLiteral("default button");
    if (expected.owner && *expected.owner != actual.owner)
        fields << QStringLiteral("owner");
    if (expected.details && *expected.details != actual.details)
        fields << QStringLiteral("details");
    if (expected.captions && *expected.captions != actual.captions)
        fields << QStringLiteral("captions");
    return fields;
}

// The number is the 1-based count of boxes shown so far, so it matches the "Unexpected message
// box" numbering.
QString mismatchReport(std::size_t number, const ExpectedMessage& expected, const Message& actual,
                       const QStringList& fields) {
    QString report = QStringLiteral("Message box %1 is not the one expected (%2 differ).\n")
                         .arg(number)
                         .arg(fields.join(QStringLiteral(", ")));
    report += QStringLiteral("  expected: ") + describe(expected) + u'\n';
    report += QStringLiteral("  actual:   ") + describe(actual);
    // The position is added only for a text difference, since that is where long texts are hard to
    // compare by eye.
    if (expected.text != actual.text) {
        report += QStringLiteral("\n  The texts first differ at character %1.")
                      .arg(firstDifference(expected.text, actual.text));
    }
    return report;
}

}  // namespace

// A backslash is doubled so that a real backslash followed by "n" cannot be read as an escaped
// newline.
QString visibleText(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\r') {
            visible += QStringLiteral("\\r");
        } else if (c == u'\n') {
            visible += QStringLiteral("\\n");
        } else if (c == u'\t') {
            visible += QStringLiteral("\\t");
        } else if (c == u'\\') {
            visible += QStringLiteral("\\\\");
        } else if (c.category() == QChar::Other_Control) {
            visible += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            visible += c;
        }
    }
    return visible;
}

// The continuation lines are indented 12 spaces to sit under the values after the 12-character "
// expected: " and "  actual:   " prefixes; details are added only when non-empty.
QString describe(const Message& message) {
    return QStringLiteral(
               "title %1, icon %2, buttons %3, default %4, owner %5,\n            text %6")
               .arg(quoted(message.title), toString(message.icon), describe(message.buttons),
                    toString(message.defaultButton), toString(message.owner),
                    quoted(message.text)) +
           (message.details.isEmpty()
                ? QString()
                : QStringLiteral("\n            details ") + quoted(message.details));
}

// Writes only the fields the expectation sets, in the order differences checks them, with the text
// last.
QString describe(const ExpectedMessage& message) {
    QString description =
        QStringLiteral("title %1, icon %2").arg(quoted(message.title), toString(message.icon));
    if (message.buttons)
        description += QStringLiteral(", buttons ") + describe(*message.buttons);
    if (message.defaultButton)
        description += QStringLiteral(", default ") + toString(*message.defaultButton);
    if (message.owner)
        description += QStringLiteral(", owner ") + toString(*message.owner);
    if (message.details)
        description += QStringLiteral(", details ") + quoted(*message.details);
    return description + QStringLiteral(",\n            text ") + quoted(message.text);
}

ScriptedMessageService::ScriptedMessageService(FailureReport report) : report_(std::move(report)) {}

// Returns the service itself so expectations can be chained in script order.
ScriptedMessageService& ScriptedMessageService::expect(ExpectedMessage message) {
    script_.emplace_back(std::move(message));
    return *this;
}

ScriptedMessageService& ScriptedMessageService::expectFolderPick(QString title,
                                                                 std::optional<QString> answer) {
    script_.emplace_back(
        ExpectedPick{ExpectedPick::Kind::Folder, std::move(title), std::move(answer)});
    return *this;
}

ScriptedMessageService& ScriptedMessageService::expectFilePick(QString title,
                                                               std::optional<QString> answer) {
    script_.emplace_back(
        ExpectedPick{ExpectedPick::Kind::File, std::move(title), std::move(answer)});
    return *this;
}

// Moves next_ to the end while reporting, so a second call reports nothing, and later boxes or
// pickers count as unexpected.
void ScriptedMessageService::verifyAllShown() {
    for (; next_ < script_.size(); ++next_) {
        const Step& step = script_[next_];
        const QString what =
            std::holds_alternative<ExpectedMessage>(step)
                ? QStringLiteral("message box: ") + describe(std::get<ExpectedMessage>(step))
                : describe(std::get<ExpectedPick>(step));
        // Step numbers are 1-based positions in the whole script, boxes and pickers together.
        fail(QStringLiteral("Expected step %1 never came, a %2").arg(next_ + 1).arg(what));
    }
}

Button ScriptedMessageService::show(const Message& message) {
    // Recorded before matching, so shown_.size() is this box's 1-based number, and shown() keeps
    // the box even when it fails.
    shown_.push_back(message);
    const std::optional<Step> step = takeNextStep();
    if (!step) {
        fail(QStringLiteral("Unexpected message box %1: %2")
                 .arg(shown_.size())
                 .arg(describe(message)));
        // With nothing left in the script, the box's own default button is returned so the code
        // under test can carry on.
        return message.defaultButton;
    }
    // The waiting picker step is already taken here, so a later picker call is matched against the
    // step after it.
    if (const auto* pick = std::get_if<ExpectedPick>(&*step)) {
        fail(QStringLiteral("Expected a %1, but message box %2 came: %3")
                 .arg(describe(*pick))
                 .arg(shown_.size())
                 .arg(describe(message)));
        return message.defaultButton;
    }
    const auto& expected = std::get<ExpectedMessage>(*step);
    const QStringList fields = differences(expected, message);
    if (!fields.isEmpty())
        fail(mismatchReport(shown_.size(), expected, message, fields));
    // A box that differs is still answered with the scripted answer once the difference is
    // reported.
    return expected.answer;
}

std::optional<QString> ScriptedMessageService::pickFolder(const QString& title) {
    return pick(ExpectedPick::Kind::Folder, title);
}

// The file filter is ignored; only the kind and the title are matched.
std::optional<QString> ScriptedMessageService::pickFile(const QString& title, const FileFilter&) {
    return pick(ExpectedPick::Kind::File, title);
}

// A picker matches only when the next step is a picker of the same kind with exactly the same
// title; in every other case the step is still taken, the failure is reported, and the caller gets
// nullopt, as if the user had cancelled.
std::optional<QString> ScriptedMessageService::pick(ExpectedPick::Kind kind, const QString& title) {
    // Built only to describe the call in failure reports; its empty answer is never returned.
    const ExpectedPick actual{kind, title, std::nullopt};
    const std::optional<Step> step = takeNextStep();
    const auto* expected = step ? std::get_if<ExpectedPick>(&*step) : nullptr;
    if (expected && expected->kind == kind && expected->title == title)
        return expected->answer;
    if (!step) {
        fail(QStringLiteral("Unexpected %1").arg(describe(actual)));
    } else if (expected) {
        fail(QStringLiteral("Expected a %1, but a %2 came")
                 .arg(describe(*expected), describe(actual)));
    } else {
        fail(QStringLiteral("Expected a message box: %1\n  but a %2 came")
                 .arg(describe(std::get<ExpectedMessage>(*step)), describe(actual)));
    }
    return std::nullopt;
}

// Advances next_ on every successful take, whether or not the caller then finds a match.
std::optional<ScriptedMessageService::Step> ScriptedMessageService::takeNextStep() {
    if (next_ >= script_.size())
        return std::nullopt;
    return script_[next_++];
}

// An empty report function drops failures silently.
void ScriptedMessageService::fail(const QString& failure) const {
    if (report_)
        report_(failure);
}

}  // namespace albor::ui
