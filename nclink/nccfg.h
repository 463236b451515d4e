#pragma once
// The NC configuration: the first row of nccfg.db (folders, program, file stamps, cost settings),
// the NC version's definition-file line numbers in ncparams.db, and NC feed costs in currency per
// tonne. Every reader and writer works on the first row; writers edit and post it.

#include <string>

#include "platform/rtl/datetime.h"

namespace nc {

class Tncdmfm;

std::string GetNCCodeDir(Tncdmfm& m);  // opens nccfg when it is closed
std::string GetNCVersion(Tncdmfm& m);
std::string GetNCDataDir(Tncdmfm& m);
void SetNCDataDir(Tncdmfm& m, const std::string& folder);
std::string GetNCPlantTblDir(Tncdmfm& m);
std::string GetNCProgramToRun(Tncdmfm& m);
std::string GetNCCostBasis(Tncdmfm& m);
std::string GetNCDietsFrom(Tncdmfm& m);
bool DietsComeFromFormulae(Tncdmfm& m);  // GetDietsFrom is exactly "Formulae"
bool DietsComeFromProducts(Tncdmfm& m);  // GetDietsFrom is exactly "Products"
// AutoFormulate; when it is off, the message ":" + the field's text + ":".
bool AutoFormulateSet(Tncdmfm& m);
bool AutoFormulateQuiet(Tncdmfm& m);
std::string GetNCDefaultBaseLP(Tncdmfm& m);
std::string GetNCProgramParameter(Tncdmfm& m);
rtl::TDateTime GetLPFileCheck(Tncdmfm& m);
void SetLPFileCheck(Tncdmfm& m, rtl::TDateTime stamp);
std::string GetNCFeedCostUnit(Tncdmfm& m);
std::string GetShortListStart(Tncdmfm& m);
std::string GetShortListFinish(Tncdmfm& m);
rtl::TDateTime GetNEFileCheck(Tncdmfm& m);
void SetNEFileCheck(Tncdmfm& m, rtl::TDateTime stamp);
rtl::TDateTime GetFMFileCheck(Tncdmfm& m);
void SetFMFileCheck(Tncdmfm& m, rtl::TDateTime stamp);
rtl::TDateTime GetPRFileCheck(Tncdmfm& m);
void SetPRFileCheck(Tncdmfm& m, rtl::TDateTime stamp);
rtl::TDateTime GetTPFileCheck(Tncdmfm& m);
void SetTPFileCheck(Tncdmfm& m, rtl::TDateTime stamp);

// An NC feed cost in the unit of nccfg FeedCostUnit, in currency per metric tonne.
double ConvertFCUToStd(Tncdmfm& m, double cost);
// The same for a named unit ("AU$/t", "c/lb", ...); another unit: a message and 0.
double ConvertFCUToStd(const std::string& feedCostUnit, double cost);

// The definition-file line numbers of an NC version.
struct TNCParams {
  int NE_Line = 0, RM_Line = 0, LP_Line = 0, FM_line = 0, PR_Line = 0, NT_Line = 0;
};
// Moves ncparams to the row of nccfg Version (exact) and gives its line numbers. With no such row:
// the message "unable to locate record in ncparams.db for selected version" + version, and the lines
// of the row the table stands on (none, all 0, in an empty table).
TNCParams LocateNCParams(Tncdmfm& m);

}  // namespace nc
