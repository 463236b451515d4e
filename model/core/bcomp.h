#pragma once
// Body composition of the pig type in hand: protein, fat, live weight, P2 and dressing, deaths from
// low reserves, and the partition of nutrients into body, product and excretion.

namespace sidra {

struct TModelVar;

// Start of run.
void InitBcomp(TModelVar& mv);
// Once a day for each pig type, after bodkbal.
void bcomp(TModelVar& mv);

}  // namespace sidra
