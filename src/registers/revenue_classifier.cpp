/*
 * Proposes court codes for revenues by matching a shortened revenue code against a sorted,
 * upper-cased list of reference codes. The list is built once, from given codes or from the CODRE
 * field of a data-packet file. courtCodeFor then tests ever more zero-filled prefixes with a
 * binary search, and classify writes each result into COD_TCE row by row.
 */
#include "registers/revenue_classifier.h"

#include <algorithm>

namespace albor {
namespace {

constexpr int kCandidateLength = 8;

}  // namespace

RevenueClassifier::RevenueClassifier(const QStringList& referenceCodes) {
    codes_.reserve(static_cast<std::size_t>(referenceCodes.size()));
    for (const QString& code : referenceCodes)
        codes_.push_back(code.toUpper());
    // Sorting is what lets anyCodeBeginsWith use lower_bound; on an unsorted vector the prefix
    // test would give wrong answers.
    std::sort(codes_.begin(), codes_.end());
}

RevenueClassifier RevenueClassifier::fromFile(const QString& path) {
    ClientDataset reference(QStringLiteral("CdsReferencia"));
    reference.loadFromFile(path);
    const Field codre = reference.fieldByName(QStringLiteral("CODRE"));
    QStringList codes;
    for (reference.first(); !reference.eof(); reference.next())
        codes << codre.asString();
    return RevenueClassifier(codes);
}

// In sorted order the codes that begin with a prefix follow it directly.
bool RevenueClassifier::anyCodeBeginsWith(const QString& prefix) const {
    const QString key = prefix.toUpper();
    const auto first = std::lower_bound(codes_.begin(), codes_.end(), key);
    return first != codes_.end() && first->startsWith(key);
}

QString RevenueClassifier::courtCodeFor(const QString& codre) const {
    // Example: "4.1.1.2.0.1.0.1" becomes "41120101"; if no reference code begins with it, the 8th
    // character becomes "0" giving "41120100", then the 7th, and so on down to the 2nd.
    QString candidate = QString(codre).remove(u'.').left(kCandidateLength);
    for (int position = kCandidateLength; position >= 2; --position) {
        if (anyCodeBeginsWith(candidate))
            break;
        // A shorter code has no character there to replace and keeps its length.
        if (position <= candidate.size())
            candidate[position - 1] = u'0';
    }
    return candidate;
}

void RevenueClassifier::classify(ClientDataset& revenues) const {
    const Field codre = revenues.fieldByName(QStringLiteral("CODRE"));
    Field codTce = revenues.fieldByName(QStringLiteral("COD_TCE"));
    for (revenues.first(); !revenues.eof(); revenues.next()) {
        revenues.edit();
        codTce.setValue(courtCodeFor(codre.asString()));
        revenues.post();
        revenues.applyUpdates(-1);
    }
}

}  // namespace albor
