// TDM::Retorna_Autorizador: who signs for a budget unit or an entity on a date.
#include <array>
#include <optional>

#include "data/base_dados.h"

namespace albor {
namespace {

enum Item { kNome, kCargo, kCpf };

std::optional<Item> itemNamed(const QString& campo) {
    if (campo == u"NOME")
        return kNome;
    if (campo == u"CARGO")
        return kCargo;
    if (campo == u"CPF")
        return kCpf;
    return std::nullopt;
}

// A place the signatory may be kept: its query and the column of each item (null: the
// place does not keep that item).
struct Source {
    QString sql;
    std::vector<Value> params;
    std::array<const char*, 3> columns;
};

// The sources that apply to the arguments, in the order they are asked.
std::vector<Source> sourcesFor(const QString& data, const QString& codLo, int entidade) {
    const QString empresa = QString::number(entidade);
    std::vector<Source> sources;
    if (entidade > 0 && !data.trimmed().isEmpty()) {
        // dd/mm/yyyy becomes dd.mm.yyyy, which the server reads as day, month, year.
        const QString date = QString(data).replace(u'/', u'.');
        sources.push_back({QStringLiteral("SELECT * FROM ORDENPER WHERE PERINICI <= ? AND "
                                          "PERFINAL >= ? AND EMPRESA = ?"),
                           {date, date, empresa},
                           {"AUTORIZADOR_NOME", "AUTORIZADOR_CARGO", "CPF"}});
    }
    // The code is cast wide so that one longer than the column finds no row, as a quoted
    // literal would, instead of failing with a string truncation.
    if (!codLo.trimmed().isEmpty())
        sources.push_back({QStringLiteral("SELECT * FROM TABAUTORIZADOR WHERE CODLO = "
                                          "CAST(? AS VARCHAR(8191))"),
                           {codLo},
                           {"NOME", "CARGO", "CPF"}});
    if (entidade > 0)
        sources.push_back({QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"),
                           {empresa},
                           {"NOME_ORDENA", "CARGO_ORDENA", "CPF_ORDENA"}});
    sources.push_back(
        {QStringLiteral("SELECT * FROM CADCLI"), {}, {"AUTORIZN", "AUTORIZC", nullptr}});
    return sources;
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

QString TDM::Retorna_Autorizador(const QString& campo, const QString& data, const QString& codLo,
                                 int entidade) {
    const std::optional<Item> item = itemNamed(campo);
    if (!item)
        return {};
    QString result;
    for (const Source& source : sourcesFor(data, codLo, entidade)) {
        if (!isBlank(result))
            break;
        auto lookup = lookups_.find(source.sql);
        if (lookup == lookups_.end())
            lookup = lookups_.emplace(source.sql, conexao_.prepare(source.sql)).first;
        fb::ResultSet rows = lookup->second.query(source.params);
        if (!rows.next())
            continue;  // no row: the result stays as it was
        const char* column = source.columns[*item];
        result = column ? rows.value(QString::fromLatin1(column)).toString() : QString();
    }
    return result;
}

}  // namespace albor
