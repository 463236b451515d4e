#include "model/core/pigssold.h"

#include <algorithm>

#include "foundation/tools/tools.h"
#include "model/core/econ.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/normaldistribution.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// The coefficient of variation of carcass weight within a batch; the same for every sex.
constexpr double kWeightCv = 0.13542146;

bool Within(double s, double lo, double hi) { return s >= lo && s <= hi; }

void BuildWeightDistribution(TModelVar& mv, int b, TPigsSold& sold) {
  const double mean = mv.dreswt[b];
  const double sd = kWeightCv * mv.weightuservariationf * mean;
  double lo = mean - 3 * sd;
  if (lo < 0) lo = 1.0;
  const double hi = mean + 3 * sd;
  // Points 1 kg apart up to the first at or above hi, then the closing point: at most 200 in all.
  double step = 1.0;
  if (hi - lo > kMaxWeightPoints - 3) {
    step = (hi - lo) / (kMaxWeightPoints - 3);
    if (!mv.weightpointswidened) {
      mv.weightpointswidened = true;
      ModelInfo(mv, "The carcass weights of buyer " + mv.buynam[b] + " spread over more than " +
                        std::to_string(kMaxWeightPoints) + " kg: the weight points of the sales grid are set " +
                        tools::FloatToStr3DP(step) + " kg apart.");
    }
  }
  double x = lo;
  for (;;) {
    sold.AddPoint(x, NormalProbability(x, mean, sd));
    if (!(x < hi) || sold.npoints() == kMaxWeightPoints - 1) break;
    x += step;
  }
  sold.AddPoint(x + step, 1.0);
}

void CheckWeightShares(const TPigsSold& sold) {
  double s = 0;
  for (int i = 1; i <= sold.npoints(); ++i) s += sold.getwtppn(i);
  if (Within(s, 0.999999, 1.00001)) return;
  for (int i = 1; i <= sold.npoints(); ++i) {
    const auto& p = sold.point(i);
    if (p.ppn * 100 > 0)
      dialogs::ShowMessage("by wtcat  W=" + rtl::IntToStr(i) + " wt=" + tools::FloatToStr2DP(p.weight) +
                           " %=" + tools::FloatToStr3DP(p.ppn * 100) + " cumppn=" + tools::FloatToStr2DP(p.cumppn));
  }
  dialogs::ShowMessage("wt range does not = 1? = " + tools::FloatToStr2DP(s));
}

void BuildP2Distribution(const TModelVar& mv, int b, TPigsSold& sold) {
  const double sd2 = mv.p2sl[b] * 0.177 * mv.p2uservariationfacto;
  const int classes = mv.p2cl[b];
  for (int i = 1; i <= sold.npoints(); ++i) {
    auto& p = sold.point(i);
    const int w = WeightClassOf(mv, b, p.weight);
    const double m = P2AtWeight(mv, b, p.weight);
    p.meanp2[b] = m;
    p.weightclass = w;
    if (classes > 1) {
      double previous = 0;
      for (int f = 1; f < classes; ++f) {
        auto& c = sold.cell(i, f);
        c.weight = p.weight;
        c.limit = mv.fatclasslimit[b][w][f];
        c.cumppn = NormalProbability(c.limit, m, sd2);
        c.ppn = f == 1 ? c.cumppn : c.cumppn - previous;
        previous = c.cumppn;
      }
      // The last class takes the rest.
      auto& last = sold.cell(i, classes);
      last.weight = p.weight;
      last.limit = mv.fatclasslimit[b][w][classes];
      last.ppn = 1 - previous;
      last.cumppn = 1.0;
    } else {
      auto& c = sold.cell(i, 1);
      c.weight = p.weight;
      c.limit = mv.fatclasslimit[b][w][1];
      c.cumppn = 1;
      c.ppn = 1;
    }
  }
}

// Over the classes in use: the others hold 0.
void CheckCellShares(const TPigsSold& sold, int classes) {
  double s = 0;
  for (int i = 1; i <= sold.npoints(); ++i)
    for (int f = 1; f <= classes; ++f) s += sold.getcellppn(i, f);
  if (Within(s, 0.999999, 1.00001)) return;
  if (sold.npoints() >= 16) {
    const int i = 16, f = 3;
    dialogs::ShowMessage("W=" + rtl::IntToStr(i) + " wt=" + tools::FloatToStr2DP(sold.point(i).weight) +
                         " p=" + rtl::IntToStr(f) + " p2(mm)=" + tools::FloatToStr2DP(sold.cell(i, f).limit) +
                         " wt%=" + tools::FloatToStr7DP(sold.getwtppn(i) * 100) +
                         " p2%=" + tools::FloatToStr7DP(sold.getppnp2(i, f) * 100) +
                         " overall%=" + tools::FloatToStr7DP(sold.getcellppn(i, f) * 100) +
                         "getwtppn(w)=" + tools::FloatToStr7DP(sold.getwtppn(i)) +
                         " getppnp2(w,p)=" + tools::FloatToStr7DP(sold.getppnp2(i, f)) +
                         " getcellppn(w,p)=" + tools::FloatToStr7DP(sold.getcellppn(i, f)));
  }
  dialogs::ShowMessage("pigs sold does not =1  ? = " + tools::FloatToStr2DP(s));
}

