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
#include "courtdb/imports/importa_anexo03.h"
#include "courtdb/imports/importa_anexo05.h"
#include "courtdb/imports/importa_anexo06.h"
#include "courtdb/imports/importa_anexo07.h"
#include "courtdb/imports/importa_anexo11.h"
#include "courtdb/imports/importa_anexo12.h"
#include "courtdb/imports/importa_anexo15.h"
#include "courtdb/imports/importa_anexo16.h"
#include "courtdb/imports/importa_anexo26.h"

namespace albor {
namespace {

using Factory = std::function<std::unique_ptr<AnnexGenerator>()>;

// A built file: its generator and the layouts of its detail records.
struct Built {
    Factory generator;
    std::vector<const RecordLayout*> records;
};

template <class Generator>
Built built() {
    return {[] { return std::make_unique<Generator>(); }, Generator::records()};
}

AnnexEntry bimonthly(const char* key, const char* caption, const char* box, int runOrder,
                     BaseNameRule name, const char* kind, int filler, RecordLayout trailer,
                     bool logOpensFromList, Built file) {
    return {QString::fromLatin1(key),
            QString::fromUtf8(caption),
            QString::fromLatin1(box),
            runOrder,
            Periodicity::Bimonthly,
            std::move(name),
            annexHeader(QString::fromLatin1(kind), filler),
            std::move(trailer),
            logOpensFromList,
            std::nullopt,
            std::move(file.generator),
            std::move(file.records)};
}

BaseNameRule withPeriod(const char* prefix, const char* suffix = "") {
    return {QString::fromLatin1(prefix), true, QString::fromLatin1(suffix)};
}

// The budget-guidelines files: made from the planning module's dataset files up to 2013.
AnnexEntry annual(const char* number, int runOrder, bool dateFirst, const char* file,
                  const char* message) {
    const QString key = QString::fromLatin1(number);
    const QString name = QStringLiteral("ANEXO") + key;
    return {key,
            QStringLiteral("Anexo ") + key,
            QStringLiteral("CkAnx") + key,
            runOrder,
            Periodicity::Annual,
            {name, false, {}},
            dateFirst ? annexHeaderDateFirst(name, 10) : annexHeader(name, 10),
            annexTrailer(149),
            false,
            RequiredSourceFile{QString::fromLatin1(file), QString::fromUtf8(message), 2013},
            ldoGenerator(ldoMember(key)),
            {&ldoMember(key).detail}};
}

}  // namespace

AnnexCatalogue standardCatalogue() {
    return AnnexCatalogue({
        bimonthly("REC", "Anexo 01 (RECBBAAS)", "rbrecbbaas", 12, withPeriod("REC", "S"), "RECEITA",
                  10, annexTrailer(149), true, built<Gera_REC>()),
        bimonthly("DES", "Anexo 01 (DESBBAAS)", "rbdesbbaas", 11, withPeriod("DES", "S"), "DESPESA",
                  10, annexTrailer(149), true, built<Gera_DES>()),
        bimonthly("DPF", "Anexo 02 (DPFBBAAS)", "rbdpfbbaas", 13, withPeriod("DPF", "S"),
                  "DESPFUNC", 10, annexTrailer(149), true, built<Gera_DPF>()),
        bimonthly("LIC", "Anexo 13 (LICBBAA)", "rblicbbaa", 14, withPeriod("LIC"), "LICITACAO", 100,
                  annexTrailer(239), true, built<Gera_LIC>()),
        bimonthly("EMP", "Anexo 14 (EMPBBAA)", "rbempbbaa", 15, withPeriod("EMP"), "EMPENHO", 130,
                  annexTrailer(269), true, built<Gera_EMP>()),
        bimonthly("A21", "Anexo 21", "RBAnx21", 10, withPeriod("A21"), "ANEXO21", 100,
                  annexTrailer(239), false, built<Gera_Anexo21>()),
        bimonthly("OBRAS", "Anexo 23 (OBRAS)", "RbObra", 17, {QStringLiteral("OBRAS"), false, {}},
                  "OBRAS", 10, annexTrailer(149), false, built<Gera_Obras>()),
        bimonthly("SUP", "Anexo 25 (SUPBBAA)", "rbsupbbaa", 16, withPeriod("SUP"), "SUPFUNDOS", 90,
                  annexTrailer(229), true, built<Gera_SUP>()),
        // Its detail records carry no sequence number and its trailer is "9" alone.
        bimonthly("A42", "Anexo 42", "RBAnx42", 9, withPeriod("A42"), "ANEXO42", 10, bareTrailer(),
                  false, built<Gera_Anexo42>()),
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

std::vector<ImportEntry> availableImports() {
    return {courtdb::anexo03Entry(), courtdb::anexo05Entry(), courtdb::anexo06Entry(),
            courtdb::anexo07Entry(), courtdb::anexo11Entry(), courtdb::anexo12Entry(),
            courtdb::anexo15Entry(), courtdb::anexo16Entry(), courtdb::anexo26Entry()};
}

}  // namespace albor
