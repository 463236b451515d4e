#pragma once
// Known states of a grower for the tests of the potentials, intake and maintenance.

#include <memory>

#include "model/core/modelvar.h"

namespace sidra {

// A silent run's grower (pig type 1) of 40 kg, 90 days old, on run day 20 in pen 1, fed ad lib.
inline std::unique_ptr<TModelVar> GrowerOnDay20() {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->LogToFile = true;
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  mv->exist[1] = 1;
  mv->runday = 20;
  mv->arnday = 10;
  mv->aged[1] = 90;
  mv->lwt[1] = 40;
  mv->en = 1;
  mv->dekj[1] = 14;
  mv->dmio[1] = "ADLIB";
  return mv;
}

// The parent genotype's growth parameters of pig type 1 and the factors of no treatment.
inline void ReferenceGenotype(TModelVar& mv) {
  tpgenotyperec& g = mv.ParentGenotypes[1];
  g.A1 = 0.15;
  g.A2 = 0.08;
  g.bwtbp = 50;
  g.AE = 0.6;
  g.AN = 0.55;
  g.P2A = 1;
  g.P2BFRL = 1;
  g.RCONST = 1.2;
  g.MBODYK = 3000;
  g.RCNSTN = 0.005;
  g.MBODYN = 40;
  mv.a4 = 0.5;
  mv.ghrcnt = mv.ghbdyk = mv.ghrctn = mv.ghbdyn = 1;
  mv.ptkfac = mv.pnbfac = mv.dispdepfac = 1;
}

}  // namespace sidra
