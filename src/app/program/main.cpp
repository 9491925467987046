// albor8, the desktop program: the package-information window when asked for, then the main
// window and the event loop.

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "annexes/standard_catalogue.h"
#include "app/program/program_options.h"
#include "app/program/register_windows.h"
#include "app/program/window_screenshot.h"
#include "app/windows/package_form.h"
#include "app/windows/principal.h"
#include "courtdb/import_catalogue.h"
#include "errors/exception_handler.h"
#include "installation/program_folder.h"
#include "platform/process/termination.h"
#include "platform/ui/qt/portuguese.h"
#include "platform/ui/qt/qt_message_service.h"

namespace albor {
namespace {

constexpr int kUsageError = 2;
constexpr int kScreenshotFailed = 3;

void saveScreenshot(QWidget& window, const QString& file) {
    const bool saved = window.grab().save(file, "PNG");
    if (!saved)
        QTextStream(stderr) << "não foi possível gravar " << file << '\n';
    QCoreApplication::exit(saved ? EXIT_SUCCESS : kScreenshotFailed);
}

// What follows the window's first showing: connections and entity list, then what the
// command line asks for.
void startUp(TFrmPrincipalalbor& window, const RegisterWindows& registers,
             const ProgramOptions& options) {
    bool ended = false;
    guarded([&] { ended = !window.FormShow(); });
    if (ended)
        return;
    // Again after the attach: the embedded engine takes the signals for itself when it starts.
    // A run in progress stops at its next record; then the program ends.
    process::takeTerminationSignals();
    process::notifyTermination(&window, [](int signal) { QCoreApplication::exit(128 + signal); });
    guarded([&] {
        if (options.showGenerator)
            window.SmGeraTXTClick();
    });
    if (!options.screenshotWindow.isEmpty()) {
        // Once the main window is painted; the window named then opens over it.
        QTimer::singleShot(0, &window, [&window, &registers, &options] {
            guarded([&] {
                openForScreenshot(window, registers, options.screenshotWindow,
                                  options.screenshotFile);
            });
        });
    } else if (!options.screenshotFile.isEmpty()) {
        // Once the panel has been laid out and painted.
        QTimer::singleShot(0, &window, [&window, file = options.screenshotFile] {
            guarded([&] { saveScreenshot(window, file); });
        });
    }
}

int run(const ProgramOptions& options) {
    // From the start: a signal that comes before the window is ready ends it once it is.
    process::takeTerminationSignals();
    ui::QtMessageService messages;
    prepareExceptionHandler({.messages = messages});
    if (options.design) {
        TFPackage package;
        package.exec();
    }
    int status = EXIT_SUCCESS;
    {
        const RegisterWindows registers = programRegisterWindows(messages);
        TFrmPrincipalalbor window({.messages = messages,
                                   .catalogue = standardCatalogue(),
                                   .imports = courtdb::standardImports(),
                                   .registers = registers});
        messages.setApplicationWindow(&window);
        window.show();
        QTimer::singleShot(
            0, &window, [&window, &registers, &options] { startUp(window, registers, options); });
        status = QApplication::exec();
    }
    removeExceptionHandler();
    return status;
}

}  // namespace
}  // namespace albor

int main(int argc, char** argv) {
    // Help and usage errors are answered before any window system is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const albor::ProgramOptions options = albor::parseProgramOptions(arguments);
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << options.error << '\n'
                            << QStringLiteral("Use \"albor8 --help\" para ver as opções.\n");
        return albor::kUsageError;
    }
    if (options.help) {
        QTextStream(stdout) << albor::programHelp() << '\n';
        return EXIT_SUCCESS;
    }
    QApplication application(argc, argv);
    albor::ui::installPortugueseTranslations(application);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ALBOR8_2012"));
    if (!options.iniDir.isEmpty()) {
        if (!QFileInfo(options.iniDir).isDir()) {
            QTextStream(stderr) << QString::fromUtf8("pasta não encontrada: ") << options.iniDir
                                << '\n';
            return albor::kUsageError;
        }
        albor::setProgramFolder(options.iniDir);
    }
    return albor::run(options);
}
