#include "model/core/groruns.h"

#include <cmath>

#include "model/core/diet.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace sidra {

const std::array<const char*, kRunTypes> RunNames = {
    "energy_intake_optimal_or_excessive",
    "energy_intake_less_than_mxlean",
    "feed_limit",
    "adlibfed",
    "restricted",
    "effectivelyadlib",
    "stocking_limit_within_pen",
    "stocking_limit",
    "gut_limit",
    "genetic_limit",
    "protein_limit",
    "climate_limit",
    "pigs_per_pen_limit",
    "disease_limit",
    "phosphorous_limit",
    "pelun_limit",
    "mild_potassium_deficiency",
    "severe_potassium_deficiency",
    "mild_potassium_excess",
    "severe_potassium_excess",
    "potassium_limit",
    "mild_magnesium_deficiency",
    "severe_magnesium_deficiency",
    "mild_magnesium_excess",
    "severe_magnesium_excess",
    "magnesium_limit",
    "mild_sodium_deficiency",
    "severe_sodium_deficiency",
    "mild_sodium_excess",
    "severe_sodium_excess",
    "sodium_limit",
    "phosphoros_limit",
    "mild_phosphorus_deficiency",
    "mild_phosphorus_excess",
    "severe_phosphorus_excess",
    "phosphorus_deficiency_reducing_bonestrength_slightly",
    "phosphorus_deficiency_reducing_bonestrength_significantly",
    "phosphorus_deficiency_reducing_feedintake",
    "phosphorus_deficiency_reducing_bonestrength_and_feedintake",
    "phosphorus_deficiency_enhanced_by_CaPratio",
    "phosphorus_deficiency_enhanced_by_high_phytate",
    "phos1",
    "phos1_caplow",
    "phos1_caphigh",
    "phos1_addphytate",
    "phos1_caplow_addphytate",
    "phos1_caphigh_addphytate",
    "phos2",
    "phos2_caplow",
    "phos2_caphigh",
    "phos2_addphytate",
    "phos2_caplow_addphytate",
    "phos2_caphigh_addphytate",
    "phos3",
    "phos3_caplow",
    "phos3_caphigh",
    "phos3_addphytate",
    "phos3_caplow_addphytate",
    "phos3_caphigh_addphytate",
    "phos4",
    "phos4_caplow",
    "phos4_caphigh",
    "phos4_addphytate",
    "phos4_caplow_addphytate",
    "phos4_caphigh_addphytate",
    "obstannin1",
    "obstannin2",
    "obstannin3",
    "obstannin4",
    "obstannin5",
    "obstannin6",
    "rectannin1",
    "rectannin2",
    "rectannin3",
    "obstia1",
    "obstia2",
    "obstia3",
    "obstia4",
    "obstia5",
    "obstia6",
    "rectia1",
    "rectia2",
    "rectia3",
    "low_ME_to_DE_ratio",
    "imbalanced_amino_acid",
    "inadequate_total_protein_and_amino_acids",
    "excess_total_protein_and_amino_acids",
    "very_cold_pig",
    "cold_pig",
    "quite_cold_pig",
    "cold_pig_check",
    "very_hot_pig",
    "hot_pig",
    "slightly_hot_pig",
    "spray_cooling_advantage",
    "conceptus_growth_limit",
    "conceptus_energy_limit",
    "conceptus_energy_excess",
    "conceptus_protein_excess",
    "conceptus_protein_limit",
    "conceptus_imbalanced_amino_acid",
    "pregnant_feed_limit",
    "pregnant_feed_adlib",
    "pregnant_feed_limit_genetic",
    "pregnant_feed_limit_gut",
    "pregnant_feed_limit_protein",
    "pregnant_feed_limit_climate",
    "pregnant_feed_limit_stocking",
    "pregnant_feed_limit_pigs_per_pen",
    "pregnant_feed_limit_disease",
    "pregnant_feed_limit_phosphorous",
    "pregnant_feed_intake_limit",
    "very_cold_pregnant_sow",
    "cold_pregnant_sow",
    "very_hot_pregnant_sow",
    "hot_pregnant_sow",
    "spray_cooling_advantage_pregnant",
    "milk_yield_limit",
    "lactating_energy_limit",
    "lactating_protein_limit",
    "lactating_energy_excess",
    "lactating_protein_excess",
    "lactating_imbalanced_amino_acid",
    "lactating_feed_limit",
    "lactating_feed_adlib",
    "lactating_feed_limit_genetic",
    "lactating_feed_limit_gut",
    "lactating_feed_limit_protein",
    "lactating_feed_limit_climate",
    "lactating_feed_limit_disease",
    "lactating_feed_limit_phosphorous",
    "lactating_feed_intake_limit",
    "very_cold_lactating_sow",
    "cold_lactating_sow",
    "very_hot_lactating_sow",
    "hot_lactating_sow",
    "spray_cooling_advantage_lactating",
    "premating_energy_limit",
    "premating_energy_excess",
    "premating_protein_limit",
    "premating_imbalanced_amino_acid",
    "premating_protein_excess",
    "premating_feed_limit",
    "premating_feed_adlib",
    "premating_feed_limit_genetic",
    "premating_feed_limit_gut",
    "premating_feed_limit_protein",
    "premating_feed_limit_climate",
    "premating_feed_limit_stocking",
    "premating_feed_limit_pigs_per_pen",
    "premating_feed_limit_disease",
    "premating_feed_limit_phosphorous",
    "premating_feed_intake_limit",
    "very_cold_premating_sow",
    "cold_premating_sow",
    "very_hot_premating_sow",
    "hot_premating_sow",
    "spray_cooling_advantage_premating",
    "cold_sow_check",
    "cold_sow_intake_check",
    "hot_sow_intake_check",
    "piglet_energy_limit",
    "piglet_protein_limit",
    "piglet_protein_excess",
    "cold_piglet_check",
    "very_cold_piglet",
    "cold_piglet",
    "very_hot_piglet",
    "hot_piglet",
    "hotpiglet_intake_check",
    "luckylast",
};

