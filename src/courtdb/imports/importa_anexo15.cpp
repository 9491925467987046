#include "courtdb/imports/importa_anexo15.h"

#include "courtdb/import_source.h"
#include "courtdb/movement_import.h"
#include "platform/value/decimal.h"

namespace albor::courtdb {

namespace {

const MovementTable kTable{QStringLiteral("15"), QStringLiteral("TABANEXO15MOVIMENTO"),
                           QStringLiteral("select * from tabanexo15campos ORDER BY CAMPO ASC"),
                           QStringLiteral("campos")};

// Field 15 takes the updated forecast of its line; the others the line's total.
constexpr int kForecastField = 15;

// The statement line of a field: most fields read the line of their own number.
int lineOfField(int campo) {
    switch (campo) {
        case 12:
            return 30;
        case 13:
        case 15:
            return 60;
        case 14:
            return 50;
        case 16:
            return 70;
        case 17:
            return 80;
        case 18:
            return 90;
        default:
            return campo;
    }
}

// The value rounded to cents, half away from zero; a floating value is rounded as its text
// with two decimals reads, an empty one gives 0.
Value cents(const Value& value) {
    if (value.holds<double>())
        if (const auto d = Decimal::parse(QString::number(value.get<double>(), 'f', 2)))
            return *d;
    return value.toDecimal().rescaled(2);
}

class Anexo15 final : public ImportMapping {
  public:
    void loadSources(ImportContext& ctx) override {
        loadSource(ctx, CdsXML, QStringLiteral("RGF_ANEXO01_PRINT.XML"),
                   {"SEQ", "RESTOS", "PREV_ATUAL", "TOTAL"});
        CdsXML.setIndexFieldNames(QStringLiteral("SEQ"));
    }

    QStringList columns() const override { return {"CAMPO", "restosaPagar", "ult12mes"}; }

    void rows(const std::vector<int>& fields, const RowSink& sink) override {
        for (const int campo : fields)
            sink({campo, withField(campo, values(campo))});
    }

  private:
    // A field whose line the statement lacks gets zeros, not another line's values.
    std::vector<Value> values(int campo) {
        if (!locateLine(CdsXML, QStringLiteral("SEQ"), lineOfField(campo)))
            return {Decimal(0, 2), Decimal(0, 2)};
        const char* twelveMonths = campo == kForecastField ? "PREV_ATUAL" : "TOTAL";
        return {cents(column("RESTOS")), cents(column(twelveMonths))};
    }

    Value column(const char* name) { return CdsXML.fieldByName(QString::fromLatin1(name)).value(); }

    ClientDataset CdsXML{QStringLiteral("CdsXML")};
};

}  // namespace

ImportOutcome Importa_Anexo15(ImportContext& ctx) {
    Anexo15 mapping;
    return importMovement(ctx, kTable, mapping);
}

}  // namespace albor::courtdb
