/*
 * Maps an annex 12 court field number to a statement line through lineOfField and 22 runs of first
 * field, last field and line; the runs cover fields 1 to 59 except 44.
 */
#include "courtdb/imports/campo_anexo12.h"

#include <array>

#include "courtdb/imports/line_runs.h"

namespace albor::courtdb {

namespace {

// Fields 1 to 59; field 44 has no line.
constexpr std::array<LineRun, 22> kRuns = {
    {{1, 9, 1},     {10, 15, 20},  {16, 18, 30},  {19, 19, 40},  {20, 24, 50},  {25, 25, 60},
     {26, 26, 70},  {27, 27, 80},  {28, 28, 90},  {29, 32, 100}, {33, 36, 110}, {37, 37, 124},
     {38, 43, 130}, {45, 45, 145}, {46, 46, 150}, {47, 47, 155}, {48, 48, 160}, {49, 49, 170},
     {50, 50, 180}, {51, 51, 190}, {52, 58, 401}, {59, 59, 450}}};

}  // namespace

QString Campo_Anexo12(const QString& campo) {
    return lineOfField(kRuns, campo);
}

}  // namespace albor::courtdb
