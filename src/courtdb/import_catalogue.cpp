/*
 * Lists every import the court program's database takes, one entry per annex key. Each entry names
 * its caption, its box, its run order, the stored statement files it reads, its import function
 * and, for some, a precheck. The list is in key order, while the runOrder values, 1 to 9 each used
 * once, rank the entries 03, 05, 06, 07, 15, 12, 16, 11, 26. Entry 16 alone is semestral, and
 * entry 26 alone names no statement file.
 */
#include "courtdb/import_catalogue.h"

#include "courtdb/imports/importa_anexo03.h"
#include "courtdb/imports/importa_anexo05.h"
#include "courtdb/imports/importa_anexo06.h"
#include "courtdb/imports/importa_anexo07.h"
#include "courtdb/imports/importa_anexo11.h"
#include "courtdb/imports/importa_anexo12.h"
#include "courtdb/imports/importa_anexo15.h"
#include "courtdb/imports/importa_anexo16.h"
#include "courtdb/imports/importa_anexo26.h"

namespace albor::courtdb {

// Builds a new catalogue on each call; the entries with a precheck are 05, 06, 11, 12 and 16.
ImportCatalogue standardImports() {
    // Key 11 reads the annex 08 statement file, so an entry's key need not match the annex in its
    // statement file names.
    return ImportCatalogue({
        {.key = "03",
         .caption = "Anexo 03",
         .boxName = "Imp3",
         .runOrder = 1,
         .statements = {"RREO_ANEXO03_PRINT.XML", "RREO_ANEXO03_DADOS.XML"},
         .run = Importa_Anexo03},
        {.key = "05",
         .caption = "Anexo 05",
         .boxName = "Imp5",
         .runOrder = 2,
         .statements = {"RREO_ANEXO05.XML", "RREO_ANEXO05_METAFISCAL.XML"},
         .run = Importa_Anexo05,
         .precheck = anexo05Precheck()},
        {.key = "06",
         .caption = "Anexo 06",
         .boxName = "Imp6",
         .runOrder = 3,
         .statements = {"RREO_ANEXO06.XML", "RREO_ANEXO06_DIG.XML"},
         .run = Importa_Anexo06,
         .precheck = anexo06Precheck()},
        {.key = "07",
         .caption = "Anexo 07",
         .boxName = "Imp7",
         .runOrder = 4,
         .statements = {"RREO_ANEXO07.XML"},
         .run = Importa_Anexo07},
        {.key = "11",
         .caption = "Anexo 11",
         .boxName = "Imp11",
         .runOrder = 8,
         .statements = {"RREO_ANEXO08.XML"},
         .run = Importa_Anexo11,
         .precheck = anexo11Precheck()},
        {.key = "12",
         .caption = "Anexo 12",
         .boxName = "Imp12",
         .runOrder = 6,
         .statements = {"RREO_ANEXO12.XML", "RREO_ANEXO12_AUX.XML"},
         .run = Importa_Anexo12,
         .precheck = anexo12Precheck()},
        {.key = "15",
         .caption = "Anexo 15",
         .boxName = "Imp15",
         .runOrder = 5,
         .statements = {"RGF_ANEXO01_PRINT.XML"},
         .run = Importa_Anexo15},
        {.key = "16",
         .caption = "Anexo 16",
         .boxName = "Imp16",
         .runOrder = 7,
         .semestral = true,
         .statements = {"RGF_ANEXO02.XML", "RGF_ANEXO02_PR.XML"},
         .run = Importa_Anexo16,
         .precheck = anexo16Precheck()},
        // From the year's database: no statement.
        {.key = "26",
         .caption = "Anexo 26",
         .boxName = "Imp26",
         .runOrder = 9,
         .run = Importa_Anexo26},
    });
}

}  // namespace albor::courtdb
