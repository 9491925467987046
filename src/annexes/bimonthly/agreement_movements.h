#pragma once

#include <QHash>
#include <QString>

namespace albor {

// The movement numbers of the agreements file (CdsID_Anx21): each agreement written gets the
// next number, and the transfers and additives written after them carry the number of their
// agreement, found by its process. The whole process is the key: a shortened one would give
// an agreement whose process begins like another's that other's number.
class AgreementMovements {
  public:
    void clear();
    // The number of the agreement being written; the first agreement of a process keeps its
    // number for that process.
    int addAgreement(const QString& process);
    // The number of a transfer of the process: its agreement's; without one, the running
    // number, which increases after every transfer.
    int transfer(const QString& process);
    // The number of an additive of the process: its agreement's; without one, the running
    // number as the transfers left it.
    int additive(const QString& process);

  private:
    // The agreement's number becomes the running number.
    int follow(const QString& process);

    QHash<QString, int> numbers_;
    int agreements_ = 0;
    int running_ = 1;
};

}  // namespace albor
