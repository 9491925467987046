#pragma once

namespace albor {

class AnnexFile;
class ClientDataset;

// One annex file's own part: its statements, its records and its checks. The file driver
// runs the lifecycle every file shares (create, header, main rows, trailer, close) and calls
// these in that order.
class AnnexGenerator {
  public:
    virtual ~AnnexGenerator() = default;

    // Before the main statement: what the statements depend on (a mode, a lookup).
    virtual void prepare(AnnexFile&) {}
    // Opens the main statement; the driver writes one step of progress per row.
    virtual ClientDataset& openMain(AnnexFile& file) = 0;
    // The file's progress maximum for that many main rows: header and trailer included.
    virtual int progressMaximum(int mainRows) const { return mainRows + 2; }
    // Records between the header and the main rows.
    virtual void afterHeader(AnnexFile&) {}
    // The records of the main row the dataset stands on, with their checks.
    virtual void writeRow(AnnexFile& file, ClientDataset& main) = 0;
    // Records between the main rows and the trailer.
    virtual void afterRows(AnnexFile&) {}
};

}  // namespace albor
