#pragma once

#include <QString>
#include <QStringList>

namespace albor {

// The desktop program's command line:
//
//   albor8 [--ini-dir DIR] [--gerador] [--screenshot FILE [--screenshot-janela WINDOW]] [design]
//   albor8 --help
//
// --ini-dir names the program's folder (where VORM.INI is); --gerador opens the generator
// panel at start; --screenshot saves a PNG of the main window once it has started, then ends
// the program; with --screenshot-janela the picture is of the window named instead
// (TFrmCadObra, TFrmLocEmpresa, ...: screenshotWindowNames). The argument after the program's name
// (options aside) being exactly "design" shows the package-information window first.
struct ProgramOptions {
    QString iniDir;
    bool showGenerator = false;
    QString screenshotFile;
    QString screenshotWindow;  // empty: the main window
    bool design = false;
    bool help = false;
    QString error;  // not empty when the command line is wrong
};

// What `albor8 --help` prints.
QString programHelp();

// `arguments` starts with the program's name, as QCoreApplication::arguments() gives it.
ProgramOptions parseProgramOptions(const QStringList& arguments);

}  // namespace albor
