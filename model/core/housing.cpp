#include "model/core/housing.h"

#include <string>

#include "foundation/tools/tools.h"
#include "model/core/csvlog.h"
#include "model/core/fpfault.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"

namespace sidra {

namespace {

constexpr double kNoDensity = 9999999.9;

// The slots of the environment and pen arrays.
bool InSlots(int i) { return i >= 1 && i <= 23; }

// Whole-number division and remainder; a zero divisor is the platform's integer division fault.
int IntDiv(int a, int b) {
  if (b == 0) throw rtl::EMathError("Division by zero");
  return a / b;
}
int IntMod(int a, int b) {
  if (b == 0) throw rtl::EMathError("Division by zero");
  return a % b;
}

// Whole batch intervals that the days in a pen take up, rounded up.
int BatchIntervals(const TModelVar& mv, int days) { return IntDiv(days + mv.bchint - 1, mv.bchint); }
// Pens of one type for one batch, rounded up.
int PensPerBatch(const TModelVar& mv, int en) { return IntDiv(mv.npigs[en] + mv.bchsiz - 1, mv.npigs[en]); }

double Lwt066(const TModelVar& mv) { return tools::Power(mv.lwt[mv.pigtypeindex], 0.66); }

bool PenCodeChangesAfter(const TModelVar& mv, int en) {
  return en == mv.nenvs || !InSlots(en + 1) || mv.pencod[en] != mv.pencod[en + 1];
}

// Design facility: the environment being left is sized at today's weight.
void SizeEnvironment(TModelVar& mv) {
  const int en = mv.en;
  mv.penara[en] = Lwt066(mv) * mv.npigs[en] * mv.sdfac[en];
  const int b = BatchIntervals(mv, mv.penday[mv.pn]);
  mv.numpen[en] = PensPerBatch(mv, en) * b;
}

void CountOverstocking(TModelVar& mv) {
  CalcStockingDensity(mv);
  if (!InSlots(mv.en)) return;
  if (mv.sdfac[mv.en] < 0.035) mv.osdays[mv.pn] += 1;
  if (mv.sdfac[mv.en] < mv.sdfmin) mv.sdfmin = mv.sdfac[mv.en];
}

void LeavePen(TModelVar& mv) {
  if (mv.sdfmin < 0.019)
    ModelMessage5(mv, "Pigs were severely overcrowded in Pen Type ", mv.pencod[mv.en], "Stocking density was only ",
                  tools::FloatToStr3DP(mv.sdfmin / 0.035), " ; this has serious welfare implications.");
  mv.sdfmin = kNoDensity;
  NextPen(mv);
}

// The pen just left: environment en - 1, pen pn - 1.
void ClosePen(TModelVar& mv) {
  const int e = mv.en - 1;
  const int n = mv.pn - 1;
  mv.arapig[e] = Div(mv.penara[e], mv.npigs[e]);
  mv.emptyd[n] = BatchIntervals(mv, mv.penday[n]) * mv.bchint - mv.penday[n];
  if (IsExistingFacility(mv) && mv.en <= mv.nenvs) {
    CalcStockingDensity(mv);
    WriteCsvLogLine("Housing 85", mv);
  }
  if (IsDesignFacility(mv)) {
    mv.fatot = mv.fatot + mv.numpen[e] * mv.penara[e];
    mv.thrput[n] = Div(365, mv.bchint) * mv.bchsiz;
  } else {
    mv.thrput[n] = Div(365, mv.penday[n] + mv.emptyd[n]) * mv.npigs[e] * mv.numpen[e];
  }
}

// Existing facility: on the first day of each batch interval in the pen, a batch interval's worth of
// area per pig.
void AccumulateArea(TModelVar& mv) {
  const int e = mv.newpen ? mv.en - 1 : mv.en;
  const int n = mv.newpen ? mv.pn - 1 : mv.pn;
  if (!InSlots(e) || !InSlots(n)) return;
  if (mv.arnday == 1 || IntMod(mv.penday[n] - 1, mv.bchint) == 0)
    mv.carapg = mv.carapg + mv.bchint * Div(mv.penara[e], mv.npigs[e]);
}

void HousingBody(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.newenv = EnvironmentExitReached(mv);
  // A gilt kept for breeding stays in the last grower environment until she is mated.
  if (mv.newenv && mv.en + 1 > mv.nenvs && SowReproduces(mv) && IsMainAnimal(mv) && IsGrower(mv) &&
      mv.aged[pt] < mv.mday[pt])
    mv.newenv = false;
  mv.newpen = mv.newenv && PenCodeChangesAfter(mv, mv.en);
  if (IsDesignFacility(mv) && mv.newenv) SizeEnvironment(mv);
  if (IsExistingFacility(mv)) CountOverstocking(mv);
  if (mv.newpen) LeavePen(mv);
  if (mv.newenv) {
    NextEnvironment(mv);
    if (mv.en > mv.nenvs) mv.housingstage = 1;
  }
  WriteCsvLogLine("Housing 50", mv);
  if (InSlots(mv.en) && mv.sdfac[mv.en] == 0) CalcStockingDensity(mv);
  WriteCsvLogLine("Housing 60", mv);

  if (SowReproduces(mv) && mv.aged[pt] == mv.mday[pt] && PensNotFilled(mv)) {
    mv.housingstage = 1;
    WriteCsvLogLine("Housing 70", mv);
    if (!mv.newpen) {
      mv.newpen = true;
      NextPen(mv);
    }
    if (!mv.newenv) {
      mv.newenv = true;
      NextEnvironment(mv);
      CalcStockingDensity(mv);
    }
  }

  WriteCsvLogLine("Housing 80", mv);
  if (mv.newpen) ClosePen(mv);
  WriteCsvLogLine("Housing 90", mv);
  if (IsDesignFacility(mv) && !mv.newpen && InSlots(mv.en))
    mv.fatots = mv.fatot + Lwt066(mv) * mv.npigs[mv.en] * mv.sdfac[mv.en] * PensPerBatch(mv, mv.en) *
                               BatchIntervals(mv, mv.penday[mv.pn]);
  if (IsExistingFacility(mv)) AccumulateArea(mv);
  CheckFinite({mv.fatot, mv.fatots, mv.carapg});
}

}  // namespace

void InitHousing(TModelVar& mv) {
  mv.pn = 1;
  mv.en = 1;
  mv.fatot = 0;
  mv.housingstage = 0;
  mv.sdfmin = kNoDensity;
  mv.penday.fill(0);
}

void housing(TModelVar& mv) {
  WriteCsvLogLine("Housing 1", mv);
  if (mv.arnday == 0 || IsSow(mv)) return;
  WriteCsvLogLine("Housing 2", mv);
  try {
    HousingBody(mv);
  } catch (const rtl::EMathError&) {
    ModelError(mv, std::string(kModelErrorSentence) +
                       "Error probably caused by a batch interval or a number of pigs per pen of 0. (housing)");
  }
}

bool PensNotFilled(const TModelVar& mv) { return mv.housingstage == 0; }
bool PensJustFilled(const TModelVar& mv) { return mv.housingstage == 1; }
bool PensFilled(const TModelVar& mv) { return mv.housingstage == 2; }

bool IsExistingFacility(const TModelVar& mv) { return mv.housg == "T"; }
bool IsDesignFacility(const TModelVar& mv) { return mv.housg == "D"; }
bool ExitByAge(const TModelVar& mv) { return InSlots(mv.en) && mv.envct[mv.en] == "A"; }
bool ExitByWeight(const TModelVar& mv) { return InSlots(mv.en) && mv.envct[mv.en] == "W"; }

bool EnvironmentExitReached(const TModelVar& mv) {
  if (!PensNotFilled(mv)) return false;
  const int pt = mv.pigtypeindex;
  return (ExitByAge(mv) && mv.aged[pt] >= mv.envcv[mv.en]) || (ExitByWeight(mv) && mv.lwt[pt] >= mv.envcv[mv.en]);
}

void CalcStockingDensity(TModelVar& mv) {
  const int en = mv.en;
  if (!InSlots(en)) return;
  const double lwt = mv.lwt[mv.pigtypeindex];
  if (lwt != 0 && mv.npigs[en] != 0)
    mv.sdfac[en] = mv.penara[en] / mv.npigs[en] / tools::Power(lwt, 0.66);
  else if (en > 1)
    mv.sdfac[en] = mv.sdfac[en - 1];
}

bool SprayCoolingOn(const TModelVar& mv, double temperature) {
  return mv.pigtypeindex == 1 && InSlots(mv.en) && mv.scool[mv.en] == "Y" && temperature >= mv.tscool[mv.en];
}

bool IsMeshFloor(const TModelVar& mv) { return InSlots(mv.en) && mv.nfloor[mv.en] == 5; }
void NextEnvironment(TModelVar& mv) { mv.en = mv.en + 1; }
void NextPen(TModelVar& mv) { mv.pn = mv.pn + 1; }
void CountPenDay(TModelVar& mv) {
  if (InSlots(mv.pn)) mv.penday[mv.pn] = mv.penday[mv.pn] + 1;
}

uint8_t PregnantPenIndex(const TModelVar& mv) { return static_cast<uint8_t>(mv.nenvs + 1); }
uint8_t LactationPenIndex(const TModelVar& mv) { return static_cast<uint8_t>(mv.nenvs + 2); }

namespace {
bool SlotTextIs(const Arr<std::string, 23>& a, int i, const char* text) { return InSlots(i) && a[i] == text; }
}  // namespace

char ScoolpCode(const TModelVar& mv) { return SlotTextIs(mv.scool, PregnantPenIndex(mv), "Y") ? 'y' : 'n'; }
char ScoollCode(const TModelVar& mv) { return SlotTextIs(mv.scool, LactationPenIndex(mv), "Y") ? 'y' : 'n'; }
char FloorpCode(const TModelVar& mv) { return SlotTextIs(mv.afltmd, PregnantPenIndex(mv), "D") ? 'd' : 'c'; }
char FloorlCode(const TModelVar& mv) { return SlotTextIs(mv.afltmd, LactationPenIndex(mv), "D") ? 'd' : 'c'; }

}  // namespace sidra