namespace {

bool In(int code, int lo, int hi) { return code >= lo && code <= hi; }

bool IsDietRunCode(int code) { return In(code, 0, 5) || In(code, 7, 86) || code == 170; }

// The day's values the conditions read, in the notation of their table.
struct Facts {
  explicit Facts(const TModelVar& m) : mv(m), pt(m.pigtypeindex) {}
  const TModelVar& mv;
  int pt;

  bool L(int k) const { return mv.limflg[pt] == k; }
  bool Q(const Arr<double, 2>& x) const { return x[pt] / mv.pdmipg[pt] < 0.95; }
  double A() const { return mv.aaadqc_ol_percent[1]; }
  double E() const { return mv.meratg_percent; }
  double El() const { return mv.meratl_percent; }
  double Y() const { return mv.mety_percent[1]; }
  double B() const { return mv.bv2_percent[1]; }
  double K() const { return mv.dietsuitabilitypot[1]; }
  double G() const { return mv.dietsuitabilitymg[1]; }
  double Na() const { return mv.dietsuitabilityna[1]; }
  double P() const { return mv.dietsuitabilityphos[1]; }
  double S() const { return mv.bonestrengthpcmax[1]; }
  bool KLimits() const { return mv.limitstointakepot == "*"; }
  bool MgLimits() const { return mv.limitstointakemg == "*"; }
  bool NaLimits() const { return mv.limitstointakesodium == "*"; }
  bool PLimits() const { return mv.limitstointakephos == "*"; }
  bool CL() const { return K() < 100 && mv.capratio[1] < 1.0; }
  bool CH() const { return K() < 100 && mv.capratio[1] > 1.3; }
  bool H() const { return mv.dietphos[1] > 0 && K() < 100 && mv.dietphytatep[1] / mv.dietphos[1] > 0.25; }
  bool Adlib() const { return IsAdlibMode(mv); }
  int lcthrs() const { return mv.lcthrs; }
  bool Cold() const { return lcthrs() >= 1; }
  bool VeryCold() const { return lcthrs() >= 5; }
  bool ColdOnly() const { return lcthrs() >= 1 && lcthrs() <= 4; }
  // Intake limited other than by the feeding regime (codes 111, 131, 152).
  bool IntakeLimited() const {
    const int k = mv.limflg[pt];
    return (k >= 1 && k <= 6) || k == 8 || k == 9;
  }

