/*
 * Packs the files a generation run wrote into a delivery zip. Rows that were generated, with or
 * without errors, become paths in the run's folder. packedFiles checks each one against the
 * catalogue, and layout problems block the package unless withProblems is set. The zip is named
 * from the run's inputs and written into that same folder. When nothing was finished, layout
 * problems block it, or a file error occurs, the function says why on err and returns false.
 */
#include "cli/package_step.h"

#include <QDir>

#include "generation/delivery_package.h"
#include "platform/errors/error.h"

namespace albor::cli {

bool packRun(const AnnexCatalogue& catalogue, const MemoryFileList& list, const RunInputs& inputs,
             bool withProblems, QTextStream& out, QTextStream& err) {
    QStringList paths;
    // Rows with data problems or still being filled are left out.
    for (const MemoryFileList::Row& row : list.rows())
        if (row.state == FileState::Generated || row.state == FileState::CreatedWithErrors)
            paths << QDir(inputs.folder).filePath(row.caption);
    if (paths.isEmpty()) {
        err << QStringLiteral("Pacote não gerado: a geração não concluiu nenhum arquivo.\n");
        return false;
    }
    try {
        const std::vector<PackedFile> files = packedFiles(catalogue, paths);
        QStringList withLayoutProblems;
        // Each file with problems becomes "name (n problema(s))" in the refusal message.
        for (const PackedFile& f : files)
            if (!f.verdict.clean())
                withLayoutProblems << QStringLiteral("%1 (%2 problema(s))")
                                          .arg(f.verdict.fileName)
                                          .arg(f.verdict.problems.size());
        // With withProblems, files with layout problems are packed along with the others.
        if (!withLayoutProblems.isEmpty() && !withProblems) {
            err << QStringLiteral("Pacote não gerado: arquivos com problemas de leiaute: ")
                << withLayoutProblems.join(QStringLiteral(", "))
                << QStringLiteral(
                       ". Confira-os com \"albor8-cli verificar\" ou use "
                       "--pacote-com-problemas.\n");
            return false;
        }
        const PackageInfo info{inputs.codorgao,
                               inputs.nomeorgao,
                               inputs.ANO,
                               inputs.bim,
                               inputs.tipo,
                               QDateTime::currentDateTime(),
                               QStringLiteral(ALBOR8_VERSION)};
        const QString zip = QDir(inputs.folder).filePath(packageFileName(info));
        writeDeliveryPackage(zip, info, files);
        out << QStringLiteral("Pacote gravado em %1 (%2 arquivo(s))\n")
                   .arg(QDir::toNativeSeparators(zip))
                   .arg(files.size());
        return true;
    } catch (const FileError& e) {
        err << e.message() << '\n';
        return false;
    }
}

}  // namespace albor::cli
