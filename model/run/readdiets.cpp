#include "model/run/readdiets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/tools.h"
#include "model/core/constants.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/run/dietcodes.h"
#include "model/run/input_values.h"
#include "model/run/ncdiets.h"
#include "model/run/pxdiets.h"
#include "model/run/rndiets.h"
#include "model/run/run_context.h"
#include "nclink/ncnutrec.h"
#include "nclink/ncnuts.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

constexpr int kMaxSteps = 61;
// The record keeps 60 diets' names, order numbers and intake sums for the outputs.
constexpr int kMaxDiets = 60;

// Mass fraction of nitrogen of the amino acids 1..18.
constexpr double kAminoNitrogen[19] = {0,      0.1572, 0.1052, 0.0952, 0.1217, 0.1333, 0.1866, 0.3216, 0.0773, 0.1156,
                                       0.1196, 0.1068, 0.1068, 0.1176, 0.2709, 0.1916, 0.1372, 0.0848, 0.0939};

// A fault of the data set that the run cannot start with.
void FatalInput(TModelVar& mv, const std::string& text) { FatalModelError(mv, text); }

// The data set's rows of a regime table in the order of its primary index.
std::unique_ptr<db::Table> RegimeRows(const char* table, int32_t dsnum) {
  auto t = std::make_unique<db::Table>("pxwdata", table);
  t->Open();
  t->SetRange({int64_t{dsnum}}, {int64_t{dsnum}});
  return t;
}

// The diet code of a PXDIETS.DB row by its number; empty when there is none.
std::string PXDietCode(db::Table& pxdiets, int64_t number) {
  return pxdiets.Locate("PXDietNum", {number}) ? pxdiets.FieldByName("DietCode").AsString() : std::string();
}

// Step k from the row; false (and the run stopped) when the row cannot be a step.
bool ReadStep(TModelVar& mv, db::Table& row, int k, bool breeder, const char* reader) {
  if (k > kMaxSteps) {
    FatalInput(mv, std::string("filvar.") + reader + " : more than " + std::to_string(kMaxSteps) +
                       " feeding regime steps in the data set; the model holds at most " + std::to_string(kMaxSteps));
    return false;
  }
  const std::string kind = row.FieldByName("Ageorwgt").AsString();
  if (kind.empty()) {
    FatalInput(mv, std::string("filvar.") + reader + " : feeding regime step " + std::to_string(k) +
                       " does not say what its Start counts (Ageorwgt is empty)");
    return false;
  }
  mv.fedct[k] = kind[0];
  mv.xfedcv[k] = InputReal(row, "Start", TSense::NotNegative);
  mv.xfdwst[k] = InputReal(row, "FEEDWASTE", TSense::Percent);
  mv.xntfc5[k] = InputReal(row, "GLIMFACTOR", TSense::NotNegative);
  mv.xdmio[k] = row.FieldByName("INTOPT").AsString();
  mv.xfac[k] = InputReal(row, "Amount", TSense::NotNegative);
  mv.xincmt[k] = InputReal(row, "ADDKG", TSense::NotNegative);
  mv.xintrvl[k] = InputReal(row, "Every", TSense::NotNegative);
  mv.xstpat[k] = InputReal(row, "STOPKG", TSense::NotNegative);
  if (breeder) mv.xparty[k] = InputWhole(row, "Parity", TSense::NotNegative);
  return true;
}

// The step's diet into the diet lists (list 2: its PXDietNum, with the program's own diets).
bool AddDietCode(TModelVar& mv, db::Table& row, int k, bool pxdiets) {
  // A step of no diet would feed the animals nothing from its start on.
  if (tools::StripCopy(mv.feedcode[k]).empty() && tools::StripCopy(row.FieldByName("DIETCODE").AsString()).empty()) {
    FatalInput(mv, "FATAL : Invalid input in the data set: feeding step " + std::to_string(k) + " of " + row.TableName +
                       " names no diet");
    return false;
  }
  auto& codes = mv.DietCodeLists[1];
  if (std::find(codes.begin(), codes.end(), mv.feedcode[k]) != codes.end()) return true;
  if (static_cast<int>(codes.size()) >= kMaxDiets) {
    FatalInput(mv, "filvar.readfeeding : more than " + std::to_string(kMaxDiets) +
                       " different diets in the feeding regimes; the model holds at most " + std::to_string(kMaxDiets));
    return false;
  }
  codes.push_back(mv.feedcode[k]);
  if (pxdiets) mv.DietCodeLists[2].push_back(row.FieldByName("PXDietNum").AsString());
  return true;
}

