#pragma once
// The transfer of a grower run's results to the piggery optimiser: over each stage of growth the
// pig's floor space, feed and excretion are summed, and one row per stage goes to tarvixtrf.DB: the
// weaner row when the pig reaches the early-weaned-pig point, then a row on every sale day.
// pt = pigtypeindex.
//
// WriteTvxTransfer
// Reads: arnday, aged [d], wean [d], lwt [kg], ewpaw, ewpval [d or kg], bsaltd, newpen, pn, en,
//   penara [m2], npigs, emptyd [d], penday [d], bchint [d], dmip, wasted [kg/d], fedcst, cpdf,
//   dietphos, drymat, dietwater, dietsodium, dietpotassium, dietmagnesium, ufn, ufp, manuredm, ufna,
//   ufpot, ufmg [g/d], dreswt [kg], valcas, valpig, simnum, trmnat, housingstage, creprod, mday
// Writes: tvgan, tvgcnt, tvgftl, the stage's days and sums, rows of tarvixtrf.DB, model messages

namespace sidra {

struct TModelVar;

// Start of run.
void InitTvxTransfer(TModelVar& mv);
// The data set asks for the transfer (TransferDataToTarvix 'Y'), and no transfer output failed yet.
bool IsTvxTransferOn(const TModelVar& mv);
// The transfer is on, or forced on by the developer's switch.
bool IsTvxTransferWanted(const TModelVar& mv);
// The end of each day after the pre-run, and once more when the run stops with the pens not filled.
// Does nothing in a run that does not want the transfer.
void WriteTvxTransfer(TModelVar& mv);

}  // namespace sidra
