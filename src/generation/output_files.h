#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "generation/file_list.h"
#include "generation/progress.h"

namespace albor {

class AnnexCatalogue;
struct RunInputs;

// Error codes of the error log.
enum ErroLog {
    CampoVazio = 1,
    TabelaVazia = 2,
    RegistroNaoEncontrado = 3,
    InformacaoInvalida = 4,
    ReceitaSemMovimento = 5,
    ReceitaInferiorBimestre = 6,
    ReceitaForaTabelaTce = 7,
    // Our own: a field whose text the court's layout cannot carry as it was (a line break,
    // written as a blank).
    ForaDoLeiaute = 8,
};

// Creates, writes and closes the annex files of a run, keeps their error logs and their rows
// in the file list. One file is open at a time. A file and its log are written beside their
// final names and put in their place only when the file is complete, so a run that fails
// (or a process that is killed) never leaves a partial file under a final name nor destroys
// the delivery that was there.
class OutputFiles {
  public:
    using Clock = std::function<QDateTime()>;

    OutputFiles(QString folder, FileList& list, Progress& progress,
                Clock clock = &QDateTime::currentDateTime);
    ~OutputFiles();

    // Starts "<base>.TXT" in the folder, with a new error log.
    void CRIAR_ARQ(const QString& baseName);
    // Writes one whole line (CR LF included) in Windows-1252 and flushes it.
    void write(const QString& line);
    // Appends one entry to the open file's error log (flushed and closed per entry). The
    // generators name the file they write in `baseName`; the log is always the open file's,
    // so it is not read.
    void Log_erro(const QString& baseName, const QString& recordType, int sequence,
                  const QString& objectDescription, const QString& fieldDescription, int code);
    // Closes the open file, puts it and its log in place of the earlier ones, and completes
    // its row: lines, date, size and state.
    void FECHA_ARQ();
    // Drops the open file and its new log, leaving the earlier ones as they were, and marks
    // its row as not completed.
    void abandon(const QString& reason);

    // Entries logged for the open file, and whether any file of the run had one.
    int error() const { return error_; }
    bool anyFileHadErrors() const { return anyFileHadErrors_; }

    const QString& folder() const { return folder_; }
    // Final paths of the open file and of its error log.
    QString openFilePath() const;
    QString errorLogPath() const;

  private:
    QString pendingFilePath() const;
    QString pendingLogPath() const;
    void dropPending();

    QString folder_;
    FileList& list_;
    Progress& progress_;
    Clock clock_;
    QString arq_;
    QString desc_erro_;
    int error_ = 0;
    bool anyFileHadErrors_ = false;
    int ilst_ = -1;
    bool placed_ = false;  // the open file and its log are in their final places
    std::unique_ptr<QFile> Arquivo_;
};

// The error log's name for a file's base name: "log_erro_" + base + ".dat" (found on disk
// whatever the case of its letters).
QString logName(const QString& baseName);

// Lines of a text file after its first one; 0 for an empty file.
int QuantasLin(const QString& path);

// The file list's size text: bytes / 1024 rounded half to even, then " Kb".
QString sizeInKb(qint64 bytes);

// The description of an error code, empty for an unknown one.
QString errorDescription(int code);

// For a row of a file whose log the list opens: the log's path, empty when it is not on
// disk (found whatever the case of its name). nullopt for rows of other files.
std::optional<QString> errorLogForRow(const QString& caption, const AnnexCatalogue& catalogue,
                                      const RunInputs& inputs, const QString& folder);

}  // namespace albor
