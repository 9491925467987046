#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// Runs a command with the words that follow its name, writing results to `out` and
// messages to `err`, and returns the exit status. Errors it throws are printed by the
// dispatcher, which then exits with kFailure.
using CommandFunction = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

struct Command {
    const char* name;
    const char* synopsis;  // the arguments, as the help shows them
    QString summary;       // one line for the help
    CommandFunction run;
    bool draws = false;  // runs with a windowless GUI application (fonts, painting)
};

}  // namespace albor::cli
