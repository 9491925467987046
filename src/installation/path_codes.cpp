/*
 * Maps path codes to folders or database paths. resolvePathCode upper-cases the code and picks one
 * of two tables. When a server is named, the server table writes database paths as "server:path"
 * and server folders with the server's separator. Otherwise the local table puts every path under
 * the database base folder. Codes matched by their start take a number of years back from a
 * suffix. Some codes also name a folder to create, which is returned beside the path for the
 * caller to make.
 */
#include "installation/path_codes.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/errors/error.h"

namespace albor {
namespace {

// toInt alone gives 0 on bad text; the check turns that into a ConversionError, so a non-numeric
// year or suffix never yields a year folder computed from 0.
int toInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// The subtraction is done in qint64 so an extreme year cannot overflow int. For example, year "10"
// with 3 years back gives "7".
QString yearsBack(const QString& year, qint64 years) {
    return QString::number(qint64{toInteger(year)} - years);
}

// n of "DA" and "BA": the number after the first two characters, 1 when there is none.
int suffixYears(const QString& code) {
    // "BA3" gives 3 and "DA" gives 1; "BAX" throws ConversionError.
    const QString suffix = code.mid(2);
    return suffix.isEmpty() ? 1 : toInteger(suffix);
}

QString withSeparator(const QString& folder, QChar separator) {
    return folder.endsWith(separator) ? folder : folder + separator;
}

// A folder inside one that already ends with its separator.
QString inside(const QString& folder, const char* name, QChar separator) {
    return folder + QLatin1String(name) + separator;
}

// The folder of a year's data under a base folder: base "ARQ" year separator.
QString arq(const QString& base, const QString& year, QChar separator) {
    return base + QStringLiteral("ARQ") + year + separator;
}

QString tabdef(const QString& folder, QChar separator) {
    return inside(withSeparator(folder, separator), "TABDEF", separator);
}

// path: nothing to create. created: the path itself is the folder to create.
PathResolution path(const QString& text) {
    return {text, QString()};
}
PathResolution created(const QString& folder) {
    return {folder, folder};
}

// Years back of the codes "B2A", "B3A" and "B4A"; 0 for any other code.
int olderBaseYears(const QString& code) {
    // Only the start is tested, so "B3A7" gives 3 and the rest of the code is ignored.
    for (int years : {2, 3, 4})
        if (code.startsWith(QStringLiteral("B%1A").arg(years)))
            return years;
    return 0;
}

// Workstation paths take the workstation separator w, server paths the server's.
PathResolution resolveWithServer(const QString& code, const PathSettings& s, QChar w) {
    const QChar sep = s.serverSeparator;
    // For example, server "srv", base "/dados/", separator '/' and year "10" give
    // "srv:/dados/ARQ10/" for "B". The base is expected to end with its separator, since arq
    // appends "ARQ" directly.
    const QString database = s.server + u':' + s.serverBase;
    const QString workstationYear = arq(s.workstationBase, s.year, w);
    const QString serverYear = arq(s.serverBase, s.year, sep);
    if (code == u"D")
        return path(workstationYear);
    if (code == u"B")
        return path(arq(database, s.year, sep));
    // None of the exact codes below starts with "DA" or "BA", so testing prefixes first never
    // captures them.
    if (code.startsWith(u"DA"))
        return path(arq(s.workstationBase, yearsBack(s.year, suffixYears(code)), w));
    if (code.startsWith(u"BA"))
        return path(arq(database, yearsBack(s.year, suffixYears(code)), sep));
    if (const int years = olderBaseYears(code))
        return path(arq(database, yearsBack(s.year, years), sep));
    if (code == u"TD")
        return path(tabdef(s.cutWorkstationTabdef, w));
    if (code == u"TB")
        return path(tabdef(s.tabdefServer + u':' + s.serverTabdef, sep));
    if (code == u"BK")
        return path(serverYear);
    if (code == u"BKA")
        return path(arq(s.serverBase, yearsBack(s.year, 1), sep));
    if (code == u"BKT")
        return path(inside(serverYear, "TEMP", sep));
    if (code == u"BKAD")
        return created(inside(workstationYear, "BCK", w));
    // The path lies on the server, but the folder to create is the workstation's matching "BCK";
    // "TPB" below does the same with "TEMP".
    if (code == u"BKAB")
        return {inside(serverYear, "BCK", sep), inside(workstationYear, "BCK", w)};
    if (code == u"AP")
        return path(s.workstationBase);
    if (code == u"TPD")
        return created(inside(workstationYear, "TEMP", w));
    if (code == u"TPB")
        return {inside(serverYear, "TEMP", sep), inside(workstationYear, "TEMP", w)};
    if (code == u"DE")
        return created(inside(workstationYear, "EXPORTA", w));
    if (code == u"DI")
        return created(inside(workstationYear, "IMPORTA", w));
    if (code == u"RTM")
        return created(inside(s.workstationBase, "RTM", w));
    if (code == u"EXE")
        return path(withSeparator(s.cutWorkstationBase, w));
    // An unknown code gives an empty path and nothing to create, unlike the local table.
    return {};
}

// Without a server every path is local and takes the workstation separator w.
PathResolution resolveWithoutServer(const QString& code, const PathSettings& s, QChar w) {
    const QString& base = s.serverBase;
    const QString yearFolder = arq(base, s.year, w);
    // Without a server, "B", "D" and "BK" all name the same year folder.
    if (code == u"B" || code == u"D" || code == u"BK")
        return path(yearFolder);
    if (code.startsWith(u"BA") || code.startsWith(u"DA"))
        return path(arq(base, yearsBack(s.year, suffixYears(code)), w));
    if (const int years = olderBaseYears(code))
        return path(arq(base, yearsBack(s.year, years), w));
    if (code == u"AP")
        return path(base);
    if (code == u"BKAD" || code == u"BKAB")
        return created(inside(yearFolder, "BCK", w));
    if (code == u"TPB" || code == u"TPD")
        return created(inside(yearFolder, "TEMP", w));
    if (code == u"DE")
        return created(inside(yearFolder, "EXPORTA", w));
    if (code == u"DI")
        return created(inside(yearFolder, "IMPORTA", w));
    if (code == u"RTM")
        return created(inside(base, "RTM", w));
    if (code == u"EXE")
        return path(withSeparator(s.cutServerBase, w));
    // Every other code, including "TD", "TB" and unknown ones, falls through to the TABDEF folder
    // under the cut base.
    return path(tabdef(s.cutServerBase, w));
}

}  // namespace

bool isPathCode(const QString& code) {
    static const QStringList wholeCodes{"D",    "B",  "TD",  "TB",  "BK", "BKA", "BKT", "BKAD",
                                        "BKAB", "AP", "TPD", "TPB", "DE", "DI",  "RTM", "EXE"};
    // Anchored at the start only, matching the tables' startsWith tests.
    static const QRegularExpression startingCodes(QStringLiteral("^(DA|BA|B2A|B3A|B4A)"));
    const QString upper = code.toUpper();
    return wholeCodes.contains(upper) || startingCodes.match(upper).hasMatch();
}

PathResolution resolvePathCode(const QString& code, const PathSettings& settings,
                               const PathConventions& conventions) {
    const QString upper = code.toUpper();
    // Any non-empty "Servidor" value selects the server table.
    if (!settings.server.isEmpty())
        return resolveWithServer(upper, settings, conventions.separator);
    return resolveWithoutServer(upper, settings, conventions.separator);
}

}  // namespace albor
