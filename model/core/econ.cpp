#include "model/core/econ.h"

#include <memory>

#include "model/core/housing.h"
#include "model/core/modelvar.h"
#include "model/core/normaldistribution.h"
#include "model/core/pigssold.h"
#include "model/core/state.h"

namespace sidra {

namespace {

struct TProfit {
  double& perPig;
  double& perPigDay;
  double& perM2Day;
};

// The profit of a pig valued at valuePerPig by buyer b; a quotient whose divisor is 0 is not stored.
void CalcProfit(const TModelVar& mv, int b, double valuePerPig, TProfit out) {
  const int pt = mv.pigtypeindex;
  out.perPig = valuePerPig - mv.tfdcst[pt] - mv.ipval - mv.pigvc - mv.mcpps[b];
  if (mv.arnday > 1) out.perPigDay = out.perPig / mv.arnday;
  if (mv.arnday == 1) return;
  if (IsDesignFacility(mv)) {
    const double area = mv.newpen ? mv.fatot : mv.fatots;
    if (mv.bchint != 0 && area != 0) out.perM2Day = mv.bchsiz * out.perPig / mv.bchint / area;
  } else if (mv.carapg != 0) {
    out.perM2Day = out.perPigDay / (mv.carapg / mv.arnday);
  }
}

void CalcFatClassShares(TModelVar& mv, int b, int w) {
  const int classes = mv.p2cl[b];
  if (classes > 1) {
    const double sd = 0.177 * mv.p2sl[b] * mv.p2uservariationfacto;
    for (int f = 1; f <= classes; ++f) mv.p2pn[b][f] = StandardNormal((mv.fatclasslimit[b][w][f] - mv.p2sl[b]) / sd);
    mv.p2clpn[b][1] = mv.p2pn[b][1];
    double others = mv.p2clpn[b][1];
    for (int f = 2; f <= classes - 1; ++f) {
      mv.p2clpn[b][f] = mv.p2pn[b][f] - mv.p2pn[b][f - 1];
      others += mv.p2clpn[b][f];
    }
    mv.p2clpn[b][classes] = 1 - others;
  } else if (classes == 1) {
    mv.p2clpn[b][1] = 1.0;
  }
  // A buyer without fat classes takes no share: its carcass value is 0.
}

void CalcBuyerEconomics(TModelVar& mv) {
  for (int b = 1; b <= mv.nbuyer; ++b) {
    const int w = WeightClassOf(mv, b, mv.dreswt[b]);
    mv.wtcat[b] = w;
    CalcFatClassShares(mv, b, w);
    double valcas = 0;
    for (int f = 1; f <= mv.p2cl[b]; ++f) {
      mv.value[b][f] = mv.gridprice[b][w][f] * mv.p2clpn[b][f];
      valcas += mv.value[b][f];
    }
    mv.valcas[b] = valcas;
    mv.valpig[b] = valcas * mv.dreswt[b];
    CalcProfit(mv, b, mv.valpig[b], {mv.prfpig[b], mv.prfpgd[b], mv.prfm2d[b]});
  }
}

void CalcGridEconomics(TModelVar& mv) {
  // The tables are the run's, kept from day to day.
  if (!mv.PigsSold) mv.PigsSold = std::make_shared<TPigsSold>();
  TPigsSold& sold = *mv.PigsSold;
  for (int b = 1; b <= mv.nbuyer; ++b) {
    CalcPigsSold(mv, b, sold);
    SummariseSalesGrid(mv, b, sold);
    CalcProfit(mv, b, mv.carcasevalueperpig[b],
               {mv.profitperpig[b], mv.profitperpigperday[b], mv.profitperm2perday[b]});
  }
}

}  // namespace

void InitEcon(TModelVar& mv) {
  mv.salestep = 1;
  mv.weightpointswidened = false;
}

bool SaleToday(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  int k = mv.salestep;
  bool byWeight = false;
  if (k <= mv.maxsal && mv.saleaw == "W" && IsMainAnimal(mv)) {
    const double gain = mv.lwtgn[pt] / 1000 * mv.dresfc[pt];
    byWeight = gain > 0 ? mv.dreswt[pt] >= mv.salev[k] - 0.33 * gain : mv.dreswt[pt] >= mv.salev[k];
  }
  const bool byAge = pt == 1 && k <= mv.maxsal && mv.saleaw == "A" && mv.aged[pt] == mv.salev[k];
  if (byAge) {
    ++k;
    while (k <= mv.maxsal && mv.aged[pt] >= mv.salev[k]) ++k;
  }
  if (byWeight) {
    ++k;
    while (k <= mv.maxsal && mv.dreswt[1] >= mv.salev[k]) ++k;
  }
  mv.salestep = static_cast<int16_t>(k);
  return PensJustFilled(mv) || mv.trmnat || byAge || byWeight;
}

int WeightClassOf(const TModelVar& mv, int b, double x) {
  for (int w = 1; w <= mv.wtcl[b]; ++w)
    if (x < mv.wtclwt[b][w]) return w;
  return mv.wtcl[b];
}

void CalcBuyerSaleEconomics(TModelVar& mv) {
  mv.bsaltd = SaleToday(mv);
  if (mv.arnday != 0 && mv.anstat == 1) CalcBuyerEconomics(mv);
}

void CalcSalesGrid(TModelVar& mv) {
  if (mv.arnday != 0 && mv.anstat == 1) CalcGridEconomics(mv);
}

void CalcSaleEconomics(TModelVar& mv) {
  CalcBuyerSaleEconomics(mv);
  CalcSalesGrid(mv);
}

}  // namespace sidra
