#include "courtdb/imports/importa_anexo05.h"

#include "courtdb/import_source.h"
#include "courtdb/imports/field_mapping.h"
#include "courtdb/movement_import.h"
#include "courtdb/rreo_check.h"

namespace albor::courtdb {

namespace {

const MovementTable kTable{QStringLiteral("05"), QStringLiteral("TABANEXO05MOVIMENTO"),
                           QStringLiteral("select * from tabanexo05campos ORDER BY CAMPO ASC"),
                           QStringLiteral("campos")};

// Field 13 takes line 11 when the statement has no line of its own for it.
constexpr int kFieldWithFallback = 13;
constexpr int kFallbackLine = 11;
// Field 22 without a line of its own carries the fiscal goal.
constexpr int kGoalField = 22;

class Anexo05 final : public FieldMapping {
  public:
    void loadSources(ImportContext& ctx) override {
        loadSource(ctx, CdsXML, QStringLiteral("RREO_ANEXO05.XML"),
                   {"LINHAQZ", "exer_ant", "bim_ant", "bim_atual"});
        // values searches lines through LINHAQZ, the field indexed here.
        CdsXML.setIndexFieldNames(QStringLiteral("LINHAQZ"));
        loadSource(ctx, CdsXML2, QStringLiteral("RREO_ANEXO05_METAFISCAL.XML"), {"valor"});
        // Only the first record of the goal file is read, however many it holds; its valor becomes
        // goal_ for field 22.
        CdsXML2.first();
        goal_ = CdsXML2.fieldByName(QStringLiteral("valor")).value();
    }

    QStringList columns() const override {
        // The first column takes the field number; the other three line up with the values in the
        // order exer_ant, bim_ant, bim_atual.
        return {"campo", "em31dezanoanterior", "bimanterior", "bimatual"};
    }

  private:
    std::vector<Value> values(int campo) override {
        if (locateLine(CdsXML, QStringLiteral("LINHAQZ"), campo))
            return lineValues();
        if (campo == kFieldWithFallback &&
            locateLine(CdsXML, QStringLiteral("LINHAQZ"), kFallbackLine))
            return lineValues();
        if (campo == kGoalField)
            return {0, 0, goal_};
        return {0, 0, 0};
    }

    // Reads the record a successful locateLine left current, so it is only meaningful right after
    // one.
    std::vector<Value> lineValues() {
        return {CdsXML.fieldByName(QStringLiteral("exer_ant")).value(),
                CdsXML.fieldByName(QStringLiteral("bim_ant")).value(),
                CdsXML.fieldByName(QStringLiteral("bim_atual")).value()};
    }

    ClientDataset CdsXML{QStringLiteral("CdsXML")};
    ClientDataset CdsXML2{QStringLiteral("CdsXML2")};
    Value goal_;
};

}  // namespace

ImportOutcome Importa_Anexo05(ImportContext& ctx) {
    Anexo05 mapping;
    return importMovement(ctx, kTable, mapping);
}

ImportCheck anexo05Precheck() {
    return rreoStatementCheck({QStringLiteral("05"), QStringLiteral("05"),
                               QStringLiteral("RREO_ANEXO05.XML"), QStringLiteral("bimestre"),
                               QStringLiteral("unidade")});
}

}  // namespace albor::courtdb
