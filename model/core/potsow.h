#pragma once
// Reproductive potentials of a sow for the pig type in hand, pt = pigtypeindex: the conceptus, milk,
// udder growth and shrinkage, and the uterus after farrowing.
// Reads: pday, lday, uday, uinday, weaned, parity, wean, postwn [d], lsizeb [pigs], sbirth, pwmort
//   [%], cnwtfc, lacfac, milkpn, mlkpnm [g N/kg milk], cnpbal [g P/d]
// Writes: conceptus contents conpp .. conpn (per kg), conwt [kg], conn, conp, conna, conpot, conmg,
//   pcwtgn [kg/d], pconk [MJ/d], pcnbal .. pcmgbal [g/d]; lsizea, lsize, lsizew [pigs], lsefac,
//   parfac, calday [d]; pmilkg [kg/d], pmilkk [MJ/d], pmilkn .. pmilkmg [g/d]; the udder's weight,
//   contents and day changes udwt, puwtgn, udkj, udpn .. dudk; udder milk umlkfc, umilkg, umlkgy,
//   umlkgw, umilk1, dumlkg, dudmln .. dudmkk; the uterus utwt, utwtm, utwtf, utwt1, dutwt, utpn, utkj,
//   dutn .. dutk
// An arithmetic fault stops the step with the model error of "pigmod.potsow"; what was written
// before stays.

namespace sidra {

struct TModelVar;

void potsow(TModelVar& mv);

}  // namespace sidra
