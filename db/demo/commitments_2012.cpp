/*
 * Feeds the demo's 2012 expenditure into one CommitmentBook from fixed tables: monthly deposits,
 * twelve months of payroll, year-long services, single commitments and commitments carried over
 * from 2011, followed by the liquidations, payments, reductions and renderings of the singles and
 * carried-over ones. The call order in writeCommitments2012 matters. Every commitment is committed
 * before anything liquidates, pays or reduces it, and all payments come before reductions so that
 * paid reductions find their payment. Order, split and cheque numbers follow the order of calls,
 * so moving a block or a table row renumbers them.
 */
#include "demo/commitments_2012.h"

#include "dbbuild/year_database.h"
#include "demo/commitment_book.h"
#include "demo/literals.h"

namespace albor::demo {
namespace {

using dbbuild::money;

// Indexed by month - 1 to name the month in payroll descriptions.
const char* const kMonthNames[] = {"janeiro",  "fevereiro", "março",    "abril",
                                   "maio",     "junho",     "julho",    "agosto",
                                   "setembro", "outubro",   "novembro", "dezembro"};

// Every month each payroll line is committed on the 2nd, liquidated on the 25th and paid on
// the 28th; the commitment key is 1000 + 20 * month + the line's position.
struct PayrollLine {
    int ficha;
    int creditor;
    const char* kind;
    // Decimal text read by money; the same value is committed, liquidated and paid each month.
    const char* monthly;
    const char* payee;
};

// Positions 0 to 10 give keys 1020 to 1030 in January and 1240 to 1250 in December. With 20 keys
// per month, the table can hold at most 20 lines before one month's keys run into the next
// month's.
const PayrollLine kPayroll[] = {
    {101, 2, "ES", "95000.00", "vencimentos dos servidores da Câmara Municipal"},
    {102, 4, "ES", "20000.00", "contribuição patronal ao INSS da Câmara Municipal"},
    {201, 1, "ES", "70000.00", "vencimentos dos servidores do Gabinete do Prefeito"},
    {203, 1, "ES", "165000.00", "vencimentos dos servidores da Administração e Finanças"},
    {204, 3, "ES", "38000.00", "contribuição patronal ao IPSM da Administração"},
    {301, 1, "ES", "220000.00", "vencimentos dos servidores da Educação"},
    {302, 1, "FM", "380000.00", "remuneração do magistério com recursos do FUNDEB"},
    {303, 3, "ES", "80000.00", "contribuição patronal ao IPSM do magistério"},
    {401, 1, "ES", "190000.00", "vencimentos dos servidores da Saúde"},
    {701, 5, "ES", "240000.00", "aposentadorias do regime próprio"},
    {702, 5, "ES", "48000.00", "pensões do regime próprio"},
};

// A commitment for a year of supplies or services, liquidated on the 20th and paid on the
// 28th of each month from its first to its last month, each time with the creditor's next
// invoice (none when the first invoice is 0). An estimated commitment may have its
// unliquidated rest annulled on 28 December, by entry key + 500.
struct Service {
    // Key of the commitment; key + 500 is used by the annulment entry when annulRest is set.
    int key;
    int ficha;
    int creditor;
    const char* kind;
    const char* date;
    const char* amount;
    const char* monthly;
    int firstMonth;
    int lastMonth;
    const char* process;
    const char* description;
    // Liquidation n gets invoice firstInvoice + n - 1, so commitment 40 gets invoices 220101 to
    // 220112; 0 writes no invoices at all.
    int firstInvoice;
    bool annulRest;
};

// Commitment 43 runs from month 7 to month 12: six liquidations of 10000 use up its 60000, so
// nothing is left to annul and annulRest is false.
const Service kServices[] = {
    {40, 205, 17, "ES", "02.01.2012", "120000.00", "9000.00", 1, 12, "003/2012",
     "Fornecimento de energia elétrica para os prédios públicos em 2012", 220101, true},
    {41, 602, 19, "ES", "02.01.2012", "240000.00", "18000.00", 1, 12, "005/2012",
     "Fornecimento de combustível para a frota municipal", 5501, true},
    {42, 304, 13, "GL", "06.02.2012", "600000.00", "54000.00", 2, 12, "009/2012",
     "Transporte escolar dos alunos da rede municipal no ano letivo de 2012", 3101, true},
    {43, 205, 23, "GL", "16.07.2012", "60000.00", "10000.00", 7, 12, "048/2012",
     "Locação de sistemas de gestão pública - Contrato 045/2012", 880, false},
    {44, 402, 12, "GL", "01.03.2012", "360000.00", "30000.00", 3, 12, "015/2012",
     "Fornecimento de medicamentos da farmácia básica - Contrato 021/2012", 60101, false},
    {45, 403, 15, "GL", "02.07.2012", "600000.00", "100000.00", 7, 12, "050/2012",
     "Complementação do atendimento hospitalar ao SUS - Convênio 002/2012", 0, false},
    {46, 103, 23, "ES", "02.01.2012", "96000.00", "8000.00", 1, 12, "002/2012",
     "Serviços de informática e suporte técnico da Câmara Municipal", 701, false},
    {47, 703, 23, "ES", "02.01.2012", "36000.00", "3000.00", 1, 12, "001/2012",
     "Serviços de assessoria atuarial e de informática do IPSM", 760, false},
    {48, 305, 18, "GL", "01.02.2012", "300000.00", "30000.00", 2, 11, "011/2012",
     "Fornecimento de gêneros alimentícios para as creches municipais", 9120, false},
    {49, 501, 27, "ES", "02.01.2012", "240000.00", "20000.00", 1, 12, "006/2012",
     "Serviços de convivência e fortalecimento de vínculos do CRAS", 150, false},
};

// Commitments liquidated and paid as the two tables after them say. Keys 150 and up are
// cash advances to servants.
struct Single {
    int key;
    int ficha;
    int creditor;
    const char* kind;
    const char* date;
    const char* amount;
    const char* process;
    const char* description;
};

// Committing a single writes only its entry; its liquidations and payments come from kLiquidations
// and kPayments. Commitment 67 has neither and is annulled whole by entry 167.
const Single kSingles[] = {
    {50, 502, 16, "GL", "05.03.2012", "120000.00", "022/2012",
     "Subvenção social à APAE para atendimento educacional especializado - Convênio 001/2012"},
    {60, 601, 11, "GL", "02.05.2012", "1450000.00", "032/2012",
     "Pavimentação asfáltica e drenagem no Bairro Jardim das Flores - Contrato 034/2012"},
    {61, 306, 10, "GL", "03.09.2012", "1500000.00", "055/2012",
     "Construção de Escola Municipal de Ensino Fundamental - Contrato 060/2012"},
    {62, 404, 24, "OR", "15.10.2012", "240000.00", "066/2012",
     "Construção da Unidade Básica de Saúde Vila Nova"},
    {63, 202, 14, "OR", "20.06.2012", "12950.00", "041/2012",
     "Aquisição de material de expediente - Convite 002/2012"},
    {64, 207, 22, "OR", "10.12.2012", "12000.00", "081/2012",
     "Instrutoria de curso de capacitação em gestão pública"},
    {65, 304, 13, "OR", "15.10.2012", "30000.00", "070/2012",
     "Transporte escolar emergencial da zona rural - Dispensa 004/2012"},
    {66, 202, 28, "OR", "14.04.2012", "3200.00", "028/2012",
     "Aquisição de suprimentos de informática para o Gabinete"},
    {67, 202, 19, "OR", "22.08.2012", "1800.00", "058/2012",
     "Aquisição de combustível para o veículo oficial do Gabinete"},
    {68, 104, 14, "OR", "18.09.2012", "3000.00", "012/2012",
     "Aquisição de material de expediente para a Câmara Municipal"},
    {69, 502, 30, "GL", "09.11.2012", "25000.00", "075/2012",
     "Oficinas de convivência para idosos - Convênio 003/2012"},
    {70, 205, 31, "OR", "12.03.2012", "4800.00", "024/2012",
     "Serviços de serralheria nas janelas da Secretaria de Administração"},
    {71, 207, 32, "OR", "18.04.2012", "1200.00", "",
     "Palestra sobre atendimento ao público para os servidores"},
    {150, 202, 20, "AD", "10.02.2012", "2000.00", "ADT-001/2012",
     "Adiantamento para despesas miúdas de pronto pagamento do Gabinete"},
    {152, 205, 21, "AD", "05.06.2012", "1500.00", "ADT-002/2012",
     "Adiantamento para despesas de viagem a serviço da Administração"},
    {155, 402, 20, "AD", "08.10.2012", "3000.00", "ADT-003/2012",
     "Adiantamento para aquisição emergencial de insumos da Saúde"},
};

// Unpaid commitments of 2011 carried over to 2012, with their 2011 numbers and coding.
struct CarriedOver {
    int key;
    // The 2011 number, written as NEMPG instead of the key.
    int number;
    int ficha;
    int creditor;
    const char* kind;
    const char* date;
    const char* amount;
    const char* process;
    const char* description;
    // Aggregate order is functional, category, unit, use, group, source. For 801 the last three
    // texts therefore go to FRI "0", FRG "01" and FRC "001".
    FormerCoding former;
};

// Key 803 is skipped here because it is the annulment entry of 802 in kReductions. Commitment 802
// was committed for 180000 and liquidated for 120000, and the remaining 60000 is annulled.
const CarriedOver kCarriedOver[] = {
    {801,
     1435,
     901,
     17,
     "ES",
     "15.12.2011",
     "9000.00",
     "003/2011",
     "Fornecimento de energia elétrica em dezembro de 2011",
     {"04.122.0002.2003", "3.3.90.39", "0200301", "0", "01", "001"}},
    {802,
     1388,
     902,
     10,
     "GL",
     "10.11.2011",
     "180000.00",
     "071/2011",
     "Recapeamento da Avenida Brasil - Contrato 078/2011",
     {"15.451.0050.1050", "4.4.90.51", "0200701", "0", "01", "001"}},
    {804,
     1402,
     902,
     12,
     "OR",
     "05.12.2011",
     "25000.00",
     "088/2011",
     "Aquisição de medicamentos da farmácia básica",
     {"10.301.0020.2020", "3.3.90.30", "0200501", "0", "05", "202"}},
    {805,
     1412,
     903,
     23,
     "ES",
     "14.12.2011",
     "8000.00",
     "004/2011",
     "Serviços de informática da Câmara Municipal em dezembro de 2011",
     {"01.031.0001.2001", "3.3.90.39", "0100101", "0", "01", "001"}},
    {806,
     1460,
     901,
     24,
     "OR",
     "22.12.2011",
     "15000.00",
     "095/2011",
     "Reforma do prédio da Secretaria de Administração",
     {"04.122.0002.1005", "4.4.90.51", "0200301", "0", "01", "001"}},
    // Its former coding came over from 2011 without the project or activity.
    {807,
     1471,
     902,
     11,
     "OR",
     "27.12.2011",
     "3200.00",
     "101/2011",
     "Massa asfáltica para a operação tapa-buracos",
     {"15.451.0050", "3.3.90.30", "0200701", "0", "01", "001"}},
};

// The tender, contract and agreement a commitment was made under.
struct Link {
    int commitment;
    int tender;
    const char* contract;
    int agreement;
};

// Only service and single commitments look up this table; payroll and carried-over commitments
// keep tender, contract and agreement at their defaults.
const Link kLinks[] = {
    {43, 0, "045/2012", 0},
    {44, 1, "021/2012", 0},
    {45, 0, "CV-002/2012", 2},
    {50, 0, "CV-001/2012", 1},
    {60, 2, "034/2012", 0},
    {61, 4, "060/2012", 0},
    {63, 3, "", 0},
    {64, 6, "", 0},
    {65, 5, "071/2012", 0},
    {68, 7, "", 0},
    {69, 0, "CV-003/2012", 3},
};

struct Liquidation {
    int commitment;
    int number;
    const char* date;
    const char* amount;
    // An empty text writes no NOTA row. Dots are removed when the access key is built.
    const char* invoice;
};

// Commitment 50 is liquidated in four parts of 30000 that sum to its 120000. Commitment 63 gets
// 11500 of its 12950, and entry 163 annuls the other 1450. Commitments 67 and 807 have no rows
// here.
const Liquidation kLiquidations[] = {
    {50, 1, "05.03.2012", "30000.00", ""},
    {50, 2, "05.06.2012", "30000.00", ""},
    {50, 3, "05.09.2012", "30000.00", ""},
    {50, 4, "05.12.2012", "30000.00", ""},
    {60, 1, "30.06.2012", "300000.00", "000341"},
    {60, 2, "31.08.2012", "400000.00", "000388"},
    {60, 3, "31.10.2012", "350000.00", "000412"},
    {60, 4, "14.12.2012", "250000.00", "000457"},
    {61, 1, "30.11.2012", "500000.00", "1.204"},
    {62, 1, "14.12.2012", "240000.00", "000918"},
    {63, 1, "29.06.2012", "11500.00", "45871"},
    {64, 1, "17.12.2012", "12000.00", ""},
    {65, 1, "31.10.2012", "30000.00", "002231"},
    {66, 1, "20.04.2012", "3200.00", "7781"},
    {68, 1, "25.09.2012", "3000.00", "46102"},
    {69, 1, "09.11.2012", "25000.00", ""},
    {70, 1, "15.03.2012", "4800.00", "318/A"},
    {71, 1, "20.04.2012", "1200.00", "1.05"},
    {150, 1, "10.02.2012", "2000.00", ""},
    {152, 1, "05.06.2012", "1500.00", ""},
    {155, 1, "08.10.2012", "3000.00", ""},
    // Carried over: liquidated in 2011 (processed) or in 2012.
    {801, 1, "20.12.2011", "9000.00", "118877"},
    {802, 1, "20.02.2012", "120000.00", "000298"},
    {804, 1, "15.01.2012", "25000.00", "052214"},
    {805, 1, "20.12.2011", "8000.00", "3390"},
    {806, 1, "28.12.2011", "15000.00", "000777"},
};

struct Payment {
    int commitment;
    int liquidation;
    const char* date;
    const char* amount;
};

// Rows run by date except the last two, for 70 and 71, so those get the highest order numbers
// although they were paid in March and April. Every row names a liquidation that kLiquidations
// wrote, and carried-over commitments 806 and 807 have no payment.
const Payment kPayments[] = {
    {801, 1, "10.01.2012", "9000.00"},   {805, 1, "12.01.2012", "8000.00"},
    {804, 1, "25.01.2012", "25000.00"},  {150, 1, "10.02.2012", "2000.00"},
    {802, 1, "28.02.2012", "120000.00"}, {50, 1, "07.03.2012", "30000.00"},
    {66, 1, "27.04.2012", "3200.00"},    {152, 1, "05.06.2012", "1500.00"},
    {50, 2, "07.06.2012", "30000.00"},   {60, 1, "10.07.2012", "300000.00"},
    {63, 1, "10.07.2012", "11500.00"},   {50, 3, "10.09.2012", "30000.00"},
    {60, 2, "12.09.2012", "400000.00"},  {68, 1, "02.10.2012", "3000.00"},
    {155, 1, "08.10.2012", "3000.00"},   {65, 1, "08.11.2012", "30000.00"},
    {60, 3, "12.11.2012", "350000.00"},  {69, 1, "12.11.2012", "25000.00"},
    {50, 4, "07.12.2012", "30000.00"},   {61, 1, "10.12.2012", "500000.00"},
    {64, 1, "20.12.2012", "12000.00"},   {62, 1, "21.12.2012", "240000.00"},
    {70, 1, "20.03.2012", "4800.00"},    {71, 1, "26.04.2012", "1200.00"},
};

struct ReductionRow {
    int key;
    int commitment;
    const char* date;
    const char* amount;
    const char* kind;
    const char* reason;
    int liquidation;
    // When true, the commitment must already have a payment, and the reversing split and cash row
    // refer to it.
    bool paid;
};

// The two returns 153 and 154 of advance 152 both reverse against its single payment. Entries 163,
// 803 and 167 name no liquidation and are not paid, so each writes only its DESPES row.
const ReductionRow kReductions[] = {
    {151, 150, "12.03.2012", "350.00", "DA", "Devolução de saldo não utilizado do adiantamento", 1,
     true},
    {166, 66, "10.05.2012", "500.00", "AN", "Devolução de material em desacordo com o pedido", 1,
     true},
    {163, 63, "25.06.2012", "1450.00", "AN",
     "Anulação parcial: itens não entregues pelo fornecedor", 0, false},
    {803, 802, "29.06.2012", "60000.00", "AN",
     "Cancelamento de restos a pagar não processados: saldo não executado", 0, false},
    {153, 152, "04.07.2012", "200.00", "DA", "Devolução de saldo do adiantamento", 1, true},
    {154, 152, "20.07.2012", "100.00", "DA", "Devolução complementar de saldo do adiantamento", 1,
     true},
    {167, 67, "30.08.2012", "1800.00", "AN", "Anulação total: aquisição cancelada", 0, false},
    {170, 70, "08.05.2012", "300.00", "AN", "Devolução de pagamento a maior da serralheria", 1,
     true},
};

// The servants' rendering of accounts of the cash advances, per return entry.
struct Rendering {
    // Key of a DA return entry from kReductions; renderAccounts writes it without looking it up.
    int entry;
    const char* date;
};

const Rendering kRenderings[] = {{151, "15.03.2012"}, {153, "06.07.2012"}, {154, "24.07.2012"}};

// What each account receives on the first day of every month.
struct Deposit {
    const char* account;
    const char* amount;
};

// Seven accounts over twelve months give 84 cash rows.
const Deposit kMonthlyDeposits[] = {
    {"0001", "1500000.00"}, {"0002", "400000.00"}, {"0003", "250000.00"}, {"0004", "45000.00"},
    {"0005", "130000.00"},  {"0006", "350000.00"}, {"0007", "200000.00"},
};

// Every link is checked, so a later row for the same commitment would win; without a match the
// commitment keeps its defaults.
void linkTo(Commitment& c) {
    for (const Link& link : kLinks) {
        if (link.commitment != c.key)
            continue;
        c.tender = link.tender;
        c.contract = QString::fromUtf8(link.contract);
        c.agreement = link.agreement;
    }
}

void writePayroll(CommitmentBook& book) {
    for (int month = 1; month <= 12; ++month) {
        int line = 0;
        for (const PayrollLine& p : kPayroll) {
            // The line position starts again at 0 each month, so the fourth line in March
            // (position 3) gets 1000 + 60 + 3 = 1063.
            const int key = 1000 + 20 * month + line++;
            const Decimal value = money(p.monthly);
            // The month is padded to two digits, so month 3 gives the process "FP-03/2012".
            book.commit(
                {.key = key,
                 .ficha = p.ficha,
                 .creditor = p.creditor,
                 .date = QDate(2012, month, 2),
                 .amount = value,
                 .kind = p.kind,
                 .process = QStringLiteral("FP-%1/2012").arg(month, 2, 10, QLatin1Char('0')),
                 .description = QStringLiteral("Folha de pagamento de %1 de 2012: %2")
                                    .arg(QString::fromUtf8(kMonthNames[month - 1]),
                                         QString::fromUtf8(p.payee))});
            // Liquidation 1 and its payment take the whole monthly value, so each payroll
            // commitment is fully paid within its month.
            book.liquidate(key, 1, QDate(2012, month, 25), value);
            book.pay(key, 1, QDate(2012, month, 28), value);
        }
    }
}

void writeService(CommitmentBook& book, const Service& s) {
    Commitment c{.key = s.key,
                 .ficha = s.ficha,
                 .creditor = s.creditor,
                 .date = date(s.date),
                 .amount = money(s.amount),
                 .kind = s.kind,
                 .process = s.process,
                 .description = QString::fromUtf8(s.description)};
    linkTo(c);
    book.commit(c);
    const Decimal monthly = money(s.monthly);
    Decimal liquidated;
    // number counts liquidations from 1 while month starts at firstMonth. Commitment 42 starts in
    // February, so its liquidation 1 falls in month 2 and the loop makes 11 liquidations.
    for (int month = s.firstMonth, number = 1; month <= s.lastMonth; ++month, ++number) {
        const QString invoice =
            s.firstInvoice == 0 ? QString() : QString::number(s.firstInvoice + number - 1);
        book.liquidate(s.key, number, QDate(2012, month, 20), monthly, invoice);
        book.pay(s.key, number, QDate(2012, month, 28), monthly);
        liquidated += monthly;
    }
    // Commitment 40 liquidates 12 * 9000 = 108000 of its 120000, so entry 540 annuls 12000.
    // Commitment 42 liquidates 11 * 54000 = 594000 of 600000, so entry 542 annuls 6000. The
    // reduction names no liquidation and no payment, so only a DESPES entry is written.
    if (s.annulRest)
        book.reduce(
            {.key = s.key + 500,
             .commitment = s.key,
             .date = QDate(2012, 12, 28),
             .amount = c.amount - liquidated,
             .kind = "AN",
             .reason = QStringLiteral("Anulação do saldo não utilizado do empenho estimativo")});
}

// Builds a single commitment with its link applied, without committing it.
Commitment commitmentOf(const Single& s) {
    Commitment c{.key = s.key,
                 .ficha = s.ficha,
                 .creditor = s.creditor,
                 .date = date(s.date),
                 .amount = money(s.amount),
                 .kind = s.kind,
                 .process = s.process,
                 .description = QString::fromUtf8(s.description)};
    linkTo(c);
    return c;
}

// Only commits them; their liquidations and payments come with the singles' in writeSettlements.
void writeCarriedOver(CommitmentBook& book) {
    for (const CarriedOver& s : kCarriedOver)
        book.commit({.key = s.key,
                     .ficha = s.ficha,
                     .creditor = s.creditor,
                     .date = date(s.date),
                     .amount = money(s.amount),
                     .kind = s.kind,
                     .process = s.process,
                     .description = QString::fromUtf8(s.description),
                     .number = s.number,
                     .former = s.former});
}

// Liquidations, payments, annulments and renderings of accounts of the single and the
// carried-over commitments, in the order of their tables.
void writeSettlements(CommitmentBook& book) {
    for (const Liquidation& l : kLiquidations)
        book.liquidate(l.commitment, l.number, date(l.date), money(l.amount),
                       QString::fromLatin1(l.invoice));
    // All payments run before any reduction, so lastPayment_ already holds the payment each paid
    // reduction reverses.
    for (const Payment& p : kPayments)
        book.pay(p.commitment, p.liquidation, date(p.date), money(p.amount));
    for (const ReductionRow& r : kReductions)
        book.reduce({.key = r.key,
                     .commitment = r.commitment,
                     .date = date(r.date),
                     .amount = money(r.amount),
                     .kind = r.kind,
                     .reason = QString::fromUtf8(r.reason),
                     .liquidation = r.liquidation,
                     .paid = r.paid});
    for (const Rendering& r : kRenderings)
        book.renderAccounts(r.entry, date(r.date));
}

void writeDeposits(CommitmentBook& book) {
    // Deposits are written before the payroll, so each account is credited for January before its
    // first payment is taken out.
    for (int month = 1; month <= 12; ++month)
        for (const Deposit& d : kMonthlyDeposits)
            book.deposit(d.account, QDate(2012, month, 1), money(d.amount));
}

}  // namespace

// The book gets its own copy of payers, because its constructor takes them by value.
void writeCommitments2012(fb::Connection& db, const Payers& payers) {
    CommitmentBook book(db, payers);
    writeDeposits(book);
    writePayroll(book);
    for (const Service& s : kServices)
        writeService(book, s);
    // Singles are committed here but settled only after the carried-over commitments exist,
    // because kLiquidations, kPayments and kReductions mix both kinds.
    for (const Single& s : kSingles)
        book.commit(commitmentOf(s));
    writeCarriedOver(book);
    writeSettlements(book);
}

}  // namespace albor::demo
