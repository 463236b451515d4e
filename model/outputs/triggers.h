#pragma once
// When each request list writes its row: once a day every list decides whether it fires today, and
// reportreason names the last trigger that fired. Non-standard lists fire on their frequency only;
// standard lists follow their report type: grower reports on the frequency and growth events, sow and
// piglet reports on the frequency and reproductive events. pt = pigtypeindex.
//
// Reads: arnday, lwt [kg], aged [d], fstmat, bsaltd, newpen, newreg, sowpigletdietchanget, fedflg,
//   dmiflg, ifcflg, limflg, lmflgy, ddekjg, ddekgy, ddekjl, ddekly, mlwt [kg], parity, iparty, irepst,
//   allp6p, fedcvp, mday, wean, clmat, trmnat, housingstage, the reporting block (rpday, rlday, raged,
//   rrnday), and each list's report type, frequency, basis and last row
// Writes: each list's fire flag, reportreason

#include <string>

namespace sidra {

struct TModelVar;
class TPXRequestList;

// End of each pig type's day, after SetReportingVariables: every list decides, in list order.
void DecideRequestOutputs(TModelVar& mv);
// On a pen or regime change day, after SetReportingVariablesPrevDay: no list fires; reportreason is
// "none" unless the list already wrote its row of the reported day.
void DecideChangeDayOutputs(TModelVar& mv);

// One list's decision of the day.
void DecideOutput(TModelVar& mv, TPXRequestList& list);

// The report-type classes: "Sow", "Pregnancy", "Lactation", "Dayofmating"; any type containing
// "Piglet" (any case); every other type is a grower report.
bool IsSowReport(const std::string& reportType);
bool IsPigletReport(const std::string& reportType);

}  // namespace sidra
