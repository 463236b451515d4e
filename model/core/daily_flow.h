#pragma once
// The day's nutrient flows (urine, faeces, wasted feed, total loss, utilised, offered feed, and the
// optimiser transfer's): seven quantities each, kept as the day's grams, the same divided by 1000 and
// the running totals of both.

namespace sidra {

// The seven quantities of a flow, by name.
struct TFlowAmounts {
  double nitrogen = 0;
  double phosphorus = 0;
  double drymatter = 0;
  double water = 0;
  double sodium = 0;
  double potassium = 0;
  double magnesium = 0;
};

// Where each quantity lies in a flow's q1..q7: magnesium first and nitrogen last, as the flows have
// always been kept.
enum TFlowQuantity : int {
  fqMagnesium = 1,
  fqPotassium,
  fqSodium,
  fqWater,
  fqDryMatter,
  fqPhosphorus,
  fqNitrogen,
};

struct TDailyFlow {
  double q[8] = {};      // q[1..7], by TFlowQuantity
  double qkg[8] = {};    // q / 1000
  double totkg[8] = {};  // running totals of qkg
  double tot[8] = {};    // running totals of q
};

// Stores the day's amounts, and adds them and their thousandths to the running totals.
void AddDailyFlow(TDailyFlow& flow, const TFlowAmounts& day);
void ClearFlowTotalsKg(TDailyFlow& flow);
// Every one of the 29 values of result := first + factor x second.
void CombineFlows(TDailyFlow& result, const TDailyFlow& first, const TDailyFlow& second, double factor);
void DiffFlows(TDailyFlow& result, const TDailyFlow& first, const TDailyFlow& second);

}  // namespace sidra
