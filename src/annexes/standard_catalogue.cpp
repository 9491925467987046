/*
 * Lists every annex file the program can generate, with its caption, check-box name, run order,
 * file name parts, header, trailer, generator factory and record layouts. Nine entries are written
 * out in full, and the eight budget-guidelines annexes come from annual, which derives their names
 * from the annex number. Across all seventeen entries runOrder takes each value from 1 to 17
 * exactly once, independent of the order in which the entries are listed: OBRAS has 17 and annex
 * 37 has 1.
 */
#include "annexes/standard_catalogue.h"

#include "annexes/annual/gera_anexo_ldo.h"
#include "annexes/annual/ldo_members.h"
#include "annexes/bimonthly/gera_anexo21.h"
#include "annexes/bimonthly/gera_anexo42.h"
#include "annexes/bimonthly/gera_des.h"
#include "annexes/bimonthly/gera_dpf.h"
#include "annexes/bimonthly/gera_emp.h"
#include "annexes/bimonthly/gera_lic.h"
#include "annexes/bimonthly/gera_obras.h"
#include "annexes/bimonthly/gera_rec.h"
#include "annexes/bimonthly/gera_sup.h"

namespace albor {
namespace {

// Each call of the returned function makes a new generator of the given type, so an entry never
// hands out the same instance twice.
template <class Generator>
std::function<std::unique_ptr<AnnexGenerator>()> make() {
    // The lambda captures nothing, so the factory can be stored in the catalogue and called any
    // number of times.
    return [] { return std::make_unique<Generator>(); };
}

// The budget-guidelines files: made from the planning module's dataset files up to 2013.
AnnexEntry annual(const char* number, int runOrder, bool dateFirst, const char* file,
                  const char* message) {
    // Example: number "29" gives the key "29", the caption "Anexo 29", the box "CkAnx29", and
    // "ANEXO29" both as the file prefix without a period and as the name in the 10-wide header.
    const QString key = QString::fromLatin1(number);
    const QString name = QStringLiteral("ANEXO") + key;
    // Unlike the nine entries in standardCatalogue, these set periodicity to Annual. They require
    // a source file, with 2013 as its last year, whose missing message is the text given to
    // annual, and they take their generator and detail record from ldoMember of the same key.
    // dateFirst picks the header with the date first, and it is true only for annexes 31 and 35.
    return {.key = key,
            .caption = QStringLiteral("Anexo ") + key,
            .boxName = QStringLiteral("CkAnx") + key,
            .runOrder = runOrder,
            .periodicity = Periodicity::Annual,
            .baseName = {.prefix = name, .withPeriod = false},
            .header = dateFirst ? annexHeaderDateFirst(name, 10) : annexHeader(name, 10),
            .trailer = annexTrailer(149),
            .requiredSource = RequiredSourceFile{.fileName = QString::fromLatin1(file),
                                                 .missingMessage = QString::fromUtf8(message),
                                                 .lastYear = 2013},
            .generator = ldoGenerator(ldoMember(key)),
            .records = {&ldoMember(key).detail}};
}

}  // namespace

// Each entry's records come from its generator class's own static records(), so the catalogue and
// the generator share one set of layouts.
AnnexCatalogue standardCatalogue() {
    // REC, DES, DPF, LIC, EMP and SUP set logOpensFromList, while A21, OBRAS, A42 and the annual
    // entries leave it unset. Only REC, DES and DPF add the suffix "S", and only OBRAS among the
    // nine sets withPeriod to false.
    return AnnexCatalogue({
        {.key = "REC",
         .caption = "Anexo 01 (RECBBAAS)",
         .boxName = "rbrecbbaas",
         .runOrder = 12,
         .baseName = {.prefix = "REC", .suffix = "S"},
         .header = annexHeader("RECEITA", 10),
         .trailer = annexTrailer(149),
         .logOpensFromList = true,
         .generator = make<Gera_REC>(),
         .records = Gera_REC::records()},
        {.key = "DES",
         .caption = "Anexo 01 (DESBBAAS)",
         .boxName = "rbdesbbaas",
         .runOrder = 11,
         .baseName = {.prefix = "DES", .suffix = "S"},
         .header = annexHeader("DESPESA", 10),
         .trailer = annexTrailer(149),
         .logOpensFromList = true,
         .generator = make<Gera_DES>(),
         .records = Gera_DES::records()},
        {.key = "DPF",
         .caption = "Anexo 02 (DPFBBAAS)",
         .boxName = "rbdpfbbaas",
         .runOrder = 13,
         .baseName = {.prefix = "DPF", .suffix = "S"},
         .header = annexHeader("DESPFUNC", 10),
         .trailer = annexTrailer(149),
         .logOpensFromList = true,
         .generator = make<Gera_DPF>(),
         .records = Gera_DPF::records()},
        {.key = "LIC",
         .caption = "Anexo 13 (LICBBAA)",
         .boxName = "rblicbbaa",
         .runOrder = 14,
         .baseName = {.prefix = "LIC"},
         .header = annexHeader("LICITACAO", 100),
         .trailer = annexTrailer(239),
         .logOpensFromList = true,
         .generator = make<Gera_LIC>(),
         .records = Gera_LIC::records()},
        {.key = "EMP",
         .caption = "Anexo 14 (EMPBBAA)",
         .boxName = "rbempbbaa",
         .runOrder = 15,
         .baseName = {.prefix = "EMP"},
         .header = annexHeader("EMPENHO", 130),
         .trailer = annexTrailer(269),
         .logOpensFromList = true,
         .generator = make<Gera_EMP>(),
         .records = Gera_EMP::records()},
        {.key = "A21",
         .caption = "Anexo 21",
         .boxName = "RBAnx21",
         .runOrder = 10,
         .baseName = {.prefix = "A21"},
         .header = annexHeader("ANEXO21", 100),
         .trailer = annexTrailer(239),
         .generator = make<Gera_Anexo21>(),
         .records = Gera_Anexo21::records()},
        {.key = "OBRAS",
         .caption = "Anexo 23 (OBRAS)",
         .boxName = "RbObra",
         .runOrder = 17,
         .baseName = {.prefix = "OBRAS", .withPeriod = false},
         .header = annexHeader("OBRAS", 10),
         .trailer = annexTrailer(149),
         .generator = make<Gera_Obras>(),
         .records = Gera_Obras::records()},
        {.key = "SUP",
         .caption = "Anexo 25 (SUPBBAA)",
         .boxName = "rbsupbbaa",
         .runOrder = 16,
         .baseName = {.prefix = "SUP"},
         .header = annexHeader("SUPFUNDOS", 90),
         .trailer = annexTrailer(229),
         .logOpensFromList = true,
         .generator = make<Gera_SUP>(),
         .records = Gera_SUP::records()},
        // Its detail records carry no sequence number and its trailer is "9" alone.
        {.key = "A42",
         .caption = "Anexo 42",
         .boxName = "RBAnx42",
         .runOrder = 9,
         .baseName = {.prefix = "A42"},
         .header = annexHeader("ANEXO42", 10),
         .trailer = bareTrailer(),
         .generator = make<Gera_Anexo42>(),
         .records = Gera_Anexo42::records()},
        annual("29", 8, false, "LDOMETAS.XML",
               "Metas Fiscais da LDO não encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba "
               "Metas Fiscais"),
        annual("30", 7, false, "LDOAVA.XML",
               "\"Avaliação de Cumprimento de Metas Fiscais do Exercício Anterior\" não "
               "encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Avaliação"),
        annual("31", 6, true, "LDOCOMPARA.XML",
               "\"Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores\" "
               "não encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Comparadas"),
        annual("32", 5, false, "LDOPATR.XML",
               "\"Evolução do Patrimônio Líquido\" não encontrado\rMódulo PPA/LDO - Digitação da "
               "LDO - Aba Patrimônio"),
        annual("33", 4, false, "LDOATIVOS.XML",
               "\"Origem e Aplicação dos Recursos Obtidos com Alienação de Bens\" não "
               "encontrado\rMódulo PPA/LDO - Digitação da LDO - Aba Alienação Ativos"),
        annual("35", 3, true, "LDORENUNCIA.XML",
               "\"Estimativa e Compensação da Renúncia de Receita\" não encontrada\rMódulo "
               "PPA/LDO - Digitação da LDO - Aba Renúncia Receita"),
        annual("36", 2, false, "LDOMARGEM.XML",
               "\"Margem de Expansão das Despesas Obrigatórias de Caráter Continuado\" não "
               "encontrada\rMódulo PPA/LDO - Digitação da LDO - Aba Margem"),
        annual("37", 1, false, "LDORISCO.XML",
               "\"Demonstrativo de Riscos e Providências\" não encontrada\rMódulo PPA/LDO - "
               "Digitação da LDO - Aba Riscos"),
    });
}

}  // namespace albor