void CheckSalesGridPercent(const TModelVar& mv, int b) {
  double s = 0;
  for (int w = 1; w <= mv.wtcl[b]; ++w)
    for (int f = 1; f <= mv.p2cl[b]; ++f) s += mv.cellpercent[b][w][f];
  if (!Within(s, 99.999, 100.001))
    dialogs::ShowMessage("sum of percentages in buyer wt p2 matrix only add up to " + tools::FloatToStr7DP(s));
}

}  // namespace

void TPigsSold::Clear() {
  for (int i = 1; i <= used_; ++i) {
    points_[i] = Point{};
    cells_[i].fill(Cell{});
  }
  npoints_ = used_ = 0;
}

void TPigsSold::AddPoint(double weight, double cumppn) {
  Point& p = point(npoints_ + 1);
  ++npoints_;
  used_ = std::max(used_, npoints_);
  p.weight = weight;
  p.cumppn = cumppn;
  p.ppn = npoints_ == 1 ? cumppn : cumppn - points_[npoints_ - 1].cumppn;
}

double P2AtWeight(const TModelVar& mv, int b, double x) {
  return std::max(1.0, (x - mv.dreswt[b]) * 0.1441 + mv.p2sl[b]);
}

void CalcPigsSold(TModelVar& mv, int b, TPigsSold& sold) {
  sold.Clear();
  BuildWeightDistribution(mv, b, sold);
  CheckWeightShares(sold);
  BuildP2Distribution(mv, b, sold);
  CheckCellShares(sold, std::clamp(mv.p2cl[b], 1, kMaxGridFatClasses));
}

void SummariseSalesGrid(TModelVar& mv, int b, const TPigsSold& sold) {
  mv.carcasevalueperkg[b] = mv.carcasevalueperpig[b] = mv.leanmeatyield[b] = mv.carcasep2[b] = 0;
  for (int w = 1; w <= 50; ++w) {
    mv.carcasevalueperkg_wt[b][w] = mv.carcasevalueperpig_w[b][w] = mv.leanmeatyield_wt[b][w] = 0;
    mv.carcasep2_wt[b][w] = mv.proportionofsales[b][w] = 0;
    for (int f = 1; f <= kMaxGridFatClasses; ++f) mv.cellpercent[b][w][f] = 0;
  }
  mv.carcasep2[b] = mv.p2sl[b];
  for (int f = 1; f <= mv.p2cl[b]; ++f) mv.pcntsalesinfatclass[b][f] = 0;

  // The class of each point, and each class's share of the batch and its share-weighted P2, summed
  // once in point order.
  const int n = sold.npoints();
  Arr<double, 50> share, p2sum;
  for (int i = 1; i <= n; ++i) {
    const int w = sold.point(i).weightclass;
    share[w] += sold.getwtppn(i);
    p2sum[w] += sold.point(i).meanp2[b] * sold.getwtppn(i);
  }
  for (int w = 1; w <= 50; ++w) {
    if (share[w] == 0) continue;
    mv.proportionofsales[b][w] = share[w];
    mv.carcasep2_wt[b][w] = p2sum[w] / share[w];
  }

  // Summed in locals, in the same order: the record's fields would be reloaded at every step.
  const int classes = mv.p2cl[b];
  Arr<double, 50> yieldWt, valueKgWt, valuePigWt;
  Arr2<double, 50, kMaxGridFatClasses> cells;
  Arr<double, kMaxGridFatClasses> inFatClass;
  double yieldAll = 0, valueKg = 0, valuePig = 0;
  for (int i = 1; i <= n; ++i) {
    const auto& point = sold.point(i);
    const int w = point.weightclass;
    const double q = point.ppn;
    const double x = point.weight;
    const double inClass = share[w] == 0 ? 0 : q / share[w];
    const double yield = x * 0.0755 + 68.04 - mv.carcasep2_wt[b][w] * 1.1343;
    yieldWt[w] += inClass * yield;
    yieldAll += q * yield;
    for (int f = 1; f <= classes; ++f) {
      const double r = sold.cell(i, f).ppn;
      const double price = mv.gridprice[b][w][f];
      cells[w][f] += 100 * q * r;
      inFatClass[f] += 100 * q * r;
      valueKgWt[w] += inClass * r * price;
      valuePigWt[w] += inClass * r * x * price;
      valueKg += q * r * price;
      valuePig += q * r * x * price;
    }
  }
  for (int w = 1; w <= 50; ++w) {
    mv.leanmeatyield_wt[b][w] = yieldWt[w];
    mv.carcasevalueperkg_wt[b][w] = valueKgWt[w];
    mv.carcasevalueperpig_w[b][w] = valuePigWt[w];
    for (int f = 1; f <= kMaxGridFatClasses; ++f) mv.cellpercent[b][w][f] = cells[w][f];
  }
  for (int f = 1; f <= std::min(classes, kMaxGridFatClasses); ++f) mv.pcntsalesinfatclass[b][f] = inFatClass[f];
  mv.leanmeatyield[b] = yieldAll;
  mv.carcasevalueperkg[b] = valueKg;
  mv.carcasevalueperpig[b] = valuePig;
  for (int k = 1; k <= 3; ++k) mv.carcaseyield[k] = mv.dress[k];
  CheckSalesGridPercent(mv, b);
}

}  // namespace sidra
