#pragma once
// TTarvixRec: the optimiser's piggery context, owned by the run for the program's life: the piggery
// view, the grower and sale groups, the breeding stock's excretion, the herd parameters, the linear
// programme with its row and column numbers, the check lines and the run header the writers read.
// It is large (every group's sale groups): make it on the heap.

#include <string>
#include <vector>

#include "optimiser/arrays.h"
#include "optimiser/grower.h"
#include "optimiser/piggery.h"
#include "optimiser/solver/lp_matrix.h"
#include "platform/rtl/datetime.h"

namespace tvlp {

// Weeks per year (365.25 / 7).
inline constexpr double WK = 52.178571428571428572;

// The passes of a run: 0 single; 1 owner labour first; 2 owner labour fixed.
enum TPassKind { passSingle = 0, passOwnerFirst = 1, passOwnerFixed = 2 };

// Row and column numbers of the programme; 0 when the row or column does not exist.
struct TLPNumbers {
  // Columns.
  int DrySows = 0, StalledSows = 0, IdleStalls = 0, PennedSows = 0, LactatingSows = 0, IdlePens = 0, Sows = 0,
      CullSows = 0, Depreciation = 0, SelectedGilts = 0, IdleWeanerArea = 0;
  PerGroup<int> PigletsBorn{};
  PerSale<int> PigsInPeriod{};
  PerGroupBuyerSale<int> PigsSold{};
  int BreederFeedCost = 0, LactatingFeedCost = 0;
  PerGroup<Arr<int, 0, 2>> GroupFeedCost{};
  int Boars = 0;
  PerWaste<int> EffluentCost{};
  int IdleOtherArea = 0, OwnerLabour = 0, CasualLabour = 0, PurchasedGilts = 0;
  // Rows.
  int MaxHerd = 0, MinHerd = 0, LabourNeed = 0, OwnerLabourLimit = 0, WeanerArea = 0, WeanerAreaAll = 0, OtherArea = 0,
      OtherAreaAll = 0, DrySowHousing = 0, StallLimit = 0, StallsAll = 0, FarrowingPens = 0, FarrowingPensAll = 0,
      CullRate = 0, DrySowShare = 0, LactatingShare = 0, GiltReplacement = 0, BoarRatio = 0, DepreciationSum = 0,
      CapitalLimit = 0, BreederFeedQty = 0, BreederFeedCostSum = 0, LactatingFeedQty = 0, LactatingFeedCostSum = 0;
  PerGroup<int> SaleLimit{};
  PerGroup<Arr<int, 0, 2>> GroupFeedCostSum{};
  PerGroup<int> BirthRow{}, WeaningRow{};
  PerSale<int> PeriodFlow{};
  PerWaste<int> EffluentCostSum{}, EffluentQty{};
};

// The check form's memo: every line written clears the data-ok flag.
class TCheckFM {
public:
  explicit TCheckFM(bool& dataok) : dataok_(dataok) {}
  void Clear() { lines_.clear(); }
  void AddLine(const std::string& text);
  void AddParagraph(const std::string& text);
  void AddBlankLine() { AddLine(" "); }
  // The value in place of the first "~": decimals 0 rounds (halves to even), 1 cuts after one decimal;
  // "0" below 10^-decimals.
  void AddNumberLine(const std::string& text, int decimals, double value);
  bool HasMessages() const { return !lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }

private:
  bool& dataok_;
  std::vector<std::string> lines_;
};

// What the writers read about the run and its groups (names cut as the run tables keep them).
struct TRunHeader {
  std::string Code, Desc;  // up to 20 characters each
  rtl::TDateTime RunTime = 0;
  int Agepw = 0;
  int Minherdsize = 0;
  bool Females = false;
  struct Group {
    std::string Code, Sex;  // up to 10 characters each
    bool InUse = false;
    int nsales = 0;
    double AgeWeaners = 0, AgeGrowers = 0;
    Arr<std::string, 1, kBuyers> BuyerName;  // up to 30 characters
    Arr<bool, 1, kBuyers> BuyerUsed{};
    Arr<double, 1, kBuyers> Mcpps{};
    Arr<Arr<bool, 1, kMaxSales>, 1, kBuyers> SalesEligible{};  // sale groups 2..nsales
  };
  PerGroup<Group> Groups;
};

struct TTarvixRec {
  TTarvixRec() : gr(pig), check(dataok) {}
  TTarvixRec(const TTarvixRec&) = delete;
  TTarvixRec& operator=(const TTarvixRec&) = delete;

  TPiggery pig;
  TGroups gr;

  // Excretion of breeding stock and piglets: urine and faeces plus wasted feed, g per animal per day.
  PerWaste<double> DSGB{}, LS{}, P{};
  // Gross revenue per pig sold to buyer k at the end of sale group j; the lactation share.
  PerGroupBuyerSale<double> price{};
  double fL = 0;

  lp::TLPMatrix lp;
  TLPNumbers n;
  std::vector<std::string> ColNames, RowNames;  // by number; entry 0 unused
  bool building = false;                        // true while a pass is built, false while coefficients are restored
  int pass = passSingle;
  bool twoPassLabour = false;  // the run used the owner-labour-first handling

  bool dataok = false;
  TCheckFM check;
  TRunHeader header;
};

}  // namespace tvlp
