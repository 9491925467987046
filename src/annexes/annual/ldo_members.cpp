/*
 * Builds the catalogue of budget-guidelines members, annexes 29 to 37 without 34. Each member has
 * a dataset file, a table, a sort key, a renumbering and a detail layout. Layouts are joined with
 * operator+ from a code or text block and the ldoMoney amounts that Gera_AnexoLDO computes through
 * LdoSource. detail() then wraps these in record type "1" with a fixed lead, trailing blanks and a
 * sequence number. ldoMember looks members up in a hash that is filled once.
 */
#include "annexes/annual/ldo_members.h"

#include <QHash>
#include <initializer_list>

#include "platform/errors/error.h"

namespace albor {
namespace {

using Fields = std::vector<RecordField>;
using Renumbering = std::map<std::int64_t, std::int64_t>;

const QString kCod = QStringLiteral("COD");

// Takes a by value, so chains such as code(false) + amounts(...) append to a copy and leave their
// operands unchanged.
Fields operator+(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One money field per column, in the order given, which is the order they are written.
Fields amounts(std::initializer_list<const char*> columns) {
    Fields fields;
    for (const char* column : columns)
        fields.push_back(field::ldoMoney(QString::fromLatin1(column)));
    return fields;
}

Fields text50(const char* column) {
    return {field::padded(QString::fromLatin1(column), 50)};
}

// The code as stored, or as renumbered by the generator.
Fields code(bool renumbered) {
    // When renumbered, the field is computed, so writeRow supplies the code from
    // LdoMember::writtenCode instead of reading it from the row.
    const RecordField f = field::number(kCod, 2);
    return {renumbered ? field::computed(f) : f, field::blanks(35)};
}

// "1 ", the fields, the blanks before the sequence number, the sequence number.
RecordLayout detail(const Fields& fields, int blanks) {
    // The lead is the text "1 ", and the number of blanks differs per member, e.g. 25 for annex 29
    // and 137 for annex 36.
    return RecordLayout(QStringLiteral("1"), Fields{field::fixed(QStringLiteral("1 "))} + fields +
                                                 Fields{field::blanks(blanks), field::sequence()});
}

LdoMember member(const char* file, const char* table, const QString& sortKey,
                 Renumbering renumbering, const Fields& fields, int blanks) {
    return {QString::fromLatin1(file), QString::fromLatin1(table), sortKey, std::move(renumbering),
            detail(fields, blanks)};
}

QHash<QString, LdoMember> members() {
    QHash<QString, LdoMember> m;
    m.insert(QStringLiteral("29"),
             member("LDOMETAS.XML", "LDO_META", kCod, {},
                    code(false) + amounts({"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB",
                                           "VCRRC", "VCSTC", "VPIBC"}),
                    25));
    m.insert(
        QStringLiteral("30"),
        member("LDOAVA.XML", "LDO_AVALIACAO", kCod, {},
               code(false) + amounts({"VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"}), 67));
    m.insert(QStringLiteral("31"),
             member("LDOCOMPARA.XML", "LDO_COMPARADA", kCod, {},
                    code(false) + amounts({"VANO1", "VANO2", "VPER1", "VANO3", "VPER2", "VANO4",
                                           "VPER3", "VANO5", "VPER4", "VANO6", "VPER5"}),
                    7));
    // Stored codes 5, 6 and 7 are written as 4, 5 and 6; other codes are kept.
    m.insert(
        QStringLiteral("32"),
        member("LDOPATR.XML", "LDO_PATRIMONIO", kCod, {{5, 4}, {6, 5}, {7, 6}},
               code(true) + amounts({"VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"}), 67));
    // Codes 7 to 13 move down by two, e.g. stored 9 is written as 7; codes 1 to 6 are kept.
    m.insert(QStringLiteral("33"),
             member("LDOATIVOS.XML", "LDO_ALIENACAO", kCod,
                    {{7, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10}, {13, 11}},
                    code(true) + amounts({"VANO1", "VANO2", "VANO3"}), 109));
    // The fourth amount of the renunciation is always zero.
    m.insert(QStringLiteral("35"),
             member("LDORENUNCIA.XML", "LDO_RENUNCIA", QStringLiteral("TRIBUTO"), {},
                    text50("SETOR") + text50("TRIBUTO") + Fields{field::blanks(50)} +
                        amounts({"VANO3", "VANO2", "VANO1"}) +
                        Fields{field::fixed(QStringLiteral("00000000000000"))},
                    34));
    // Only code 9 changes, written as 10.
    m.insert(QStringLiteral("36"), member("LDOMARGEM.XML", "LDO_MARGEM", kCod, {{9, 10}},
                                          code(true) + amounts({"VANO1"}), 137));
    // Ordered by its code, which it does not write.
    m.insert(
        QStringLiteral("37"),
        member("LDORISCO.XML", "LDO_RISCOS", kCod, {},
               text50("DESC1") + amounts({"VANO1"}) + text50("DESC2") + amounts({"VANO2"}), 60));
    return m;
}

}  // namespace

const LdoMember& ldoMember(const QString& key) {
    // Built on the first call. Returned references stay valid because the hash never changes
    // afterwards.
    static const QHash<QString, LdoMember> all = members();
    const auto it = all.constFind(key);
    // A key outside the catalogue, such as "34", throws Error naming it.
    if (it == all.constEnd())
        throw Error(QStringLiteral("Anexo %1 não pertence à LDO").arg(key));
    return *it;
}

}  // namespace albor
