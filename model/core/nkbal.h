#pragma once
// Nitrogen, mineral and energy balances of the pig type in hand, with the birth of the litter.

namespace sidra {

struct TModelVar;

// Once a day for each pig type, in this order, after bvcalc.
void nkbal(TModelVar& mv);
void bodkbal(TModelVar& mv);

}  // namespace sidra
