#include "optimiser/tvtab.h"

#include <cmath>

#include "foundation/tools/tools.h"
#include "optimiser/pxplibw.h"
#include "platform/dialogs/dialogs.h"

namespace tvlp {

namespace {

std::string Name(const char* base, std::initializer_list<int> idx) {
  std::string s = base;
  for (int i : idx) s += "[" + std::to_string(i) + "]";
  return s;
}

class Builder {
public:
  explicit Builder(TTarvixRec& t) : t_(t), pig_(t.pig), gr_(t.gr), m_(t.lp), n_(t.n) {}

  void NumberRowsAndColumns();
  bool AllocateMemoryForMatrix();
  void FillMatrix();
  void Restore();

private:
  // Symbols of the programme.
  double mort(int j) const { return gr_.Cd100gp(j) / 100; }
  double days(int j) const { return gr_.saledays(j, j - 1); }
  double space(int j) const { return gr_.emptyfloorspace(j); }
  double hcost(int j) const { return gr_.growerhousingcost(j); }
  double hlife(int j) const { return gr_.growerhousinglife(j); }
  int feedclass(int j) const { return j <= std::min(pig_.GrowCatLim(), gr_.nsales()) ? 1 : 2; }
  double ex(int j, int c) const { return gr_.dailyexcretion(j, c) * days(j); }

  void Derived();
  // A sale option's column, 0 when it has none.
  int SoldColumn(int g, int k, int j) const {
    return j >= 2 && j <= gr_.nsalesOf(g) && k >= 1 && k <= kBuyers ? n_.PigsSold[g][k][j] : 0;
  }
  int Col(int& number, std::string name) {
    number = ++ncol_;
    t_.ColNames.push_back(std::move(name));
    return number;
  }
  int Row(int& number, std::string name) {
    number = ++nrow_;
    t_.RowNames.push_back(std::move(name));
    return number;
  }
  // Never into a row or column that does not exist.
  void Set(int row, int col, double value) {
    if (row == 0 || col == 0)
      throw rtl::ERangeError("The programme names a row or column that does not exist (row " + std::to_string(row) +
                             ", column " + std::to_string(col) + ")");
    m_.SetElement(row, col, value);
  }
  void Rhs(int row, int sense, double value) {
    if (t_.building) m_.SetRowType(row, sense);
    if (value != 0) Set(row, m_.ncols, value);
  }
  void Objective(int col, double value) {
    if (col != 0 && value != 0) m_.SetElement(-1, col, value);
  }
  double Obj(int col) const { return m_.GetElement(-1, col); }

  void RightHandSides();
  void ObjectiveRow();
  void FeedAndEffluent();
  void HerdStructure();
  void GrowerGroups();
  void Resources();

  TTarvixRec& t_;
  TPiggery& pig_;
  TGroups& gr_;
  lp::TLPMatrix& m_;
  TLPNumbers& n_;
  int ncol_ = 0, nrow_ = 0;

