/*
 * Builds the budget-guidelines law statements as fixed tables of texts and saves each one as a
 * file in a given folder. statements() builds the list of tables once, in a function-local static,
 * and returns it by reference. writeLdoDatasetFiles creates the folder, then passes every
 * statement to saveStatementFile together with ldoColumn, which types each column from its name
 * alone. Because typing depends only on the name, a column name gets the same type in every file,
 * so a new column starting with V becomes a money float wherever it appears.
 */
#include <QDir>
#include <vector>

#include "demo/demo_municipality.h"
#include "demo/statement_file.h"

namespace albor::demo {
namespace {

// The budget-guidelines law's statements as the planning module saves them: COD a whole
// number, the columns beginning with V currency floats, the others texts.
FieldDef ldoColumn(const QString& name) {
    // Every column starts as a text of width 100, and only two cases change that: "COD" by exact
    // match, then any name starting with an upper-case V. The check is case-sensitive. So "VCRRA"
    // and "VPER1" become r8 Money floats, while "SETOR", "TRIBUTO" and "DESC1" stay texts.
    FieldDef def(name, FieldType::String, 100);
    if (name == u"COD") {
        def.type = FieldType::Integer;
        def.packet.fieldType = QStringLiteral("i4");
    } else if (name.startsWith(u'V')) {
        def.type = FieldType::Float;
        def.packet.fieldType = QStringLiteral("r8");
        def.packet.subtype = QStringLiteral("Money");
    }
    return def;
}

// Each entry is a file name, its column names and its rows. Every row holds one text per column in
// column order, so a row's length must match its file's column count: ten in LDOMETAS, seven in
// LDOAVA. Numbers are written as texts here. COD values may have gaps, as in LDOCOMPARA, which
// goes 1, 2, 3, 5. The static is initialised once, on the first call, and the language makes that
// initialisation thread-safe.
const std::vector<StatementFile>& statements() {
    static const std::vector<StatementFile> all = {
        {"LDOMETAS.XML",
         {"COD", "VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"},
         {{"1", "48500000", "46650000", "3.1", "51200000", "47350000", "3.15", "54100000",
           "48010000", "3.2"},
          {"2", "47100000", "45300000", "3.01", "49750000", "46000000", "3.06", "52560000",
           "46640000", "3.11"},
          {"3", "48500000", "46650000", "3.1", "51200000", "47350000", "3.15", "54100000",
           "48010000", "3.2"},
          {"4", "46300000", "44530000", "2.96", "48900000", "45220000", "3.01", "51670000",
           "45850000", "3.06"},
          {"5", "800000", "770000", "0.05", "850000", "786000", "0.05", "890000", "789800", "0.05"},
          {"6", "-350000", "-336600", "-0.02", "-380000", "-351400", "-0.02", "-400000", "-354950",
           "-0.02"},
          {"7", "6200000", "5963000", "0.4", "5900000", "5456000", "0.36", "5600000", "4969000",
           "0.33"},
          {"8", "4100000", "3943000", "0.26", "3750000", "3468000", "0.23", "3380000", "2999000",
           "0.2"}}},
        {"LDOAVA.XML",
         {"COD", "VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"},
         {{"1", "44000000", "2.95", "44870350.27", "3.01", "870350.27", "1.98"},
          {"2", "42800000", "2.87", "43510220.9", "2.92", "710220.9", "1.66"},
          {"3", "44000000", "2.95", "43120780.55", "2.89", "-879219.45", "-2"},
          {"4", "42100000", "2.82", "41380140.12", "2.78", "-719859.88", "-1.71"},
          {"5", "700000", "0.05", "2130080.78", "0.14", "1430080.78", "204.3"},
          {"6", "-300000", "-0.02", "-820000", "-0.06", "-520000", "173.33"}}},
        {"LDOCOMPARA.XML",
         {"COD", "VANO1", "VANO2", "VPER1", "VANO3", "VPER2", "VANO4", "VPER3", "VANO5", "VPER4",
          "VANO6", "VPER5"},
         {{"1", "40100000", "42500000", "5.99", "44000000", "3.53", "48500000", "10.23", "51200000",
           "5.57", "54100000", "5.66"},
          {"2", "38900000", "41200000", "5.91", "42800000", "3.88", "47100000", "10.05", "49750000",
           "5.63", "52560000", "5.65"},
          {"3", "40100000", "42500000", "5.99", "44000000", "3.53", "48500000", "10.23", "51200000",
           "5.57", "54100000", "5.66"},
          {"5", "500000", "600000", "20", "700000", "16.67", "800000", "14.29", "850000", "6.25",
           "890000", "4.71"}}},
        {"LDOPATR.XML",
         {"COD", "VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"},
         {{"1", "18250000", "100", "17600000", "100", "16900000", "100"},
          {"2", "0", "0", "0", "0", "0", "0"},
          {"3", "0", "0", "0", "0", "0", "0"},
          {"5", "3120000", "100", "2980000", "100", "2850000", "100"},
          {"7", "0", "0", "0", "0", "0", "0"}}},
        {"LDOATIVOS.XML",
         {"COD", "VANO1", "VANO2", "VANO3"},
         {{"1", "85000", "120000", "40000"},
          {"2", "85000", "120000", "40000"},
          {"3", "0", "0", "0"},
          {"7", "85000", "120000", "40000"},
          {"8", "85000", "120000", "40000"},
          {"12", "0", "0", "0"}}},
        {"LDORENUNCIA.XML",
         {"COD", "SETOR", "TRIBUTO", "VANO1", "VANO2", "VANO3"},
         {{"1", "Aposentados com renda até dois salários mínimos", "IPTU - Isenção", "62000",
           "65100", "68350"},
          {"2", "Microempresas do distrito industrial", "ISS - Redução de alíquota", "145000",
           "152250", "159860"},
          {"3", "Entidades assistenciais", "Taxa de Licença - Isenção", "8500", "8900", "9350"}}},
        {"LDOMARGEM.XML",
         {"COD", "VANO1"},
         {{"1", "2450000"},
          {"2", "-380000"},
          {"3", "2070000"},
          {"4", "-150000"},
          {"5", "-95000"},
          {"6", "1825000"},
          {"7", "0"},
          {"8", "1300000"},
          {"9", "525000"}}},
        {"LDORISCO.XML",
         {"COD", "DESC1", "VANO1", "DESC2", "VANO2"},
         {{"1", "Demandas judiciais trabalhistas", "350000", "Reserva de contingência", "350000"},
          {"2", "Queda do Fundo de Participação dos Municípios", "900000",
           "Limitação de empenho e movimentação financeira", "900000"},
          {"3", "Epidemias e calamidades", "200000", "Abertura de créditos extraordinários",
           "200000"}}},
    };
    return all;
}

}  // namespace

void writeLdoDatasetFiles(const QString& folder) {
    // mkpath also creates any missing parent folders and accepts a folder that already exists.
    QDir().mkpath(folder);
    // Files are saved one per entry, in the order statements() lists them.
    for (const StatementFile& s : statements())
        saveStatementFile(s, folder, ldoColumn);
}

}  // namespace albor::demo
