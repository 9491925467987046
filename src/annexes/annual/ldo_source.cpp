/*
 * Opens the rows of one budget-guidelines member and reads their amounts and codes. open picks the
 * source by year: after kLastLdoDatasetYear it queries the member's table filtered by ANO,
 * otherwise it loads the member's dataset file from the installation's D folder. Either way it
 * checks the required columns, sorts by the sort key, and keeps in where_ a phrase naming the
 * table or file. amount and wholeNumber turn a failed conversion into an LdoSourceError that
 * quotes the value, the column and where_.
 */
#include "annexes/annual/ldo_source.h"

#include <QDir>
#include <stdexcept>

#include "annexes/annual/ldo_member.h"
#include "generation/annex_file.h"
#include "installation/installation.h"
#include "platform/dataset/client_dataset.h"
#include "platform/files/find_file.h"

namespace albor {
namespace {

// The file's name was given on a case-blind system; a file that is not there fails to load
// with the platform's error.
QString datasetPath(const QString& folder, const QString& name) {
    const QString found = files::findIgnoringCase(folder, name);
    // An empty result means no file matched, so the plainly joined path is loaded and fails under
    // that name.
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

SqlText yearRows(const QString& table, const QString& ano) {
    SqlText sql(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ANO = "));
    // The year is bound as a parameter rather than spliced into the text.
    sql.bind(ano) << " ";
    return sql;
}

}  // namespace

LdoSource LdoSource::open(AnnexFile& file, const LdoMember& member, ClientDataset& dataset) {
    LdoSource source{QString()};
    // For example, 2013 reads LDOMETAS.XML for annex 29, while 2014 reads the LDO_META table.
    if (file.inputs().year() > kLastLdoDatasetYear) {
        source.where_ = QStringLiteral("na tabela \"%1\"").arg(member.table);
        file.open(dataset, yearRows(member.table, file.inputs().ANO));
    } else {
        const QString path =
            datasetPath(file.installation().caminho(QStringLiteral("D")), member.datasetFile);
        source.where_ = QStringLiteral("no arquivo \"%1\"").arg(QDir::toNativeSeparators(path));
        // Closed and stripped of any provider first, so the file alone fills the dataset.
        dataset.close();
        dataset.setProvider(nullptr);
        dataset.loadFromFile(path);
    }
    // Checked before indexing, so a missing sort key is reported with the member's message and
    // where_.
    source.requireColumns(dataset, member);
    dataset.setIndexFieldNames(member.sortKey);
    return source;
}

void LdoSource::requireColumns(const ClientDataset& dataset, const LdoMember& member) const {
    for (const QString& column : member.requiredColumns())
        if (!dataset.hasField(column))
            throw LdoSourceError(
                QStringLiteral("A coluna \"%1\" não foi encontrada %2.").arg(column, where_));
}

// Amounts are kept as currency: four decimals, within the range of a 64-bit count of them.
Decimal LdoSource::amount(ClientDataset& row, const QString& column) const {
    try {
        // A value outside the currency range throws overflow_error. notANumber always throws, so
        // neither catch branch returns.
        return row.fieldByName(column).asDecimal().rescaled(4);
    } catch (const ConversionError&) {
        notANumber(row, column, QStringLiteral("um número"));
    } catch (const std::overflow_error&) {
        notANumber(row, column, QStringLiteral("um valor monetário"));
    }
}

std::int64_t LdoSource::wholeNumber(ClientDataset& row, const QString& column) const {
    try {
        return row.fieldByName(column).asInteger();
    } catch (const ConversionError&) {
        notANumber(row, column, QStringLiteral("um número inteiro"));
    }
}

void LdoSource::notANumber(ClientDataset& row, const QString& column, const QString& kind) const {
    throw LdoSourceError(QStringLiteral("O valor \"%1\" da coluna \"%2\" %3 não é %4.")
                             .arg(row.fieldByName(column).asString(), column, where_, kind));
}

}  // namespace albor
