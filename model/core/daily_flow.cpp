#include "model/core/daily_flow.h"

namespace sidra {

void AddDailyFlow(TDailyFlow& flow, const TFlowAmounts& day) {
  double q[8] = {};
  q[fqNitrogen] = day.nitrogen;
  q[fqPhosphorus] = day.phosphorus;
  q[fqDryMatter] = day.drymatter;
  q[fqWater] = day.water;
  q[fqSodium] = day.sodium;
  q[fqPotassium] = day.potassium;
  q[fqMagnesium] = day.magnesium;
  for (int i = 1; i <= 7; ++i) {
    flow.q[i] = q[i];
    flow.qkg[i] = q[i] / 1000;
    flow.totkg[i] += flow.qkg[i];
    flow.tot[i] += q[i];
  }
}

void ClearFlowTotalsKg(TDailyFlow& flow) {
  for (int i = 1; i <= 7; ++i) flow.totkg[i] = 0;
}

void CombineFlows(TDailyFlow& result, const TDailyFlow& first, const TDailyFlow& second, double factor) {
  for (int i = 1; i <= 7; ++i) {
    result.q[i] = first.q[i] + factor * second.q[i];
    result.qkg[i] = first.qkg[i] + factor * second.qkg[i];
    result.totkg[i] = first.totkg[i] + factor * second.totkg[i];
    result.tot[i] = first.tot[i] + factor * second.tot[i];
  }
}

void DiffFlows(TDailyFlow& result, const TDailyFlow& first, const TDailyFlow& second) {
  CombineFlows(result, first, second, -1);
}

}  // namespace sidra
