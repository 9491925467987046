/*
 * Defines the four detail layouts of the works file as statics, built on first call and returned
 * by reference. Unlike the tenders file, each record opens with its type digit as a fixed field,
 * not with `bimesterOpening`. The local helpers only shorten field construction. `zeroPadded`
 * writes an integer against a picture of zeros. `converted` wraps the same picture in
 * `field::computed`, so the generator's converted number is written instead of the register's
 * text.
 */
#include "annexes/bimonthly/obras_records.h"

namespace albor::obras_records {
namespace {

// A column's integer value with at least `digits` digits, more when it needs them.
RecordField zeroPadded(const char* column, int digits) {
    // For 6 digits the picture is "000000", so 42 is written as "000042", and 1234567 keeps all
    // seven digits.
    return field::picture(QString::fromLatin1(column), QString(digits, u'0'));
}

// A register text read as a number by the generator.
RecordField converted(const char* column, int digits) {
    return field::computed(zeroPadded(column, digits));
}

RecordField text(const char* column, int width) {
    return field::padded(QString::fromLatin1(column), width);
}

RecordField money(const char* column) {
    return field::money(QString::fromLatin1(column));
}

RecordField date(const char* column) {
    return field::dateText(QString::fromLatin1(column));
}

}  // namespace

// The city and the three sources are converted. Each source is paired with its money value. The
// record closes with 10 blanks and then 1 blank.
const RecordLayout& work() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        {field::fixed(QStringLiteral("1")), zeroPadded("IDOBRA", 6), text("OBRA", 150),
         text("OBJETIVO", 50), text("LOCALIZACAO", 50), converted("IDCIDADE", 6),
         converted("FONTE1", 3), money("VLR_FONTE1"), converted("FONTE2", 3), money("VLR_FONTE2"),
         converted("FONTE3", 3), money("VLR_FONTE3"), money("VLRORCAMENTO"),
         text("PROJETOEXISTENTE", 255), text("OBS", 100), field::blanks(10), field::blanks(1)});
    return layout;
}

// The CNPJ is converted to at least 14 digits. Nothing follows FISCALCONTRATO: no blanks, no
// sequence.
const RecordLayout& contract() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        {field::fixed(QStringLiteral("2")), zeroPadded("IDSERVICO", 4), zeroPadded("IDOBRA", 6),
         text("SERVICO", 255), text("PROCESSOLICITATORIO", 10), text("EMPRESA", 50),
         converted("CNPJ", 14), text("NCONTRATO", 50), money("VALORCONTRATO"),
         money("EXECUTADOEXERCICIO"), money("AEXECUTAR"), date("INICIOCONTRATO"),
         date("FIMCONTRATO"), text("ART", 50), money("ISS"), text("CMA", 10), money("INSS"),
         text("FISCALCONTRATO", 255)});
    return layout;
}

// The event and additive records hold no converted fields; only their identifiers are zero-padded.
const RecordLayout& event() {
    static const RecordLayout layout(
        QStringLiteral("3"),
        {field::fixed(QStringLiteral("3")), zeroPadded("IDACOMPANHAMENTO", 4),
         zeroPadded("IDSERVICO", 4), date("DATAEVENTO"), text("RESPONSAVEIS", 255),
         text("SITOBRA", 1), text("JUSTIFICATIVA", 255)});
    return layout;
}

const RecordLayout& additive() {
    static const RecordLayout layout(
        QStringLiteral("4"),
        {field::fixed(QStringLiteral("4")), zeroPadded("IDADITIVO", 4), zeroPadded("IDSERVICO", 4),
         text("NUMEROADITIVO", 10), date("DATAADITIVO"), text("PRAZO", 100),
         text("PRAZOADITADO", 100), money("VALOR"), money("VALORADITADO"), text("ART", 50),
         text("MOTIVO", 255)});
    return layout;
}

}  // namespace albor::obras_records
