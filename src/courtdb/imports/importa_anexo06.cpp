/*
 * Builds the annex 06 mapping: for each court field it yields nine values from the RREO annex 06
 * statement, or the typed-in goal, and passes it with the TABANEXO06MOVIMENTO description to
 * importMovement. loadSources reads the statement indexed by ORDEM and the typed-in file narrowed
 * to its META record, whose valor01 becomes goal_. values turns a field number into a statement
 * line through Campo_Anexo06 and fills either the revenue or the expenditure columns depending on
 * that line's number.
 */
#include "courtdb/imports/importa_anexo06.h"

#include "courtdb/import_source.h"
#include "courtdb/imports/campo_anexo06.h"
#include "courtdb/imports/field_mapping.h"
#include "courtdb/movement_import.h"
#include "courtdb/rreo_check.h"

namespace albor::courtdb {

namespace {

const MovementTable kTable{QStringLiteral("06"), QStringLiteral("TABANEXO06MOVIMENTO"),
                           QStringLiteral("select * from tabanexo06campos ORDER BY CAMPO ASC"),
                           QStringLiteral("campos")};

// Field 43 takes the goal typed in with the statement, never a line of it.
constexpr int kGoalField = 43;
// Lines above this one are expenditure lines; the others revenue lines.
constexpr int kLastRevenueLine = 149;

// The value columns, in the order of columns() after the field.
enum Column {
    ReceitaDotacaoAtualizada,
    ReceitaAteBimExercicio,
    ReceitaAteBimExercicioAnt,
    DEAteBimExercicio,
    DEAteBimExercicioAnt,
    DLAteBimExercicio,
    DLAteBimExercicioAnt,
    IRPExercicio,
    IRPExercicioAnt,
    // kColumns counts the value columns and sizes each row, so a new column belongs before it and
    // at the same place in columns().
    kColumns
};

class Anexo06 final : public FieldMapping {
  public:
    void loadSources(ImportContext& ctx) override {
        loadSource(ctx, CdsXML, QStringLiteral("RREO_ANEXO06.XML"),
                   {"ORDEM", "prev_atual", "acumulada", "acum_anter", "rp_nao_processado",
                    "rp_nao_processado_anter", "EMPENHO", "EMPENHO_ANTER"});
        CdsXML.setIndexFieldNames(QStringLiteral("ORDEM"));
        loadSource(ctx, CdsXML2, QStringLiteral("RREO_ANEXO06_DIG.XML"), {"CODRE", "valor01"});
        // The filter keeps only the META record; first moves onto it so goal_ reads that record's
        // valor01.
        CdsXML2.setFilter(QStringLiteral("CODRE = 'META'"));
        CdsXML2.setFiltered(true);
        CdsXML2.first();
        goal_ = orZero(CdsXML2.fieldByName(QStringLiteral("valor01")).value());
    }

    QStringList columns() const override {
        return {"campo",
                "ReceitaDotacaoAtualizada",
                "ReceitaAteBimExercicio",
                "ReceitaAteBimExercicioAnt",
                "DEAteBimExercicio",
                "DEAteBimExercicioAnt",
                "DLAteBimExercicio",
                "DLAteBimExercicioAnt",
                "IRPExercicio",
                "IRPExercicioAnt"};
    }

  private:
    std::vector<Value> values(int campo) override {
        std::vector<Value> v(kColumns, Value(0));
        // Field 43 skips the line lookup entirely: the goal goes to ReceitaAteBimExercicio and the
        // other eight columns stay 0.
        if (campo == kGoalField) {
            v[ReceitaAteBimExercicio] = goal_;
            return v;
        }
        const QString line = Campo_Anexo06(QString::number(campo));
        if (line.isEmpty() || !locateLine(CdsXML, QStringLiteral("ORDEM"), line.toInt()))
            return v;
        v[ReceitaDotacaoAtualizada] = column("prev_atual");
        if (line.toInt() > kLastRevenueLine) {
            v[DEAteBimExercicio] = column("EMPENHO");
            v[DEAteBimExercicioAnt] = column("EMPENHO_ANTER");
            v[DLAteBimExercicio] = column("ACUMULADA");
            v[DLAteBimExercicioAnt] = column("ACUM_ANTER");
            v[IRPExercicio] = column("rp_nao_processado");
            v[IRPExercicioAnt] = column("rp_nao_processado_anter");
        } else {
            v[ReceitaAteBimExercicio] = column("acumulada");
            v[ReceitaAteBimExercicioAnt] = column("acum_anter");
        }
        return v;
    }

    // Reads from the record the last successful locateLine made current.
    Value column(const char* name) {
        return orZero(CdsXML.fieldByName(QString::fromLatin1(name)).value());
    }

    ClientDataset CdsXML{QStringLiteral("CdsXML")};
    ClientDataset CdsXML2{QStringLiteral("CdsXML2")};
    Value goal_;
};

}  // namespace

ImportOutcome Importa_Anexo06(ImportContext& ctx) {
    Anexo06 mapping;
    return importMovement(ctx, kTable, mapping);
}

ImportCheck anexo06Precheck() {
    return rreoStatementCheck(
        {QStringLiteral("06"), QStringLiteral("06"), QStringLiteral("RREO_ANEXO06.XML"),
         QStringLiteral("bimestre"), QStringLiteral("unidade"),
         QStringLiteral("Efetue a atualização do Módulo RREO e gere o Anexo VI novamente!!!")});
}

}  // namespace albor::courtdb
