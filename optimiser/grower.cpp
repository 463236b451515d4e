#include "optimiser/grower.h"

#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"

namespace tvlp {

namespace {

const char* const kUFFields[11] = {"UFAvDailyDM",      "UFAvDailyN",     "UFAvDailyP",      "UFAvDailyPotassium",
                                   "UFAvDailySodium",  "UFAvDailyMg",    "UFAvDailyCarbon", "UFAvDailyDioxide",
                                   "UFAvDailyMethane", "UFAvDailyWater", "UFAvDailyCalcium"};
// Wasted water is read from the field spelled WastesAvDailyWater; the table's WastedAvDailyWater is not.
const char* const kWastedFields[11] = {"WastedAvDailyDM",        "WastedAvDailyN",       "WastedAvDailyP",
                                       "WastedAvDailyPotassium", "WastedAvDailySodium",  "WastedAvDailyMg",
                                       "WastedAvDailyCarbon",    "WastedAvDailyDioxide", "WastedAvDailyMethane",
                                       "WastesAvDailyWater",     "WastedAvDailyCalcium"};

double Num(const db::Dataset& t, const char* f) { return t.FieldByName(f).AsFloat(); }
int Whole(const db::Dataset& t, const char* f) { return int(t.FieldByName(f).AsInteger()); }
std::string Txt(const db::Dataset& t, const char* f) { return t.FieldByName(f).AsString(); }

tgrowerrec ReadGrower(const db::Dataset& t) {
  tgrowerrec g;
  g.Code = Txt(t, "Code");
  g.Desc = Txt(t, "Desc");
  g.Pigltfdcons = Num(t, "Pigltfdcons");
  g.Pigltfdcst = Num(t, "Pigltfdcst");
  g.Presalwt = Whole(t, "Presalwt");
  g.Saleconstrainttype = Txt(t, "Saleconstrainttype");
  g.Salconbuyer = Whole(t, "Salconbuyer");
  g.Dwsalcon = Whole(t, "Dwsalcon");
  g.Dwclim = Num(t, "Dwclim");
  g.Nfsalcon = Whole(t, "Nfsalcon");
  g.Postweangroups = Whole(t, "Postweangroups");
  g.Cds = Whole(t, "Cds");
  g.Sex = Txt(t, "Sex");
  g.Lwclim = Num(t, "Lwclim");
  g.Minswdw = Num(t, "Minswdw");
  g.Salintdw = Num(t, "Salintdw");
  g.GrowerPC = Num(t, "GrowerPC");
  for (int b = 1; b <= kBuyers; ++b) {
    g.Buyer[b] = Txt(t, ("Buyer" + std::to_string(b)).c_str());
    g.Mcpps[b] = Num(t, ("Mcpps" + std::to_string(b)).c_str());
  }
  g.GRNum = Whole(t, "GRNum");
  return g;
}

tsalesrec ReadSale(const db::Dataset& t) {
  tsalesrec s;
  s.Aegp = Whole(t, "Aegp");
  s.Lwsale = Num(t, "Lwsale");
  s.Flspcon = Num(t, "Flspcon");
  s.Flspedt = Num(t, "Flspedt");
  s.Flspeds = Num(t, "Flspeds");
  s.Cd100gp = Num(t, "Cd100gp");
  s.Afcgrow = Num(t, "Afcgrow");
  s.Acfgrow = Num(t, "Acfgrow");
  for (int k = 0; k <= 10; ++k) {
    s.UF[k] = Num(t, kUFFields[k]);
    s.Wasted[k] = Num(t, kWastedFields[k]);
  }
  s.Actsdw = Num(t, "Actsdw");
  s.EligibleSale = Txt(t, "EligibleSale");
  for (int b = 1; b <= kBuyers; ++b) s.CarcPrice[b] = Num(t, ("CarcPriceBuyer" + std::to_string(b)).c_str());
  return s;
}

bool Blank(const std::string& s) { return tools::allblank(s); }

}  // namespace

void TGroups::loadgrowergroups(db::Table& growerTbl, db::Table& salesTbl) {
  ngg_ = 0;
  growerTbl.First();
  while (!growerTbl.Eof()) {
    ++ngg_;
    groups_[ngg_] = ReadGrower(growerTbl);
    growerTbl.Next();
  }
  growerTbl.First();
  int i = 0;
  while (!growerTbl.Eof()) {
    ++i;
    setgroup(i);
    nsales_[i] = 0;
    salesTbl.First();
    while (!salesTbl.Eof()) {
      const int s = nsales_[i] + 1;
      sales_[i][s] = ReadSale(salesTbl);
      nsales_[i] = s;
      salesTbl.Next();
    }
    growerTbl.Next();
  }
}

void TGroups::checkgroupindex(int i) const {
  if (i <= 0 || i > ngg_)
    dialogs::ShowMessage("Sales.checkindex : Error : GrowerGroup " + tools::i2s(i) + " > NGG =" + tools::i2s(ngg_));
}

void TGroups::setgroup(int i) {
  checkgroupindex(i);
  cur_ = i;
}

void TGroups::restoregroup(int i) {
  if (tools::IntInRange(1, i, ngg_)) cur_ = i;
}

const tgrowerrec& TGroups::group() const {
  checkgroupindex(cur_);
  return groups_[cur_];
}

std::string TGroups::buyer(int b) const { return group().Buyer[b]; }
double TGroups::Mcpps(int b) const { return group().Mcpps[b]; }

int TGroups::salecontyp() const {
  const std::string t = Saleconstrainttype();
  if (t == "Exactly") return scExactly;
  if (t == "Minimum") return scMinimum;
  if (t == "Maximum") return scMaximum;
  if (t == "Unrestricted") return scUnrestricted;
  dialogs::ShowMessage("grower.salecontyp : error invalid value =" + t);
  return scUnrestricted;
}

bool TGroups::groupinuse() const { return ngg_ > 0 && GrowerPC() > 0; }

bool TGroups::buyeravailable(int b) const { return groupinuse() && b >= 1 && b <= kBuyers && !Blank(buyer(b)); }

int TGroups::nbuyers() const {
  int n = 0;
  for (int b = 1; b <= kBuyers; ++b) n += Blank(buyer(b)) ? 0 : 1;
  return n;
}

int TGroups::postweangroups() const {
  const int n = nsales();
  if (group().Postweangroups != n)
    dialogs::ShowMessage("grower.postweangroups " + tools::i2s(group().Postweangroups) + " <> calculated nsales " +
                         tools::i2s(n) + " NB system ignores postweangroups field now");
  if (n < 2) dialogs::ShowMessage("grower.postweangroups : nsales < 2 unexpected situation");
  return n;
}

void TGroups::setpresalwt(db::Table& growerTbl, int n) {
  const tgrowerrec& g = group();
  if (!growerTbl.Locate("GRNum", {int64_t(g.GRNum)}))
    throw rtl::EDatabaseError("The row of grower group " + g.Code + " is gone from grower.DB");
  growerTbl.Edit();
  growerTbl.FieldByName("Presalwt").SetAsInteger(n);
  growerTbl.Post();
}

int TGroups::nsales() const {
  checkgroupindex(cur_);
  return nsales_[cur_];
}

void TGroups::checkindex(int s) const {
  if (s > nsales())
    dialogs::ShowMessage("Sales.checkindex : Error : sale group " + tools::i2s(s) +
                         " > nsales =" + tools::i2s(nsales()));
}

const tsalesrec& TGroups::sale(int s) const {
  checkindex(s);
  return sales_[cur_][s];
}

double TGroups::carcprice(int b, int s) const {
  if (b < 1 || b > kBuyers) {
    dialogs::ShowMessage("sales.carcprice invalid buyer array index =" + tools::i2s(b));
    b = 1;
  }
  return sale(s).CarcPrice[b];
}

int TGroups::saledays(int a, int b) const {
  if (a == 1 && b == 0) return saleage(1) - pig_.Agepw();
  return saleage(a) - saleage(b);
}

bool TGroups::buyerclosedat(int s, int b) const {
  const int t = salecontyp();
  return Dwsalcon() == s && (t == scExactly || t == scMaximum) && Nfsalcon() == 0 && Salconbuyer() == b;
}

bool TGroups::saleopen(int s) const {
  const int t = salecontyp();
  if (Dwsalcon() != s || (t != scExactly && t != scMaximum) || Nfsalcon() != 0) return true;
  const int b = Salconbuyer();
  const bool named = b >= 1 && b <= kBuyers && !Blank(buyer(b));
  return !(named && singlebuyer());
}

double TGroups::growerhousingcost(int p) const {
  const int lim = pig_.GrowCatLim();
  return p > lim || lim < 0 ? pig_.Hscostgf() : pig_.Hscostgr();
}

double TGroups::growerhousinglife(int p) const {
  const int lim = pig_.GrowCatLim();
  return p > lim || lim < 0 ? pig_.Hslifegf() : pig_.Hslifegr();
}

int TGroups::nfemalegroups() {
  const int remembered = cur_;
  int n = 0;
  for (int g = 1; g <= ngg_; ++g) {
    setgroup(g);
    if (Sex() == "Female" && GrowerPC() > 0 && groupinuse()) ++n;
  }
  restoregroup(remembered);
  return n;
}

}  // namespace tvlp
