#pragma once
// A piggery's grower groups (grower.DB) and their sale groups (sales.DB), copied once per run, and the
// questions the checks, the programme, the interpretation and the writers ask of them. Most operations
// act on the current grower group, a cursor every caller shares: walks remember it and put it back.
// Sale group s of a group is its s-th sales row in the detail's order (sale group 1 is the first
// growth period after weaning).

#include <string>

#include "optimiser/arrays.h"
#include "optimiser/piggery.h"

namespace tvlp {

struct tgrowerrec {
  std::string Code, Desc;
  double Pigltfdcons = 0, Pigltfdcst = 0;
  int Presalwt = 0;
  std::string Saleconstrainttype;
  int Salconbuyer = 0, Dwsalcon = 0;
  double Dwclim = 0;
  int Nfsalcon = 0, Postweangroups = 0, Cds = 0;
  std::string Sex;
  double Lwclim = 0, Minswdw = 0, Salintdw = 0, GrowerPC = 0;
  Arr<std::string, 1, kBuyers> Buyer;
  Arr<double, 1, kBuyers> Mcpps;
  int GRNum = 0;  // the row's key, so a write-back finds the group's own row
};

struct tsalesrec {
  int Aegp = 0;
  double Lwsale = 0, Flspcon = 0, Flspedt = 0, Flspeds = 0, Cd100gp = 0, Afcgrow = 0, Acfgrow = 0;
  Arr<double, 0, 11> UF, Wasted;  // g per pig per day by waste component (10 calcium; 11 never filled)
  double Actsdw = 0;
  std::string EligibleSale;
  Arr<double, 1, kBuyers> CarcPrice;
};

// Sale constraint type codes.
enum TSaleConType { scExactly = 0, scMinimum = 1, scMaximum = 2, scUnrestricted = 3 };

class TGroups {
public:
  explicit TGroups(TPiggery& piggery) : pig_(piggery) {}

  void cleargroups() { ngg_ = 0, cur_ = 0; }
  void clearnsales() { nsales_.fill(0); }
  // From the shared data module's grower table (a detail of the current piggery row) and its sales
  // detail; a 101st grower row or a 21st sales row raises rtl::ERangeError.
  void loadgrowergroups(db::Table& growerTbl, db::Table& salesTbl);

  int NGG() const { return ngg_; }
  void setgroup(int i);
  int curgroup() const { return cur_; }
  void checkgroupindex(int i) const;
  // Makes the group current again when it lies in 1..NGG (the walks' restore).
  void restoregroup(int i);

  // The current group.
  const tgrowerrec& group() const;
  std::string Code() const { return group().Code; }
  std::string Desc() const { return group().Desc; }
  double Pigltfdcons() const { return group().Pigltfdcons; }
  double Pigltfdcst() const { return group().Pigltfdcst; }
  int Presalwt() const { return group().Presalwt; }
  std::string Saleconstrainttype() const { return group().Saleconstrainttype; }
  int Salconbuyer() const { return group().Salconbuyer; }
  int Dwsalcon() const { return group().Dwsalcon; }
  int Nfsalcon() const { return group().Nfsalcon; }
  std::string Sex() const { return group().Sex; }
  double GrowerPC() const { return group().GrowerPC; }
  std::string buyer(int b) const;
  double Mcpps(int b) const;
  int salecontyp() const;
  bool hassalecon() const { return salecontyp() != scUnrestricted; }
  bool groupinuse() const;
  bool buyeravailable(int b) const;
  int nbuyers() const;
  bool singlebuyer() const { return nbuyers() == 1; }
  int postweangroups() const;
  // Writes Presalwt of the current group into its grower.DB row (edit, assign, post).
  void setpresalwt(db::Table& growerTbl, int n);

  // Sale groups of the current group.
  int nsales() const;
  int nsalesOf(int g) const { return nsales_[g]; }
  void checkindex(int s) const;
  const tsalesrec& sale(int s) const;
  int saleage(int s) const { return sale(s).Aegp; }
  double Lwsale(int s) const { return sale(s).Lwsale; }
  double Flspcon(int s) const { return sale(s).Flspcon; }
  double Flspedt(int s) const { return sale(s).Flspedt; }
  double Flspeds(int s) const { return sale(s).Flspeds; }
  double Cd100gp(int s) const { return sale(s).Cd100gp; }
  double Afcgrow(int s) const { return sale(s).Afcgrow; }
  double Acfgrow(int s) const { return sale(s).Acfgrow; }
  double Actsdw(int s) const { return sale(s).Actsdw; }
  double emptyfloorspace(int s) const { return Flspcon(s) + Flspedt(s); }
  double carcprice(int b, int s) const;
  bool eligiblesale(int s) const { return sale(s).EligibleSale == "Yes"; }
  // Days between sale groups a and b: Aegp(a) - Aegp(b); for 1 and 0, Aegp(1) minus the weaning age.
  int saledays(int a, int b) const;
  double dailyexcretion(int s, int k) const { return sale(s).UF[k] + sale(s).Wasted[k]; }
  double periodexcretion(int s, int k) const { return dailyexcretion(s, k) * saledays(s, s - 1); }
  bool buyerclosedat(int s, int b) const;
  bool buyeropenat(int s, int b) const { return buyeravailable(b) && !buyerclosedat(s, b); }
  bool saleopen(int s) const;
  bool saleavailable(int s) const { return saleopen(s) && eligiblesale(s); }
  double growerhousingcost(int p) const;
  double growerhousinglife(int p) const;

  // Female groups in use (Sex "Female", GrowerPC above 0); the current group is restored.
  int nfemalegroups();

  // f(g) for each group in use, 1..NGG, with g current (the walk leaves the last group current).
  template <class F>
  void ForGroupsInUse(F f) {
    for (int g = 1; g <= ngg_; ++g) {
      setgroup(g);
      if (groupinuse()) f(g);
    }
  }

private:
  TPiggery& pig_;
  PerGroup<tgrowerrec> groups_;
  PerSale<tsalesrec> sales_;
  PerGroup<int> nsales_{};
  int ngg_ = 0;
  int cur_ = 0;
};

}  // namespace tvlp
