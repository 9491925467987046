// Filter texts: whatever the text, it is refused with a DatasetError or gives a filter that
// evaluates on records of every kind of value, null included.

#include <array>
#include <cstdint>

#include "platform/dataset/filter_expression.h"
#include "platform/errors/error.h"

using namespace albor;

namespace {

// Names in the column order of every record from records(), so a name's index here is its value's
// index in each row.
const std::array<const char*, 7> kFields = {"CODRE", "VALOR", "PAGINA", "DATA",
                                            "FATOR", "ATIVO", "NOTA"};

std::vector<std::vector<Value>> records() {
    // Three records: ordinary values, edge values (empty text, a negative amount and page, -1e300,
    // a 1900 date, a lone quote), and all nulls.
    return {
        {QStringLiteral("1.1.1.2"), Decimal::parse(QStringLiteral("1500.25")).value(), 8,
         QDate(2012, 3, 31), 0.5, true, QStringLiteral("Saúde_%")},
        {QStringLiteral(""), Decimal::parse(QStringLiteral("-0.01")).value(), -1, QDate(1900, 1, 1),
         -1e300, false, QStringLiteral("'")},
        {Value(), Value(), Value(), Value(), Value(), Value(), Value()},
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Resolves names case-blind, e.g. valor gives 1. An unknown name throws DatasetError, which
    // the catch below treats like any refused text.
    const auto lookup = [](const QString& name) {
        for (std::size_t i = 0; i < kFields.size(); ++i)
            if (name.compare(QLatin1String(kFields[i]), Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    };
    try {
        const FilterExpression filter(text, lookup);
        // Built once and reused by every run.
        static const auto rows = records();
        for (const auto& row : rows)
            for (const auto cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
                (void)filter.matches(row, cs);
    } catch (const DatasetError&) {
    }
    return 0;
}
