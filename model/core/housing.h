#pragma once
// Housing: the pens a growing pig moves through (environments 1..nenvs, a pen being a run of
// environments with one pen code; in a sow run the breeder pens "P", "L", "B" follow in slots
// nenvs + 1 .. nenvs + 3), their stocking density, and when the housing stage is filled (the end of
// a grower run).
//
// housing, once a day after bcomp
// Reads: housg ("T" existing, "D" design), bchint [d], bchsiz [pigs], nenvs, envct, envcv [d or kg],
//   pencod, npigs [pigs/pen], penara [m2], lwt [kg], aged, mday [d], arnday, penday [d], the status
//   predicates
// Writes: newenv, newpen, en, pn, housingstage, sdfac [m2/kg^0.66], sdfmin, osdays [d], penara,
//   numpen (design), arapig [m2/pig], emptyd [d], thrput [pigs/year], fatot, fatots [m2], carapg
//   [m2 d/pig], the overcrowding message row
// A batch interval or pigs per pen of 0 reaching a division is a model error; the day goes on. An
// environment past slot 23 (the move beyond a full list of 23) is given no stocking density.

#include <cstdint>

namespace sidra {

struct TModelVar;

// Start of run: pen and environment 1, no floor area, pens not filled, no lowest density, no pen days.
void InitHousing(TModelVar& mv);
// Once a day for each pig type, after bcomp; nothing on run day 0 or for a sow.
void housing(TModelVar& mv);

// housingstage 0, 1 and 2.
bool PensNotFilled(const TModelVar& mv);
bool PensJustFilled(const TModelVar& mv);
bool PensFilled(const TModelVar& mv);

bool IsExistingFacility(const TModelVar& mv);  // housg = "T"
bool IsDesignFacility(const TModelVar& mv);    // housg = "D"
bool ExitByAge(const TModelVar& mv);           // envct[en] = "A"
bool ExitByWeight(const TModelVar& mv);        // envct[en] = "W"
// Pens not filled, and the exit age or weight of environment en reached.
bool EnvironmentExitReached(const TModelVar& mv);
// sdfac[en] from the pen area, pigs per pen and live weight; with no weight or no pigs the
// previous environment's factor (environment 1 keeps its own).
void CalcStockingDensity(TModelVar& mv);
// The grower's spray cooling of environment en is on at this temperature [°C].
bool SprayCoolingOn(const TModelVar& mv, double temperature);
bool IsMeshFloor(const TModelVar& mv);  // nfloor[en] = 5
void NextEnvironment(TModelVar& mv);
void NextPen(TModelVar& mv);
void CountPenDay(TModelVar& mv);
// Slots of the breeder herd's pregnant ("P") and lactating ("L") sow pens.
uint8_t PregnantPenIndex(const TModelVar& mv);
uint8_t LactationPenIndex(const TModelVar& mv);
// 'y' / 'n': spray cooling of the "P" and "L" pens; 'd' / 'c': their floor type.
char ScoolpCode(const TModelVar& mv);
char ScoollCode(const TModelVar& mv);
char FloorpCode(const TModelVar& mv);
char FloorlCode(const TModelVar& mv);

}  // namespace sidra
