#include "optimiser/tvresult.h"

#include <cmath>

#include "foundation/tools/tools.h"
#include "optimiser/pxplibw.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace tvlp {

void TResultView::LimitingResourceDialog(const std::string& caption, const std::string& text) {
  dialogs::MessageDlg(caption + "\n" + text, dialogs::mtWarning, dialogs::mbOK);
}

namespace {

class Interpreter {
public:
  Interpreter(TTarvixRec& t, TResultRecord& r, TResultView& view)
      : t_(t), pig_(t.pig), gr_(t.gr), m_(t.lp), n_(t.n), r_(r), view_(view) {}

  bool Run();

private:
  double x(int col) const { return col == 0 ? 0 : m_.Solution[size_t(col)]; }
  double a(int row) const { return row == 0 ? 0 : activity_[size_t(row)]; }
  double Obj(int col) const { return m_.GetElement(-1, col); }
  double days(int j) const { return gr_.saledays(j, j - 1); }
  double space(int j) const { return gr_.emptyfloorspace(j); }
  double PerSow(double v) const { return v / r_.BrdSows; }
  double Per100Capital(double v) const { return r_.Cap == 0 ? 0 : v * 100 / r_.Cap; }
  // Per animal or pig sold: 0 when nothing was sold, so no infinity reaches a table.
  double PerSold(double v) const { return r_.ITotalSold == 0 ? 0 : v / r_.ITotalSold; }
  int SoldColumn(int g, int k, int j) const { return j >= 2 && j <= gr_.nsalesOf(g) ? n_.PigsSold[g][k][j] : 0; }
  // Each open sale option of the groups in use: group, buyer, sale group and its column.
  template <class F>
  void ForSaleOptions(F f) {
    gr_.ForGroupsInUse([&](int g) {
      for (int j = 2; j <= gr_.nsales(); ++j)
        if (gr_.saleavailable(j))
          for (int k = 1; k <= kBuyers; ++k)
            if (gr_.buyeropenat(j, k)) f(g, k, j, SoldColumn(g, k, j));
    });
  }

  bool ObjectiveCheck();
  void Activities();
  void Header();
  void Income();
  void Herd();
  void Resources();
  void MarginalReturns();
  void LimitingResources();
  void SalesStrategy();
  void FeedAndEffluent();
  void Costs();

