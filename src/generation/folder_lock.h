#pragma once

#include <QLockFile>
#include <QString>

namespace albor {

// The target folder held by one run while it writes annex files there: a second run into the
// same folder is refused instead of writing over the first one's files. A lock left by a run
// that was killed is taken over, and the temporary files that run left are removed.
class FolderLock {
  public:
    explicit FolderLock(const QString& folder);

    // False when another run holds the folder.
    bool acquired() const { return acquired_; }

  private:
    void removeLeftovers(const QString& folder) const;

    QLockFile lock_;
    bool acquired_ = false;
};

// What a run is told when another run holds the folder.
QString folderLockedMessage();

}  // namespace albor
