/*
 * Turns the words of `gerar` into GeneratorChoices. parseGerarOptions walks the arguments and sets
 * the flags itself. For options that take a value, valueOption picks an OptionReader method
 * through a member pointer. Each reader method checks its value and records that the option came,
 * and the first complaint ends the parse. When the words run out, complete() checks that the
 * required options were given and that the chosen files fit the bimestre. gerarSummary builds the
 * help line from the same catalogue and imports, listing only available entries.
 */
#include "cli/gerar_options.h"

#include <QDir>
#include <algorithm>
#include <optional>

namespace albor::cli {
namespace {

// Joins the keys of the available entries with commas. No entries, or none available, gives an
// empty string, which gerarSummary uses to leave out the annual part.
QString keysOf(const std::vector<const AnnexEntry*>& entries) {
    QStringList keys;
    for (const AnnexEntry* e : entries)
        if (e->isAvailable())
            keys << e->key;
    return keys.join(u',');
}

// Reads one option with its value; an empty text means success, otherwise the complaint.
class OptionReader {
  public:
    OptionReader(const AnnexCatalogue& catalogue, const ImportCatalogue& imports, GerarOptions& o)
        : catalogue_(catalogue), imports_(imports), o_(o) {}

    // Only whole numbers 1 to 6 pass: "0", "7" or "x" give the complaint. A repeated --bimestre
    // replaces the earlier value.
    QString bimestre(const QString& v) {
        bool ok = false;
        o_.choices.bimestre = v.toInt(&ok);
        if (!ok || o_.choices.bimestre < 1 || o_.choices.bimestre > 6)
            return QStringLiteral("--bimestre deve ser de 1 a 6");
        haveBim = true;
        return {};
    }
    QString entidade(const QString& v) {
        // haveEntity is shared by --entidade and --fundo, so any second entity option is refused,
        // even the same one repeated.
        if (haveEntity)
            return QStringLiteral("informe --entidade ou --fundo, não ambos");
        bool ok = false;
        o_.choices.entidade = v.toInt(&ok);
        // Zero passes and means the consolidated entity; negative or non-numeric values are
        // refused.
        if (!ok || o_.choices.entidade < 0)
            return QStringLiteral("--entidade deve ser o número da entidade (0: consolidado)");
        haveEntity = true;
        return {};
    }
    QString fundo(const QString& v) {
        if (haveEntity)
            return QStringLiteral("informe --entidade ou --fundo, não ambos");
        // The fund code is kept as typed; nothing here checks it.
        o_.choices.fundo = true;
        o_.choices.fundCode = v;
        haveEntity = true;
        return {};
    }
    QString pasta(const QString& v) {
        // Native separators become slashes and a slash is appended when missing, so "C:\out"
        // becomes "C:/out/". A later folder + name join then needs no separator.
        o_.choices.destinationFolder = QDir::fromNativeSeparators(v);
        if (!o_.choices.destinationFolder.endsWith(u'/'))
            o_.choices.destinationFolder += u'/';
        haveFolder = true;
        return {};
    }
    QString arquivos(const QString& v) {
        // Empty items from doubled or trailing commas are skipped. Each name is trimmed and
        // upper-cased before lookup, and the set keeps a name given twice only once.
        for (const QString& f : v.split(u',', Qt::SkipEmptyParts)) {
            if (f.trimmed().toUpper() == u"TODOS") {
                // Every bimonthly file built; the annual ones are named one by one.
                for (const AnnexEntry* e : catalogue_.of(Periodicity::Bimonthly))
                    if (e->isAvailable())
                        o_.choices.files.insert(e->key);
                continue;
            }
            const AnnexEntry* entry = catalogue_.find(f.trimmed().toUpper());
            // The complaint echoes the name as typed and lists every available key.
            if (!entry || !entry->isAvailable())
                return QStringLiteral("arquivo não disponível: %1 (disponíveis: %2)")
                    .arg(f, catalogue_.availableKeys().join(u','));
            o_.choices.files.insert(entry->key);
        }
        return {};
    }
    QString importar(const QString& v) {
        for (const QString& f : v.split(u',', Qt::SkipEmptyParts)) {
            // Keys are padded on the left with zeros to two characters after trimming: " 7"
            // becomes "07", while "123" stays as it is.
            const ImportEntry* entry = imports_.find(f.trimmed().rightJustified(2, u'0'));
            if (!entry || !entry->isAvailable())
                return QStringLiteral("importação não disponível: %1 (disponíveis: %2)")
                    .arg(f, imports_.availableKeys().join(u','));
            o_.choices.imports.insert(entry->key);
        }
        return {};
    }
    QString complete() const {
        if (!haveBim)
            return QStringLiteral("informe --bimestre N");
        if (!haveEntity)
            return QStringLiteral("informe --entidade E ou --fundo F");
        if (!haveFolder)
            return QStringLiteral("informe --pasta DIR");
        // At least one file or one import must be chosen; imports alone are enough.
        if (o_.choices.files.isEmpty() && o_.choices.imports.isEmpty())
            return QStringLiteral("nada a gerar: informe --arquivos LISTA e/ou --importar LISTA");
        // Every key in the set came from a catalogue entry, so the lookup finds it. One annual
        // file with a bimestre other than 6 refuses the whole run.
        for (const QString& key : o_.choices.files)
            if (catalogue_.find(key)->isAnnual() && o_.choices.bimestre != 6)
                return QStringLiteral("os anexos anuais só são gerados com o 6º bimestre");
        return {};
    }

