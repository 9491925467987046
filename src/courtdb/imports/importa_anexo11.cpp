/*
 * Fills the court's annex 11 from the RREO annex 8 statement: each court field is mapped through
 * Campo_Anexo11 to a statement line found by SEQ, whose columns fill eight values, and the mapping
 * goes with the TABANEXO11MOVIMENTO description to importMovement. values first sets the columns
 * common to every line, then fillByPanel overrides some of them according to the line's QUADRO.
 * Values read from the statement pass through column, which gives them four decimals.
 * anexo11Precheck names annex 8 with its upper-case BIM and UNIDADE fields for rreoStatementCheck.
 */
#include "courtdb/imports/importa_anexo11.h"

#include "courtdb/import_source.h"
#include "courtdb/imports/campo_anexo11.h"
#include "courtdb/imports/field_mapping.h"
#include "courtdb/movement_import.h"
#include "courtdb/rreo_check.h"

namespace albor::courtdb {

namespace {

const MovementTable kTable{QStringLiteral("11"), QStringLiteral("TABANEXO11MOVIMENTO"),
                           QStringLiteral("SELECT * FROM TABANEXO11MUNCAMPOS ORDER BY CAMPO ASC"),
                           QStringLiteral("campos")};

// The value columns, in the order of columns() after the field.
enum Column {
    Inicial,
    Atualizada,
    ateoBimestre,
    RPNP,
    Percentual,
    DespesasLiquidadasAteoBimestre,
    DespesasLiquidadasPercentual,
    Cancelado,
    // kColumns sizes each row; a new column goes before it and at the same place in columns().
    kColumns
};

class Anexo11 final : public FieldMapping {
  public:
    void loadSources(ImportContext& ctx) override {
        loadSource(ctx, CdsAnx11, QStringLiteral("RREO_ANEXO08.XML"),
                   {"SEQ", "QUADRO", "PREV_INICIAL", "PREV_ATUAL", "PERIODO", "ACUMULADO",
                    "PERCENTUAL", "RESTOS", "EMPENHADO_ACUM", "PERCENTUAL_EMP"});
        // values finds lines through SEQ, the field indexed here.
        CdsAnx11.setIndexFieldNames(QStringLiteral("SEQ"));
    }

    QStringList columns() const override {
        return {"Campo",
                "Inicial",
                "Atualizada",
                "ateoBimestre",
                "RPNP",
                "Percentual",
                "DespesasLiquidadasAteoBimestre",
                "DespesasLiquidadasPercentual",
                "Cancelado"};
    }

  private:
    std::vector<Value> values(int campo) override {
        // Columns start at 0; an unmapped field or a line missing from the statement keeps all
        // eight at 0.
        std::vector<Value> v(kColumns, Value(0));
        const QString line = Campo_Anexo11(QString::number(campo));
        if (line.isEmpty() || !locateLine(CdsAnx11, QStringLiteral("SEQ"), line.toInt()))
            return v;
        // These hold for any panel fillByPanel does not list: a line of panel 1 keeps ACUMULADO as
        // ateoBimestre and both DespesasLiquidadas columns at 0.
        v[Inicial] = column("PREV_INICIAL");
        v[Atualizada] = column("PREV_ATUAL");
        v[Percentual] = column("PERCENTUAL");
        v[RPNP] = column("RESTOS");
        v[ateoBimestre] = column("ACUMULADO");
        fillByPanel(v,
                    static_cast<int>(CdsAnx11.fieldByName(QStringLiteral("QUADRO")).asInteger()));
        return v;
    }

    // The panel of the statement line decides what the bimester's columns take.
    void fillByPanel(std::vector<Value>& v, int quadro) {
        // Example: on a panel 6 line ateoBimestre becomes EMPENHADO_ACUM and Percentual
        // PERCENTUAL_EMP, while ACUMULADO and PERCENTUAL, set by values, move to the two
        // DespesasLiquidadas columns. On panel 13, ateoBimestre becomes PERIODO and ACUMULADO
        // moves to Cancelado.
        switch (quadro) {
            case 13:
                v[ateoBimestre] = column("PERIODO");
                v[Cancelado] = column("ACUMULADO");
                break;
            // Here Cancelado becomes null, unlike the 0 that unlisted panels keep.
            case 2:
            case 7:
            case 8:
                v[Cancelado] = Value();  // these panels have nothing cancelled to tell
                break;
            case 6:
            case 10:
            case 12:
                v[ateoBimestre] = column("EMPENHADO_ACUM");
                v[Percentual] = column("PERCENTUAL_EMP");
                v[DespesasLiquidadasAteoBimestre] = column("ACUMULADO");
                v[DespesasLiquidadasPercentual] = column("PERCENTUAL");
                break;
            default:
                break;
        }
    }

    // The court's columns are fixed point with four decimals: the statement's number as its
    // text reads, rounded half away from zero, never through binary floating point.
    Value column(const char* name) {
        // A null field stays null rather than becoming a zero decimal.
        const Value v = CdsAnx11.fieldByName(QString::fromLatin1(name)).value();
        if (v.isNull())
            return v;
        // A double goes through Decimal::fromDouble when that yields a value; otherwise, and for
        // any other kind of value, toDecimal converts it, and either way rescaled(4) sets the
        // scale.
        if (v.holds<double>()) {
            if (const auto exact = Decimal::fromDouble(v.get<double>()))
                return exact->rescaled(4);
        }
        return v.toDecimal().rescaled(4);
    }

    ClientDataset CdsAnx11{QStringLiteral("CdsAnx11")};
};

}  // namespace

ImportOutcome Importa_Anexo11(ImportContext& ctx) {
    Anexo11 mapping;
    return importMovement(ctx, kTable, mapping);
}

// Court annex 11 draws on RREO annex 8, so the check names annex 8's file and its upper-case field
// names.
ImportCheck anexo11Precheck() {
    return rreoStatementCheck({QStringLiteral("11"), QStringLiteral("8"),
                               QStringLiteral("RREO_ANEXO08.XML"), QStringLiteral("BIM"),
                               QStringLiteral("UNIDADE")});
}

}  // namespace albor::courtdb
