#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "generation/layout_check.h"

namespace albor {

// What checking one annex file found: its name, how many lines it has and each problem.
struct FileVerdict {
    QString fileName;
    int lines = 0;
    std::vector<LineProblem> problems;

    bool clean() const { return problems.empty(); }
};

// Checks a file from any source against the layouts of the annex its name gives: every line
// ending with CR LF, only Windows-1252 characters and no control characters, then its records
// (AnnexFileCheck). nullopt when the name is not an annex file's; throws FileError when the
// file cannot be read. Reads line by line: memory does not grow with the file.
std::optional<FileVerdict> verifyAnnexFile(const AnnexCatalogue& catalogue, const QString& path);

// The annex files of a folder, by name, each checked.
std::vector<FileVerdict> verifyAnnexFolder(const AnnexCatalogue& catalogue, const QString& folder);

// The verdict as the command line and the window show it: one line per problem
// ("A420212.TXT:7: registro 2, ..."), then "A420212.TXT: 26 linha(s), 5 problema(s)" or
// "..., sem problemas".
QString verdictText(const FileVerdict& verdict);

}  // namespace albor
