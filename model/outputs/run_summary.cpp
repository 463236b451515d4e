#include "model/outputs/run_summary.h"

#include <algorithm>
#include <map>

#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// The run's rows of a report table, in row order; null when the table is missing.
std::unique_ptr<db::Table> RunRows(const std::string& alias, const std::string& table, int simnum) {
  if (!db::TableExists(alias, table)) return nullptr;
  auto t = std::make_unique<db::Table>(alias, table);
  t->SetFilter("simnum = " + std::to_string(simnum));
  t->SetFiltered(true);
  t->Open();
  return t;
}

double StartWeight(int simnum) {
  db::Table sims("pxwdata", "simulations");
  sims.Open();
  return sims.Locate("Simnum", {int64_t(simnum)}) ? sims.FieldByName("ILwt1").AsFloat() : 0;
}

// The day's feed offered as fed: the model offers dry matter.
double AsFed(db::Table& t) {
  const double drymat = t.FieldByName("drymat_1").AsFloat();
  return drymat > 0 ? t.FieldByName("dmipof_1").AsFloat() / drymat : 0;
}

std::string F(const char* format, double v) { return rtl::FormatFloat(format, v); }

std::string Right(const std::string& text, size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}
std::string Left(const std::string& text, size_t width) {
  return text + std::string(width - std::min(width, text.size()), ' ');
}

// The sale-day rows of the three buyers' tables, by day, the day's best price per pig marked.
std::vector<SaleSummary> ReadSales(const std::string& alias, int simnum) {
  std::vector<SaleSummary> sales;
  for (int b = 1; b <= 3; ++b) {
    const std::string n = std::to_string(b);
    auto t = RunRows(alias, "g2buyer" + n, simnum);
    if (!t) continue;
    for (t->First(); !t->Eof(); t->Next()) {
      SaleSummary s;
      s.buyer = t->FieldByName("buynam_" + n).AsString();
      if (s.buyer.empty()) continue;
      s.day = int(t->FieldByName("rrnday").AsInteger());
      s.lwt = t->FieldByName("lwt_1").AsFloat();
      s.carcass = t->FieldByName("dreswt_" + n).AsFloat();
      s.p2 = t->FieldByName("p2sl_" + n).AsFloat();
      s.pricePerKg = t->FieldByName("valcas_" + n).AsFloat();
      s.valuePerPig = t->FieldByName("valpig_" + n).AsFloat();
      s.marginOverFeed = s.valuePerPig - t->FieldByName("tfdcst_1").AsFloat();
      s.profitPerPigDay = t->FieldByName("prfpgd_" + n).AsFloat();
      sales.push_back(s);
    }
  }
  std::stable_sort(sales.begin(), sales.end(),
                   [](const SaleSummary& a, const SaleSummary& b) { return a.day < b.day; });
  for (size_t i = 0; i < sales.size();) {
    size_t j = i, best = i;
    for (; j < sales.size() && sales[j].day == sales[i].day; ++j)
      if (sales[j].valuePerPig > sales[best].valuePerPig) best = j;
    sales[best].best = true;
    i = j;
  }
  return sales;
}

}  // namespace

bool RunCompleted(const db::Dataset& simulations) { return !simulations.FieldByName("Diet1").AsString().empty(); }

std::optional<GrowerRunSummary> SummariseGrowerRun(int simnum, const std::string& alias) {
  auto g1 = RunRows(alias, "g1", simnum);
  if (!g1 || g1->RecordCount() == 0) return std::nullopt;
  GrowerRunSummary s;
  s.startLwt = StartWeight(simnum);
  for (g1->First(); !g1->Eof(); g1->Next()) {
    s.days = std::max(s.days, int(g1->FieldByName("rrnday").AsInteger()));
    s.feedOffered += AsFed(*g1);
    s.feedDryMatter += g1->FieldByName("dmip_1").AsFloat();
    s.peakPdep = std::max(s.peakPdep, 1000 * g1->FieldByName("pdep_1").AsFloat());
    s.endLwt = g1->FieldByName("lwt_1").AsFloat();
    s.endP2 = g1->FieldByName("p2_1").AsFloat();
    if (const std::string r = g1->FieldByName("trmnatreason").AsString(); !r.empty()) s.reason = r;
  }
  s.sales = ReadSales(alias, simnum);
  const double gain = s.endLwt - s.startLwt;
  s.adg = s.days > 0 ? gain / s.days : 0;
  s.fcr = gain > 0 ? s.feedOffered / gain : 0;
  return s;
}

