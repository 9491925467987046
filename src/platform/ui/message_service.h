#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Every message box, question and picker of the program goes through this service, so the
// windows, the command line and the tests share the code that shows them.
namespace albor::ui {

enum class Icon { None, Information, Warning, Error, Question };

// YesToAll: yes to this question and to the same question asked again in this work.
enum class Button { Ok, Yes, YesToAll, No, Cancel };

// Application: the box is owned by (modal to) the program's window; None: a box of its own.
enum class Owner { Application, None };

// One box. The text keeps the carriage returns ("\r") that separate its lines.
struct Message {
    QString title;
    QString text;
    Icon icon = Icon::None;
    std::vector<Button> buttons{Button::Ok};
    Button defaultButton = Button::Ok;
    Owner owner = Owner::Application;
    // The technical text behind the message, for who wants it ("Detalhes").
    QString details = {};
    // The buttons' own captions, in the order of buttons; empty for the standard ones. Such a
    // box closed without a button answers Cancel: none of its choices was made.
    QStringList captions = {};

    friend bool operator==(const Message&, const Message&) = default;
};

// The files a file picker offers: a description and its name patterns ("*.mdb", "Orva.mdb").
struct FileFilter {
    QString description;
    QStringList patterns;
};

class MessageService {
  public:
    virtual ~MessageService() = default;

    // Shows the box modally and returns the button pressed.
    virtual Button show(const Message& message) = 0;
    // The folder chosen (without a trailing separator), or nothing when the user cancels.
    virtual std::optional<QString> pickFolder(const QString& title) = 0;
    // The full path of an existing file chosen, or nothing when the user cancels.
    virtual std::optional<QString> pickFile(const QString& title, const FileFilter& filter) = 0;
};

QString toString(Icon icon);
QString toString(Button button);
QString toString(Owner owner);

}  // namespace albor::ui