  bool Deficiency(double x, bool limits, bool severe) const { return x < 100 && limits == severe; }
  bool Excess(double x) const { return x > 125 && x < 175; }

  // Codes 65 to 82: the tannin (65-73) and trypsin-inhibitor (74-82) observations of one anti-nutrient.
  bool AntiNutrient(int k, double content, bool effectOn, double factor, double low, double high) const {
    switch (k) {
      case 0: return content >= 0.04 && content < 0.06 && !effectOn;
      case 1: return content >= 0.06 && !effectOn;
      case 2: return factor >= low && factor < high && A() > 105;
      case 3: return factor >= high && A() > 105;
      case 4: return factor >= low && factor < high && A() <= 105;
      case 5: return factor >= high && A() <= 105;
      case 6:
        return AntiNutrient(0, content, effectOn, factor, low, high) ||
               AntiNutrient(1, content, effectOn, factor, low, high);
      case 7:
        return AntiNutrient(2, content, effectOn, factor, low, high) ||
               AntiNutrient(3, content, effectOn, factor, low, high);
      default:
        return AntiNutrient(4, content, effectOn, factor, low, high) ||
               AntiNutrient(5, content, effectOn, factor, low, high);
    }
  }
};

bool DietCondition(int code, const TModelVar& mv) {
  const Facts f(mv);
  if (In(code, 41, 64)) {
    const int n = (code - 41) / 6 + 1, variant = (code - 41) % 6;
    bool base = false;
    switch (n) {
      case 1: base = f.S() < 75 && !f.PLimits(); break;
      case 2: base = f.PLimits() && f.S() < 75; break;
      case 3: base = f.Excess(f.P()); break;
      default: base = f.P() >= 175; break;
    }
    switch (variant) {
      case 0: return base;
      case 1: return base && f.CL();
      case 2: return base && f.CH();
      case 3: return base && f.H();
      case 4: return base && f.CL() && f.H();
      default: return base && f.CH() && f.H();
    }
  }
  if (In(code, 65, 73)) return f.AntiNutrient(code - 65, mv.diettanninpc[1], mv.simtannin, mv.tannindigyfacpc, 2.5, 5);
  if (In(code, 74, 82)) return f.AntiNutrient(code - 74, mv.diettiapc[1], mv.simtia, mv.trypsininhdigyfacpc, 2, 4);
  switch (code) {
    case 0: return mv.lwt[1] > 40 ? f.El() > 105 : f.El() > 120;
    case 1: return f.El() < 100;
    case 2: return f.L(7);
    case 3: return f.L(7) && f.Adlib();
    case 4: return f.L(7) && !f.Adlib();
    case 5:
      if (f.L(1) || (f.L(7) && f.Adlib())) return true;
      for (int c : {7, 8, 10, 11, 12, 13, 14})
        if (DietCondition(c, mv)) return true;
      return false;
    case 7: return f.L(5) && f.Q(mv.pdmips);
    case 8: return f.L(2) && f.Q(mv.ldmi);
    case 9: return f.L(1);
    case 10: return f.L(3) && f.Q(mv.pdmipp);
    case 11: return f.L(4) && f.Q(mv.pdmipc);
    case 12: return f.L(6) && f.Q(mv.pdmiph);
    case 13: return f.L(8) && f.Q(mv.pdmipd);
    case 14: return f.L(9) && f.Q(mv.pdmipphos);
    case 16: return f.Deficiency(f.K(), f.KLimits(), false);
    case 17: return f.Deficiency(f.K(), f.KLimits(), true);
    case 18: return f.Excess(f.K());
    case 19: return f.K() >= 175;
    case 20: return f.KLimits();
    case 21: return f.G() < 95;
    case 23: return f.G() > 125 && f.G() <= 175;
    case 24: return f.G() >= 175;
    case 25: return f.MgLimits();
    case 26: return f.Deficiency(f.Na(), f.NaLimits(), false);
    case 27: return f.Deficiency(f.Na(), f.NaLimits(), true);
    case 28: return f.Excess(f.Na());
    case 29: return f.Na() >= 175;
    case 30: return f.NaLimits();
    case 31: return f.PLimits();
    case 32: return f.P() < 100 && !f.PLimits() && f.S() >= 100;
    case 33: return f.Excess(f.P());
    case 34: return f.P() >= 175;
    case 35: return f.S() >= 75 && f.S() < 100;
    case 36: return f.S() < 75;
    case 37: return f.PLimits();
    case 38: return f.PLimits() && f.S() < 75;
    case 39: return f.K() < 100 && (mv.capratio[1] < 1.0 || mv.capratio[1] > 1.3);
    case 40: return f.H();
    case 83: return f.Y() < 93;
    case 84: return f.B() < 75;
    case 85: return f.A() < 100;
    case 86: return f.A() > 120;
    default: return false;  // 15, 22, 170
  }
}

bool PenCondition(int code, const TModelVar& mv) {
  const Facts f(mv);
  const double hot = mv.dmidif[1];
  switch (code) {
    case 6: return f.L(5) && mv.pdmips[1] / mv.pdmipg[1] < 0.95;
    case 87: return f.VeryCold();
    case 88: return f.ColdOnly();
    case 89: return f.Cold();
    case 90: return f.Cold();
    case 91: return hot <= 70;
    case 92: return hot > 70 && hot < 100;
    case 93: return std::fabs(hot - 100) <= 0.000001 && mv.ecthrs > 0;
    case 94: return mv.scadv > 0;
    default: return false;  // 114-116, 134-136, 157
  }
}

bool SowCondition(int code, const TModelVar& mv) {
  const Facts f(mv);
  const double hot = mv.dmidif[f.pt];
  if (In(code, 95, 113)) {
    if (!IsPregnant(mv)) return false;
    switch (code) {
      case 95: return mv.cwtrat < 97;
      case 96: return f.E() < 97;
      case 97: return f.E() > 130;
      case 98: return f.A() > 130;
      case 99: return f.A() < 97;
      case 100: return f.B() < 75;
      case 101: return f.L(7);
      case 102: return !f.L(7);
      case 111: return f.IntakeLimited();
      case 112: return f.VeryCold();
      case 113: return f.ColdOnly();
      default: {  // 103 .. 110: limits 1 to 6, 8 and 9
        const int limits[] = {1, 2, 3, 4, 5, 6, 8, 9};
        return f.L(limits[code - 103]);
      }
    }
  }
  if (In(code, 117, 133)) {
    if (!IsLactating(mv)) return false;
    switch (code) {
      case 117: return mv.mlkrat < 99;
      case 118: return f.E() < 99;
      case 119: return f.A() < 99;
      case 120: return f.E() > 130;
      case 121: return f.A() > 130;
      case 122: return f.B() < 75;
      case 123: return f.L(7);
      case 124: return !f.L(7);
      case 131: return f.IntakeLimited();
      case 132: return f.VeryCold();
      case 133: return f.ColdOnly();
      default: {  // 125 .. 130: limits 1 to 4, 8 and 9
        const int limits[] = {1, 2, 3, 4, 8, 9};
        return f.L(limits[code - 125]);
      }
    }
  }
  if (In(code, 137, 156)) {
    if (!IsPreMating(mv)) return false;
    switch (code) {
      case 137: return f.E() < 97;
      case 138: return f.E() > 120;
      case 139: return f.A() < 97;
      case 140: return f.B() < 75;
      case 141: return f.A() > 120;
      case 142: return f.L(7);
      case 143: return !f.L(7);
      case 152: return f.IntakeLimited();
      case 153: return f.VeryCold();
      case 154: return f.ColdOnly();
      case 155: return hot <= 70;
      case 156: return hot > 70 && hot < 100;
      default: {  // 144 .. 151: limits 1 to 6, 8 and 9
        const int limits[] = {1, 2, 3, 4, 5, 6, 8, 9};
        return f.L(limits[code - 144]);
      }
    }
  }
  switch (code) {
    case 158: return f.Cold();
    case 159: return f.Cold() && f.L(4) && f.Q(mv.pdmipc);
    case 160: return hot < 100 && f.L(4) && f.Q(mv.pdmipc);
    case 161:
      if (IsMainSow(mv))
        dialogs::ShowMessage("rulecodegro : piglet_energy_limit run rule called during sow loop : Error");
      return f.E() < 97;
    case 162: return f.A() < 97;
    case 163: return f.A() > 120;
    case 164: return f.Cold();
    case 165: return f.VeryCold();
    case 166: return f.ColdOnly();
    case 167: return hot <= 70;
    case 168: return hot > 70 && hot < 100;
    case 169: return hot < 100 && f.L(4) && f.Q(mv.pdmipc);
    default: dialogs::ShowMessage("?" + rtl::IntToStr(code)); return false;
  }
}

// The stage of the animal worked as the sow runs keep it, with its day within the stage.
bool StageOf(const TModelVar& mv, std::string& stage, int& day) {
  if (IsPreMating(mv)) {
    stage = "PRE-MATING";
    day = mv.premday;
  } else if (IsPregnant(mv)) {
    stage = "PREGNANT";
    day = mv.pday[1];
  } else if (IsLactating(mv)) {
    stage = "LACTATING";
    day = mv.lday[1];
  } else {
    return false;
  }
  return true;
}

// The run has to be written today: the simulation stops, the litter ends, or the gilt is mated
// tomorrow.
bool ClosesToday(const TModelVar& mv) {
  return mv.trmnat || (IsPiglet(mv) && IsWeaningDay(mv)) || IsDayBeforeMating(mv);
}

std::unique_ptr<TRun> NewRun(std::uint8_t code) {
  if (IsDietRunCode(code)) return std::make_unique<TDietRun>(code);
  if (RunGroup(code) == TRunGroup::Grower) return std::make_unique<TPenRun>(code);
  return std::make_unique<TSowDietRun>(code);
}

}  // namespace

