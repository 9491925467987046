// synthetic-municipality PATH [--revenue N] [--expenditure N] [--commitments N] [--tenders N]
//                        [--advances N] [--agreements N] [--works N] [--seed N]
//
// Builds the large synthetic municipality into a new year database file at PATH and reports
// how long it took.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "platform/errors/error.h"
#include "synthetic/synthetic_municipality.h"

namespace {

// Starts from SyntheticSize's defaults and seed 2012; only the options given on the command line
// override them.
struct Options {
    QString path;
    albor::synthetic::SyntheticSize size;
    std::uint64_t seed = 2012;
};

// Scans from index 1 to skip the program name. Any argument not starting with "--" becomes the
// path, and a later one replaces an earlier one. An unknown option, a non-numeric value or a
// missing path makes the whole parse fail. For example "m.fdb --commitments 600 --seed 7" gives
// 600 commitments and seed 7, with every other size left at its default.
std::optional<Options> parse(const QStringList& args) {
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            options.path = arg;
            continue;
        }
        bool number = false;
        // The ++i consumes the value so it is never taken as the path; when the option is the last
        // argument, number stays false and the parse fails instead of reading past the end.
        const qulonglong value = i + 1 < args.size() ? args[++i].toULongLong(&number) : 0;
        if (!number)
            return std::nullopt;
        if (arg == QLatin1String("--revenue"))
            options.size.revenueAllocations = static_cast<int>(value);
        else if (arg == QLatin1String("--expenditure"))
            options.size.expenditureAllocations = static_cast<int>(value);
        else if (arg == QLatin1String("--commitments"))
            options.size.commitments = static_cast<int>(value);
        else if (arg == QLatin1String("--tenders"))
            options.size.tenders = static_cast<int>(value);
        else if (arg == QLatin1String("--advances"))
            options.size.advances = static_cast<int>(value);
        else if (arg == QLatin1String("--agreements"))
            options.size.agreements = static_cast<int>(value);
        else if (arg == QLatin1String("--works"))
            options.size.works = static_cast<int>(value);
        else if (arg == QLatin1String("--seed"))
            options.seed = value;
        else
            return std::nullopt;
    }
    if (options.path.isEmpty())
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<Options> options = parse(app.arguments());
    // Exit code 2 marks a usage error and 3 a failed build, matching the other bench tools.
    if (!options) {
        err << "usage: synthetic-municipality PATH [--revenue N] [--expenditure N] "
               "[--commitments N] [--tenders N] [--advances N] [--agreements N] [--works N] "
               "[--seed N]\n";
        return 2;
    }
    QElapsedTimer timer;
    // Started after parsing, so the reported time covers creating and filling the database only.
    timer.start();
    try {
        albor::synthetic::buildSynthetic(options->path, options->size, options->seed);
    } catch (const albor::Error& e) {
        err << e.message() << "\n";
        return 3;
    }
    // Only the three main counts are echoed. Elapsed milliseconds are shown as seconds with one
    // decimal, so 12345 ms prints "12.3 s".
    out << "Built " << options->path << ": " << options->size.revenueAllocations
        << " revenue allocations, " << options->size.expenditureAllocations
        << " expenditure allocations, " << options->size.commitments << " commitments (seed "
        << options->seed << ") in "
        << QString::number(static_cast<double>(timer.elapsed()) / 1000.0, 'f', 1) << " s\n";
    return 0;
}
