/*
 * Writes the Modelo 23 report as a PDF from the console. The options are parsed and turned into
 * report choices before the settings or the database are touched, so bad words are refused first.
 * With the year's database open, the entity asked for must be in the year's entity list. Its item
 * text heads the report, and the year comes from the same start data. The rows read for the
 * choices are laid out in pages and written to the path given, made absolute first.
 */
#include "cli/modelo23_command.h"

#include <QDir>
#include <QRegularExpression>

#include "cli/console_messages.h"
#include "cli/exit_status.h"
#include "cli/settings_check.h"
#include "cli/usage.h"
#include "errors/error_boxes.h"
#include "installation/installation.h"
#include "reports/modelo23_pages.h"
#include "reports/modelo23_rows.h"
#include "reports/modelo23_start.h"
#include "reports/render/report_painter.h"

namespace albor::cli {
namespace {

// The raw text of each option; readChoices turns it into typed choices.
struct Modelo23Options {
    QString entidade;
    QString ate;
    QString pdf;
    bool todos = false;
};

// Empty when the options are complete; otherwise what is wrong with them.
QString parseOptions(QStringList args, Modelo23Options& o) {
    // Options may come in any order; a repeated one keeps its last value.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == u"--todos") {
            o.todos = true;
            continue;
        }
        QString* target = option == u"--entidade" ? &o.entidade
                          : option == u"--ate"    ? &o.ate
                          : option == u"--pdf"    ? &o.pdf
                                                  : nullptr;
        if (!target)
            return QString::fromUtf8("opção desconhecida: ") + option;
        if (args.isEmpty())
            return option + QStringLiteral(" pede um valor");
        *target = args.takeFirst();
    }
    if (o.entidade.isEmpty() || o.ate.isEmpty() || o.pdf.isEmpty())
        return QStringLiteral("modelo23 pede --entidade, --ate e --pdf");
    return {};
}

// The choices the options give; a complaint when the entity or the date is not one.
QString readChoices(const Modelo23Options& o, reports::Modelo23Choices& choices) {
    // One to nine digits, so the value fits in an int and signs or spaces are refused. "0", the
    // consolidated report, passes.
    static const QRegularExpression number(QStringLiteral("^\\d{1,9}$"));
    if (!number.match(o.entidade).hasMatch())
        return QString::fromUtf8("entidade inválida: ") + o.entidade;
    choices.entidade = o.entidade.toInt();
    // Day and month need two digits each, so a one-digit day or an impossible day of the month
    // gives an invalid date and the complaint.
    choices.ate = QDate::fromString(o.ate, QStringLiteral("dd/MM/yyyy"));
    if (!choices.ate.isValid())
        return QString::fromUtf8("data inválida (DD/MM/AAAA): ") + o.ate;
    choices.somenteComValores = !o.todos;
    return {};
}

// The entity list's item of the entity asked for; nullopt when the year has no such entity.
std::optional<QString> entityItem(const reports::Modelo23Start& start, int entidade) {
    // The first item whose entity number matches is the one used.
    for (const QString& item : start.entidades)
        if (reports::entidadeDoItem(item) == entidade)
            return item;
    return std::nullopt;
}

}  // namespace

int runModelo23Command(const QStringList& args, QTextStream& out, QTextStream& err) {
    Modelo23Options o;
    reports::Modelo23Choices choices;
    if (const QString complaint = parseOptions(args, o); !complaint.isEmpty())
        return usageError(err, complaint);
    if (const QString complaint = readChoices(o, choices); !complaint.isEmpty())
        return usageError(err, complaint);
    if (const QString complaint = settingsComplaint(); !complaint.isEmpty())
        return usageError(err, complaint);

    ConsoleMessages messages(out, false);
    Installation installation(messages);
    installation.openYearDatabase();
    const reports::Modelo23Start start = reports::readModelo23Start(installation.Conexao);
    const auto item = entityItem(start, choices.entidade);
    // Shown as the window's warning box; the status is kRefused because nothing failed.
    if (!item) {
        messages.show(error_boxes::warning(QStringLiteral("Entidade não Cadastrada!")));
        return kRefused;
    }
    choices.exercicio = start.exercicio;
    const reports::ReportPages report =
        reports::modelo23Pages(reports::readModelo23(installation.Conexao, choices),
                               {*item, choices.ate, QDateTime::currentDateTime()});
    // A relative path is resolved against the working directory, so the message names the full
    // path.
    const QString path = QDir(o.pdf).absolutePath();
    // A PDF that cannot be written ends with kFailure and the path on err, and no page count is
    // printed.
    if (!reports::writeReportPdf(report, path)) {
        err << QString::fromUtf8("Não é possível gravar o arquivo: ")
            << QDir::toNativeSeparators(path) << '\n';
        return kFailure;
    }
    out << "Modelo 23 gravado em " << QDir::toNativeSeparators(path) << " (" << report.pages.size()
        << QString::fromUtf8(" página(s)).") << '\n';
    return kSuccess;
}

}  // namespace albor::cli
