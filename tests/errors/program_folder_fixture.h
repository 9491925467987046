#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "installation/program_folder.h"
#include "platform/ansi/ansi.h"

namespace albor::test {

// A program folder of its own for the length of a test, holding a "VORM.INI" whose
// section "VORM" has the given lines ("Ano=2012").
class ProgramFolder {
  public:
    explicit ProgramFolder(const QStringList& vormLines = {}) {
        writeSettings(vormLines);
        setProgramFolder(dir_.path());
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    ~ProgramFolder() { setProgramFolder({}); }

    // The folder, ending with "/".
    QString path() const { return dir_.path() + '/'; }

    // Replaces the settings file's lines.
    void writeSettings(const QStringList& vormLines) {
        QFile ini(dir_.filePath("VORM.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            ansi::encode(QStringList{"[VORM]", vormLines.join("\r\n")}.join("\r\n") + "\r\n"));
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace albor::test
