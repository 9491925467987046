/*
 * Builds the SQL of the tenders file as SqlText. The year and the entity are bound as parameters,
 * and the months come from `boundMonths()`. Every per-tender statement reuses
 * `tendersOfTheBimester`, so participants, won items and contracts are restricted to exactly the
 * tenders that `tenders` lists. Additives and waiver contracts are selected only by the signing
 * date of their contract. Modality and legal-basis codes are computed in SQL by CASE expressions
 * over MODLIC.
 */
#include "annexes/bimonthly/lic_statements.h"

namespace albor {

// The entity condition applies only when `fundo` is off and `empresa` is not "0". For example,
// with `fundo` on, `entity` is empty and every entity's tenders are listed.
LicScope licScopeOf(const RunInputs& inputs, const BimesterPeriod& period) {
    const bool byEntity = !inputs.fundo && inputs.empresa != u"0";
    return {period, inputs.ANO, byEntity ? inputs.empresa : QString()};
}

namespace lic_statements {
namespace {

// "EXTRACT(MONTH FROM col) IN (m1, m2) AND EXTRACT(YEAR FROM col) = ANO".
SqlText inBimester(const QString& column, const LicScope& s) {
    SqlText sql;
    // The text ends with a space, so callers can append "AND ..." directly.
    sql << "EXTRACT(MONTH FROM " << column << ") IN (";
    sql << s.period.boundMonths() << ") AND EXTRACT(YEAR FROM " << column << ") = ";
    sql.bind(s.year) << " ";
    return sql;
}

// The tenders of the file, on the alias given of CADLIC.
SqlText tendersOfTheBimester(const LicScope& s, const QString& alias = QStringLiteral("A")) {
    // Tenders are placed in the bimester by their DATAE, the same column written as DATA_EMISSAO.
    SqlText sql = inBimester(alias + QStringLiteral(".DATAE"), s);
    if (!s.entity.isEmpty()) {
        sql << "AND " << alias << ".EMPRESA = ";
        sql.bind(s.entity) << " ";
    }
    return sql;
}

// The WHEN branches pair index by index: MODLIC values in `kModalities[i]` give `codes[i]`. For
// example, 'LE10' (index 3) gives "05" in both tables. A MODLIC in no group gives NULL, since
// there is no ELSE.
SqlText caseOfModality(const char* const codes[8]) {
    static const char* const kModalities[8] = {"'CON4','CON7'", "'TOM3','TOM6'", "'CCO2','CCO5'",
                                               "'LE10'",        "'PP01','PE01'", "'DIS8'",
                                               "'DIS1'",        "'INE9'"};
    SqlText sql;
    sql << "CASE";
    for (int i = 0; i < 8; ++i)
        sql << " WHEN A.MODLIC IN (" << kModalities[i] << ") THEN '" << codes[i] << "'";
    sql << " END";
    return sql;
}

// These two tables share the order of `kModalities`. For example, 'DIS1' (index 6) gives modality
// "08" and legal basis "76".
const char* const kModalityCodes[8] = {"01", "02", "03", "05", "06", "07", "08", "09"};
const char* const kLegalBasisCodes[8] = {"01", "02", "03", "05", "06", "21", "76", "47"};

// The columns are shared by both contract statements. The text ends with a space because FROM
// follows.
const char* const kContractColumns =
    "A.NUMLIC AS CITED, A.CODIF, A.CODIGO AS CONTRATO, A.VALCON AS VALOR, A.VIGENI AS DATA_INICIO, "
    "A.VIGENF AS DATA_FIM, "
    "A.DTASSI AS DATA_ASS, A.DTPUBL AS DATA_PUB ";

}  // namespace

SqlText tenders(const LicScope& s) {
    SqlText sql;
    sql << "SELECT A.PROCESSO AS PROCESSO, A.PROCLIC AS NUM_LICITACAO, A.NUMLIC, A.RECIBO_TCE_QZ, "
           "A.DISCR AS OBJETO, "
        << caseOfModality(kModalityCodes) << " AS MODALIDADE, " << caseOfModality(kLegalBasisCodes)
        << " AS FUNDAMENTO, A.DATAE AS DATA_EMISSAO, A.DTPUB AS DATA_PUBLICACAO, "
           "A.VALOR AS VALORDALICITACAO FROM CADLIC A WHERE "
        << tendersOfTheBimester(s);
    return sql;
}

SqlText participants(const LicScope& s) {
    SqlText sql;
    sql << "SELECT P.NUMLIC AS GROUP_KEY, A.PROCESSO AS PROCESSO, P.CODIF, B.CODTIP AS TIPO_DOC, "
           "B.INSMF AS DOCUMENTO, B.NOME AS NOME FROM PROLIC P "
           "INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC "
           "INNER JOIN DESFOR B ON B.CODIF = P.CODIF WHERE "
        << tendersOfTheBimester(s) << "ORDER BY P.RDB$DB_KEY";
    return sql;
}

SqlText wonItems(const LicScope& s) {
    SqlText sql;
    // SUBEM = 1 keeps only won items. The ordering puts each participant's items of a tender
    // together, item by item.
    sql << "SELECT C.NUMLIC, C.CODIF, C.ITEM AS ITEM, C.VATO1 AS VALOR FROM CADPRO C "
           "INNER JOIN CADLIC A ON A.NUMLIC = C.NUMLIC WHERE C.SUBEM = 1 AND "
        << tendersOfTheBimester(s) << "ORDER BY C.NUMLIC, C.CODIF, C.ITEM ASCENDING";
    return sql;
}

SqlText tenderContracts(const LicScope& s) {
    SqlText sql;
    // PROCESSO falls back to the contract's NPROLI when the tender's is NULL. A contract needs
    // both a signature in the bimester and a tender of the bimester.
    sql << "SELECT C.NUMLIC AS GROUP_KEY, COALESCE(D.PROCESSO, A.NPROLI) AS PROCESSO, "
        << kContractColumns
        << "FROM CONTRATOS A INNER JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC "
           "INNER JOIN CADLIC D ON D.NUMLIC = C.NUMLIC WHERE "
        << inBimester(QStringLiteral("A.DTASSI"), s) << "AND "
        << tendersOfTheBimester(s, QStringLiteral("D")) << "ORDER BY A.RDB$DB_KEY";
    return sql;
}

SqlText additives(const LicScope& s) {
    SqlText sql;
    // The DISTINCT subselect limits additives to contracts signed in the bimester without
    // repeating one when its code occurs twice. No entity condition applies here.
    sql << "SELECT A.CONTRATO AS GROUP_KEY, A.CONTRATO AS CONTRATO, A.TERMO AS ADITIVO, "
           "A.DESCRICAO AS OBJETO, A.VALOR AS VALOR, A.DTLAN AS INICIO, "
           "A.DATAENCERRAMENTO AS FIM, A.DTLAN AS ASSINATURA, A.DTLAN AS PUBL "
           "FROM CONTRATOSADITAMENTO A INNER JOIN "
           "(SELECT DISTINCT K.CODIGO FROM CONTRATOS K WHERE "
        << inBimester(QStringLiteral("K.DTASSI"), s)
        << ") K ON K.CODIGO = A.CONTRATO ORDER BY A.RDB$DB_KEY";
    return sql;
}

SqlText contractsWithoutTender(const LicScope& s) {
    SqlText sql;
    // No entity condition applies here either: every waiver contract signed in the bimester is
    // listed.
    sql << "SELECT A.NPROLI AS PROCESSO, " << kContractColumns << "FROM CONTRATOS A WHERE "
        << inBimester(QStringLiteral("A.DTASSI"), s)
        << "AND A.MODALI LIKE '%DISPENSA%' ORDER BY A.RDB$DB_KEY";
    return sql;
}

SqlText supplierDocuments() {
    return SqlText(QStringLiteral("SELECT CODIF, INSMF FROM DESFOR"));
}

}  // namespace lic_statements
}  // namespace albor
