/*
 * Turns a statement given as text literals into a typed client dataset and saves it as a
 * data-packet file. A typing function maps each column name to a field definition.
 * saveStatementFile defines those fields, appends one record per row with each text converted by
 * its field's type, and writes the packet bytes under the statement's file name.
 */
#include "demo/statement_file.h"

#include <QDir>
#include <QFile>

#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

namespace albor::demo {
namespace {

bool named(const QString& name, std::initializer_list<const char*> names) {
    for (const char* c : names)
        if (name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isWhole(const QString& name) {
    return named(name, {"bimestre", "bim", "semestre", "unidade", "LINHAQZ", "ORDEM", "SEQ",
                        "QUADRO", "GRUPO", "PAGINA"});
}

bool isText(const QString& name) {
    return named(name, {"CODRE", "tipoentidade", "tipogeracao", "nome"});
}

bool isPercentage(const QString& name) {
    return name.startsWith(QLatin1String("PERC"), Qt::CaseInsensitive);
}

Value valueOf(const FieldDef& field, const char* text) {
    // An empty text becomes an empty Value before any conversion, so "" is never stored as 0.
    if (QByteArray(text).isEmpty())
        return {};
    if (field.type == FieldType::Integer)
        return QByteArray(text).toInt();
    if (field.type == FieldType::Float)
        return QByteArray(text).toDouble();
    return QString::fromUtf8(text);
}

}  // namespace

// Text names are checked first, so "NOME" becomes a 100-character string. Whole-number names then
// get Integer with i4, and every other name gets Float with r8, marked Money unless it begins with
// PERC: "perc_emp" stays a plain float, while "EMPENHO" is currency.
FieldDef reportColumn(const QString& name) {
    if (isText(name))
        return FieldDef(name, FieldType::String, 100);
    FieldDef def(name, isWhole(name) ? FieldType::Integer : FieldType::Float, 0);
    def.packet.fieldType = isWhole(name) ? QStringLiteral("i4") : QStringLiteral("r8");
    if (!isWhole(name) && !isPercentage(name))
        def.packet.subtype = QStringLiteral("Money");
    return def;
}

void saveStatementFile(const StatementFile& s, const QString& folder, ColumnTyping typing) {
    ClientDataset dataset;
    std::vector<FieldDef> fields;
    for (const char* c : s.columns)
        fields.push_back(typing(QString::fromLatin1(c)));
    dataset.defineFields(fields);
    dataset.createDataSet();
    for (const auto& row : s.rows) {
        dataset.append();
        // Values are matched to fields by position, so a row's texts must follow the order of the
        // statement's columns.
        for (std::size_t i = 0; i < row.size(); ++i)
            dataset.field(static_cast<int>(i)).setValue(valueOf(fields[i], row[i]));
        dataset.post();
    }
    dataset.mergeChangeLog();
    const QString path = QDir(folder).filePath(QString::fromLatin1(s.file));
    QFile file(path);
    // The file is truncated if it already exists. Failing to open it, or a failed write, throws
    // FileError with the full path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(dataset.saveToBytes()) < 0)
        throw FileError(QStringLiteral("Cannot write the file ") + path);
}

}  // namespace albor::demo
