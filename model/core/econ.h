#pragma once
// The sale decision of the day and the carcass economics of the buyers: the carcass's weight class
// and fat-class shares on each buyer's grid give its value per kg and per pig, and the costs the
// profit per pig, per pig per day and per square metre per day; the same profit again from the
// grid averages of the whole batch (pigssold).
//
// CalcSaleEconomics
// Reads: salestep, maxsal, salev [d or kg carcass], saleaw, aged [d], lwtgn [g/d], dresfc, dreswt
//   [kg], p2sl [mm], nbuyer, wtcl, wtclwt [kg], p2cl, fatclasslimit [mm], gridprice [$/kg],
//   p2uservariationfacto, tfdcst [$], ipval, pigvc, mcpps [$/pig], housg, newpen, fatot, fatots,
//   carapg [m²], bchsiz, bchint [d], arnday, anstat, housingstage, trmnat
// Writes: bsaltd, salestep, wtcat, p2pn, p2clpn, value, valcas [$/kg], valpig, prfpig [$], prfpgd
//   [$/pig/d], prfm2d [$/m²/d], profitperpig [$], profitperpigperday, profitperm2perday, and the
//   grid results of pigssold
// A day whose housing totals are 0 keeps the earlier profit per square metre: no undefined quotient
// is stored.

namespace sidra {

struct TModelVar;

// Start of run: the first sale point is the next.
void InitEcon(TModelVar& mv);
// Once a day for each pig type, after housing: the day's sale and each buyer's carcass economics
// (CalcBuyerSaleEconomics), then the batch's grid results (CalcSalesGrid), which only outputs read.
void CalcSaleEconomics(TModelVar& mv);
void CalcBuyerSaleEconomics(TModelVar& mv);
void CalcSalesGrid(TModelVar& mv);

// Whether the animal is sold today (a sale point reached, the pens just filled or the run stopping);
// a sale point reached moves salestep past every point already reached.
bool SaleToday(TModelVar& mv);
// The first weight class of buyer b whose upper limit lies above the carcass weight x; the last
// class when none does.
int WeightClassOf(const TModelVar& mv, int b, double x);

}  // namespace sidra
