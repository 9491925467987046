/*
 * Checks the Anexo 11 import. It reads the RREO_ANEXO08.XML statement and writes one
 * TABANEXO11MOVIMENTO row per field listed in TABANEXO11MUNCAMPOS. The QUADRO (panel) of the line
 * a field reads decides which of the line's eight values go to which columns, and values are
 * rounded to four decimals. A missing statement, or one without the value fields, throws Error,
 * leaves the existing rows alone and closes the wait window.
 */
#include "courtdb/imports/importa_anexo11.h"

#include "court_import_fixture.h"
#include "platform/errors/error.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo11;

const std::vector<PacketField> kStatement = {
    {"BIM", "i4"},        {"UNIDADE", "i4"},           {"SEQ", "i4"},
    {"QUADRO", "i4"},     {"PREV_INICIAL", "fixed"},   {"PREV_ATUAL", "fixed"},
    {"PERIODO", "fixed"}, {"ACUMULADO", "fixed"},      {"PERCENTUAL", "fixed"},
    {"RESTOS", "fixed"},  {"EMPENHADO_ACUM", "fixed"}, {"PERCENTUAL_EMP", "fixed"}};
const QString kRows = QStringLiteral(
    "SELECT BimReferencia, Campo, Inicial, Atualizada, ateoBimestre, RPNP, Percentual, "
    "DespesasLiquidadasAteoBimestre, DespesasLiquidadasPercentual, Cancelado FROM "
    "TABANEXO11MOVIMENTO ORDER BY BimReferencia, Campo");

// A statement line: its SEQ, its panel and PREV_INICIAL .. PERCENTUAL_EMP as first .. first+7.
std::vector<QString> line(int seq, int quadro, int first) {
    // BIM and UNIDADE are fixed at 3 and 1; only SEQ, QUADRO and the eight values vary.
    std::vector<QString> row{"3", "1", QString::number(seq), QString::number(quadro)};
    for (int i = 0; i < 8; ++i)
        row.push_back(QString::number(first + i));
    return row;
}

struct Anexo11Test : CourtImportFixture {
    void statement() {
        drop("RREO_ANEXO08.XML",
             packet(kStatement, {line(1, 13, 1), line(2, 6, 11), line(3, 7, 21), line(4, 14, 31),
                                 line(10, 1, 41), line(171, 12, 51)}));
    }
};

TEST_F(Anexo11Test, ThePanelOfTheLineDecidesTheColumns) {
    for (const int campo : {1, 2, 3, 4, 5, 8, 130})
        courtRows("TABANEXO11MUNCAMPOS", {"Campo"}, {{campo}});
    statement();
    // Panel 13 puts ACUMULADO in Cancelado and leaves the liquidated pair at 0. Panels 6 and 12
    // put EMPENHADO_ACUM in ateoBimestre and ACUMULADO and PERCENTUAL in the liquidated pair.
    // Panels 7 and 14, and the panel 1 line, use ACUMULADO for ateoBimestre; of these only panel 7
    // leaves Cancelado null.
    runImport(Importa_Anexo11);
    // Inicial, Atualizada, ateoBimestre, RPNP, Percentual, DL ate o bimestre, DL %, Cancelado
    EXPECT_EQ(select(kRows), QStringList({
                                 "201203|1|1|2|3|6|5|0|0|4",           // panel 13
                                 "201203|2|11|12|17|16|18|14|15|0",    // panel 6
                                 "201203|3|21|22|24|26|25|0|0|null",   // panel 7
                                 "201203|4|31|32|34|36|35|0|0|0",      // panel 14
                                 "201203|5|0|0|0|0|0|0|0|0",           // no line 5
                                 "201203|8|41|42|44|46|45|0|0|0",      // line 10, other panel
                                 "201203|130|51|52|57|56|58|54|55|0",  // line 171, panel 12
                             }));
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.11"});
    // The wait window must be closed again once the import returns.
    EXPECT_EQ(waitWindow.open, 0);
}

// The statement's numbers (binary doubles in the file) come out with four decimals as their
// decimal text reads, a half at the fifth place rounded away from zero.
TEST_F(Anexo11Test, ValuesAreRoundedExactlyToFourDecimals) {
    struct Case {
        const char* statement;
        const char* court;
    };
    const Case cases[] = {
        {"-72.971712", "-72.9717"},
        {"0.00005", "0.0001"},
        {"-0.00005", "-0.0001"},
        {"1.23455", "1.2346"},
        {"-1.23455", "-1.2346"},
        {"2.00004999", "2"},
        {"123456789.98765", "123456789.9877"},
        {"7.5", "7.5"},
    };
    // Turning every fixed field into r8 is what makes the packet carry doubles. Names and order
    // stay as in kStatement.
    std::vector<PacketField> fields = kStatement;
    for (PacketField& f : fields)
        if (QByteArray(f.type) == "fixed")
            f.type = "r8";
    std::vector<std::vector<QString>> lines;
    QStringList expected;
    int campo = 1;
    for (const Case& c : cases) {
        // Each case gets its own field, 1 to 8, so every rounding shows in a separate row.
        courtRows("TABANEXO11MUNCAMPOS", {"Campo"}, {{campo}});
        // Panel 6 puts every value column of the line to use; field 8 reads line 10.
        const int seq = campo <= 7 ? campo : 10;
        std::vector<QString> row{"3", "1", QString::number(seq), "6"};
        for (int i = 0; i < 8; ++i)
            row.push_back(QString::fromLatin1(c.statement));
        lines.push_back(row);
        QStringList values{"201203", QString::number(campo)};
        // Panel 6 fills seven columns with the rounded value (1.23455 gives 1.2346, 2.00004999
        // gives 2) and leaves Cancelado at 0.
        for (int i = 0; i < 7; ++i)
            values << QString::fromLatin1(c.court);
        values << "0";
        expected << values.join(u'|');
        ++campo;
    }
    drop("RREO_ANEXO08.XML", packet(fields, lines));
    runImport(Importa_Anexo11);
    EXPECT_EQ(select(kRows), expected);
}

TEST_F(Anexo11Test, AMissingOrOlderStatementLeavesTheRowsUntouched) {
    courtRows("TABANEXO11MUNCAMPOS", {"Campo"}, {{1}});
    courtRows("TABANEXO11MOVIMENTO", {"BimReferencia", "Campo", "Inicial"}, {{"201203", 1, 9}});
    const QStringList before = select(kRows);
    for (const bool older : {false, true}) {
        if (older)
            drop("RREO_ANEXO08.XML", packet({{"SEQ", "i4"}, {"QUADRO", "i4"}}, {{"1", "13"}}));
        EXPECT_THROW(runImport(Importa_Anexo11), Error);
        // Both passes must throw and keep the existing row with Inicial 9.
        EXPECT_EQ(select(kRows), before);
        EXPECT_EQ(waitWindow.open, 0);
    }
}

}  // namespace
}  // namespace albor::test
