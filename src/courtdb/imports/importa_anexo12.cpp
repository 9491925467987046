/*
 * Imports the court's annex 12 from the RREO annex 12 auxiliary statement into a main table and
 * three side tables, one per statement page. A single Statement holds the one loaded dataset;
 * MainTable and each PageRows share it by reference, narrow it with show before reading and widen
 * it with showAll after, so they must run one after another and only after MainTable.loadSources
 * has loaded it. Importa_Anexo12 checks all four targets, asks once before replacing a bimester
 * already present, and writes the four tables inside one CourtTransaction. anexo12Precheck adds a
 * refusal for a stored bim of 2 to the shared RREO check.
 */
#include "courtdb/imports/importa_anexo12.h"

#include <array>
#include <utility>

#include "courtdb/bim_referencia.h"
#include "courtdb/court_database.h"
#include "courtdb/court_transaction.h"
#include "courtdb/import_source.h"
#include "courtdb/imports/campo_anexo12.h"
#include "courtdb/movement_import.h"
#include "courtdb/rreo_check.h"
#include "platform/ui/wait_window.h"

namespace albor::courtdb {

namespace {

const MovementTable kMain{QStringLiteral("12"), QStringLiteral("TABANEXO12MOVIMENTO"),
                          QStringLiteral("select * from tabanexo12campos ORDER BY CAMPO ASC"),
                          QStringLiteral("campos")};

// Named once because the precheck uses it both for the required statement and for looking up the
// stored one.
const QString kStatement = QStringLiteral("RREO_ANEXO12.XML");

// The lines of the statement the main table takes: revenue lines and the expenditure groups.
const QString kMainLines = QStringLiteral("((GRUPO <= 7) OR (GRUPO = 80) OR (GRUPO = 81))");

// Example: groups 5, 6, 7, 80 and 81 are read as expenditure; a group kMainLines keeps below 5,
// such as 2, is read as revenue.
bool expenditureGroup(int grupo) {
    return (grupo >= 5 && grupo <= 7) || grupo == 80 || grupo == 81;
}

// A page of the statement copied whole into a side table of its own.
struct Page {
    // Description of the side table this page replaces.
    MovementTable table;
    // The PAGINA value whose lines make up the page.
    int pagina;
    bool described;  // the line's name goes to DESCRICAO
    // The two lines (ORDEM, compared as text) that carry a field number.
    std::array<std::pair<const char*, int>, 2> numbered;
    // The side table's value columns and the statement's fields they copy.
    std::vector<std::pair<const char*, const char*>> copied;
};

const std::array<Page, 3> kPages = {{
    {{QStringLiteral("12"),
      QStringLiteral("tabAnexo12RNPInscritosDisponibilidadeCaixa"),
      {},
      QStringLiteral("registros (ORDEM) da página 8")},
     8,
     true,
     {{{"201", 2}, {"250", 7}}},
     {{"Inscritos", "prev_inicial"},
      {"CanceladosPrescritos", "prev_atual"},
      {"Pagos", "periodo"},
      {"Apagar", "acumulada"},
      {"ParcelaConsideradanoLimite", "nprocessado"}}},
    {{QStringLiteral("12"),
      QStringLiteral("tabAnexo12ControleRPNIDisponibilidadeCaixa"),
      {},
      QStringLiteral("registros (ORDEM) da página 9")},
     9,
     true,
     {{{"260", 1}, {"300", 7}}},
     {{"SaldoInicial", "prev_inicial"},
      {"DespesaCusteada", "prev_atual"},
      {"SaldoFinal", "acumulada"}}},
    {{QStringLiteral("12"),
      QStringLiteral("tabAnexo12ControlePercentualMinimo"),
      {},
      QStringLiteral("registros (ORDEM) da página 10")},
     10,
     false,
     {{{"301", 1}, {"350", 8}}},
     {{"SaldoInicial", "prev_inicial"},
      {"DespesaCusteada", "prev_atual"},
      {"SaldoFinal", "acumulada"}}},
}};

// The value columns of the main table, in the order of columns() after the field.
enum Column {
    inicial,
    previsao,
    ateobimestre,
    porcentagem,
    rpnp,
    LiquidadasAteoBimestre,
    PercentualLiquidadoAteoBimestre,
    // kColumns sizes the main table's value row; a new column goes before it and into columns() at
    // the same place.
    kColumns
};

// The statement's auxiliary dataset, read by the main table and by the three pages.
class Statement {
  public:
    // Called only by MainTable.loadSources; PageRows loads nothing and relies on this load.
    void load(ImportContext& ctx) {
        loadSource(ctx, CdsXML, QStringLiteral("RREO_ANEXO12_AUX.XML"),
                   {"GRUPO", "PAGINA", "ORDEM", "NOME", "prev_inicial", "prev_atual", "periodo",
                    "perc_emp", "nprocessado", "acumulada", "perc"});
    }

