/*
 * Turns the RREO annex 07 statement into one court row per body, numbered by a running SEQ, and
 * passes that mapping with the TABANEXO07MOVIMENTO description to importMovement. Unlike the
 * field-driven annexes, rows ignores the field list and walks the whole statement. kCopied drives
 * both the fields loaded and the columns declared, so its order fixes each value's position: SEQ,
 * power code, body name, the eleven copied values, then the total still to pay.
 */
#include "courtdb/imports/importa_anexo07.h"

#include <array>
#include <utility>

#include "courtdb/import_source.h"
#include "courtdb/movement_import.h"

namespace albor::courtdb {

namespace {

// No field-list query: the rows come from the statement's records, not from a list of court
// fields.
const MovementTable kTable{QStringLiteral("07"),
                           QStringLiteral("TABANEXO07MOVIMENTO"),
                           {},
                           QStringLiteral("registros (SEQ)")};

// The court's columns of unpaid commitments and the statement's fields they copy.
constexpr std::array<std::pair<const char*, const char*>, 11> kCopied = {{
    {"RPPInscritosExercAnt", "rp_ant"},
    {"RPPInscritosExercRef", "rp_exer"},
    {"RPPCancelados", "rp_canc"},
    {"RPPPagos", "rp_pago"},
    {"RPPAPagar", "rp_apagar"},
    {"RPNPInscritosExercAnt", "rpn_ant"},
    {"RPNPInscritos", "rpn_exer"},
    {"RPNPLiquidados", "rpn_liquidado"},
    {"RPNPCancelados", "rpn_canc"},
    {"RPNPPagos", "rpn_pago"},
    {"RPNPAPagar", "rpn_apagar"},
}};

// The court's code of the power a body belongs to; empty for a kind it does not know.
Value codigoPoder(const QString& tipoentidade) {
    // Comparison is exact and case-sensitive, so a lower-case l falls through to the empty value.
    if (tipoentidade == u"L")
        return QStringLiteral("2");
    if (tipoentidade == u"I")
        return QStringLiteral("5");
    if (tipoentidade == u"E")
        return QStringLiteral("1");
    return {};
}

class Anexo07 final : public ImportMapping {
  public:
    void loadSources(ImportContext& ctx) override {
        // The two fields read directly, then every statement field named in kCopied.
        QStringList fields{"tipoentidade", "nome"};
        for (const auto& [column, field] : kCopied)
            fields << QString::fromLatin1(field);
        loadSource(ctx, CdsXML, QStringLiteral("RREO_ANEXO07.XML"), fields);
    }

    QStringList columns() const override {
        QStringList names{"SEQ", "codigo_poder", "orgao"};
        for (const auto& [column, field] : kCopied)
            names << QString::fromLatin1(column);
        // The total goes last, matching v.back() in values.
        return names << QStringLiteral("SaldoTotalRestosPagar");
    }

    // Rows follow the statement; a record without a kind of body is no body.
    void rows(const std::vector<int>&, const RowSink& sink) override {
        // seq advances only for kept records, so numbering has no gaps: records of kind L, empty,
        // E become rows 1 and 2.
        int seq = 1;
        for (CdsXML.first(); !CdsXML.eof(); CdsXML.next()) {
            const QString tipo = field("tipoentidade").asString();
            if (tipo.isEmpty())
                continue;
            sink({seq, values(seq, tipo)});
            ++seq;
        }
    }

  private:
    std::vector<Value> values(int seq, const QString& tipo) {
        // Fifteen slots: SEQ, power, name, the eleven copied values at positions 3 to 13 in
        // kCopied's order, and the total at 14.
        std::vector<Value> v(kCopied.size() + 4);
        v[0] = seq;
        v[1] = codigoPoder(tipo);
        v[2] = field("nome").value();
        for (std::size_t i = 0; i < kCopied.size(); ++i)
            v[3 + i] = field(kCopied[i].second).value();
        // The total adds the processed and unprocessed amounts to pay, both read as decimals,
        // which are already copied into their own columns.
        v.back() = field("rp_apagar").asDecimal() + field("rpn_apagar").asDecimal();
        return v;
    }

    Field field(const char* name) { return CdsXML.fieldByName(QString::fromLatin1(name)); }

    ClientDataset CdsXML{QStringLiteral("CdsXML")};
};

}  // namespace

ImportOutcome Importa_Anexo07(ImportContext& ctx) {
    Anexo07 mapping;
    return importMovement(ctx, kTable, mapping);
}

}  // namespace albor::courtdb
