/*
 * Writes annex 21 in three passes: each agreement of the main statement, then every transfer, then
 * every additive, each record framed by the year, bimester and a movement number. The numbers come
 * from CdsID_Anx21: prepare empties it, writeRow registers each agreement's process, and the later
 * passes ask it by process or contract number. The agreements are therefore written before the
 * passes that read their numbers.
 */
#include "annexes/bimonthly/gera_anexo21.h"

#include "annexes/bimonthly/a21_records.h"
#include "annexes/bimonthly/a21_statements.h"
#include "generation/annex_file.h"

namespace albor {
namespace {

QString text(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).asString();
}

// The values every record begins and ends with.
ComputedValues framing(const AnnexFile& file, int movement) {
    // ANO and bim are taken from the inputs as given; IDMOV is whatever number the caller got from
    // CdsID_Anx21.
    return {{QStringLiteral("ANO"), file.inputs().ANO},
            {QStringLiteral("bim"), file.inputs().bim},
            {QStringLiteral("IDMOV"), movement}};
}

QString withoutPunctuation(QString document) {
    // Only dots, slashes and hyphens go, so "12.345.678/0001-90" becomes "12345678000190"; any
    // other character stays.
    return document.remove(u'.').remove(u'/').remove(u'-');
}

}  // namespace

std::vector<const RecordLayout*> Gera_Anexo21::records() {
    return {&a21_records::agreement(), &a21_records::transfer(), &a21_records::additive()};
}

void Gera_Anexo21::prepare(AnnexFile&) {
    CdsID_Anx21.clear();
}

ClientDataset& Gera_Anexo21::openMain(AnnexFile& file) {
    file.open(CdsAux2, a21_statements::agreements(file.period(), file.inputs()),
              {&a21_records::agreement()});
    return CdsAux2;
}

void Gera_Anexo21::writeRow(AnnexFile& file, ClientDataset& main) {
    // The agreement is registered under its process before its record is written, and the number
    // it gets frames that record; the recipient's CNPJ is added without punctuation.
    ComputedValues values = framing(file, CdsID_Anx21.addAgreement(text(main, "NumeroProcesso")));
    values.insert(QStringLiteral("CnpjRecebedor"), withoutPunctuation(text(main, "CNPJRecebedor")));
    file.write(a21_records::agreement(), RecordSource(main, values));
}

void Gera_Anexo21::afterRows(AnnexFile& file) {
    writeTransfers(file);
    writeAdditives(file);
}

void Gera_Anexo21::writeTransfers(AnnexFile& file) {
    file.open(cdsAux, a21_statements::transfers(file.period(), file.inputs()),
              {&a21_records::transfer()});
    for (cdsAux.first(); !cdsAux.eof(); cdsAux.next()) {
        const int movement = CdsID_Anx21.transfer(text(cdsAux, "PROCESSO"));
        file.write(a21_records::transfer(), RecordSource(cdsAux, framing(file, movement)));
        file.progress().stepFile();
    }
}

void Gera_Anexo21::writeAdditives(AnnexFile& file) {
    file.open(cdsAux, a21_statements::additives(file.period(), file.inputs()),
              {&a21_records::additive()});
    for (cdsAux.first(); !cdsAux.eof(); cdsAux.next()) {
        const int movement = CdsID_Anx21.additive(text(cdsAux, "NumeroContrato"));
        file.write(a21_records::additive(), RecordSource(cdsAux, framing(file, movement)));
        file.progress().stepFile();
    }
}

}  // namespace albor
