#include <gtest/gtest.h>

#include "generation/run_summary.h"

namespace albor {
namespace {

// A completed file's line tells what checking it against the court's layouts found; a file
// that was not completed keeps its own line, and the run's outcome stays the log's.
TEST(RunSummary, LayoutProblemsAreToldOnTheFilesLine) {
    RunSummary summary;
    summary.fileCompleted("A420212.TXT", FileState::Generated);
    summary.fileCompleted("REC0212S.TXT", FileState::Generated);
    summary.fileFailed("EMP0212.TXT", "disco cheio");
    summary.fileChecked("a420212.txt", 5);
    summary.fileChecked("REC0212S.TXT", 0);
    summary.fileChecked("EMP0212.TXT", 2);
    EXPECT_EQ(summary.text().toStdString(),
              "A420212.TXT: gerado; 5 problema(s) no leiaute do TCE/QZ (veja \"Verificar "
              "Arquivos\")\r"
              "REC0212S.TXT: gerado\r"
              "EMP0212.TXT: não gerado (o arquivo anterior foi mantido): disco cheio");
    EXPECT_FALSE(summary.anyErrors());
}

}  // namespace
}  // namespace albor
