/*
 * Drives one annex file from begin to finish or abandon. writeFile calls the generator's hooks
 * around the header, each main row and the trailer, stepping the file progress as it goes.
 * generateAnnexFile wraps it so that any exception abandons the file with its message and is then
 * rethrown to the run.
 */
#include "generation/file_driver.h"

#include "generation/annex_file.h"
#include "generation/annex_generator.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

void writeFile(AnnexFile& file, AnnexGenerator& generator, Progress& progress) {
    generator.prepare(file);
    ClientDataset& main = generator.openMain(file);
    // The generator turns the main row count into the bar's maximum; the header, each row and the
    // trailer take one step each.
    progress.setFileMaximum(generator.progressMaximum(main.recordCount()));
    file.writeHeader();
    progress.stepFile();
    generator.afterHeader(file);
    for (main.first(); !main.eof(); main.next()) {
        generator.writeRow(file, main);
        progress.stepFile();
    }
    generator.afterRows(file);
    file.writeTrailer();
    progress.stepFile();
}

}  // namespace

void generateAnnexFile(const AnnexEntry& entry, GenerationContext& context) {
    const std::unique_ptr<AnnexGenerator> generator = entry.generator();
    AnnexFile file(entry, context);
    try {
        file.begin();
        writeFile(file, *generator, context.progress);
        file.finish();  // a write the disk refuses at close fails the file like any other
    } catch (const std::exception& e) {
        file.abandon(QString::fromUtf8(e.what()));
        throw;
    } catch (...) {
        file.abandon(QStringLiteral("erro desconhecido"));
        throw;
    }
}

}  // namespace albor
