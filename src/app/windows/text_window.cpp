/*
 * Builds the read-only text dialog and two helpers that show it modally over the active window.
 * The constructor gives each widget an object name so it can be found by name. It wires Copiar to
 * the clipboard, Imprimir to a print dialog and Fechar to accept. The editor button is added only
 * when a file path is given; otherwise editor stays null.
 */
#include "app/windows/text_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/windows/text_editor.h"
#include "generation/error_log_view.h"

namespace albor {

TextWindow::TextWindow(const QString& title, const QString& text, const QString& file,
                       QWidget* parent)
    : QDialog(parent), editor(nullptr) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("TextWindow"));
    texto = new QPlainTextEdit(text, this);
    texto->setObjectName(QStringLiteral("texto"));
    texto->setReadOnly(true);
    // Keyboard selection keeps a caret for selecting and copying, even though the text cannot be
    // edited.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    copiar = new QPushButton(QStringLiteral("&Copiar"), this);
    copiar->setObjectName(QStringLiteral("copiar"));
    imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("imprimir"));
    fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    // As the default button, Fechar is what Enter triggers.
    fechar->setDefault(true);
    connect(copiar, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(texto->toPlainText()); });
    connect(imprimir, &QPushButton::clicked, this, [this] { print(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copiar);
    buttons->addWidget(imprimir);
    if (!file.isEmpty()) {
        editor = new QPushButton(QStringLiteral("Abrir no &Editor"), this);
        editor->setObjectName(QStringLiteral("editor"));
        // The path is captured by value, so the button keeps working after the caller's string is
        // gone.
        connect(editor, &QPushButton::clicked, this, [file] { openInTextEditor(file); });
        buttons->addWidget(editor);
    }
    buttons->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(buttons);
    resize(1000, 560);
    // Focus goes to the text rather than a button, so the keys scroll and select straight away.
    texto->setFocus();
}

void TextWindow::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Prints only when the user accepts the print dialog; cancelling does nothing.
    if (dialog.exec() == QDialog::Accepted)
        texto->print(&printer);
}

void showTextWindow(const QString& title, const QString& text) {
    TextWindow window(title, text, {}, QApplication::activeWindow());
    window.exec();
}

void showErrorLogWindow(const QString& logPath) {
    TextWindow window(QStringLiteral("Log de Erros - ") + QFileInfo(logPath).fileName(),
                      errorLogBesideLines(logPath), logPath, QApplication::activeWindow());
    window.exec();
}

}  // namespace albor
