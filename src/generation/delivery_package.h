#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "generation/annex_verification.h"

namespace albor {

// Who and what a delivery package is of, as its manifest says it.
struct PackageInfo {
    QString codorgao;
    QString nomeorgao;
    QString ano;
    QString bim;
    QString tipo;  // "O" original, "R" regeneration
    QDateTime generated;
    QString programVersion;
};

// One annex file going into a package: what the checker found, its size and digest.
struct PackedFile {
    QString path;
    FileVerdict verdict;
    qint64 bytes = 0;
    QByteArray sha256;  // hexadecimal, lower case
};

// Checks each file and takes its size and SHA-256 (throws FileError when one cannot be read).
std::vector<PackedFile> packedFiles(const AnnexCatalogue& catalogue, const QStringList& paths);

// The package's name in the run's folder: "ENTREGA0212.ZIP".
QString packageFileName(const PackageInfo& info);

// MANIFESTO.TXT: entity and court code, year, bimester, original or regeneration, generation
// time, program version, and per file its name, lines, bytes, SHA-256 and the checker's
// verdict; Windows-1252 with CR LF, as the annex files.
QByteArray manifest(const PackageInfo& info, const std::vector<PackedFile>& files);

// Writes the zip of the files (by their names, no folders) and the manifest; an earlier
// package of that name is replaced only once the new one is complete. Throws FileError.
void writeDeliveryPackage(const QString& zipPath, const PackageInfo& info,
                          const std::vector<PackedFile>& files);

}  // namespace albor
