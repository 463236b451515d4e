#pragma once
// The feeding regime of the pig type in hand, pt = pigtypeindex: which regime step is in force
// today, and, when it changes, the step's diet, feeding mode and settings.
//
// interp
// Reads: runday, arnday, the regime steps fedct, xfedcv, xparty (1..maxreg), posbwt, postim, cntbwt,
//   cnttim, initbw, initag, initbd, initpl, select, lwt [kg], aged, pday, lday, mday, wean [d],
//   parity, nparty, pglded, postwn, anstat, creprod
// Writes: bwtflg, timflg, newreg, fstmat, sowpigletdietchanget, ibwt, itim, ibrd, nxtbrd, ireg, iplt,
//   fedcvp [d], xfedcv of a parity's age steps (made absolute on the day after weaning), and on the
//   first day the order lists and the piglets' milk mode
// changeregime
// Reads: ireg, iplt, the step's feedcode, xdmio, xfac, xincmt, xintrvl, xstpat, xfdwst, xntfc5, the
//   loaded diets fdnam, comp, amn, phytatesystemenabled, avphosexists
// Writes: fedflg, dmiflg, ifcflg, regstep, dietord, ordfd, nfed, nxtord, lstdiet, lstmode, lstfac,
//   fednum, the diet values of pt (currentdiet, fedcst [$/t], cpdf, ndfp, lipp, drymat [fraction],
//   avnfed [g/kg], dekj [MJ/kg] ...), dmio, fac, fedwst, incmnt, intrvl, stopat, intfc2..intfc5, spltgn
// A step whose diet is not loaded stops the run.

namespace sidra {

struct TModelVar;
struct TDailyFlow;

// Start-of-run defaults of the diet values.
void InitDiet(TModelVar& mv);

// The day's regime decision: true when the step of pt is to be (re)applied today.
bool interp(TModelVar& mv);
// Applies the step in force (ireg for the main animal, iplt for the piglets).
void changeregime(TModelVar& mv);
// Sets sowpigletdietchanget: a lactation step or the piglets' first feed falls due tomorrow.
void CheckLactationRegimeStep(TModelVar& mv);
// The selected diet's composition into the diet values of pt.
void LoadDietValues(TModelVar& mv);

// Parts of interp, in the order it runs them.
void StartRegimes(TModelVar& mv);
void FindParityPigletStep(TModelVar& mv);
void AdvanceBreederStep(TModelVar& mv);

// The feeding mode dmio[pt], compared exactly.
bool IsAdlibMode(const TModelVar& mv);
bool IsMxleanMode(const TModelVar& mv);
bool IsConstMode(const TModelVar& mv);
bool IsDecnstMode(const TModelVar& mv);
bool IsXmaintMode(const TModelVar& mv);
bool IsIncrtMode(const TModelVar& mv);
bool IsIncrwMode(const TModelVar& mv);
bool IsRepmaxMode(const TModelVar& mv);
bool IsRationedMode(const TModelVar& mv);  // CONST, DECNST, INCRW or INCRT

double DietAvailNFraction(const TModelVar& mv);  // avnfed / 1000
double DietTanninTimes1000(const TModelVar& mv);
double DietTiaTimes1000(const TModelVar& mv);

// Adds to the flow what g grams of the diet's dry matter carry: crude nitrogen, phosphorus, the dry
// matter, the water that came with it as fed, sodium, potassium, magnesium.
void AddFeedFlow(TDailyFlow& flow, const TModelVar& mv, double g);

}  // namespace sidra
