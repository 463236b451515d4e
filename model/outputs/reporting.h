#pragma once
// The reporting block: report-ready copies of the day's state (pen data of the report pen, stage
// labels, the feeding-regime label, percentages, averages since the start), filled once a day just
// before the output decisions so that users can request them as ordinary model variables.
// pt = pigtypeindex.
//
// SetReportingVariables
// Reads: arnday, doy, doync, aged, pday, lday, premday, anstat, pn, en, nenvs, piglet, newpen, nfloor,
//   npigs, numpen, pencod, penara, arapig, sdfac, osdays, penday, emptyd, thrput, scool, afltmd,
//   fltmd, nbuyer, p2cl, p2clpn, dmio, intfc2..intfc4, fednum, ordfd, fdnam, fedcvp, lwt, ilwt [kg],
//   iaged, tcdmip, tfdwst [kg], meratg, meratl, nbratm, mety, bv2, nbratc, aaadqc, aaadqc_ol, lmtlmt,
//   usetape, wndmin, wndave [m/s], lsizew, weanwt, pglded, parity, p2sl [mm], dreswt [kg]
// Writes: rrnday .. rwenwt of the block, avgain, alwgfb [g/d], avfcr, the P2 history (growers)
// A report pen outside the pen arrays, or a floor code outside 1..5, gives empty values and a model
// warning.

#include <string>

namespace sidra {

struct TModelVar;

// Start of run: the constant one-letter codes.
void InitReportingVariables(TModelVar& mv);
// Every day, at the end of the day, before the output decisions.
void SetReportingVariables(TModelVar& mv);
// On a pen or regime change day, before the state moves on: the day counters of yesterday.
void SetReportingVariablesPrevDay(TModelVar& mv);

// "PREGNANT", "LACTATING", "PIGLET" or "PRE-MATING", from the block's day counters.
std::string StageLabel(const TModelVar& mv);

// The sow's events, as the block's day counters see them.
bool ReportInPregnancy(const TModelVar& mv);          // rpday > 0
bool ReportInLactation(const TModelVar& mv);          // rlday > 0
bool ReportDayOfFarrowing(const TModelVar& mv);       // the sow reproduces and rpday = 115
bool ReportDayOfMating(const TModelVar& mv);          // the sow reproduces and mday = raged
bool ReportDayOfWeaning(const TModelVar& mv);         // rlday = wean
bool ReportFirstDayOfPregnancy(const TModelVar& mv);  // rpday = 1
bool ReportFirstDayOfLactation(const TModelVar& mv);  // rlday = 1

}  // namespace sidra
