#include "courtdb/imports/importa_anexo26.h"

#include "courtdb/movement_import.h"
#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "installation/installation.h"
#include "platform/dataset/client_dataset.h"

namespace albor::courtdb {

namespace {

const MovementTable kTable{QStringLiteral("26"),
                           QStringLiteral("TABANEXO26EXTRATOS"),
                           {},
                           QStringLiteral("contas (idConta)")};

// The accounts with cash entries in the bimester's months, within the run's entity or fund.
SqlText accountsStatement(const RunInputs& inputs) {
    SqlText sql(QStringLiteral(
        "SELECT DISTINCT B.BANCO, SUBSTRING(B.AGENCIA FROM 1 FOR 4) AS AGENCIA,A.CONTA AS "
        "CONTA_CORRENTE, B.RECUR AS DESCRICAO_CONTA, C.NOME AS TITULAR_CONTA FROM ORDCAI A "
        "INNER JOIN DESCON B ON B.CONTA = A.CONTA INNER JOIN TABEMPRESA C ON C.EMPRESA = "
        "B.EMPRESA WHERE EXTRACT(MONTH FROM A.DTLAN) IN ("));
    sql << BimesterPeriod::of(inputs.year(), inputs.bimester()).boundMonths() << ") "
        << EntityFilter(inputs).andCondition();
    return sql;
}

class Anexo26 final : public ImportMapping {
  public:
    // The query runs before the court database is touched: an older year's database fails
    // here and leaves the bimester's rows as they were.
    void loadSources(ImportContext& ctx) override {
        const SqlText sql = accountsStatement(ctx.inputs);
        cdsAux.setProvider(ctx.installation.yearProvider());
        cdsAux.setCommandText(sql.text());
        cdsAux.setParams(sql.params());
        cdsAux.open();
    }

    QStringList columns() const override {
        return {"idConta",        "Banco",           "Agencia",
                "Conta_Corrente", "Descricao_Conta", "Titular_Conta"};
    }

    // Accounts numbered from 1 in the order the query gives them.
    void rows(const std::vector<int>&, const RowSink& sink) override {
        int idConta = 1;
        for (cdsAux.first(); !cdsAux.eof(); cdsAux.next(), ++idConta)
            sink({idConta,
                  {idConta, field("BANCO"), agencia(), field("CONTA_CORRENTE"),
                   field("DESCRICAO_CONTA"), field("TITULAR_CONTA")}});
    }

  private:
    // A blank branch is left empty.
    Value agencia() {
        const Value value = field("AGENCIA");
        return value.toString().trimmed().isEmpty() ? Value() : value;
    }

    Value field(const char* name) { return cdsAux.fieldByName(QString::fromLatin1(name)).value(); }

    ClientDataset cdsAux{QStringLiteral("cdsAux")};
};

}  // namespace

ImportOutcome Importa_Anexo26(ImportContext& ctx) {
    Anexo26 mapping;
    return importMovement(ctx, kTable, mapping);
}

}  // namespace albor::courtdb
