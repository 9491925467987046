#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dataset/client_dataset.h"

namespace albor {

// The automatic classification: proposes the court code of a revenue from its own code and
// the court codes of the reference table "ALBOR_REC2009.XML".
class RevenueClassifier {
  public:
    static inline const QString kReferenceFileName = QStringLiteral("ALBOR_REC2009.XML");

    explicit RevenueClassifier(const QStringList& referenceCodes);
    // The codes of the reference data-packet file (field CODRE); a missing file raises the
    // platform's file error.
    static RevenueClassifier fromFile(const QString& path);

    // The revenue code without its dots, cut to 8 characters, is the candidate. From the 8th
    // character down to the 2nd, the candidate is taken as soon as some reference code begins
    // with it (without regard to case); otherwise that character becomes "0". A candidate
    // that never matched thus ends as its first character and zeros.
    QString courtCodeFor(const QString& codre) const;

    // Sets COD_TCE of every row from the first to its court code, posting each row and
    // writing it to the database at once in a transaction of its own. Rows the database
    // refuses stay pending and are not reported.
    void classify(ClientDataset& revenues) const;

  private:
    bool anyCodeBeginsWith(const QString& prefix) const;

    std::vector<QString> codes_;  // upper case, sorted
};

}  // namespace albor
