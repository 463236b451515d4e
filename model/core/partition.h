#pragma once
// The partition of the day's nitrogen and minerals into body, product and excretion: steps of bcomp
// for the pig type in hand p = pigtypeindex, which calls them in this order.
//
// PartitionNutrients (at the start of bcomp)
// Reads: nitot, faecn, faecntot, endfcn, nbal, cnnbal, udnbal, milkn, udmlkn, dutn, dudmln, dudn
//   [g N/d]; per mineral the intake phositot .. mgitot, supply availp .. availmg, digestibility, the
//   sow's releases, the depositions of nkbal, the endogenous losses [g/d]; unavaildietphos, dmip
// Writes: un, ufn [g N/d]; per mineral mobilised, used for production, obligatory and
//   non-obligatory losses with their faecal and urinary parts, the closing error, faeces and its
//   total, urine and urine plus faeces [g/d]; unavailphos [g/d]; the entries of the four pools
// A remainder that does not close within 1e-9 is a warning ("Balance different").
//
// AddRunningTotals (inside the body update, after the pre-run)
// Writes: cumnit, cumphosint, cumufn, cumup, cumfp, cumufp [g]
//
// ManureFlows (at the end of bcomp)
// Reads: wasted, dmip [kg/d], dety, the urine and faeces amounts, the diet's contents, offeredflow
// Writes: wastedg, manuredm [g/d]; after the pre-run the urine, faeces, wasted-feed, total-loss and
//   utilised flows [g/d, kg/d, kg, g] and their catalogued members

namespace sidra {

struct TModelVar;

void PartitionNutrients(TModelVar& mv);
void AddRunningTotals(TModelVar& mv);
void ManureFlows(TModelVar& mv);

}  // namespace sidra
