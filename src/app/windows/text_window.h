#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace albor {

// A text the user reads, selects, copies and prints (what a check of annex files found, an
// error log): read-only, in a fixed-width font so that columns line up; "Copiar" puts it all
// on the clipboard, "Imprimir" prints it, Esc or "Fechar" closes it. Given the file the text
// came from, "Abrir no Editor" opens it in the system's text editor.
class TextWindow final : public QDialog {
    Q_OBJECT

  public:
    TextWindow(const QString& title, const QString& text, const QString& file = {},
               QWidget* parent = nullptr);

    QPlainTextEdit* texto;
    QPushButton* copiar;
    QPushButton* imprimir;
    QPushButton* editor;  // only with a file
    QPushButton* fechar;

  private:
    void print();
};

// Shows the text in a modal TextWindow.
void showTextWindow(const QString& title, const QString& text);

// Shows an error log in a modal TextWindow, each entry beside the line of the annex file it
// names.
void showErrorLogWindow(const QString& logPath);

}  // namespace albor
