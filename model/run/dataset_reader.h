#pragma once
// The data set's inputs into the state record, once per run, after every unit's start-of-run
// procedure: the data-set row, the pig, the sow's reproduction by parity, the alternative buyers,
// the feeding regimes (the diet reader), the grower and breeder pens with their climates, the buyers
// with their price grids, the diets, and the P2-to-body-fat relationships of P2BFAT.DAT. Tables are
// read through the run's shared data module (the run context's porvexdmfmbase), open and positioned on the
// data set; their cursors are left where the reading ends.
//
// Writes: simcod, runame, lastrunstamp, cldate, datnow, the anti-nutrient switches, clmat, usetape,
//   hemis, latit, nhshft, doy, doync, housg, bchint, bchsiz, tvgan, saleaw, salepoints, salev,
//   maxsal, bppcntsatisfied, gprofc, sprofc, ewpaw, ewpval; pigvc, sex, the genotype numbers and
//   GenotypeFactors, ParentGenotypes, the growth-hormone settings, creprod, wean, aged, lwt, p2,
//   bfat, parity, repstatus, ipval, agem, nparty, allp6p, the Paylean block, anstat, numshp, exist,
//   age, bwt, ilwt, ip2, iaged, iparty, irepst, mday; acnwtf .. awtcnf [parity]; buynam, buyfil,
//   dresfc, mcpps, up2sla, up2slb, nbuyer, p2cl, wtcl, wtclwt, gridprice, fatclasslimit; pencod ..
//   envct, the ventilation settings, nenvs, en, pn, piglet, ClimCache; maxreg; ap2pma .. ap2pmd
// Fatal faults stop the run before its first day (AbortRun) with a messages-table row.

#include <string>

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

struct TModelVar;

// A value the run cannot take (input_values.h) ends the reading with a fatal input message naming its
// table and field.
void readdataset(TModelVar& mv);
void readdatasetvalues(TModelVar& mv);

// The price of one grid cell by the buyer's schedule type ("BB", "MM", "MB", "PR"; any other is
// reported and priced as "PR").
double calculateprice(TModelVar& mv, const std::string& typesched, double baseprice, double add, double multi);

// The steps of readdataset, in its order.
void readdatasetrow(TModelVar& mv, database::Tporvexdmfmbase& dm);
// Gives the start stage day (of pregnancy, of lactation, or since weaning), as corrected.
int readpig(TModelVar& mv, database::Tporvexdmfmbase& dm);
void readsowreprod(TModelVar& mv, database::Tporvexdmfmbase& dm);
void readsowreprodsingle(TModelVar& mv, database::Tporvexdmfmbase& dm);
void readalternativebuyers(TModelVar& mv, database::Tporvexdmfmbase& dm);
void readgrowerhouse(TModelVar& mv, database::Tporvexdmfmbase& dm);
void readsowhouse(TModelVar& mv, database::Tporvexdmfmbase& dm);
void readbuyers(TModelVar& mv, database::Tporvexdmfmbase& dm);
// P2BFAT.DAT of the collection's system folder, else of the program's folder; a file missing,
// unreadable or holding no relationship ends the run.
void readp2backfat(TModelVar& mv);
// The same from one file's text: a heading line, then four numbers a line (a line that is not ends
// the run).
void readp2backfattext(TModelVar& mv, const std::string& text);

}  // namespace sidra