    // Only the lines the filter keeps, in ascending ORDEM.
    void show(const QString& filter) {
        // Filtering, then indexing, then first leaves the cursor on the lowest ORDEM among the
        // kept lines; PageRows starts reading from there without calling first itself.
        CdsXML.setFilter(filter);
        CdsXML.setFiltered(true);
        CdsXML.setIndexFieldNames(QStringLiteral("ORDEM"));
        CdsXML.first();
    }

    void showAll() {
        // Clears the filter for the next reader; the ORDEM index stays set.
        CdsXML.setFiltered(false);
        CdsXML.setFilter({});
    }

    Value field(const char* name) { return CdsXML.fieldByName(QString::fromLatin1(name)).value(); }

    ClientDataset CdsXML{QStringLiteral("CdsXML")};
};

class MainTable final : public ImportMapping {
  public:
    explicit MainTable(Statement& statement) : s_(statement) {}

    void loadSources(ImportContext& ctx) override { s_.load(ctx); }

    QStringList columns() const override {
        return {"campo",
                "inicial",
                "previsao",
                "ateobimestre",
                "porcentagem",
                "rpnp",
                "LiquidadasAteoBimestre",
                "PercentualLiquidadoAteoBimestre"};
    }

    // Each field's line is looked up inside the main filter, so a mapped line outside it is not
    // found and its field gets zeros; showAll then frees the dataset for the pages.
    void rows(const std::vector<int>& fields, const RowSink& sink) override {
        s_.show(kMainLines);
        for (const int campo : fields)
            sink({campo, withField(campo, values(campo))});
        s_.showAll();
    }

  private:
    // Columns start at 0; an unmapped field or an unfound line gives zeros in all seven.
    std::vector<Value> values(int campo) {
        std::vector<Value> v(kColumns, Value(0));
        const QString line = Campo_Anexo12(QString::number(campo));
        if (line.isEmpty() || !locateLine(s_.CdsXML, QStringLiteral("ORDEM"), line.toInt()))
            return v;
        v[inicial] = s_.field("prev_inicial");
        v[previsao] = s_.field("prev_atual");
        v[rpnp] = s_.field("nprocessado");
        // Example: a group 6 line puts periodo in ateobimestre and acumulada in
        // LiquidadasAteoBimestre; a group 2 line puts acumulada in ateobimestre and leaves both
        // Liquidadas columns at 0.
        if (expenditureGroup(static_cast<int>(s_.field("GRUPO").toInteger()))) {
            v[ateobimestre] = s_.field("periodo");
            v[porcentagem] = s_.field("perc_emp");
            v[LiquidadasAteoBimestre] = s_.field("acumulada");
            v[PercentualLiquidadoAteoBimestre] = s_.field("perc");
        } else {
            v[ateobimestre] = s_.field("acumulada");
            v[porcentagem] = s_.field("perc");
        }
        return v;
    }

    Statement& s_;
};

// Every line of one page, in ascending ORDEM, labelled by its ORDEM.
class PageRows final : public ImportMapping {
  public:
    // page_ refers into kPages, a namespace-scope array, so it outlives every PageRows.
    PageRows(Statement& statement, const Page& page) : s_(statement), page_(page) {}

    void loadSources(ImportContext&) override {}  // the main table's statement

    // DESCRICAO only on described pages, then campo, then page_.copied in order; rows pushes each
    // value in the same order.
    QStringList columns() const override {
        QStringList names;
        if (page_.described)
            names << QStringLiteral("DESCRICAO");
        names << QStringLiteral("campo");
        for (const auto& [column, field] : page_.copied)
            names << QString::fromLatin1(column);
        return names;
    }

