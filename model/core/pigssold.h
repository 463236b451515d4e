#pragma once
// The batch on the buyer's grid: the simulated carcass stands for a batch whose carcass weights are
// spread normally around it and whose P2 at each weight is spread normally around the P2 expected
// at that weight. The weight points and the share of each fat class at each point give the share of
// the batch in every cell of the buyer's grid and its value, lean meat yield and P2 per weight class.
//
// CalcPigsSold, SummariseSalesGrid
// Reads: dreswt [kg], p2sl [mm], dress, wtcl, wtclwt [kg], p2cl, fatclasslimit [mm], gridprice
//   [$/kg], weightuservariationf, p2uservariationfacto (buyer first, 1..3)
// Writes: proportionofsales, carcasep2_wt [mm], leanmeatyield_wt [%], carcasevalueperkg_wt [$/kg],
//   carcasevalueperpig_w [$], cellpercent [%], pcntsalesinfatclass [%], carcasep2 [mm],
//   leanmeatyield [%], carcasevalueperkg [$/kg], carcasevalueperpig [$], carcaseyield
// The share checks show plain message boxes and the run goes on.

#include <string>

#include "model/core/arr.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

struct TModelVar;

inline constexpr int kMaxWeightPoints = 200;
inline constexpr int kMaxGridFatClasses = 12;

// The last buyer's distribution: up to 200 weight points, each with its fat-class cells.
class TPigsSold {
public:
  struct Point {
    double weight = 0;      // carcass weight [kg]
    double cumppn = 0;      // share of the batch at or below it
    double ppn = 0;         // share at the point
    Arr<double, 3> meanp2;  // mean P2 at the weight for each buyer [mm]
    int weightclass = 0;    // the buyer's weight class of the weight
  };
  struct Cell {
    double weight = 0;  // the point's carcass weight [kg]
    double limit = 0;   // upper P2 limit of the fat class [mm]
    double cumppn = 0;  // share of the point's carcasses at or below the limit
    double ppn = 0;     // share of the point's carcasses in the class
  };

  // Empties the table: the points used so far and their cells back to 0.
  void Clear();
  int npoints() const { return npoints_; }
  // Indices 1..200 and 1..12; others are an rtl::ERangeError.
  const Point& point(int i) const { return points_[Checked(i, kMaxWeightPoints)]; }
  Point& point(int i) { return points_[Checked(i, kMaxWeightPoints)]; }
  const Cell& cell(int i, int f) const { return cells_[Checked(i, kMaxWeightPoints)][Checked(f, kMaxGridFatClasses)]; }
  Cell& cell(int i, int f) { return cells_[Checked(i, kMaxWeightPoints)][Checked(f, kMaxGridFatClasses)]; }
  void AddPoint(double weight, double cumppn);

  double getwtppn(int i) const { return point(i).ppn; }
  double getppnp2(int i, int f) const { return cell(i, f).ppn; }
  double getcellppn(int i, int f) const { return getwtppn(i) * getppnp2(i, f); }

private:
  static int Checked(int i, int upper) {
    if (i < 1 || i > upper)
      throw rtl::ERangeError("sales grid index " + std::to_string(i) + " outside 1.." + std::to_string(upper));
    return i;
  }
  int npoints_ = 0;
  int used_ = 0;  // points written since the table was last emptied
  Arr<Point, kMaxWeightPoints> points_;
  Arr<Arr<Cell, kMaxGridFatClasses>, kMaxWeightPoints> cells_;
};

// The mean P2 at carcass weight x for buyer b: (x - dreswt[b]) x 0.1441 + p2sl[b], at least 1 mm.
double P2AtWeight(const TModelVar& mv, int b, double x);

// Both tables of buyer b anew: the weight points 1 kg apart over the carcass weight +- 3 sd (sd =
// 0.13542146 x weightuservariationf x dreswt[b]) and a closing point, then the fat-class shares of
// each point. A spread that needs more than 200 points has them set further apart, reported once a
// run.
void CalcPigsSold(TModelVar& mv, int b, TPigsSold& sold);
// The grid results of buyer b from its tables, then the check that its cell percentages add up to
// 100.
void SummariseSalesGrid(TModelVar& mv, int b, const TPigsSold& sold);

}  // namespace sidra