TRunGroup RunGroup(int code) {
  if (In(code, 95, 113) || In(code, 117, 133) || In(code, 137, 156) || In(code, 158, 160)) return TRunGroup::Sow;
  if (In(code, 161, 169)) return TRunGroup::Piglet;
  return TRunGroup::Grower;
}

void TRun::startrun(TModelVar& mv) {
  daycount = 1;
  running = true;
  savestartdata(mv);
  if (minrunlength() == 1) saveenddata(mv);
}

void TRun::resetrun() {
  running = false;
  daycount = startday = endday = 0;
}

void TRun::savestartdata(const TModelVar& mv) { startday = mv.rrnday; }
void TRun::saveenddata(const TModelVar& mv) { endday = mv.rrnday; }

void TGroRun::AddColumns(const TModelVar&, TRunRow&) const {}

void TGroRun::writerun(TModelVar& mv) {
  TModelRunsTable* table = mv.DataModules.runstable;
  if (table == nullptr) return;
  TRunRow row;
  row.Simnum = mv.simnum;
  row.RunType = runtype;
  row.Tag = runname();
  row.Row1 = startday;
  row.Row2 = endday;
  AddColumns(mv, row);
  table->WriteRun(row);
}

bool TGroRun::DietConditions(TModelVar& mv) const { return DietCondition(runtype, mv); }

