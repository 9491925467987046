#include "cli/gerar_command.h"

#include <QDir>

#include "annexes/available_generators.h"
#include "app/conexao_params.h"
#include "app/funcoes.h"
#include "app/year_databases.h"
#include "cli/console_messages.h"
#include "cli/exit_status.h"
#include "cli/usage.h"
#include "data/court_revenue_table.h"
#include "generation/generation_run.h"
#include "generation/memory_file_list.h"
#include "platform/firebird/firebird.h"

namespace albor::cli {
namespace {

// Nothing to focus or lock on a console.
class ConsoleWindow final : public RunWindow {
public:
    void focus(RunControl) override {}
    void lock() override {}
    void unlock() override {}
};

struct Options {
    GeneratorChoices choices;
    bool yes = false;
};

const char* stateText(FileState s) {
    switch (s) {
        case FileState::CreatedWithErrors: return "com erros";
        case FileState::Generated: return "gerado";
        case FileState::DataProblems: return "problemas";
        case FileState::BeingFilled: return "incompleto";
    }
    return "";
}

bool isAnnual(const QString& key) { return key.size() == 2 && key[0].isDigit(); }

// Parses the words into choices; an empty text means success, otherwise the complaint.
QString parse(const QStringList& args, Options& o) {
    bool haveBim = false, haveEntity = false, haveFolder = false;
    QStringList offered;
    for (const GeneratorEntry& g : availableGenerators()) offered << g.key;
    QStringList importsOffered;
    for (const ImportEntry& i : availableImports()) importsOffered << i.key;

    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == u"--regeracao") {
            o.choices.original = false;
        } else if (a == u"--sim") {
            o.yes = true;
        } else if (a == u"--bimestre" || a == u"--entidade" || a == u"--fundo" ||
                   a == u"--pasta" || a == u"--arquivos" || a == u"--importar") {
            const auto v = value();
            if (!v) return a + QStringLiteral(" pede um valor");
            if (a == u"--bimestre") {
                bool ok = false;
                o.choices.bimestre = v->toInt(&ok);
                if (!ok || o.choices.bimestre < 1 || o.choices.bimestre > 6)
                    return QStringLiteral("--bimestre deve ser de 1 a 6");
                haveBim = true;
            } else if (a == u"--entidade") {
                bool ok = false;
                o.choices.entidade = v->toInt(&ok);
                if (!ok || o.choices.entidade < 0)
                    return QStringLiteral("--entidade deve ser o número da entidade (0: consolidado)");
                if (haveEntity) return QStringLiteral("informe --entidade ou --fundo, não ambos");
                haveEntity = true;
            } else if (a == u"--fundo") {
                if (haveEntity) return QStringLiteral("informe --entidade ou --fundo, não ambos");
                o.choices.fundo = true;
                o.choices.edfundo = *v;
                haveEntity = true;
            } else if (a == u"--pasta") {
                o.choices.edtLocal = QDir::fromNativeSeparators(*v);
                if (!o.choices.edtLocal.endsWith(u'/')) o.choices.edtLocal += u'/';
                haveFolder = true;
            } else if (a == u"--arquivos") {
                for (const QString& f : v->split(u',', Qt::SkipEmptyParts)) {
                    const QString key = f.trimmed().toUpper();
                    if (!offered.contains(key))
                        return QStringLiteral("arquivo não disponível: %1 (disponíveis: %2)")
                            .arg(f, offered.join(u','));
                    o.choices.files.insert(key);
                }
            } else {
                for (const QString& f : v->split(u',', Qt::SkipEmptyParts)) {
                    const QString key = f.trimmed().rightJustified(2, u'0');
                    if (!importsOffered.contains(key))
                        return QStringLiteral("importação não disponível: %1").arg(f);
                    o.choices.imports.insert(key);
                }
            }
        } else {
            return QStringLiteral("opção desconhecida: ") + a;
        }
    }
    if (!haveBim) return QStringLiteral("informe --bimestre N");
    if (!haveEntity) return QStringLiteral("informe --entidade E ou --fundo F");
    if (!haveFolder) return QStringLiteral("informe --pasta DIR");
    for (const QString& key : o.choices.files)
        if (isAnnual(key) && o.choices.bimestre != 6)
            return QStringLiteral("os anexos anuais só são gerados com o 6º bimestre");
    return {};
}

}  // namespace

int runGerarCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    Options o;
    if (const QString complaint = parse(args, o); !complaint.isEmpty())
        return usageError(err, complaint);

    fb::Connection db;
    db.open(conexaoParams(caminhoBaseDoAno(anoConfigurado())));
    ConsoleMessages messages(out, o.yes);
    MemoryFileList list;
    NoProgress progress;
    ConsoleWindow window;
    CourtRevenueTable courtRevenues;
    GenerationRun run({db, messages, list, progress, window, courtRevenues,
                       [](const QString& code) { return CaminhoSistema(code); }},
                      availableGenerators(), availableImports());
    const GenerationRun::Outcome outcome = run.gerarClick(o.choices);

    for (const MemoryFileList::Row& r : list.rows())
        out << r.caption << '\t' << r.lines << '\t' << r.date << '\t' << r.size << '\t'
            << stateText(r.state) << '\n';
    switch (outcome) {
        case GenerationRun::Outcome::Refused: return kRefused;
        case GenerationRun::Outcome::WithErrors: return kDoneWithErrors;
        case GenerationRun::Outcome::Success: break;
    }
    return kSuccess;
}

}  // namespace albor::cli
