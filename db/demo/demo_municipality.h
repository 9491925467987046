#pragma once

#include <QString>

#include "platform/firebird/firebird.h"

namespace albor::demo {

// The demo municipality: São João das Palmeiras, in the state of Quenara (QZ).
//
// Three entities deliver to the court: the Prefeitura (entity 1, kind 1, court code "3101"),
// the Câmara Municipal (entity 2, kind 2, "3102") and the Instituto de Previdência dos
// Servidores Municipais, an autarchy (entity 3, kind 3, "3103"). Two funds belong to the
// Prefeitura: the Fundo Municipal de Saúde (fund 1, "3104") and the Fundo Municipal de
// Assistência Social (fund 2, "3105").
//
// Fiscal year 2012 has revenue with forecasts, alterations and entries in every month
// (deductions for FUNDEB kept in the 97 scheme), expenditure with appropriations and
// alterations, monthly payrolls and services committed, liquidated and paid, contracts and
// works, cash advances with their returns, agreements, annulments, and the unpaid
// commitments carried over from 2011. Every payment is split among commitments, and every
// carried-over commitment has its former classification, so a generation run for any
// bimester passes its checks and every annex file has rows.
//
// The data are fixed tables in the code: filling twice gives the same rows.

inline constexpr int kDemoYear = 2012;
inline constexpr const char* kCourtRevenueTableFile = "CODRE_TCE_QZ.XML";
inline constexpr const char* kClassificationReferenceFile = "ALBOR_REC2009.XML";

// Fill a fresh year database (the schema, no rows) with the demo's fiscal year 2012 or its
// previous year 2011, in one transaction (or in the caller's, when one is open).
void fillYear2012(fb::Connection& db);
void fillYear2011(fb::Connection& db);

// The demo's registers alone (settings row for the year, entities, funds, budget units,
// signatories, classifications, sources of funds, creditors and bank accounts), for databases
// that bring their own budget, such as the large synthetic municipality of the benchmarks.
void writeRegisters(fb::Connection& db, int year);

// The court revenue table (fields CODRE string 8, NOMRE string 100, MOV string 1: "0" for a
// summary code, "1" for a code that may receive movement), to be saved in the folder of path
// code "TD" as kCourtRevenueTableFile.
void writeCourtRevenueTable(const QString& path);

// The statements of the budget-guidelines law of 2012 as the planning module saves them
// (LDOMETAS.XML, LDOAVA.XML, ... LDORISCO.XML), written into the data folder (path code "D").
void writeLdoDatasetFiles(const QString& folder);
// The RREO statements of the 2nd bimester that the court database imports copy, as the
// fiscal-report module leaves them in the data folder.
void writeRreoDatasetFiles(const QString& folder);
// The fiscal management reports of the 1st semester that annexes 15 and 16 copy (RGF annexes
// 01 and 02, the latter semestral), written into the data folder.
void writeRgfDatasetFiles(const QString& folder);
// The net current revenue statement of 2012 as printed with the 2nd bimester, and the months
// of 2011 as typed in, that annex 03 copies, written into the data folder.
void writeRclDatasetFiles(const QString& folder);

// The reference list of court codes that the automatic classification searches (field CODRE),
// saved beside the court revenue table as kClassificationReferenceFile.
void writeClassificationReference(const QString& path);

}  // namespace albor::demo