bool TDietRun::withinscope(const TModelVar& mv) const { return !running || mv.currentdiet[1] == startdiet; }
bool TDietRun::conditionapplies(TModelVar& mv) { return withinscope(mv) && DietConditions(mv); }

void TDietRun::resetrun() {
  TGroRun::resetrun();
  startlwt = endlwt = 0;
  startdiet.clear();
  enddiet.clear();
}

void TDietRun::savestartdata(const TModelVar& mv) {
  TGroRun::savestartdata(mv);
  startdiet = mv.currentdiet[mv.pigtypeindex].substr(0, 40);
  startlwt = mv.lwt[mv.pigtypeindex];
}

void TDietRun::saveenddata(const TModelVar& mv) {
  TGroRun::saveenddata(mv);
  enddiet = mv.currentdiet[mv.pigtypeindex].substr(0, 40);
  endlwt = mv.lwt[mv.pigtypeindex];
}

void TDietRun::AddColumns(const TModelVar&, TRunRow& row) const {
  row.Lwt1 = startlwt;
  row.Lwt2 = endlwt;
  row.Diet1 = startdiet;
  row.Diet2 = enddiet;
}

int TSowDietRun::minrunlength() const {
  switch (runtype) {
    case 102:
    case 124: return 6;
    case 143: return 2;
    case 160:
    case 169: return 1;
    case 164:
    case 165:
    case 166:
    case 167:
    case 168: return 6;
    default: return In(runtype, 139, 142) || In(runtype, 144, 156) ? 4 : 10;
  }
}

