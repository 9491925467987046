#include "app/program/program_options.h"

namespace albor {
namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE"; takes it off `rest`.
bool takeValue(const QString& name, const QString& argument, QStringList& rest, QString& value,
               QString& error) {
    if (argument.startsWith(name + u'=')) {
        value = argument.mid(name.size() + 1);
    } else if (argument == name) {
        value = rest.isEmpty() ? QString() : rest.takeFirst();
    } else {
        return false;
    }
    if (value.isEmpty())
        error = name + QStringLiteral(" pede um valor");
    return true;
}

}  // namespace

ProgramOptions parseProgramOptions(const QStringList& arguments) {
    ProgramOptions options;
    QStringList rest = arguments.mid(1);
    QStringList positional;
    while (!rest.isEmpty() && options.error.isEmpty()) {
        const QString argument = rest.takeFirst();
        if (takeValue(QStringLiteral("--ini-dir"), argument, rest, options.iniDir, options.error) ||
            takeValue(QStringLiteral("--screenshot"), argument, rest, options.screenshotFile,
                      options.error))
            continue;
        if (argument == u"--gerador")
            options.showGenerator = true;
        else if (argument.startsWith(QStringLiteral("--")))
            options.error = QStringLiteral("opção desconhecida: ") + argument;
        else
            positional << argument;
    }
    options.design = positional.value(0) == u"design";
    return options;
}

}  // namespace albor
