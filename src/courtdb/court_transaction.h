#pragma once

namespace albor::courtdb {

class CourtDatabase;

// Changes to the court database that stand or fall together: from construction on, nothing
// is committed until commit(); leaving the scope without it (an error, a stop) rolls back, so
// the court's rows stay exactly as they were.
class CourtTransaction {
  public:
    explicit CourtTransaction(CourtDatabase& db);
    ~CourtTransaction();
    CourtTransaction(const CourtTransaction&) = delete;
    CourtTransaction& operator=(const CourtTransaction&) = delete;

    void commit();
    // Gives the changes up at once, before the caller tells the user why.
    void rollback();

  private:
    CourtDatabase& db_;
    bool open_ = true;
};

}  // namespace albor::courtdb
