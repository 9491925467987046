/*
 * Maps an annex 06 court field number to its statement line through a 43-entry table read in field
 * order.
 */
#include "courtdb/imports/campo_anexo06.h"

#include <array>

namespace albor::courtdb {

namespace {

// The line of fields 1 to 43, in field order.
constexpr std::array<int, 43> kLines = {1,   2,   10,  11,  12,  20,  21,  22,  30,  33,  38,
                                        40,  41,  42,  50,  51,  52,  53,  60,  61,  62,  70,
                                        80,  90,  150, 151, 152, 153, 154, 155, 156, 157, 158,
                                        159, 160, 161, 162, 163, 165, 170, 180, 190, 200};

}  // namespace

QString Campo_Anexo06(const QString& campo) {
    bool ok = false;
    const int field = campo.trimmed().toInt(&ok);
    // The text is trimmed and parsed: "3" gives "10" and " 43 " gives "200", while "0", "44" or a
    // non-number gives an empty text.
    if (!ok || field < 1 || field > static_cast<int>(kLines.size()))
        return {};
    return QString::number(kLines[static_cast<std::size_t>(field - 1)]);
}

}  // namespace albor::courtdb
