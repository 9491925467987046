/*
 * Maps an annex 11 court field number to a statement line through lineOfField and 18 runs. Each
 * run holds a first field, a last field and a line. The runs follow one another with no gap or
 * overlap from field 1 to field 130, so every field in that span lies in exactly one run.
 */
#include "courtdb/imports/campo_anexo11.h"

#include <array>

#include "courtdb/imports/line_runs.h"

namespace albor::courtdb {

namespace {

// Fields 1 to 130.
constexpr std::array<LineRun, 18> kRuns = {{{1, 7, 1},
                                            {8, 13, 10},
                                            {14, 19, 20},
                                            {20, 25, 30},
                                            {26, 31, 40},
                                            {32, 50, 50},
                                            {51, 56, 70},
                                            {57, 75, 80},
                                            {76, 78, 100},
                                            {79, 82, 105},
                                            {83, 86, 110},
                                            {87, 88, 115},
                                            {89, 89, 118},
                                            {90, 111, 120},
                                            {112, 114, 143},
                                            {115, 120, 150},
                                            {121, 123, 160},
                                            {124, 130, 165}}};

}  // namespace

QString Campo_Anexo11(const QString& campo) {
    return lineOfField(kRuns, campo);
}

}  // namespace albor::courtdb
