#pragma once

class QCoreApplication;

namespace albor::ui {

// Qt's own texts (the buttons of boxes, the folder and file pickers, the context menus of
// edits) in Brazilian Portuguese, and the Brazilian locale for numbers and dates. Without the
// translation files the program goes on with Qt's English texts.
void installPortugueseTranslations(QCoreApplication& application);

}  // namespace albor::ui