// First position of posbwt / postim whose step number is >= s.
int PositionOf(const Arr<int32_t, 61>& positions, int count, int s) {
  for (int i = 1; i <= count; ++i)
    if (positions[i] >= s) return i;
  return 0;
}

// The last position (from the end) whose step starts, rounded, at or below v.
int LastStartedPosition(const TModelVar& mv, const Arr<int32_t, 61>& positions, int count, double v) {
  for (int i = count; i >= 1; --i)
    if (rtl::Round(mv.xfedcv[positions[i]]) <= v) return i;
  return 0;
}

void ChooseGrowerStart(TModelVar& mv) {
  mv.cntbwt = 0;
  mv.cnttim = 0;
  for (int k = 1; k <= mv.maxgro; ++k) {
    if (mv.fedct[k] == 'W') mv.posbwt[++mv.cntbwt] = k;
    if (mv.fedct[k] == 'A') mv.postim[++mv.cnttim] = k;
  }
  mv.initbw = 0;
  mv.initag = 0;
  mv.select = " ";
  int s = -1;
  for (int k = 1; k <= mv.maxgro && s < 0; ++k) {
    if ((mv.fedct[k] == 'W' && mv.xfedcv[k] > mv.lwt[1]) || (mv.fedct[k] == 'A' && mv.aged[1] < mv.xfedcv[k]))
      s = k - 1;
  }
  if (s == 0) s = 1;
  if (s < 0) s = mv.maxgro;
  if (mv.fedct[s] == 'W') {
    mv.initbw = PositionOf(mv.posbwt, mv.cntbwt, s);
    mv.select = "BWT-FIRST";
    mv.initag = LastStartedPosition(mv, mv.postim, mv.cnttim, mv.aged[1]);
  } else if (mv.fedct[s] == 'A') {
    mv.initag = PositionOf(mv.postim, mv.cnttim, s);
    mv.select = "TIM-FIRST";
    mv.initbw = LastStartedPosition(mv, mv.posbwt, mv.cntbwt, mv.lwt[1]);
  }
  if (mv.initbw > 0 && mv.initag > 0) {
    if (mv.aged[1] == mv.xfedcv[mv.postim[mv.initag]])
      mv.select = "TIM-FIRST";
    else if (mv.lwt[1] == mv.xfedcv[mv.posbwt[mv.initbw]])
      mv.select = "BWT-FIRST";
  }
}

void NoBreederRegime(TModelVar& mv) {
  const std::string text = "fatal: no appropriate breeder feeding regime to start simulation.";
  std::string row = text;
  if (mv.repstatus == 'A') row = "FATAL : No feeding regime for initial reproductive stage, dry sow.";
  if (mv.repstatus == 'L') row = "FATAL : No feeding regime for initial reproductive stage, lactation.";
  if (mv.repstatus == 'P') row = "FATAL : No feeding regime for initial reproductive stage, pregnancy.";
  FatalModelError(mv, row, text);
}

void ChooseBreederStart(TModelVar& mv, int16_t d) {
  if (mv.anstat == 1) {
    const int p = mv.strtbd;
    if (mv.maxreg >= p + 1 && mv.xparty[p] == 1 && mv.xparty[p + 1] == 1) {
      mv.initpl = p;
      mv.initbd = p + 1;
    } else {
      NoBreederRegime(mv);
    }
    return;
  }
  int a = 0;
  int first = 0;
  for (int i = mv.strtbd; i <= mv.maxreg && first == 0; ++i) {
    if (mv.xparty[i] != mv.parity) continue;
    for (int c = i + 1; c <= mv.maxreg; ++c)
      if (mv.xparty[c] == mv.parity && mv.fedct[c] == mv.repstatus) {
        a = i;
        first = c;
        break;
      }
  }
  if (first == 0) {
    NoBreederRegime(mv);
    return;
  }
  mv.initpl = a;
  int last = mv.maxreg;
  for (int k = first + 1; k <= mv.maxreg; ++k)
    if (mv.xparty[k] != mv.parity || mv.fedct[k] != mv.fedct[first]) {
      last = k - 1;
      break;
    }
  if (mv.repstatus == 'A') {
    mv.initbd = first;
    // The dry sow's Start counts days from the start of the run.
    for (int k = first + 1; k <= last; ++k) mv.xfedcv[k] = mv.xfedcv[k] + mv.aged[1];
    return;
  }
  mv.initbd = 0;
  for (int k = last; k >= first && mv.initbd == 0; --k)
    if (mv.xfedcv[k] <= d) mv.initbd = k;
  if (mv.initbd == 0) mv.initbd = first == 1 ? first : first - 1;
}

