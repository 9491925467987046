#pragma once

#include <QString>
#include <QStringList>

#include "app/windows/register_windows.h"

namespace albor {

class TFrmPrincipalalbor;

// The windows the program can open for a picture (--screenshot-janela): the register windows
// and the path window by their class names, and the pick lists as their register's search
// button opens them.
QStringList screenshotWindowNames();

// Opens the named window from the main window, saves a PNG of it once it is shown and ends the
// program (status 3 when the file cannot be written). A box the window shows first (a
// missing row, a refused start) is what the picture holds then.
void openForScreenshot(TFrmPrincipalalbor& owner, const RegisterWindows& windows,
                       const QString& name, const QString& file);

}  // namespace albor
