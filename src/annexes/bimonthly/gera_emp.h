#pragma once

#include <vector>

#include "annexes/bimonthly/emp_lookups.h"
#include "annexes/bimonthly/emp_statements.h"
#include "annexes/bimonthly/rows_by_key.h"
#include "generation/annex_generator.h"
#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// The commitments file EMP<bim><yy>.TXT: every commitment of the bimester with its creditor,
// classification and value, each followed by its payments, annulments and payment annulments
// of the bimester; then those of commitments of earlier months. The creditor's CNPJ or CPF is
// checked by its check digits.
class Gera_EMP final : public AnnexGenerator {
  public:
    // Its detail records' layouts, in the catalogue for checking files.
    static std::vector<const RecordLayout*> records();

    void prepare(AnnexFile& file) override;
    ClientDataset& openMain(AnnexFile& file) override;
    void writeRow(AnnexFile& file, ClientDataset& main) override;
    void afterRows(AnnexFile& file) override;

  private:
    void writePayment(AnnexFile& file, ClientDataset& row, const Value& commitment, bool own);
    void writePaymentAnnulment(AnnexFile& file, ClientDataset& row, const Value& orderOrCheque);

    InvoiceRule invoices_;
    FirstPayments firstPayments_;
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
    RowsByKey CdsAux2{QStringLiteral("CdsAux2"), QStringLiteral("COMMITMENT")};
    RowsByKey CdsAux3{QStringLiteral("CdsAux3"), QStringLiteral("COMMITMENT")};
    RowsByKey CdsAux4{QStringLiteral("CdsAux4"), QStringLiteral("COMMITMENT")};
    ClientDataset CdsAux5{QStringLiteral("CdsAux5")};
};

}  // namespace albor