bool TSowDietRun::withinscope(const TModelVar& mv) const {
  if (!running) return true;
  if (IsMainAnimal(mv)) {
    std::string stage;
    ReproductiveStageText(mv, stage);
    if (!(IsMainSow(mv) && mv.parity == startparity && stage == startstage && mv.currentdiet[1] == startdiet))
      return false;
    if (runtype == 111 || runtype == 131 || runtype == 152) return mv.limflg[1] == startlimflg;
    return true;
  }
  if (mv.parity != startparity) return false;
  return runtype != 163 || mv.currentdiet[2] == startdiet;
}

bool TSowDietRun::conditionapplies(TModelVar& mv) { return withinscope(mv) && SowCondition(runtype, mv); }

void TSowDietRun::resetrun() {
  TDietRun::resetrun();
  startparity = 0;
  startstage.clear();
  startstageday = endstageday = 0;
  startlimflg = 0;
}

void TSowDietRun::savestartdata(const TModelVar& mv) {
  TDietRun::savestartdata(mv);
  startparity = static_cast<std::uint8_t>(mv.parity);
  if (IsMainAnimal(mv)) startlimflg = static_cast<std::int16_t>(mv.limflg[1]);
  if (!StageOf(mv, startstage, startstageday)) {
    startstage = "PIGLET";
    startstageday = mv.aged[2];
  }
}

void TSowDietRun::saveenddata(const TModelVar& mv) {
  TDietRun::saveenddata(mv);
  if (IsPiglet(mv)) {
    endstageday = mv.aged[2];
    return;
  }
  std::string stage;
  StageOf(mv, stage, endstageday);
}

void TSowDietRun::writerun(TModelVar& mv) {
  if (!IsSow(mv)) dialogs::ShowMessage("not reproducing ?");
  TDietRun::writerun(mv);
}

void TSowDietRun::AddColumns(const TModelVar& mv, TRunRow& row) const {
  TDietRun::AddColumns(mv, row);
  if (IsSow(mv)) row.AnimalType = IsMainAnimal(mv) ? "SOW" : "PIGLET";
  row.Parity1 = startparity;
  row.Status1 = startstage;
  row.Stage1 = startstageday;
  row.Stage2 = endstageday;
}

