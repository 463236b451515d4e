#pragma once
// The feeding regimes and diets of a run: the data set's regime steps (gfeed.db for the growing
// animal, bfeed.db for the breeder), the steps in force at the start, and the composition of every
// diet the steps name, from the diet source of pxsetup.DB.
//
// readgrowerfeeding / readbreederfeeding
// Writes: fedct, xfedcv, feedcode, xfdwst, xntfc5, xdmio, xfac, xincmt, xintrvl, xstpat, xparty,
//   maxgro, strtbd, maxreg, maxbrd, posbwt, postim, cntbwt, cnttim, initbw, initag, select, initpl,
//   initbd, DietCodeLists
// loadrundiets
// Writes: mfd, fdnam, comp, amn, dtresult, phytatesystemenabled, avphosexists
// Fatal faults (no breeder regime for the start, too many steps or diets, a diet with no energy)
// stop the run through AbortRun.

#include <cstdint>

namespace sidra {

struct TModelVar;

// Where the run's diets come from.
enum TFeedFormPkg { fpNC = 0, fpPXDIETS = 1, fpRationix = 2 };

// pxsetup.DB FeedFormPkg: "NC", "PXDIETS", anything else Rationix.
int GetFeedFormPkg(const TModelVar& mv);

// The grower steps of data set dsnum, and for a growing animal the step in force at the start.
void readgrowerfeeding(TModelVar& mv, int32_t dsnum);
// The breeder steps after the grower steps; for a reproducing run (creprod = 'Y') the starting
// breeder and piglet steps, d being the sow's start stage day.
void readbreederfeeding(TModelVar& mv, int32_t dsnum, int16_t d);
// Every diet of the regimes, in order of first appearance, from the diet source.
void loadrundiets(TModelVar& mv);

}  // namespace sidra