    void rows(const std::vector<int>&, const RowSink& sink) override {
        s_.show(QStringLiteral("PAGINA = ") + QString::number(page_.pagina));
        // No first here: show has already placed the cursor on the page's first line.
        for (; !s_.CdsXML.eof(); s_.CdsXML.next()) {
            const Value ordem = s_.field("ORDEM");
            std::vector<Value> v;
            if (page_.described)
                v.push_back(s_.field("NOME"));
            v.push_back(campo(ordem.toString()));
            for (const auto& [column, field] : page_.copied)
                v.push_back(s_.field(field));
            // The row is keyed by the line's ORDEM, not by the field number campo gives it.
            sink({static_cast<int>(ordem.toInteger()), v});
        }
        s_.showAll();
    }

  private:
    // ORDEM is compared as text against each numbered line; no match returns a null value.
    Value campo(const QString& ordem) const {
        for (const auto& [line, number] : page_.numbered)
            if (ordem == QLatin1String(line))
                return number;
        return {};
    }

    Statement& s_;
    const Page& page_;
};

}  // namespace

// The main table and the three pages are replaced together, after one question, in one
// transaction: a table that cannot be written leaves all four as they were.
ImportOutcome Importa_Anexo12(ImportContext& ctx) {
    // main's loadSources loads the statement shared with the pages, which have nothing of their
    // own to load.
    Statement statement;
    MainTable main(statement);
    main.loadSources(ctx);
    Writes writes;
    {
        // The database and the transaction live in this block, which ends before outcomeOf runs.
        CourtDatabase db(ctx.inputs.caminhoOrva);
        // All four tables' columns are checked before the question and before any write.
        db.checkColumns(kMain.table, targetColumns(main));
        for (const Page& page : kPages)
            db.checkColumns(page.table.table, targetColumns(PageRows(statement, page)));
        const QString ref = BimReferencia(ctx.inputs.ANO, ctx.inputs.bimester());
        // Only the main table decides whether to ask; the pages are replaced along with it
        // whatever they hold.
        if (db.hasBimester(kMain.table, ref) && !replaceConfirmed(ctx, kMain))
            return replaceDeclined();
        // Fields come from the main table's query only; the pages pass none and list their own
        // lines.
        const std::vector<int> fields = db.fieldList(kMain.fieldListSql);
        CourtTransaction transaction(db);
        const QString title = QStringLiteral("Importando Anx.12");
        {
            // Each table gets its own ShownWaitWindow, ending with its scope before the next one
            // starts.
            ui::ShownWaitWindow wait(ctx.waitWindow, title);
            replaceRows(db, kMain, main, ref, fields, writes);
        }
        for (const Page& page : kPages) {
            ui::ShownWaitWindow wait(ctx.waitWindow, title);
            PageRows rows(statement, page);
            // The same ref as the main table, so all four tables carry the same bimester.
            replaceRows(db, page.table, rows, ref, {}, writes);
        }
        settle(transaction, writes);
    }
    return outcomeOf(ctx, kMain.annex, writes);
}

ImportCheck anexo12Precheck() {
    const RreoStatement required{
        QStringLiteral("12"), QStringLiteral("12"), kStatement, {}, QStringLiteral("unidade")};
    // The lambda holds the shared check by value and runs it first; its refusal wins over the bim
    // test.
    return [check = rreoStatementCheck(required)](PrecheckSources& sources, int bimestre) {
        const QString refusal = check(sources, bimestre);
        if (!refusal.isEmpty())
            return refusal;
        // The producing module's bim of 2 is refused with the statement's message.
        ClientDataset* stored = sources.stored(kStatement);
        // hasField guards statements without a bim field, which pass this test.
        if (stored->hasField(QStringLiteral("bim")) &&
            stored->fieldByName(QStringLiteral("bim")).asInteger() == 2)
            return QStringLiteral(
                "Para efetuar a importação para o Anexo 12 do Orva é necessário efetuar "
                "a Geração do Anexo 12 do RREO (Port.553) para o Bimestre de "
                "Referência!!!");
        // An empty text means the statement is accepted.
        return QString();
    };
}

}  // namespace albor::courtdb