// A diet value that is no number, or a diet without dry matter, gives the animals nothing they can
// use: the run cannot go on with it.
bool DietUsable(TModelVar& mv, int d) {
  const std::string& name = mv.fdnam[d];
  auto refuse = [&](const std::string& what) {
    const std::string text = "FATAL : Invalid input in the data set: diet " + name + " " + what;
    FatalModelError(mv, text);
    mv.dtresult[d] = "F";
    return false;
  };
  for (int k = 1; k <= 22; ++k)
    if (!std::isfinite(mv.comp[k][d]))
      return refuse(std::string("has a value of ") + kCompCodes[k] + " that is not a number");
  for (int j : kReadAminoAcids)
    if (!std::isfinite(mv.amn[j][d]))
      return refuse("has a value of " + AminoAcidNutrientNames()[j] + " that is not a number");
  const double dryMatter = mv.comp[7][d];
  if (dryMatter <= 0 || dryMatter > 100)
    return refuse("has a dry matter of " + rtl::FloatToStr(dryMatter) + " %: it must be above 0 and at most 100 %");
  return true;
}

void CheckDiet(TModelVar& mv, int d) {
  if (!DietUsable(mv, d)) return;
  auto c = [&mv, d](int k) { return mv.comp[k][d]; };
  const std::string& name = mv.fdnam[d];
  if (c(2) + c(3) + c(6) > 100) {
    mv.dtresult[d] = "R";
    ModelMessage(mv, "Sum of crude protein, n.d. fibre & fat in diet " + name + " exceeds 100%.");
  }
  if (c(4) * kProteinPerN > c(2)) {
    mv.dtresult[d] = "R";
    ModelMessage(mv, "Availability of N in diet " + name + " exceeds 100%; please check feed data in feed module");
  }
  mv.totaan = 0;
  for (int j = aaAla; j <= aaMet; ++j) {
    mv.aagn[j] = mv.amn[j][d] * 10 * kAminoNitrogen[j];
    mv.totaan = mv.totaan + mv.aagn[j];
  }
  if (c(4) * 10 < mv.totaan) {
    mv.dtresult[d] = "R";
    ModelMessage(mv, "N in avail. amino acids in diet " + name +
                         " exceeds total avail. n. Please check feed data in feed formulation package");
  }
  const double ge = 23 * c(2) / 100 + 18 * c(3) / 100 + 39 * c(6) / 100 + 16 * (100 - c(2) - c(3) - c(6)) / 100;
  if (c(5) > ge) {
    mv.dtresult[d] = "R";
    ModelMessage(mv, "The DE content of diet " + name + " exceeds its gross energy content. " +
                         "Please check feed data in rationix.");
  }
  if (c(5) < 0.01) {
    FatalModelError(mv,
                    "Fatal : The DE content of diet " + name + " is " + tools::r2s(c(5), 5, 1) + " MJ/kg." +
                        " Please check feed data in feed module.",
                    "");
  }
  for (int j = aaVal; j <= aaMet; ++j) {
    if (mv.amn[j][d] * 10 == 0) {
      ModelWarning(mv, std::string("Warning : the amount of amino acid ") + AminoAcidNutrientNames()[j] + " in diet " +
                           name + " is zero.");
      mv.amn[j][d] = 0.0001;
    }
  }
}

const char* const kPXDietsHint =
    "You have selected Porvex Feeds Database but your data set does not have valid diets from \r\n"
    "the Porvex Feeds Database selected";

}  // namespace

void ClearDietComposition(TModelVar& mv, int d) {
  for (int k = 1; k <= 22; ++k) mv.comp[k][d] = 0;
  for (int j = aaAla; j <= aaMetCys; ++j) mv.amn[j][d] = 0;
  mv.fdnam[d].clear();
  mv.dtresult[d].clear();
}

void DeriveTyrosineAndCystine(TModelVar& mv, int d) {
  mv.amn[aaTyr][d] = mv.amn[aaPheTyr][d] - mv.amn[aaPhe][d];
  mv.amn[aaCys][d] = mv.amn[aaMetCys][d] - mv.amn[aaMet][d];
}

int GetFeedFormPkg(const TModelVar&) {
  db::Table setup("pxwsystem", "pxsetup");
  setup.Open();
  setup.First();
  const std::string pkg = setup.Eof() ? std::string() : setup.FieldByName("FeedFormPkg").AsString();
  if (pkg == "NC") return fpNC;
  if (pkg == "PXDIETS") return fpPXDIETS;
  return fpRationix;
}

