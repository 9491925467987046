/*
 * Turns the desktop program's arguments into ProgramOptions in one pass, stopping at the first
 * error, then checks the screenshot options together once the whole line has been read;
 * programHelp gives the matching usage text.
 */
#include "app/program/program_options.h"

#include "app/program/window_screenshot.h"

namespace albor {
namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE"; takes it off `rest`.
bool takeValue(const QString& name, const QString& argument, QStringList& rest, QString& value,
               QString& error) {
    // Requiring the '=' right after the name keeps "--screenshot-janela=X" from matching
    // "--screenshot". The separate form takes the next argument whatever it is, so "--screenshot
    // --gerador" names a file "--gerador".
    if (argument.startsWith(name + u'=')) {
        value = argument.mid(name.size() + 1);
    } else if (argument == name) {
        value = rest.isEmpty() ? QString() : rest.takeFirst();
    } else {
        return false;
    }
    // An empty value in either form, as "--ini-dir=" or a final "--ini-dir", still counts as
    // taken, so the caller stops on the error. A repeated option keeps its last value.
    if (value.isEmpty())
        error = name + QStringLiteral(" pede um valor");
    return true;
}

// Checked after parsing, so option order does not matter: "--screenshot-janela TFrmCadObra
// --screenshot a.png" passes, while a window name without --screenshot, or one not in
// screenshotWindowNames, fails.
QString screenshotWindowError(const ProgramOptions& options) {
    if (options.screenshotWindow.isEmpty())
        return {};
    if (options.screenshotFile.isEmpty())
        return QStringLiteral("--screenshot-janela pede --screenshot");
    if (!screenshotWindowNames().contains(options.screenshotWindow))
        return QStringLiteral("janela desconhecida: ") + options.screenshotWindow +
               QStringLiteral(" (janelas: ") + screenshotWindowNames().join(QStringLiteral(", ")) +
               u')';
    return {};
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
                      options.error) ||
            takeValue(QStringLiteral("--screenshot-janela"), argument, rest,
                      options.screenshotWindow, options.error))
            continue;
        // A single dash other than -h is not an option and falls into the positional arguments.
        if (argument == u"--gerador")
            options.showGenerator = true;
        else if (argument == u"--help" || argument == u"-h")
            options.help = true;
        else if (argument.startsWith(QStringLiteral("--")))
            options.error = QStringLiteral("opção desconhecida: ") + argument;
        else
            positional << argument;
    }
    // Only the first positional argument is looked at; any later ones are ignored.
    options.design = positional.value(0) == u"design";
    // An earlier error is kept, so only one message is reported.
    if (options.error.isEmpty())
        options.error = screenshotWindowError(options);
    return options;
}

QString programHelp() {
    return QStringLiteral(
        "Uso: albor8 [--ini-dir PASTA] [--gerador] [--screenshot ARQUIVO [--screenshot-janela "
        "JANELA]]\n"
        "            [design]\n"
        "\n"
        "Módulo TCE/QZ do VORM: os arquivos do Tribunal de Contas, os cadastros e o Modelo 23.\n"
        "\n"
        "Opções:\n"
        "  --ini-dir PASTA        pasta do VORM.INI (senão a variável ALBOR8_HOME ou, sem ela, a\n"
        "                         pasta do programa)\n"
        "  --gerador              abre o gerador de arquivos ao iniciar\n"
        "  --screenshot ARQUIVO   grava uma imagem PNG da janela principal e termina\n"
        "  --screenshot-janela JANELA\n"
        "                         a imagem é a da janela de cadastro ou de pesquisa nomeada\n"
        "                         (TFrmCadObra, TFrmLocEmpresa, ...) aberta pela janela principal\n"
        "  design                 mostra antes a janela de informações dos pacotes\n"
        "  --help                 mostra esta ajuda\n"
        "\n"
        "Para gerar arquivos sem a janela, use albor8-cli (albor8-cli --help).");
}

}  // namespace albor
