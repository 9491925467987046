#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/ui/message_service.h"

namespace albor::ui {

// A box a test expects next and the user's answer to it. Buttons, default button and owner
// are checked only when given.
struct ExpectedMessage {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Button answer = Button::Ok;
    std::optional<std::vector<Button>> buttons = {};
    std::optional<Button> defaultButton = {};
    std::optional<Owner> owner = {};
    std::optional<QString> details = {};
    std::optional<QStringList> captions = {};
};

// A picker a test expects next: its title and the path the user chooses (nothing: cancelled).
struct ExpectedPick {
    enum class Kind { Folder, File };
    Kind kind = Kind::Folder;
    QString title;
    std::optional<QString> answer;
};

// A message service that plays a script: each box and picker must be the next one expected.
// Anything else, and every expected step that never came, goes to the failure report with
// the expected and the actual texts in full.
class ScriptedMessageService : public MessageService {
  public:
    using FailureReport = std::function<void(const QString& failure)>;

    explicit ScriptedMessageService(FailureReport report);

    ScriptedMessageService& expect(ExpectedMessage message);
    ScriptedMessageService& expectFolderPick(QString title, std::optional<QString> answer);
    ScriptedMessageService& expectFilePick(QString title, std::optional<QString> answer);

    // Reports the expected steps that never came and forgets them.
    void verifyAllShown();

    // Every box shown so far, in order, expected or not.
    const std::vector<Message>& shown() const { return shown_; }

    Button show(const Message& message) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<QString> pickFile(const QString& title, const FileFilter& filter) override;

  private:
    using Step = std::variant<ExpectedMessage, ExpectedPick>;

    std::optional<Step> takeNextStep();
    std::optional<QString> pick(ExpectedPick::Kind kind, const QString& title);
    void fail(const QString& failure) const;

    FailureReport report_;
    std::vector<Step> script_;
    std::size_t next_ = 0;
    std::vector<Message> shown_;
};

// The text with its control characters written as escapes ("\r", "\n", "\t", "\u0001"),
// so that failures show every character.
QString visibleText(const QString& text);

// How a box or an expectation is written in failure reports.
QString describe(const Message& message);
QString describe(const ExpectedMessage& message);

}  // namespace albor::ui
