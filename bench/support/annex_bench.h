#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "generation/run_inputs.h"
#include "installation/installation.h"
#include "platform/text/sql_text.h"
#include "platform/ui/scripted_message_service.h"
#include "synthetic/synthetic_municipality.h"

namespace albor::bench {

// A synthetic municipality opened through an installation, as the program opens one.
struct Municipality {
    QTemporaryDir dir;
    ui::ScriptedMessageService messages{[](const QString&) {}};
    Installation installation{messages};
    fb::Connection& db = installation.Conexao;
};

// The municipality of that size, built on first use (then `prepare` runs on it) and kept for
// every benchmark of that size.
Municipality& municipality(int size, const synthetic::SyntheticSize& synthetic,
                           const std::function<void(Municipality&)>& prepare = {});
// Closes them all, while the database library is still there: call before the program ends.
void closeMunicipalities();

// The consolidated delivery of the second bimester of 2012, written into `folder`.
RunInputs consolidatedSecondBimester(const QString& folder);

// Writes the annex file of that catalogue key through the file driver.
void generateAnnex(Municipality& m, const QString& key);

// Runs the statement with every row fetched, nothing kept.
void fetchAll(fb::Connection& db, const SqlText& sql);

// The benchmarks' main: runs those asked for, then closes the municipalities.
int runBenchmarks(int argc, char** argv);

}  // namespace albor::bench
