#pragma once
// The grower state the amino-acid balance tests start from.

#include <memory>

#include "model/core/bvcalc.h"
#include "model/core/modelvar.h"

namespace sidra::bvfixture {

// Available amino acids of a grower diet [g/kg DM], ALA .. MET.
inline const double kDiet[19] = {0, 8, 14, 30, 10, 7.5, 7, 10, 5.5, 2.8, 7.5, 6, 12, 5.5, 4, 9, 1.8, 7, 2.6};

// A 50 kg grower after metab and elpot: 2 kg DM, 28 MJ DE, 30 g N of body deposition allowed by
// energy. scale multiplies every amino acid of the diet.
inline std::unique_ptr<TModelVar> GrowerBalance(double scale = 1.0) {
  auto mv = std::make_unique<TModelVar>();
  mv->pigtypeindex = 1;
  mv->anstat = 1;
  for (int aa = 1; aa <= 18; ++aa) mv->avaadiet[1][aa] = kDiet[aa] * scale;
  mv->antinutdigyfac = 1;
  mv->dmip[1] = 2;
  mv->dekj[1] = 14;
  mv->avnfed[1] = 24;
  mv->availn = 48;
  mv->nipas = 57.6;
  mv->detot[1] = 28;
  mv->metot[1] = 26.95;
  mv->mety[1] = 0.9625;
  mv->mem[1] = 14;
  mv->pmetot[1] = 31.6;
  mv->ldmi[1] = 2.2;
  mv->endogn[1] = 2.1;
  mv->endiln = 3.5;
  mv->endfcn = 2.1;
  mv->bodnb = 30;
  mv->bodynb = 30;
  mv->bodnbc = 30;
  mv->nreq[1] = 34.2;
  mv->pnreq[1] = 36.0;
  mv->menbo[1] = 10;
  mv->nbefic[1] = 2.3;
  mv->pbodnb[1] = 30;
  mv->intfc2[1] = 1;
  mv->gprofc = 1;
  mv->sprofc = 1;
  mv->bodyn[1] = 5;
  mv->bwt[1] = 50;
  mv->bfat[1] = 6;
  InitBvcalc(*mv);
  return mv;
}

}  // namespace sidra::bvfixture
