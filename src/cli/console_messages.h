#pragma once

#include <QTextStream>

#include "platform/ui/message_service.h"

namespace albor::cli {

// Boxes written to the console: title and text, one line of text per line of the box.
// Questions are answered Yes when the user said so beforehand (--sim), otherwise No.
class ConsoleMessages final : public ui::MessageService {
  public:
    ConsoleMessages(QTextStream& out, bool answerYes) : out_(out), answerYes_(answerYes) {}

    ui::Button show(const ui::Message& message) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<QString> pickFile(const QString& title, const ui::FileFilter& filter) override;

  private:
    QTextStream& out_;
    bool answerYes_;
};

}  // namespace albor::cli
