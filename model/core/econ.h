#pragma once
// The sale decision of the day and the carcass economics of the buyers.

namespace sidra {

struct TModelVar;

// Start of run.
void InitEcon(TModelVar& mv);
// Once a day for each pig type, after housing.
void CalcSaleEconomics(TModelVar& mv);

}  // namespace sidra