void readgrowerfeeding(TModelVar& mv, int32_t dsnum) {
  mv.DietCodeLists[1].clear();
  mv.DietCodeLists[2].clear();
  const bool pxdiets = GetFeedFormPkg(mv) == fpPXDIETS;
  std::unique_ptr<db::Table> diets;
  if (pxdiets) {
    diets = std::make_unique<db::Table>("pxwdata", "PXDIETS");
    diets->Open();
  }
  auto rows = RegimeRows("gfeed", dsnum);
  int k = 0;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    ++k;
    if (!ReadStep(mv, *rows, k, false, "readgrowerfeeding")) return;
    mv.feedcode[k] = pxdiets ? PXDietCode(*diets, rows->FieldByName("PXDietNum").AsInteger())
                             : rows->FieldByName("DIETCODE").AsString();
    if (!AddDietCode(mv, *rows, k, pxdiets)) return;
    if (mv.xdmio[k] == "ADLIB" && mv.xfac[k] <= 1e-8)
      ModelWarning(mv, "Please note : Diet " + mv.feedcode[k] +
                           " are being fed with an adlib factor of 0. Pigs will be starved");
  }
  mv.maxgro = k;
  mv.posbwt.fill(0);
  mv.postim.fill(0);
  if (mv.anstat != 1) return;
  if (mv.maxgro == 0) {
    FatalInput(mv, "filvar.readgrowerfeeding : the data set has no grower feeding regime for a growing animal");
    return;
  }
  ChooseGrowerStart(mv);
}

void readbreederfeeding(TModelVar& mv, int32_t dsnum, int16_t d) {
  const bool pxdiets = GetFeedFormPkg(mv) == fpPXDIETS;
  mv.strtbd = mv.maxgro + 1;
  auto rows = RegimeRows("bfeed", dsnum);
  int k = mv.maxgro;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    ++k;
    if (!ReadStep(mv, *rows, k, true, "readbreederfeeding")) return;
    mv.feedcode[k] = rows->FieldByName("DIETCODE").AsString();
    if (!AddDietCode(mv, *rows, k, pxdiets)) return;
  }
  mv.maxreg = k;
  mv.maxbrd = mv.maxreg - mv.maxgro;
  if (mv.creprod == 'Y') ChooseBreederStart(mv, d);
}

void loadrundiets(TModelVar& mv) {
  const int source = GetFeedFormPkg(mv);
  const auto& codes = mv.DietCodeLists[1];
  std::unique_ptr<Tncdmfm> ownNC;  // a run without the program's data modules
  nc::Tncdmfm* ncdm = RunContext(mv).ncdmfm;
  if (source != fpRationix && ncdm == nullptr) {
    ownNC = std::make_unique<Tncdmfm>();
    ncdm = ownNC.get();
  }
  std::unique_ptr<TNCDietReader> ncDiets;
  if (source == fpNC) {
    if (!nc::PrepareNCDiets(*ncdm, codes)) {
      FatalModelError(mv, "Unable to read diets from Format NC. Model will not continue.");
      return;
    }
    ncDiets = std::make_unique<TNCDietReader>(*ncdm);
  }
  std::unique_ptr<TPXDietSource> px;
  if (source == fpPXDIETS) px = std::make_unique<TPXDietSource>(ncdm);
  const auto& numbers = mv.DietCodeLists[2];
  mv.mfd = 0;
  while (mv.mfd < static_cast<int>(codes.size())) {
    mv.mfd = mv.mfd + 1;
    const int d = mv.mfd;
    const std::string code = codes[d - 1];
    ClearDietComposition(mv, d);
    if (source == fpNC) {
      ncDiets->Read(mv, code);
    } else if (source == fpPXDIETS) {
      if (numbers.empty()) {
        ModelError(mv, std::string("PXdiets : Array of Unique record IDs is empty. This is probably because\r\n") +
                           kPXDietsHint);
      } else if (d <= static_cast<int>(numbers.size()) && tools::IsStrInteger(numbers[d - 1]) &&
                 px->LocatePXDiet(std::stoi(numbers[d - 1]))) {
        readpxdiet(mv, *px);
      } else {
        ModelError(mv, "filvar : cant find diet \"" + code + "\" in PXDIETS.DB");
        ModelError(mv, std::string("This is probably because\r\n") + kPXDietsHint);
        mv.dtresult[d] = "F";
      }
    } else {
      readdiet(mv, code);
    }
    if (mv.dtresult[d] == "S" || mv.dtresult[d] == "T") CheckDiet(mv, d);
  }
  if (source == fpNC) nc::CloseNCNutsTrf(*ncdm);
  mv.DietCodeLists[1].clear();
}

}  // namespace sidra