std::optional<SowRunSummary> SummariseSowRun(int simnum, const std::string& alias) {
  auto t = RunRows(alias, "bsow", simnum);
  if (!t || t->RecordCount() == 0) return std::nullopt;
  SowRunSummary s;
  std::map<int, LitterSummary> litters;
  std::map<int, double> firstLactationWeight, intakeSum;
  for (t->First(); !t->Eof(); t->Next()) {
    s.days = std::max(s.days, int(t->FieldByName("rrnday").AsInteger()));
    if (const std::string r = t->FieldByName("trmnatreason").AsString(); !r.empty()) s.reason = r;
    const std::string stage = t->FieldByName("vrepst").AsString();
    const int parity = int(t->FieldByName("parity").AsInteger());
    // The first day of a pregnancy is the day of mating.
    if (stage == "PREGNANT" && (s.matings.empty() || s.matings.back().parity != parity))
      s.matings.push_back({parity, t->FieldByName("lwt_1").AsFloat(), t->FieldByName("p2_1").AsFloat()});
    if (stage != "LACTATING") continue;
    const int day = int(t->FieldByName("rlday").AsInteger());
    const double lwt = t->FieldByName("lwt_1").AsFloat();
    LitterSummary& l = litters[parity];
    l.parity = parity;
    l.born = t->FieldByName("lsizeb").AsFloat();
    l.bornAlive = t->FieldByName("lsizea").AsFloat();
    if (!firstLactationWeight.count(parity)) firstLactationWeight[parity] = lwt;
    intakeSum[parity] += AsFed(*t);
    if (day >= l.weaningAge) {
      l.weaningAge = day;
      l.weaned = t->FieldByName("lsize").AsFloat();
      l.weaningWeight = t->FieldByName("lwt_2").AsFloat();
      l.sowWeightChange = lwt - firstLactationWeight[parity];
    }
  }
  for (auto& [parity, l] : litters) {
    l.lactationIntake = l.weaningAge > 0 ? intakeSum[parity] / l.weaningAge : 0;
    s.litters.push_back(l);
  }
  return s;
}

std::string FormatGrowerSummary(const GrowerRunSummary& s) {
  std::string out;
  out += "  days simulated        " + std::to_string(s.days) + "\n";
  out += "  live weight           " + F("0.0", s.startLwt) + " kg to " + F("0.0", s.endLwt) + " kg\n";
  out += "  average daily gain    " + F("0.000", s.adg) + " kg/d\n";
  out += "  feed offered          " + F("0.0", s.feedOffered) + " kg as fed (" + F("0.0", s.feedDryMatter) +
         " kg dry matter eaten)\n";
  out += "  feed conversion       " + F("0.00", s.fcr) + " kg feed per kg gain\n";
  out += "  peak protein gain     " + F("0", s.peakPdep) + " g/d\n";
  out += "  P2 at the end         " + F("0.0", s.endP2) + " mm\n";
  out += "  run ended             " + (s.reason.empty() ? std::string("(no reason recorded)") : s.reason) + "\n";
  if (s.sales.empty()) return out;
  out += "  sales (* the buyer paying most that day)\n";
  out +=
      "     day  live kg  carcass kg  P2 mm  buyer                 $/kg carcass   $/pig  margin over feed $/pig"
      "  profit $/pig/day\n";
  for (const auto& x : s.sales)
    out += Right(std::to_string(x.day), 8) + Right(F("0.0", x.lwt), 9) + Right(F("0.0", x.carcass), 12) +
           Right(F("0.0", x.p2), 7) + "  " + Left(x.buyer + (x.best ? " *" : ""), 20) +
           Right(F("0.00", x.pricePerKg), 14) + Right(F("0.00", x.valuePerPig), 8) +
           Right(F("0.00", x.marginOverFeed), 24) + Right(F("0.00", x.profitPerPigDay), 18) + "\n";
  return out;
}

std::string FormatSowSummary(const SowRunSummary& s) {
  auto col = Right;
  std::string out;
  out += "  days simulated        " + std::to_string(s.days) + "\n";
  out += "  mating  sow weight kg  P2 mm\n";
  for (const auto& m : s.matings)
    out += col(std::to_string(m.parity), 8) + col(F("0.0", m.lwt), 15) + col(F("0.0", m.p2), 7) + "\n";
  out += "  parity  born  alive  weaned  age d  weaning kg  lactation feed kg/d  sow weight change kg\n";
  for (const auto& l : s.litters) {
    out += col(std::to_string(l.parity), 8) + col(F("0.0", l.born), 6) + col(F("0.0", l.bornAlive), 7) +
           col(F("0.0", l.weaned), 8) + col(std::to_string(l.weaningAge), 7) + col(F("0.00", l.weaningWeight), 12) +
           col(F("0.00", l.lactationIntake), 21) + col(F("0.0", l.sowWeightChange), 22) + "\n";
  }
  out += "  run ended             " + (s.reason.empty() ? std::string("(no reason recorded)") : s.reason) + "\n";
  return out;
}

}  // namespace sidra