int TPenRun::minrunlength() const {
  if (runtype == 89) return 3;
  if (runtype == 91 || runtype == 92 || runtype == 94) return 5;
  return 10;
}

int TPenRun::maxrunlength() const { return runtype == 89 ? 9 : 0; }

bool TPenRun::withinscope(const TModelVar& mv) const { return !running || mv.rpencod == startpen; }
bool TPenRun::conditionapplies(TModelVar& mv) { return withinscope(mv) && PenCondition(runtype, mv); }

void TPenRun::resetrun() {
  TGroRun::resetrun();
  startlwt = endlwt = 0;
  startpen.clear();
  endpen.clear();
}

void TPenRun::savestartdata(const TModelVar& mv) {
  TGroRun::savestartdata(mv);
  startpen = mv.rpencod.substr(0, 40);
  startlwt = mv.lwt[1];
}

void TPenRun::saveenddata(const TModelVar& mv) {
  TGroRun::saveenddata(mv);
  endpen = mv.rpencod.substr(0, 40);
  endlwt = mv.lwt[1];
}

void TPenRun::AddColumns(const TModelVar&, TRunRow& row) const {
  row.Lwt1 = startlwt;
  row.Lwt2 = endlwt;
  row.Pen1 = startpen;
  row.Pen2 = endpen;
}

void TGroRuns::AddGroRun(std::uint8_t type) {
  if (type != runtype)
    dialogs::ShowMessage("TGroRuns.AddGroRun : Type of run being added " + rtl::IntToStr(type) +
                         " differs from type expected within object " + rtl::IntToStr(runtype));
  runarray.push_back(NewRun(runtype));
}

void TGroRuns::evalruns(TModelVar& mv) {
  if (runarray.empty()) {
    dialogs::ShowMessage("TRuns.evalruns : nothing in runarray so no eval");
    return;
  }
  evalrun(*runarray.front(), mv);
}

void evalrun(TRun& run, TModelVar& mv) {
  auto keeps = [&run] {
    const bool longEnough = run.minrunlength() <= run.daycount;
    const bool tooLong = run.hasmaxrunlength() && run.maxrunlength() < run.daycount;
    return std::pair{longEnough && !tooLong, tooLong};
  };
  if (!run.running) {
    if (run.conditionapplies(mv)) run.startrun(mv);
    return;
  }
  if (run.conditionapplies(mv) && run.withinscope(mv)) {
    ++run.daycount;
    const auto [counts, tooLong] = keeps();
    if (counts) {
      run.saveenddata(mv);
      if (ClosesToday(mv)) {
        run.writerun(mv);
        run.resetrun();
      }
    }
    if (tooLong) run.resetrun();
    return;
  }
  if (keeps().first) run.writerun(mv);
  run.resetrun();
  if (run.conditionapplies(mv)) run.startrun(mv);
}

void CreateGroRuns(TModelVar& mv) {
  auto runs = std::make_shared<TGroRunLists>();
  runs->lists.reserve(kRunTypes);
  for (int i = 0; i < kRunTypes; ++i) runs->lists.emplace_back(static_cast<std::uint8_t>(i));
  for (auto& list : runs->lists) list.AddGroRun(list.runtype);
  mv.GroRuns = std::move(runs);
}

void FreeGroRuns(TModelVar& mv) { mv.GroRuns.reset(); }

void EvalGroRuns(TModelVar& mv) {
  if (!mv.GroRuns) return;
  for (int i = 0; i < kRunTypes; ++i) {
    const TRunGroup group = RunGroup(i);
    if ((IsGrower(mv) && group == TRunGroup::Grower) || (IsMainSow(mv) && group == TRunGroup::Sow) ||
        (IsPiglet(mv) && group == TRunGroup::Piglet))
      mv.GroRuns->lists[size_t(i)].evalruns(mv);
  }
}

}  // namespace sidra