  TTarvixRec& t_;
  TPiggery& pig_;
  TGroups& gr_;
  lp::TLPMatrix& m_;
  TLPNumbers& n_;
  TResultRecord& r_;
  TResultView& view_;
  bool allF_ = false;
  double smi_ = 0;
  std::vector<double> activity_;
};

bool Interpreter::ObjectiveCheck() {
  if (m_.CheckObjective()) return true;
  dialogs::ShowMessage("Sum = " + tools::r2s(m_.ObjectiveSum(), 12, 8) + "   Objective=" +
                       tools::r2s(m_.GetElement(0, m_.ncols), 12, 8) + " please write down these details.");
  dialogs::ShowMessage("The Tarvix formulation is faulty. Please contact the support centre.");
  m_.Success = false;
  return false;
}

void Interpreter::Activities() {
  activity_.assign(size_t(m_.nrows) + 1, 0.0);
  for (int c = 1; c <= m_.nstruct; ++c) {
    const double v = x(c);
    if (v == 0) continue;
    for (const lp::TLPEntry& e : m_.ColumnEntries(c)) activity_[size_t(e.row)] += e.value * v;
  }
}

void Interpreter::Header() {
  TRunHeader& h = t_.header;
  h = TRunHeader{};
  h.Code = pig_.Code().substr(0, 20);
  h.Desc = pig_.Desc().substr(0, 20);
  h.RunTime = rtl::Now();
  h.Agepw = pig_.Agepw();
  h.Minherdsize = int(rtl::Round(pig_.Minherdsize()));
  h.Females = gr_.nfemalegroups() > 0;
  for (int g = 1; g <= gr_.NGG(); ++g) {
    gr_.setgroup(g);
    TRunHeader::Group& hg = h.Groups[g];
    hg.Code = gr_.Code().substr(0, 10);
    hg.Sex = gr_.Sex().substr(0, 10);
    hg.InUse = gr_.groupinuse();
    hg.nsales = gr_.nsales();
    if (hg.InUse && hg.nsales >= 1) {
      hg.AgeWeaners = gr_.saleage(1);
      // The grower phase ends at sale group GrowCatLim, or at the last one when it has fewer.
      const int lim = pig_.GrowCatLim();
      hg.AgeGrowers = gr_.saleage(lim >= 1 && lim <= hg.nsales ? lim : hg.nsales);
    }
    for (int k = 1; k <= kBuyers; ++k) {
      // The whole name, as far as the run tables' buyer column holds: a name cut short names no buyer.
      hg.BuyerName[k] = gr_.buyer(k).substr(0, 30);
      hg.BuyerUsed[k] = gr_.buyeravailable(k);
      hg.Mcpps[k] = gr_.Mcpps(k);
      for (int j = 2; j <= hg.nsales; ++j) hg.SalesEligible[k][j] = gr_.eligiblesale(j) && !gr_.buyerclosedat(j, k);
    }
  }
}

void Interpreter::Income() {
  r_.INSoldCS = x(n_.CullSows);
  r_.IGrossPricePerPigCS = pig_.Pfculls() * pig_.Dwculls();
  r_.IAnnualCS = r_.IGrossPricePerPigCS * r_.INSoldCS;
  r_.IPerSowCS = PerSow(r_.IAnnualCS);
  r_.IWeightSoldCS = pig_.Dwculls() * r_.INSoldCS;
  r_.INSoldCB = safediv(pig_.Abcull(), x(n_.Boars));
  r_.IGrossPricePerPigCB = pig_.Pcullb();
  r_.IAnnualCB = pig_.Pcullb() * r_.INSoldCB;
  r_.IPerSowCB = PerSow(r_.IAnnualCB);
  r_.IWeightSoldCB = pig_.Dwculls() * r_.INSoldCB;
  r_.ITotalSold = r_.INSoldCS + r_.INSoldCB;
  r_.ITotalWeightSold = r_.IWeightSoldCS + r_.IWeightSoldCB;
  r_.ITotal = r_.IAnnualCS + r_.IAnnualCB;
  for (int g = 1; g <= gr_.NGG(); ++g) {
    gr_.setgroup(g);
    if (!gr_.groupinuse()) {
      dialogs::ShowMessage("grower group " + tools::i2s(g) + " not validgroup");
      continue;
    }
    for (int j = 2; j <= gr_.nsales(); ++j) {
      r_.Groups[g].SaleWeight[j] = gr_.Actsdw(j);
      if (!gr_.saleavailable(j)) continue;
      for (int k = 1; k <= kBuyers; ++k) {
        const int c = SoldColumn(g, k, j);
        if (!gr_.buyeropenat(j, k) || !(x(c) > 0)) continue;
        TSaleResult& s = r_.Sale(g, k, j);
        s.INSold = x(c);
        s.IWeightSold = gr_.Actsdw(j) * s.INSold;
        s.IGrossPricePerPig = t_.price[g][k][j];
        s.IAnnual = s.INSold * s.IGrossPricePerPig;
        s.IPerSow = PerSow(s.IAnnual);
        s.IAgeAtSale = gr_.saleage(j);
        r_.ITotalSold += s.INSold;
        (gr_.Sex() == "Male" ? r_.ITotMSold : r_.ITotFSold) += s.INSold;
        r_.ITotalWeightSold += s.IWeightSold;
        r_.ITotal += s.IAnnual;
      }
    }
  }
}

void Interpreter::Herd() {
  r_.BrdBoars = x(n_.Boars);
  r_.ReplGilts = x(n_.PurchasedGilts);
  r_.HomeGrownGilts = x(n_.SelectedGilts);
  r_.ReplGiltsonHand = smi_ * (r_.ReplGilts + r_.HomeGrownGilts) / 365.25;
  r_.DrySowsinPens = x(n_.PennedSows);
  double onHand = 0;
  gr_.ForGroupsInUse([&](int g) {
    double d = pig_.Agepw() * x(n_.PigletsBorn[g]);
    for (int j = 1; j <= gr_.nsales(); ++j) d += days(j) * x(n_.PigsInPeriod[g][j]);
    onHand += d;
  });
  r_.GrowersOnHand = onHand / 365.25;
}

void Interpreter::Resources() {
  r_.Cap = a(n_.CapitalLimit);
  r_.SurpCap = pig_.Maxcaptl() - r_.Cap;
  r_.CapBrdSows = pig_.Crepg() * r_.BrdSows;
  r_.SupBrdSows = pig_.Maxherdsize() - x(n_.Sows);
  r_.SurpToMinSows = double(rtl::Round(x(n_.Sows) - pig_.Minherdsize()));
  r_.DrySowStalls = x(n_.StalledSows);
  r_.SurpDrySowStalls = pig_.Maxsowstalls() - r_.DrySowStalls;
  r_.CapDrySowStalls = pig_.Hscostss() * r_.DrySowStalls + (allF_ ? pig_.Hscostss() * r_.SurpDrySowStalls : 0);
  r_.FarrPens = x(n_.LactatingSows) * m_.GetElement(n_.FarrowingPens, n_.LactatingSows) / WK;
  r_.SurpFarrPens = pig_.Totnfarpen() - r_.FarrPens;
  r_.CapFarrPens = pig_.Hscostls() * r_.FarrPens + (allF_ ? pig_.Hscostls() * r_.SurpFarrPens : 0);
  r_.PermLabour = x(n_.OwnerLabour);
  r_.SurpPermLabour = m_.IsBinding(n_.OwnerLabourLimit) ? 0 : pig_.Oolabav() - r_.PermLabour;
  r_.CasLabour = x(n_.CasualLabour);
  r_.WeanerFloorArea = a(n_.WeanerArea) / WK;
  r_.SurpWeanerFloorArea = m_.IsBinding(n_.WeanerArea) ? 0 : pig_.Weanerflarav() - r_.WeanerFloorArea;
  r_.CapWeanerFloorArea = pig_.Hscostw() * r_.WeanerFloorArea + (allF_ ? pig_.Hscostw() * r_.SurpWeanerFloorArea : 0);
  r_.OtherFloorArea = a(n_.OtherArea) / WK;
  r_.SurpOtherFloorArea = m_.IsBinding(n_.OtherArea) ? 0 : pig_.Otherflarav() - r_.OtherFloorArea;
  for (double* s : {&r_.SurpPermLabour, &r_.SurpWeanerFloorArea, &r_.SurpOtherFloorArea})
    if (std::fabs(*s) < 0.5) *s = 0.001;

  double other = 0;
  gr_.ForGroupsInUse([&](int g) {
    for (int j = 2; j <= gr_.nsales(); ++j) {
      const double hcost = gr_.growerhousingcost(j);
      other += x(n_.PigsInPeriod[g][j]) * days(j) / 365.25 * space(j) * hcost;
      if (!gr_.saleavailable(j)) continue;
      for (int k = 1; k <= kBuyers; ++k)
        if (gr_.buyeropenat(j, k)) other += x(SoldColumn(g, k, j)) * days(j) / 365.25 * gr_.Flspeds(j) * hcost;
    }
  });
  other += pig_.Abpen() * r_.BrdBoars * pig_.Hscostb() + pig_.Flargilts() * r_.ReplGiltsonHand * pig_.Hscostg() +
           pig_.Fapdsow() * r_.DrySowsinPens * pig_.Hscostds();
  if (allF_) other += pig_.Hscostgf() * r_.SurpOtherFloorArea;
  r_.CapOtherFloorArea = other;
  r_.CapinPigs = r_.Cap - r_.CapDrySowStalls - r_.CapFarrPens - r_.CapWeanerFloorArea - r_.CapOtherFloorArea;
}

void Interpreter::MarginalReturns() {
  auto sp = [&](int row) { return row == 0 ? 0.0 : m_.RowShadowPrice(row); };
  r_.MRCapital = sp(n_.CapitalLimit);
  r_.MRBrdSow = r_.SurpToMinSows != 0 ? sp(n_.MaxHerd) : sp(n_.MinHerd);
  r_.MRDrySowStall = sp(n_.StallLimit);
  r_.MRFarrPen = sp(n_.FarrowingPens) * WK;
  r_.MRWeanerFloorArea = sp(n_.WeanerArea) * WK;
  r_.MROtherFloorArea = sp(n_.OtherArea) * WK;
  r_.MRPermLabour = t_.twoPassLabour ? -sp(n_.OwnerLabourLimit) : sp(n_.OwnerLabourLimit);

  const int pg = n_.PurchasedGilts;
  if (r_.ReplGilts != 0) {
    r_.RGLowBnd = pig_.Crepg() - m_.GetElement(-3, pg);
    r_.RGUpBnd = pig_.Crepg() + m_.GetElement(-2, pg);
  } else {
    r_.RGMaxBuyPrice = m_.GetElement(0, pg) + pig_.Crepg();
    r_.RGNumBought = m_.GetElement(-3, pg);
  }
}

void Interpreter::LimitingResources() {
  const double fL = t_.fL;
  const bool penned = pig_.excessdrysowsinpens();
  double c0 = 0;
  gr_.ForGroupsInUse(
      [&](int) { c0 += days(1) * (gr_.GrowerPC() / 100 * pig_.Lpspy() * pig_.Lszw()) / 365.25 * space(1); });
  const double P = WK / (pig_.Occpfp() / 7.0) / pig_.Lpspy();
  const double lab = pig_.Labreq() / 100;
  const double weanerPerSow = c0 > 0 ? r_.SurpWeanerFloorArea / c0 : 0;  // no weaner area: no such limit
  const bool weanerLimits = c0 > 0;

  auto dialog = [&](const std::string& fullName, double mr, std::initializer_list<std::pair<bool, double>> values) {
    double f = 1;
    for (const auto& [applies, v] : values)
      if (applies && std::isfinite(v) && v < f) f = v;
    if (!(f < 1)) return;
    const std::string name = fullName.substr(0, 30);
    view_.LimitingResourceDialog("Warning: The resource " + name + " is limiting",
                                 "The marginal return for the resource, " + name + ", is $ " + tools::r2s(mr, 6, 2) +
                                     "\r\n" + "However, because of limits on other resources," + "\r\n" + "adding " +
                                     " one unit of this resource would realise only $ " + tools::r2s(mr * f, 6, 2));
  };
  if (r_.SurpToMinSows > 0 && r_.MRBrdSow > 0)
    dialog("sows", r_.MRBrdSow,
           {{true, r_.SurpFarrPens * P}, {!penned, r_.SurpDrySowStalls / (1 - fL)}, {weanerLimits, weanerPerSow}});
  if (r_.MRDrySowStall > 0 && !penned)
    dialog("sow stalls", r_.MRDrySowStall,
           {{true, (1 - fL) * r_.SupBrdSows},
            {true, r_.SurpFarrPens * P * (1 - fL)},
            {weanerLimits, weanerPerSow * (1 - fL)}});
  if (r_.MRFarrPen > 0)
    dialog(
        "farrowing pens", r_.MRFarrPen,
        {{true, r_.SupBrdSows / P}, {weanerLimits, weanerPerSow / P}, {!penned, r_.SurpDrySowStalls / (1 - fL) / P}});
  if (r_.MRPermLabour > 0) {
    const bool noCasual = r_.CasLabour == 0;
    dialog("permanent labour", r_.MRPermLabour,
           {{noCasual, lab * r_.SupBrdSows},
            {noCasual && weanerLimits, lab * weanerPerSow},
            {noCasual, r_.SurpFarrPens * WK / pig_.Occpfp() / pig_.Lpspy() * lab},
            {noCasual && penned, lab * r_.SurpDrySowStalls / (1 - fL)},
            {!noCasual, r_.CasLabour}});
  }
  if (r_.MRWeanerFloorArea > 0)
    dialog(
        "weaner floor area", r_.MRWeanerFloorArea,
        {{true, r_.SupBrdSows * c0}, {true, r_.SurpFarrPens * P * c0}, {!penned, r_.SurpDrySowStalls / (1 - fL) * c0}});
}

void Interpreter::SalesStrategy() {
  ForSaleOptions([&](int g, int k, int j, int c) {
    TSaleResult& s = r_.Sale(g, k, j);
    const double w = gr_.Actsdw(j);
    const double coef = Obj(c);
    const double lower = coef - m_.GetElement(-2, c), upper = coef + m_.GetElement(-3, c);
    s.SMSPresentNetPrice = coef / w;
    s.SMSMinStabPrice = lower <= -1e7 ? -lp::Infinity : lower / w;
    s.SMSMaxStabPrice = upper >= 1e7 ? lp::Infinity : upper / w;
    s.SMSIncludedGroup = m_.IsBasic(c);
    if (s.INSold > 0) return;
    if (s.SMSIncludedGroup) {
      s.SMSMinPriceIncrease = std::fabs(upper / w) > 1e37 ? lp::Infinity : upper / w;
      s.SMSSalesAtMinPrice = -1;
    } else {
      s.SMSMinPriceIncrease = -m_.GetElement(0, c) / w;
      s.SMSSalesAtMinPrice = m_.GetElement(-3, c);
    }
  });
}

void Interpreter::FeedAndEffluent() {
  double sold = 0, soldLive = 0, soldCarcass = 0;
  ForSaleOptions([&](int, int, int j, int c) {
    sold += x(c);
    soldLive += x(c) * gr_.Lwsale(j);
    soldCarcass += x(c) * gr_.Actsdw(j);
  });
  r_.TotalSold = sold;
  double G = 0;
  gr_.ForGroupsInUse([&](int g) {
    for (int m = 0; m <= 2; ++m) G -= a(n_.PeriodFlow[g][m + 1]);
  });
  // Grower feed on live weight, the herd's on carcass weight.
  r_.GrowerFCR = safediv(soldLive, G * 100);
  r_.HerdFCR = safediv(soldCarcass + (x(n_.CullSows) + x(n_.Boars) / pig_.Abcull()) * pig_.Dwculls(),
                       (G - a(n_.BreederFeedQty) - a(n_.LactatingFeedQty)) * 100);

  auto feed = [&](int row, int costCol, double& fu, double& fc, double& fcps) {
    fu = a(row) / -10;
    fc = x(costCol);
    fcps = PerSow(fc);
    r_.FeedUsedSum += fu;
    r_.FeedCostSum += fc;
  };
  feed(n_.LactatingFeedQty, n_.LactatingFeedCost, r_.LSowFU, r_.LSowFC, r_.LSowFCPS);
  feed(n_.BreederFeedQty, n_.BreederFeedCost, r_.GiltsDSowBreedBoarFU, r_.GiltsDSowBreedBoarFC,
       r_.GiltsDSowBreedBoarFCPS);
  gr_.ForGroupsInUse([&](int g) {
    TGroupResult& gr = r_.Groups[g];
    feed(n_.PeriodFlow[g][1], n_.GroupFeedCost[g][0], gr.WeanersFU, gr.WeanersFC, gr.WeanersFCPS);
    feed(n_.PeriodFlow[g][2], n_.GroupFeedCost[g][1], gr.GrowerFU, gr.GrowersFC, gr.GrowersFCPS);
    feed(n_.PeriodFlow[g][3], n_.GroupFeedCost[g][2], gr.FinishersFU, gr.FinishersFC, gr.FinishersFCPS);
  });

  for (int c = 0; c < kWasteComponents; ++c) {
    TWasteResult& w = r_.Waste[c];
    const double tonnes = m_.ColumnValue(m_.nstruct + n_.EffluentQty[c]) / 1e6;
    w.TonnesAnnum = tonnes;
    w.CostAnnum = pig_.efflnetcost(c) * tonnes;
    w.RegCostAnnum = pig_.efflregcost(c) * tonnes;
    w.WasteRevenueAnnum = pig_.efflrevenue(c) * tonnes;
    if (c == 0) {
      r_.DMTreatmentCostAnnum = pig_.effltreatcostdm() * tonnes;
      r_.DMDisposalCostAnnum = pig_.effldispcostdm() * tonnes;
    }
    r_.TotalWasteTonnesAnnum += tonnes;
    r_.TotalWasteCostAnnum += w.CostAnnum;
    r_.TotalRegCostAnnum += w.RegCostAnnum;
    r_.TotalWasteRevenueAnnum += w.WasteRevenueAnnum;
  }
  r_.ITotal += r_.TotalWasteRevenueAnnum;
}

void Interpreter::Costs() {
  r_.CSTPurchaseGilts = pig_.Crepg() * x(n_.PurchasedGilts);
  r_.CSTSelectGilts = pig_.Cgsel() * x(n_.SelectedGilts);
  r_.CSTPurchaseBoars = x(n_.Boars) * pig_.Crepb() / pig_.Abcull();
  double marketing = 0;
  ForSaleOptions([&](int, int k, int, int c) { marketing += x(c) * gr_.Mcpps(k); });
  r_.CSTMarketing = marketing;
  r_.CSTOtherVariable = pig_.Ovarcosts() / 100 * x(n_.Sows);
  r_.CSTOwnManLabour = pig_.Oospd() * x(n_.OwnerLabour);
  r_.CSTCasLabour = -Obj(n_.CasualLabour) * x(n_.CasualLabour);
  r_.CSTDeprec = x(n_.Depreciation);
  const double E = r_.CSTPurchaseGilts + r_.CSTSelectGilts + r_.CSTPurchaseBoars + r_.CSTMarketing +
                   r_.CSTOtherVariable + r_.CSTOwnManLabour + r_.CSTCasLabour + r_.CSTDeprec + r_.TotalWasteCostAnnum +
                   r_.TotalWasteRevenueAnnum;
  // Kept on purpose: veterinary cost is what balances the accounts.
  r_.CSTVeterinary = r_.ITotal - r_.MaxProfit - r_.FeedCostSum - E;
  r_.CSTCostSum = E + r_.CSTVeterinary + r_.CSTOtherOverhead;
  r_.CSTPurchaseGiltsPerSow = PerSow(r_.CSTPurchaseGilts);
  r_.CSTSelectGiltsPerSow = PerSow(r_.CSTSelectGilts);
  r_.CSTPurchaseBoarsPerSow = PerSow(r_.CSTPurchaseBoars);
  r_.CSTVeterinaryPerSow = PerSow(r_.CSTVeterinary);
  r_.CSTMarketingPerSow = PerSow(r_.CSTMarketing);
  r_.CSTOtherVariablePerSow = PerSow(r_.CSTOtherVariable);
  r_.CSTOwnManLabourPerSow = PerSow(r_.CSTOwnManLabour);
  r_.CSTCasLabourPerSow = PerSow(r_.CSTCasLabour);
  r_.CSTDeprecPerSow = PerSow(r_.CSTDeprec);
  r_.CSTOtherOverheadPerSow = PerSow(r_.CSTOtherOverhead);
  r_.CSTCostSumPerSow = PerSow(r_.CSTCostSum);
  r_.CSTCostSumPer100Captl = Per100Capital(r_.CSTCostSum);
  r_.CSTCostSumPerPigSold = PerSold(r_.CSTCostSum);
  r_.ITotalPerSow = PerSow(r_.ITotal);
  r_.ITotalPer100Capital = Per100Capital(r_.ITotal);
  r_.ITotalPerPigSold = PerSold(r_.ITotal);
  r_.FeedCostSumPerSow = PerSow(r_.FeedCostSum);
  r_.FeedCostSumPer100Captl = Per100Capital(r_.FeedCostSum);
  r_.FeedCostSumPerPigSold = PerSold(r_.FeedCostSum);

  const double V = r_.CSTVeterinary;
  r_.BoarVetCosts = pig_.Vcb() * V / 100;
  r_.DSowVetCosts = pig_.Vcds() * V / 100;
  r_.LSowVetCosts = (pig_.Vcls() + pig_.Vcp()) * V / 100;
  gr_.ForGroupsInUse([&](int g) {
    TGroupResult& gr = r_.Groups[g];
    gr.WeanerVetCosts = pig_.Vcw() * V / 100 * gr_.GrowerPC() / 100;
    gr.GrowerVetCosts = gr.FinisherVetsCosts = pig_.Vcg() * V / 100 * gr_.GrowerPC() / 100 / 2;
  });

  // Average daily gain of the pigs sold, from birth: grams per day.
  auto adg = [&](const char* sex) {
    double gain = 0, age = 0;
    for (int g = 1; g <= gr_.NGG(); ++g) {
      if (!t_.header.Groups[g].InUse || t_.header.Groups[g].Sex != sex) continue;
      gr_.setgroup(g);
      for (int j = 2; j <= gr_.nsales(); ++j)
        for (int k = 1; k <= kBuyers; ++k) {
          const TSaleResult& s = r_.Sale(g, k, j);
          gain += s.INSold * gr_.Lwsale(j);
          age += s.INSold * s.IAgeAtSale;
        }
    }
    return age > 0 ? gain * 1000 / age : 0;
  };
  r_.MaleADG = adg("Male");
  r_.FemaleADG = adg("Female");

  r_.TotNetRev = r_.ITotal - r_.FeedCostSum - r_.CSTCostSum;
  r_.TotNetRevPerSow = PerSow(r_.TotNetRev);
  r_.TotNetRevPer100Capital = Per100Capital(r_.TotNetRev);
  r_.TotNetRevPerPigSold = PerSold(r_.TotNetRev);
  if (r_.ITotalWeightSold > 0) {
    r_.ITotalPerkg = r_.ITotal / r_.ITotalWeightSold;
    r_.FeedCostSumPerkg = r_.FeedCostSum / r_.ITotalWeightSold;
    r_.CSTCostSumPerkg = r_.CSTCostSum / r_.ITotalWeightSold;
    r_.TotNetRevPerkg = r_.TotNetRev / r_.ITotalWeightSold;
  }
  // The run tables carry pigs sold per sow per year as well as the expert copy.
  r_.PigsPerSowPerYear = r_.BrdSows > 0 ? r_.TotalSold / r_.BrdSows : 0;
}

bool Interpreter::Run() {
  allF_ = pig_.AllFacilities();
  for (int c = 1; c <= m_.nstruct; ++c) m_.Solution[size_t(c)] = m_.ColumnValue(c);
  const bool objectiveOk = ObjectiveCheck();
  Activities();
  Header();
  r_.BrdSows = x(n_.Sows);
  if (r_.BrdSows == 0) {
    dialogs::ShowMessage("TVRESULT : Note that Breeding sows in Resource is 0");
    return objectiveOk;
  }
  smi_ = SELMATINT(t_);
  r_.MaxProfit = m_.ObjectiveValue();
  r_.CSTOtherOverhead = pig_.Oheadcosts();
  r_.TotNetRev = r_.MaxProfit - pig_.Oheadcosts();
  Income();
  Herd();
  Resources();
  MarginalReturns();
  LimitingResources();
  SalesStrategy();
  FeedAndEffluent();
  Costs();
  return objectiveOk;
}

}  // namespace

bool CalcResultRecord(TTarvixRec& t, TResultRecord& r, TResultView& view) {
  const int remembered = t.gr.curgroup();
  const bool ok = Interpreter(t, r, view).Run();
  t.gr.restoregroup(remembered);
  return ok;
}

}  // namespace tvlp