  private:
    const AnnexCatalogue& catalogue_;
    const ImportCatalogue& imports_;
    GerarOptions& o_;
    // Set only when an option's value is accepted; complete() checks them in this order, so the
    // first missing option is the one named.
    bool haveBim = false, haveEntity = false, haveFolder = false;
};

using ValueOption = QString (OptionReader::*)(const QString&);

// Names the reader method of an option that takes a value. Anything else gets nullopt, which the
// parser reports as unknown.
std::optional<ValueOption> valueOption(const QString& name) {
    if (name == u"--bimestre")
        return &OptionReader::bimestre;
    if (name == u"--entidade")
        return &OptionReader::entidade;
    if (name == u"--fundo")
        return &OptionReader::fundo;
    if (name == u"--pasta")
        return &OptionReader::pasta;
    if (name == u"--arquivos")
        return &OptionReader::arquivos;
    if (name == u"--importar")
        return &OptionReader::importar;
    return std::nullopt;
}

}  // namespace

QString parseGerarOptions(const QStringList& args, const AnnexCatalogue& catalogue,
                          const ImportCatalogue& imports, GerarOptions& options) {
    OptionReader reader(catalogue, imports, options);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--regeracao") {
            options.choices.original = false;
        } else if (a == u"--sim") {
            options.yes = true;
        } else if (a == u"--pacote") {
            options.package = true;
        } else if (a == u"--pacote-com-problemas") {
            // --pacote-com-problemas implies --pacote.
            options.package = options.packageWithProblems = true;
        } else if (const auto option = valueOption(a)) {
            // A value option given as the last word is refused rather than read past the end.
            if (i + 1 >= args.size())
                return a + QStringLiteral(" pede um valor");
            // ++i consumes the next word whatever it is, so "--pasta --sim" takes "--sim" as the
            // folder.
            if (const QString complaint = (reader.**option)(args[++i]); !complaint.isEmpty())
                return complaint;
        } else {
            return QStringLiteral("opção desconhecida: ") + a;
        }
    }
    // The completeness checks run only after every word is read, so options may come in any order.
    return reader.complete();
}

// Builds the help line from the bimonthly keys, then the annual ones, then the available imports.
// Each part is added only when it has keys, and semestral imports carry a note that they come only
// with the 3rd and the 6th bimestre.
QString gerarSummary(const AnnexCatalogue& catalogue, const ImportCatalogue& imports) {
    QString files = keysOf(catalogue.of(Periodicity::Bimonthly));
    if (const QString annual = keysOf(catalogue.of(Periodicity::Annual)); !annual.isEmpty())
        files += QStringLiteral("; anuais, com o 6º bimestre: ") + annual;
    QStringList importKeys;
    for (const ImportEntry& i : imports.entries())
        if (i.isAvailable())
            importKeys << i.key + (i.semestral ? QStringLiteral(" (só com o 3º e o 6º bimestre)")
                                               : QString());
    if (!importKeys.isEmpty())
        files += QStringLiteral("; importações: ") + importKeys.join(u',');
    return QStringLiteral("gera os arquivos do Tribunal como o botão \"Gerar Arquivos\" (LISTA: ") +
           files + QStringLiteral("; TODOS: os bimestrais)");
}

}  // namespace albor::cli