  bool allF_ = false, penned_ = false;
  int gilt_ = 0;
  double fL_ = 0, smi_ = 0, W_ = 0, B_ = 0, BPS_ = 0;
  double VD_ = 0, VL_ = 0, VP_ = 0, VW_ = 0, VG_ = 0, VB_ = 0, VPpig_ = 0, VWpig_ = 0;
};

void Builder::Derived() {
  allF_ = pig_.AllFacilities();
  penned_ = pig_.excessdrysowsinpens();
  fL_ = t_.fL;
  W_ = pig_.Lpspy() * pig_.Lszw();
  B_ = pig_.Lpspy() * pig_.Lszba();
  BPS_ = pig_.Nb100s() / 100;
  const double vet = pig_.Vetcosts() / 100;
  VD_ = vet * pig_.Vcds() / 100;
  VL_ = vet * pig_.Vcls() / 100;
  VP_ = vet * pig_.Vcp() / 100;
  VW_ = vet * pig_.Vcw() / 100;
  VG_ = vet * pig_.Vcg() / 100;
  VB_ = vet * pig_.Vcb() / 100;
  VPpig_ = VP_ / B_;
  VWpig_ = VW_ / W_;
  smi_ = SELMATINT(t_);
  gilt_ = gr_.nfemalegroups() > 0 ? GiltSourceGroup(t_) : 0;
}

void Builder::NumberRowsAndColumns() {
  m_.Init();
  n_ = TLPNumbers{};
  t_.ColNames.assign(1, "");
  t_.RowNames.assign(1, "");
  ncol_ = nrow_ = 0;
  Derived();

  Col(n_.DrySows, "DrySows");
  Col(n_.StalledSows, "StalledSows");
  if (allF_) Col(n_.IdleStalls, "IdleStalls");
  if (penned_) Col(n_.PennedSows, "PennedSows");
  Col(n_.LactatingSows, "LactatingSows");
  if (allF_) Col(n_.IdlePens, "IdlePens");
  Col(n_.Sows, "Sows");
  Col(n_.CullSows, "CullSows");
  Col(n_.Depreciation, "Depreciation");
  if (gilt_ != 0) Col(n_.SelectedGilts, "SelectedGilts");
  for (int g = gr_.NGG(); g >= 1; --g) {
    gr_.setgroup(g);
    if (gr_.groupinuse()) Col(n_.PigletsBorn[g], Name("PigletsBorn", {g}));
  }
  if (allF_) Col(n_.IdleWeanerArea, "IdleWeanerArea");
  gr_.ForGroupsInUse([&](int g) {
    for (int j = 1; j <= gr_.nsales(); ++j) Col(n_.PigsInPeriod[g][j], Name("PigsInPeriod", {g, j}));
  });
  gr_.ForGroupsInUse([&](int g) {
    for (int j = 2; j <= gr_.nsales(); ++j)
      if (gr_.eligiblesale(j))
        for (int k = 1; k <= kBuyers; ++k)
          if (gr_.buyeropenat(j, k)) Col(n_.PigsSold[g][k][j], Name("PigsSold", {g, k, j}));
  });
  Col(n_.BreederFeedCost, "BreederFeedCost");
  Col(n_.LactatingFeedCost, "LactatingFeedCost");
  for (int m = 0; m <= 2; ++m)
    gr_.ForGroupsInUse([&](int g) { Col(n_.GroupFeedCost[g][m], Name("GroupFeedCost", {g, m})); });
  Col(n_.Boars, "Boars");
  for (int c = 0; c < kWasteComponents; ++c) Col(n_.EffluentCost[c], Name("EffluentCost", {c}));
  if (allF_) Col(n_.IdleOtherArea, "IdleOtherArea");
  Col(n_.OwnerLabour, "OwnerLabour");
  Col(n_.CasualLabour, "CasualLabour");
  Col(n_.PurchasedGilts, "PurchasedGilts");

  Row(n_.MaxHerd, "MaxHerd");
  if (pig_.Minherdsize() > 0) Row(n_.MinHerd, "MinHerd");
  Row(n_.LabourNeed, "LabourNeed");
  Row(n_.OwnerLabourLimit, "OwnerLabourLimit");
  Row(n_.WeanerArea, "WeanerArea");
  if (allF_) Row(n_.WeanerAreaAll, "WeanerAreaAll");
  Row(n_.OtherArea, "OtherArea");
  if (allF_) Row(n_.OtherAreaAll, "OtherAreaAll");
  Row(n_.DrySowHousing, "DrySowHousing");
  Row(n_.StallLimit, "StallLimit");
  if (allF_) Row(n_.StallsAll, "StallsAll");
  Row(n_.FarrowingPens, "FarrowingPens");
  if (allF_) Row(n_.FarrowingPensAll, "FarrowingPensAll");
  Row(n_.CullRate, "CullRate");
  Row(n_.DrySowShare, "DrySowShare");
  Row(n_.LactatingShare, "LactatingShare");
  Row(n_.GiltReplacement, "GiltReplacement");
  Row(n_.BoarRatio, "BoarRatio");
  Row(n_.DepreciationSum, "DepreciationSum");
  Row(n_.CapitalLimit, "CapitalLimit");
  Row(n_.BreederFeedQty, "BreederFeedQty");
  Row(n_.BreederFeedCostSum, "BreederFeedCostSum");
  Row(n_.LactatingFeedQty, "LactatingFeedQty");
  Row(n_.LactatingFeedCostSum, "LactatingFeedCostSum");
  gr_.ForGroupsInUse([&](int g) {
    // Only a constraint on a sale option with a column gets its row (the checks report the others).
    if (gr_.hassalecon() && gr_.buyeropenat(gr_.Dwsalcon(), gr_.Salconbuyer()) &&
        SoldColumn(g, gr_.Salconbuyer(), gr_.Dwsalcon()) != 0)
      Row(n_.SaleLimit[g], Name("SaleLimit", {g}));
  });
  for (int m = 0; m <= 2; ++m)
    gr_.ForGroupsInUse([&](int g) { Row(n_.GroupFeedCostSum[g][m], Name("GroupFeedCostSum", {g, m})); });
  gr_.ForGroupsInUse([&](int g) {
    Row(n_.BirthRow[g], Name("BirthRow", {g}));
    Row(n_.WeaningRow[g], Name("WeaningRow", {g}));
  });
  gr_.ForGroupsInUse([&](int g) {
    for (int j = 1; j <= gr_.nsales(); ++j) Row(n_.PeriodFlow[g][j], Name("PeriodFlow", {g, j}));
  });
  gr_.ForGroupsInUse([&](int g) {
    for (int j = gr_.nsales() + 1; j <= 3; ++j) Row(n_.PeriodFlow[g][j], Name("PeriodFlow", {g, j}));
  });
  for (int c = 0; c < kWasteComponents; ++c) {
    Row(n_.EffluentCostSum[c], Name("EffluentCostSum", {c}));
    Row(n_.EffluentQty[c], Name("EffluentQty", {c}));
  }

  m_.nrows = nrow_;
  m_.nstruct = ncol_;
  m_.ncols = ncol_ + nrow_ + 1;
}

bool Builder::AllocateMemoryForMatrix() {
  if (!m_.Allocate()) return false;
  m_.ClearBoundRows();
  m_.Solution.assign(size_t(m_.nstruct) + 1, 0.0);
  return true;
}

void Builder::RightHandSides() {
  const int le = +1, ge = -1, eq = 0;
  Rhs(n_.MaxHerd, le, pig_.Maxherdsize());
  if (n_.MinHerd) Rhs(n_.MinHerd, ge, pig_.Minherdsize());
  Rhs(n_.LabourNeed, le, 0);
  if (t_.pass == passOwnerFixed)
    Rhs(n_.OwnerLabourLimit, pig_.Cclab() != pig_.Oospd() ? ge : eq, pig_.Oolabav());
  else
    Rhs(n_.OwnerLabourLimit, le, pig_.Oolabav());
  Rhs(n_.WeanerArea, le, pig_.Weanerflarav() * WK);
  if (allF_) Rhs(n_.WeanerAreaAll, ge, pig_.Weanerflarav() * WK);
  Rhs(n_.OtherArea, le, pig_.Otherflarav() * WK);
  if (allF_) Rhs(n_.OtherAreaAll, ge, pig_.Otherflarav() * WK);
  Rhs(n_.DrySowHousing, eq, 0);
  Rhs(n_.StallLimit, le, pig_.Maxsowstalls());
  if (allF_) Rhs(n_.StallsAll, ge, pig_.Maxsowstalls());
  Rhs(n_.FarrowingPens, le, pig_.Totnfarpen() * WK);
  if (allF_) Rhs(n_.FarrowingPensAll, ge, pig_.Totnfarpen() * WK);
  for (int r : {n_.CullRate, n_.DrySowShare, n_.LactatingShare, n_.GiltReplacement, n_.BoarRatio, n_.DepreciationSum})
    Rhs(r, eq, 0);
  Rhs(n_.CapitalLimit, le, pig_.Maxcaptl());
  for (int r : {n_.BreederFeedQty, n_.BreederFeedCostSum, n_.LactatingFeedQty, n_.LactatingFeedCostSum}) Rhs(r, le, 0);
  gr_.ForGroupsInUse([&](int g) {
    if (n_.SaleLimit[g] == 0) return;
    const int type = gr_.salecontyp();
    Rhs(n_.SaleLimit[g], type == scExactly ? eq : type == scMinimum ? ge : le, gr_.Nfsalcon());
    Set(n_.SaleLimit[g], SoldColumn(g, gr_.Salconbuyer(), gr_.Dwsalcon()), 1);
  });
  gr_.ForGroupsInUse([&](int g) {
    for (int m = 0; m <= 2; ++m) Rhs(n_.GroupFeedCostSum[g][m], le, 0);
    Rhs(n_.BirthRow[g], eq, 0);
    Rhs(n_.WeaningRow[g], eq, 0);
    for (int j = 1; j <= gr_.nsales(); ++j) Rhs(n_.PeriodFlow[g][j], eq, 0);
  });
  for (int c = 0; c < kWasteComponents; ++c) {
    Rhs(n_.EffluentCostSum[c], eq, 0);
    Rhs(n_.EffluentQty[c], le, 0);
  }
}

void Builder::ObjectiveRow() {
  Objective(n_.DrySows, -VD_ / (1 - fL_));
  Objective(n_.LactatingSows, -VL_ / fL_);
  Objective(n_.SelectedGilts, -pig_.Cgsel());
  Objective(n_.Sows, -pig_.Ovarcosts() / 100);
  Objective(n_.CullSows, pig_.Pfculls() * pig_.Dwculls());
  gr_.ForGroupsInUse([&](int g) {
    Objective(n_.PigletsBorn[g], -VPpig_);
    Objective(n_.PigsInPeriod[g][1], -VWpig_);
    // Grower-days per sow up to the present sale weight.
    double S = 0, pigs = W_ * (1 - mort(1));
    for (int j = 2; j <= std::min(gr_.Presalwt(), gr_.nsales()); ++j) {
      S += days(j) * pigs;
      pigs *= 1 - mort(j);
    }
    for (int j = 2; j <= gr_.nsales(); ++j) Objective(n_.PigsInPeriod[g][j], S > 0 ? -days(j) * VG_ / S : 0);
    for (int j = 2; j <= gr_.nsales(); ++j)
      for (int k = 1; k <= kBuyers; ++k)
        if (int c = SoldColumn(g, k, j)) Objective(c, t_.price[g][k][j] - gr_.Mcpps(k));
    for (int m = 0; m <= 2; ++m) Objective(n_.GroupFeedCost[g][m], -1);
  });
  Objective(n_.BreederFeedCost, -1);
  Objective(n_.LactatingFeedCost, -1);
  Objective(n_.Depreciation, -1);
  for (int c = 0; c < kWasteComponents; ++c) Objective(n_.EffluentCost[c], pig_.efflnetcost(c) >= 0 ? -1 : 1);
  Objective(n_.Boars, -((pig_.Crepb() - pig_.Pcullb()) / pig_.Abcull() + VB_ / BPS_));
  Objective(n_.OwnerLabour, -pig_.Oospd());
  Objective(n_.CasualLabour, t_.pass == passOwnerFirst ? -(pig_.Oospd() + 1) : -pig_.Cclab());
  Objective(n_.PurchasedGilts, -pig_.Crepg());
}

void Builder::FeedAndEffluent() {
  const double dry = -pig_.AvfdcnsDrySow() * 365.25 / 100, gilt = -pig_.AvfdcnsGilt() * smi_ / 100,
               boar = -pig_.AvfdcnsBoar() * 365.25 / 100;
  Set(n_.BreederFeedQty, n_.DrySows, dry);
  if (n_.SelectedGilts) Set(n_.BreederFeedQty, n_.SelectedGilts, gilt);
  Set(n_.BreederFeedQty, n_.PurchasedGilts, gilt);
  Set(n_.BreederFeedQty, n_.Boars, boar);
  Set(n_.BreederFeedCostSum, n_.DrySows, pig_.AvcstfdDrySow() * std::fabs(dry) / 10);
  if (n_.SelectedGilts) Set(n_.BreederFeedCostSum, n_.SelectedGilts, pig_.AvcstfdGilt() * std::fabs(gilt) / 10);
  Set(n_.BreederFeedCostSum, n_.PurchasedGilts, pig_.AvcstfdGilt() * std::fabs(gilt) / 10);
  Set(n_.BreederFeedCostSum, n_.Boars, pig_.AvcstfdBoar() * std::fabs(boar) / 10);
  Set(n_.BreederFeedCostSum, n_.BreederFeedCost, -1);
  Set(n_.LactatingFeedQty, n_.LactatingSows, -pig_.AvFdcnsLacSow() * 365.25 / 100);
  Set(n_.LactatingFeedCostSum, n_.LactatingSows, pig_.AvcstfdLacSow() * pig_.AvFdcnsLacSow() * 365.25 / 100 / 10);
  Set(n_.LactatingFeedCostSum, n_.LactatingFeedCost, -1);

  gr_.ForGroupsInUse([&](int g) {
    const double A1 = gr_.Pigltfdcons() * pig_.Agepw() / 100, A2 = gr_.Pigltfdcst() * A1 / 10;
    const double A3 = days(1) * gr_.Afcgrow(1) / 100, A4 = gr_.Acfgrow(1) * A3 / 10;
    Set(n_.GroupFeedCostSum[g][0], n_.PigletsBorn[g], A2);
    Set(n_.GroupFeedCostSum[g][0], n_.PigsInPeriod[g][1], A4);
    Set(n_.GroupFeedCostSum[g][0], n_.GroupFeedCost[g][0], -1);
    for (int j = 2; j <= gr_.nsales(); ++j)
      Set(n_.GroupFeedCostSum[g][feedclass(j)], n_.PigsInPeriod[g][j],
          gr_.Acfgrow(j) * (days(j) * gr_.Afcgrow(j) / 100) / 10);
    Set(n_.GroupFeedCostSum[g][1], n_.GroupFeedCost[g][1], -1);
    Set(n_.GroupFeedCostSum[g][2], n_.GroupFeedCost[g][2], -1);
    // Feed quantities: kept only for the interpretation (the build takes them out again at once).
    auto quantity = [&](int row, int col, double value) {
      Set(row, col, value);
      if (t_.building) Set(row, col, 0);
    };
    quantity(n_.PeriodFlow[g][1], n_.PigletsBorn[g], -A1);
    quantity(n_.PeriodFlow[g][1], n_.PigsInPeriod[g][1], -A3);
    for (int j = 2; j <= gr_.nsales(); ++j)
      quantity(n_.PeriodFlow[g][feedclass(j) + 1], n_.PigsInPeriod[g][j], -days(j) * gr_.Afcgrow(j) / 100);
  });

  for (int c = 0; c < kWasteComponents; ++c) {
    const double net = std::fabs(pig_.efflnetcost(c));
    auto both = [&](int col, double qty) {
      if (col == 0 || qty == 0) return;
      Set(n_.EffluentQty[c], col, qty);
      Set(n_.EffluentCostSum[c], col, net * std::fabs(qty) / 1e6);
    };
    both(n_.LactatingSows, -t_.LS[c] * 365.25);
    for (int col : {n_.DrySows, n_.SelectedGilts, n_.PurchasedGilts, n_.Boars}) both(col, -t_.DSGB[c] * 365.25);
    gr_.ForGroupsInUse([&](int g) {
      for (int j = 1; j <= gr_.nsales(); ++j) both(n_.PigsInPeriod[g][j], -ex(j, c));
    });
    Set(n_.EffluentCostSum[c], n_.EffluentCost[c], -1);
  }
}

void Builder::HerdStructure() {
  Set(n_.MaxHerd, n_.Sows, 1);
  if (n_.MinHerd) Set(n_.MinHerd, n_.Sows, 1);
  Set(n_.CullRate, n_.Sows, -pig_.Sc100y() / 100);
  Set(n_.CullRate, n_.CullSows, 1);
  Set(n_.DrySowShare, n_.DrySows, -1);
  Set(n_.DrySowShare, n_.Sows, 1 - fL_);
  Set(n_.LactatingShare, n_.LactatingSows, -1);
  Set(n_.LactatingShare, n_.Sows, fL_);
  if (n_.SelectedGilts) Set(n_.GiltReplacement, n_.SelectedGilts, -1);
  Set(n_.GiltReplacement, n_.Sows, (pig_.Sc100y() + pig_.Sd100y()) / 100);
  Set(n_.GiltReplacement, n_.PurchasedGilts, -1);
  Set(n_.BoarRatio, n_.Sows, BPS_);
  Set(n_.BoarRatio, n_.Boars, -1);
}

void Builder::GrowerGroups() {
  gr_.ForGroupsInUse([&](int g) {
    Set(n_.BirthRow[g], n_.Sows, -gr_.GrowerPC() / 100 * B_);
    Set(n_.BirthRow[g], n_.PigletsBorn[g], 1);
    Set(n_.WeaningRow[g], n_.PigletsBorn[g], -pig_.Lszw() / pig_.Lszba());
    Set(n_.WeaningRow[g], n_.PigsInPeriod[g][1], 1);
    const int ns = gr_.nsales();
    for (int j = 1; j <= ns; ++j) {
      Set(n_.PeriodFlow[g][j], n_.PigsInPeriod[g][j], -(1 - mort(j)));
      if (j < ns) Set(n_.PeriodFlow[g][j], n_.PigsInPeriod[g][j + 1], 1);
      for (int k = 1; k <= kBuyers; ++k)
        if (int c = SoldColumn(g, k, j)) Set(n_.PeriodFlow[g][j], c, 1);
    }
  });
  if (n_.SelectedGilts) Set(n_.PeriodFlow[gilt_][pig_.Lwgsel()], n_.SelectedGilts, 1);
}

void Builder::Resources() {
  // Housing and labour.
  Set(n_.DrySowHousing, n_.DrySows, 1);
  Set(n_.DrySowHousing, n_.StalledSows, -1);
  if (n_.PennedSows) Set(n_.DrySowHousing, n_.PennedSows, -1);
  Set(n_.StallLimit, n_.StalledSows, 1);
  if (allF_) {
    Set(n_.StallsAll, n_.StalledSows, 1);
    Set(n_.StallsAll, n_.IdleStalls, 1);
  }
  const double pens = double(pig_.Occpfp()) * WK / pig_.Agepw();
  Set(n_.FarrowingPens, n_.LactatingSows, pens);
  if (allF_) {
    Set(n_.FarrowingPensAll, n_.LactatingSows, pens);
    Set(n_.FarrowingPensAll, n_.IdlePens, WK);
  }
  Set(n_.LabourNeed, n_.Sows, pig_.Labreq() / 100);
  Set(n_.LabourNeed, n_.OwnerLabour, -1);
  Set(n_.LabourNeed, n_.CasualLabour, -1);
  Set(n_.OwnerLabourLimit, n_.OwnerLabour, 1);

  // Floor area, m2-weeks per year; the -All rows repeat their rows and add the idle area.
  auto area = [&](int row, int rowAll, int col, double value) {
    if (col == 0 || value == 0) return;
    Set(row, col, value);
    if (allF_) Set(rowAll, col, value);
  };
  area(n_.OtherArea, n_.OtherAreaAll, n_.PennedSows, pig_.Fapdsow() * WK);
  for (int col : {n_.SelectedGilts, n_.PurchasedGilts})
    area(n_.OtherArea, n_.OtherAreaAll, col, smi_ / 7 * pig_.Flargilts());
  gr_.ForGroupsInUse([&](int g) {
    area(n_.WeanerArea, n_.WeanerAreaAll, n_.PigsInPeriod[g][1], days(1) / 7 * space(1));
    for (int j = 2; j <= gr_.nsales(); ++j) {
      area(n_.OtherArea, n_.OtherAreaAll, n_.PigsInPeriod[g][j], days(j) / 7 * space(j));
      for (int k = 1; k <= kBuyers; ++k)
        area(n_.OtherArea, n_.OtherAreaAll, SoldColumn(g, k, j), days(j) / 7 * gr_.Flspeds(j));
    }
  });
  area(n_.OtherArea, n_.OtherAreaAll, n_.Boars, pig_.Abpen() * WK);
  if (allF_) {
    Set(n_.WeanerAreaAll, n_.IdleWeanerArea, WK);
    Set(n_.OtherAreaAll, n_.IdleOtherArea, WK);
  }

  // Capital.
  const int cap = n_.CapitalLimit;
  Set(cap, n_.StalledSows, pig_.Hscostss());
  if (n_.PennedSows) Set(cap, n_.PennedSows, pig_.Fapdsow() * pig_.Hscostds());
  Set(cap, n_.LactatingSows, double(pig_.Occpfp()) / pig_.Agepw() * pig_.Hscostls());
  Set(cap, n_.Sows, pig_.Crepg());
  Set(cap, n_.Boars, pig_.Abpen() * pig_.Hscostb() + pig_.Crepb());
  const double giltCapital = smi_ / 365.25 * (pig_.Flargilts() * pig_.Hscostg() + pig_.Crepg());
  if (n_.SelectedGilts) Set(cap, n_.SelectedGilts, giltCapital);
  Set(cap, n_.PurchasedGilts, giltCapital);
  if (allF_) {
    Set(cap, n_.IdleStalls, pig_.Hscostss());
    Set(cap, n_.IdlePens, pig_.Hscostls());
    Set(cap, n_.IdleWeanerArea, pig_.Hscostw());
    Set(cap, n_.IdleOtherArea, pig_.Hscostgf());
  }
  // Working capital in pigs: feed, veterinary and breeding-herd costs carried until sale.
  const double L = pig_.Labreq() / 100 * (pig_.Oospd() > 0 ? pig_.Oospd() : pig_.Cclab());
  const double C = pig_.AnnualFeedCost(3) * fL_ + VL_ + pig_.Ovarcosts() / 100 + pig_.AnnualFeedCost(2) * (1 - fL_) +
                   VD_ + pig_.AnnualFeedCost(4) * BPS_ + VB_ + L;
  const double D = C / B_ / 365.25;
  const double R = pig_.Lszw() / pig_.Lszba();
  gr_.ForGroupsInUse([&](int g) {
    const double A1 = gr_.Pigltfdcons() * pig_.Agepw() / 100, A2 = gr_.Pigltfdcst() * A1 / 10;
    const double A3 = days(1) * gr_.Afcgrow(1) / 100, A4 = gr_.Acfgrow(1) * A3 / 10;
    Set(cap, n_.PigletsBorn[g], pig_.Agepw() / 365.25 * (A2 + VPpig_) + pig_.Agepw() * D);
    double carry = (A2 + VPpig_) / R;
    double prev = A4 + VWpig_;
    Set(cap, n_.PigsInPeriod[g][1], (pig_.Hscostw() * space(1) + carry + prev) * days(1) / 365.25 + days(1) * D / R);
    double deaths = (1 - R) * B_;
    for (int j = 2; j <= gr_.nsales(); ++j) {
      const double c = mort(j - 1);
      deaths += (B_ - deaths) * c;
      carry = prev / (1 - c) + carry;
      prev = gr_.Acfgrow(j) * gr_.Afcgrow(j) / 1000 * days(j) - Obj(n_.PigsInPeriod[g][j]);
      Set(cap, n_.PigsInPeriod[g][j],
          (hcost(j) * space(j) + carry + prev) * days(j) / 365.25 + days(j) * D * B_ / (B_ - deaths));
      for (int k = 1; k <= kBuyers; ++k)
        if (int s = SoldColumn(g, k, j)) Set(cap, s, gr_.Flspeds(j) * days(j) / 365.25 * hcost(j));
    }
  });

  // Depreciation, from the capital coefficients just written.
  const int dep = n_.DepreciationSum;
  Set(dep, n_.Depreciation, -1);
  Set(dep, n_.StalledSows, m_.GetElement(cap, n_.StalledSows) / pig_.Hslifess());
  if (n_.PennedSows) Set(dep, n_.PennedSows, m_.GetElement(cap, n_.PennedSows) / pig_.Hslifeds());
  Set(dep, n_.LactatingSows, m_.GetElement(cap, n_.LactatingSows) / pig_.Hslifels());
  if (allF_) {
    Set(dep, n_.IdleStalls, pig_.Hscostss() / pig_.Hslifess());
    Set(dep, n_.IdlePens, pig_.Hscostls() / pig_.Hslifels());
    Set(dep, n_.IdleWeanerArea, pig_.Hscostw() / pig_.Hslifew());
    Set(dep, n_.IdleOtherArea, pig_.Hscostgf() / pig_.Hslifegf());
  }
  gr_.ForGroupsInUse([&](int g) {
    Set(dep, n_.PigsInPeriod[g][1], days(1) / 365.25 * space(1) * pig_.Hscostw() / pig_.Hslifew());
    for (int j = 2; j <= gr_.nsales(); ++j) {
      Set(dep, n_.PigsInPeriod[g][j], days(j) / 365.25 * space(j) * hcost(j) / hlife(j));
      for (int k = 1; k <= kBuyers; ++k)
        if (int s = SoldColumn(g, k, j)) Set(dep, s, days(j) / 365.25 * gr_.Flspeds(j) * hcost(j) / hlife(j));
    }
  });
  const double giltDep = smi_ / 365.25 * pig_.Hscostg() * pig_.Flargilts() / pig_.Hslifeg();
  if (n_.SelectedGilts) Set(dep, n_.SelectedGilts, giltDep);
  Set(dep, n_.PurchasedGilts, giltDep);
  Set(dep, n_.Boars, pig_.Hscostb() * pig_.Abpen() / pig_.Hslifeb());
}

void Builder::FillMatrix() {
  for (int col = 1; col <= m_.ncols; ++col)
    for (int row = -3; row <= 0; ++row) m_.SetElement(row, col, 0);
  for (int r = 1; r <= m_.nrows; ++r) m_.SetRowType(r, +1);
  RightHandSides();
  ObjectiveRow();
  FeedAndEffluent();
  HerdStructure();
  GrowerGroups();
  Resources();
  m_.RoundCoefficients();
}

void Builder::Restore() {
  Derived();
  m_.FreeStructuralColumns();
  FeedAndEffluent();
  HerdStructure();
  Resources();
}

}  // namespace

void setuptarvixtableinitial(TTarvixRec& t, int pass) {
  const int remembered = t.gr.curgroup();
  t.building = true;
  t.pass = pass;
  Builder b(t);
  b.NumberRowsAndColumns();
  if (!b.AllocateMemoryForMatrix()) {
    dialogs::ShowMessage("Abort because cannot make table");
    t.dataok = false;
  } else {
    b.FillMatrix();
  }
  t.gr.restoregroup(remembered);
}

void RestoreCoefficients(TTarvixRec& t) {
  const int remembered = t.gr.curgroup();
  t.building = false;
  Builder(t).Restore();
  t.gr.restoregroup(remembered);
}

std::vector<std::string> ColumnNames(const TTarvixRec& t) { return {t.ColNames.begin() + 1, t.ColNames.end()}; }
std::vector<std::string> RowNames(const TTarvixRec& t) { return {t.RowNames.begin() + 1, t.RowNames.end()}; }

}  // namespace tvlp
