/*
 * Fills the demo municipality's register tables by inserting fixed rows through RowInsert, one
 * helper per group of tables, all called in a fixed order by writeRegisters. Only the settings,
 * budget units and signatories depend on the year, which either dates their rows or picks the
 * budget law; everything else is the same for every year. The tables refer to each other only
 * through shared codes. EMPRESA 1 to 3 from TABEMPRESA reappear in ORDENPER and DESCON, and FUNDO
 * 1 and 2 from CADFUNDO reappear in DESCON. The seven-character unit codes built in
 * writeBudgetUnits are the keys of TABAUTORIZADOR.
 */
#include "demo/demo_parts.h"
#include "demo/literals.h"
#include "demo/row_insert.h"

namespace albor::demo {
namespace {

// Writes the client settings and the budget law in force for the given year.
void writeSettings(fb::Connection& db, int year) {
    // Writes one CADCLI row whose MEXER is the year being written; its registration number and
    // city repeat those of entity 1 in TABEMPRESA.
    RowInsert(
        db, "CADCLI",
        {"MEXER", "EMPRESA", "NOME", "CGC", "CID", "EST", "AUTORIZN", "AUTORIZC", "BLOQBANCO"})
        .row({year, 1, "Prefeitura Municipal de São João das Palmeiras", "46.123.456/0001-40",
              "São João das Palmeiras", "QZ", "José Roberto Almeida", "Prefeito Municipal", "N"});
    // Only 2012 selects the law of 2011; every other year, 2011 included, gets the law dated
    // 10.12.2010.
    const bool year2012 = year == 2012;
    RowInsert(db, "PARAMORC", {"LEI", "DTLEI"})
        .row({year2012 ? "1.845/2011" : "1.790/2010",
              year2012 ? date("12.12.2011") : date("10.12.2010")});
}

void writeEntities(fb::Connection& db) {
    // The three entities are keyed 1, 2 and 3. Their mandate years are fixed texts, not taken from
    // the year parameter.
    RowInsert(
        db, "TABEMPRESA",
        {"EMPRESA", "NOME", "COD_TCE", "TIPO", "ADM", "CGC", "ENDERECO", "BAIRRO", "CEP",
         "NOME_ORDENA", "CARGO_ORDENA", "CPF_ORDENA", "INIMANDATO_ORDENA", "FIMMANDATO_ORDENA",
         "END_ORDENA", "BAIRRO_ORDENA", "CEP_ORDENA", "CIDADE_ORDENA", "UF_ORDENA"})
        .rows({
            {1, "Prefeitura Municipal de São João das Palmeiras", "3101", 1, "D",
             "46.123.456/0001-40", "Praça da Matriz, 100", "Centro", "12345-000",
             "José Roberto Almeida", "Prefeito Municipal", "456.789.123-64", "2009", "2012",
             "Rua das Palmeiras, 321", "Jardim América", "12345-110", "São João das Palmeiras",
             "QZ"},
            {2, "Câmara Municipal de São João das Palmeiras", "3102", 2, "D", "07.234.567/0001-71",
             "Rua Tiradentes, 55", "Centro", "12345-001", "Carlos Eduardo Nogueira",
             "Presidente da Câmara", "567.891.234-82", "2011", "2012", "Avenida Brasil, 1200",
             "Vila Nova", "12345-120", "São João das Palmeiras", "QZ"},
            {3, "Instituto de Previdência dos Servidores Municipais - IPSM", "3103", 3, "I",
             "18.345.678/0001-71", "Rua Sete de Setembro, 310", "Centro", "12345-002",
             "Sandra Regina Lopes", "Superintendente do IPSM", "678.912.345-82", "2009", "2012",
             "Rua João Pessoa, 87", "São José", "12345-130", "São João das Palmeiras", "QZ"},
        });
}

void writeFunds(fb::Connection& db) {
    // FUNDO 1 and 2 are the values that bank accounts 0003 and 0004 carry in DESCON.
    RowInsert(
        db, "CADFUNDO",
        {"FUNDO", "NOMEABREVIADO", "NOMEFUNDO", "CGC", "ENDERECO", "BAIRRO", "CEP", "COD_TCE"})
        .rows({
            {1, "Fundo Municipal de Saúde", "Fundo Municipal de Saúde de São João das Palmeiras",
             "29.456.789/0001-71", "Rua Sete de Setembro, 250", "Centro", "12345-010", "3104"},
            {2, "Fundo Municipal de Assistência Social",
             "Fundo Municipal de Assistência Social de São João das Palmeiras",
             "30.567.890/0001-89", "Rua das Acácias, 45", "Vila Nova", "12345-020", "3105"},
        });
}

// Writes organs to TABORGAO and their units to TABUNIDADE; the year only sets DT_ALTERAR.
void writeBudgetUnits(fb::Connection& db, int year) {
    // Every (PODER, ORGAO) pair used by TABUNIDADE below appears in this list.
    RowInsert(db, "TABORGAO", {"PODER", "ORGAO", "NOME"})
        .rows({
            {"01", "001", "Câmara Municipal"},
            {"02", "002", "Gabinete do Prefeito"},
            {"02", "003", "Secretaria Municipal de Administração e Finanças"},
            {"02", "004", "Secretaria Municipal de Educação"},
            {"02", "005", "Secretaria Municipal de Saúde"},
            {"02", "006", "Secretaria Municipal de Assistência Social"},
            {"02", "007", "Secretaria Municipal de Obras e Serviços Urbanos"},
            {"02", "008", "Instituto de Previdência dos Servidores Municipais"},
            {"99", "999", "Movimentação Extraorçamentária"},
        });
    // The creation date is fixed at 2 January 2009 whatever the year, while the change date
    // follows the year, for example 2 January 2012 for 2012.
    const QDate created = QDate(2009, 1, 2);
    const QDate changed = QDate(year, 1, 2);
    RowInsert units(db, "TABUNIDADE",
                    {"PODER", "ORGAO", "UNIDADE", "NOME", "CODLO", "CODAUDESP", "DT_INSERIR",
                     "DT_ALTERAR", "LEI_NUMERO", "DT_LEI"});
    // The fields point at literals. A law of 0 and an empty lawDate mean the unit has no creating
    // law.
    struct Unit {
        const char* power;
        const char* organ;
        const char* unit;
        const char* name;
        int law;
        const char* lawDate;
    };
    // Organ 004 has two units, 01 and 02, so a unit code is unique only together with its power
    // and organ.
    const Unit rows[] = {
        {"01", "001", "01", "Câmara Municipal", 1180, "15.03.1993"},
        {"02", "002", "01", "Gabinete do Prefeito", 1181, "15.03.1993"},
        {"02", "003", "01", "Secretaria Municipal de Administração e Finanças", 1181, "15.03.1993"},
        {"02", "004", "01", "Secretaria Municipal de Educação", 1181, "15.03.1993"},
        {"02", "004", "02", "Fundo de Manutenção da Educação Básica - FUNDEB", 1622, "20.03.2007"},
        {"02", "005", "01", "Fundo Municipal de Saúde", 1345, "10.06.1998"},
        {"02", "006", "01", "Fundo Municipal de Assistência Social", 1402, "05.11.1999"},
        {"02", "007", "01", "Secretaria Municipal de Obras e Serviços Urbanos", 1181, "15.03.1993"},
        {"02", "008", "01", "Instituto de Previdência dos Servidores Municipais", 1510,
         "18.12.2003"},
        {"99", "999", "99", "Movimentação Extraorçamentária", 0, ""},
    };
    // CODAUDESP numbers the units 1 to 10 in array order, so inserting or reordering a row
    // renumbers every unit after it.
    int audesp = 1;
    for (const Unit& u : rows) {
        // Concatenating the three codes gives a seven-character CODLO, for example "02" + "004" +
        // "02" = "0200402". TABAUTORIZADOR uses these same texts as its keys.
        const QString code = QString::fromLatin1(u.power) + u.organ + u.unit;
        // The empty lawDate is checked before date() is called, because date("") fails to parse
        // and throws. optionalKey(0) likewise turns the missing law number into null. Only the
        // last row takes both null paths.
        units.row({u.power, u.organ, u.unit, u.name, code, audesp++, created, changed,
                   optionalKey(u.law), *u.lawDate ? Value(date(u.lawDate)) : Value()});
    }
}

// Writes signing periods per entity into ORDENPER and authorisers per unit into TABAUTORIZADOR.
// The second table covers eight of the ten unit codes, leaving out 0200201 and 9999999.
void writeSignatories(fb::Connection& db, int year) {
    // Entity 1 has two periods split on 15 and 16 January, so together they cover the year with no
    // overlap or gap. The other entities each have one period from 1 January to 31 December.
    RowInsert(db, "ORDENPER",
              {"EMPRESA", "PERINICI", "PERFINAL", "AUTORIZADOR_NOME", "AUTORIZADOR_CARGO", "CPF"})
        .rows({
            {1, QDate(year, 1, 1), QDate(year, 1, 15), "Marcos Vinícius Prado",
             "Vice-Prefeito no exercício do cargo", "357.924.681-09"},
            {1, QDate(year, 1, 16), QDate(year, 12, 31), "José Roberto Almeida",
             "Prefeito Municipal", "456.789.123-64"},
            {2, QDate(year, 1, 1), QDate(year, 12, 31), "Carlos Eduardo Nogueira",
             "Presidente da Câmara", "567.891.234-82"},
            {3, QDate(year, 1, 1), QDate(year, 12, 31), "Sandra Regina Lopes",
             "Superintendente do IPSM", "678.912.345-82"},
        });
    // The Gabinete has no authoriser of its own: the entity's answers for it.
    RowInsert(db, "TABAUTORIZADOR", {"CODLO", "NOME", "CARGO", "CPF"})
        .rows({
            {"0100101", "Carlos Eduardo Nogueira", "Presidente da Câmara", "567.891.234-82"},
            {"0200301", "Paulo Henrique Martins", "Secretário de Administração e Finanças",
             "789.123.456-64"},
            {"0200401", "Luciana Ferreira Campos", "Secretária de Educação", "891.234.567-28"},
            {"0200402", "Luciana Ferreira Campos", "Secretária de Educação", "891.234.567-28"},
            {"0200501", "Fernando Augusto Ribeiro", "Secretário de Saúde", "912.345.678-73"},
            {"0200601", "Ana Cláudia Moreira", "Secretária de Assistência Social",
             "135.792.468-28"},
            {"0200701", "Roberto Carlos Dias", "Secretário de Obras e Serviços Urbanos",
             "246.813.579-28"},
            {"0200801", "Sandra Regina Lopes", "Superintendente do IPSM", "678.912.345-82"},
        });
}

void writeFunctionalClassification(fb::Connection& db) {
    // Function, subfunction, program and project/activity codes are zero-padded texts of two,
    // three, four and four digits. Keeping them as texts preserves leading zeros such as "01" or
    // "0001". In every row, the TCE code equals the code itself.
    RowInsert(db, "TABFUNCAO", {"FUNCAO", "NOME", "FUNCAO_TCE"})
        .rows({
            {"01", "Legislativa", "01"},
            {"04", "Administração", "04"},
            {"08", "Assistência Social", "08"},
            {"09", "Previdência Social", "09"},
            {"10", "Saúde", "10"},
            {"12", "Educação", "12"},
            {"15", "Urbanismo", "15"},
        });
    RowInsert(db, "TABSUBFUNCAO", {"SUBFUNCAO", "NOME", "SUBFUNCAO_TCE"})
        .rows({
            {"031", "Ação Legislativa", "031"},
            {"122", "Administração Geral", "122"},
            {"123", "Administração Financeira", "123"},
            {"244", "Assistência Comunitária", "244"},
            {"272", "Previdência do Regime Estatutário", "272"},
            {"301", "Atenção Básica", "301"},
            {"302", "Assistência Hospitalar e Ambulatorial", "302"},
            {"361", "Ensino Fundamental", "361"},
            {"365", "Educação Infantil", "365"},
            {"451", "Infraestrutura Urbana", "451"},
        });
    RowInsert(db, "TABPROGRAMA", {"PROGRAMA", "NOME"})
        .rows({
            {"0001", "Processo Legislativo"},
            {"0002", "Gestão Administrativa e Financeira"},
            {"0010", "Ensino Fundamental de Qualidade"},
            {"0011", "Educação Infantil para Todos"},
            {"0020", "Saúde da Família"},
            {"0021", "Atenção Hospitalar e Ambulatorial"},
            {"0030", "Proteção Social Básica"},
            {"0040", "Previdência Municipal"},
            {"0050", "Cidade Bem Cuidada"},
        });
    RowInsert(db, "TABPROJATIV", {"PROJATIV", "NOME"})
        .rows({
            {"1005", "Reforma de Prédios Públicos"},
            {"1010", "Construção de Escola Municipal de Ensino Fundamental"},
            {"1020", "Construção de Unidade Básica de Saúde"},
            {"1050", "Pavimentação e Drenagem de Vias Urbanas"},
            {"2001", "Manutenção da Câmara Municipal"},
            {"2002", "Manutenção do Gabinete do Prefeito"},
            {"2003", "Manutenção da Secretaria de Administração e Finanças"},
            {"2010", "Manutenção do Ensino Fundamental"},
            {"2011", "Remuneração dos Profissionais do Magistério - FUNDEB"},
            {"2012", "Transporte Escolar"},
            {"2015", "Manutenção das Creches Municipais"},
            {"2020", "Manutenção da Atenção Básica"},
            {"2021", "Manutenção do Atendimento Hospitalar"},
            {"2030", "Manutenção do Centro de Referência de Assistência Social - CRAS"},
            {"2040", "Pagamento de Aposentadorias e Pensões"},
            {"2041", "Manutenção do Instituto de Previdência"},
            {"2050", "Manutenção de Vias e Logradouros Públicos"},
        });
}

void writeSourcesOfFunds(fb::Connection& db) {
    // Groups are two-digit texts and sources three-digit texts, each with a TCE code equal to its
    // own; the groups skip 03.
    RowInsert(db, "FONGRUPO", {"FONGRUPO", "FONGRUPODESC", "FONGRUPOTCE"})
        .rows({
            {"01", "Tesouro", "01"},
            {"02", "Transferências e Convênios Estaduais - Vinculados", "02"},
            {"04", "Recursos Próprios da Administração Indireta", "04"},
            {"05", "Transferências e Convênios Federais - Vinculados", "05"},
        });
    RowInsert(db, "FONCODIGO", {"FONCODIGO", "FONCODIGODESC", "FONCODIGOTCE"})
        .rows({
            {"001", "Recursos Ordinários", "001"},
            {"101", "Receitas de Impostos e Transferências - Educação", "101"},
            {"102", "Transferências do FUNDEB", "102"},
            {"103", "Salário-Educação", "103"},
            {"201", "Receitas de Impostos e Transferências - Saúde", "201"},
            {"202", "Transferências do Sistema Único de Saúde - SUS", "202"},
            {"301", "Transferências do Fundo Nacional de Assistência Social", "301"},
            {"401", "Recursos do Regime Próprio de Previdência", "401"},
            {"601", "Convênios com a União", "601"},
        });
}

void writeCreditors(fb::Connection& db) {
    // CODIF keys run from 1 to 5 and then from 10 to 32. CODTIP "01" rows carry a company
    // registration number, and "02" rows an individual one. Only two "02" rows fill MATRICULA and
    // CARGO; the others pass {} for both, which builds a default Value, the null used throughout
    // the demo. CODIF 3 and 5 share the same registration number, so that column is not unique
    // here.
    RowInsert(db, "DESFOR", {"CODIF", "CODTIP", "INSMF", "NOME", "MATRICULA", "CARGO"})
        .rows({
            {1, "01", "46.123.456/0001-40", "Servidores Municipais - Folha de Pagamento", {}, {}},
            {2, "01", "07.234.567/0001-71", "Servidores da Câmara Municipal", {}, {}},
            {3,
             "01",
             "18.345.678/0001-71",
             "Instituto de Previdência dos Servidores - IPSM",
             {},
             {}},
            {4, "01", "63.901.234/0001-20", "Instituto Nacional do Seguro Social - INSS", {}, {}},
            {5, "01", "18.345.678/0001-71", "Aposentados e Pensionistas do IPSM", {}, {}},
            {10, "01", "41.678.901/0001-14", "Construtora Vale Verde Ltda.", {}, {}},
            {11, "01", "52.789.012/0001-40", "Pavimentadora São Jorge S.A.", {}, {}},
            {12,
             "01",
             "63.890.123/0001-65",
             "Distribuidora de Medicamentos Saúde Mais Ltda.",
             {},
             {}},
            {13, "01", "74.901.234/0001-46", "Transportes Escolares Boa Viagem Ltda.", {}, {}},
            {14, "01", "85.012.345/0001-18", "Papelaria e Livraria Educação Ltda.", {}, {}},
            {15, "01", "96.123.456/0001-18", "Hospital e Maternidade Santa Luzia", {}, {}},
            {16, "01", "07.345.678/0001-55", "APAE de São João das Palmeiras", {}, {}},
            {17, "01", "18.456.789/0001-55", "Companhia Energética de Quenara", {}, {}},
            {18, "01", "29.567.890/0001-08", "Comércio de Alimentos Bom Prato Ltda.", {}, {}},
            {19, "01", "30.678.901/0001-06", "Auto Posto Trevo Ltda.", {}, {}},
            {20, "02", "123.456.789-09", "Maria Aparecida dos Santos", "1021", "Tesoureira"},
            {21, "02", "234.567.891-73", "João Batista Ferreira", "2045", "Agente Administrativo"},
            {22, "02", "345.678.912-28", "Antônio Carlos Pereira", {}, {}},
            {23, "01", "41.789.012/0001-24", "Informática Cidade Ltda.", {}, {}},
            {24, "01", "52.890.123/0001-49", "Engenharia e Construções Horizonte Ltda.", {}, {}},
            {25, "01", "74.012.345/0001-00", "Drogafarma Comércio de Medicamentos Ltda.", {}, {}},
            {26, "01", "85.123.456/0001-00", "Farmácia Popular do Vale Ltda.", {}, {}},
            {27, "01", "96.234.567/0001-00", "Cooperativa de Serviços Sociais Vida Nova", {}, {}},
            {28, "01", "07.456.789/0001-39", "Gráfica e Papelaria Central Ltda.", {}, {}},
            {29, "01", "18.567.890/0001-83", "Comercial Escolar Aprender Ltda.", {}, {}},
            {30, "01", "29.678.901/0001-19", "Associação Comunitária do Bairro São José", {}, {}},
            // Registered with a wrong check digit, for the commitments file to catch.
            {31, "01", "40.567.123/0001-00", "Serralheria Ponto Certo Ltda.", {}, {}},
            {32, "02", "456.789.123-00", "Pedro Henrique Lima", {}, {}},
        });
}

// Accounts whose balance account begins with 3111 pay by bank order; the others by cheque.
void writeBankAccounts(fb::Connection& db) {
    // EMPRESA points at TABEMPRESA and FUNDO at CADFUNDO; FUNDO is left as {} for accounts that
    // belong to no fund. Under the rule above, accounts 0004 and 0005 have BALCO starting with
    // 1111 and so pay by cheque, while all others pay by bank order. Account 0004 passes an empty
    // AGENCIA text rather than {}.
    RowInsert(db, "DESCON", {"CONTA", "BANCO", "AGENCIA", "RECUR", "BALCO", "EMPRESA", "FUNDO"})
        .rows({
            {"0001", "001", "0123-4", "Prefeitura - Movimento Geral", "31110101", 1, {}},
            {"0002", "104", "0456-7", "FUNDEB - Remuneração do Magistério", "31110102", 1, {}},
            {"0003", "001", "0123-4", "Fundo Municipal de Saúde - Atenção Básica", "31110103", 1,
             1},
            {"0004", "237", "", "Fundo Municipal de Assistência Social", "11111904", 1, 2},
            {"0005", "001", "0123-4", "Câmara Municipal - Movimento", "11111905", 2, {}},
            {"0006", "104", "0789-0", "IPSM - Conta de Benefícios", "31110106", 3, {}},
            {"0007", "001", "0123-4", "Convênios com a União - Obras", "31110107", 1, {}},
        });
}

}  // namespace

void writeRegisters(fb::Connection& db, int year) {
    // Entities, funds and units are written before the signatories and bank accounts that name
    // them by code, so every referenced code already exists when it is used.
    writeSettings(db, year);
    writeEntities(db);
    writeFunds(db);
    writeBudgetUnits(db, year);
    writeSignatories(db, year);
    writeFunctionalClassification(db);
    writeSourcesOfFunds(db);
    writeCreditors(db);
    writeBankAccounts(db);
}

}  // namespace albor::demo
