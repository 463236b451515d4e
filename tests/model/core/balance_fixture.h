#pragma once
// Known states at the end of a day's amino-acid balance, for the balance, body-composition and
// partition tests.

#include <memory>
#include <string>
#include <vector>

#include "model/core/modelvar.h"
#include "model/core/pgldead.h"

namespace sidra {

// A silent run's 50 kg grower (pig type 1) on run day 20, after the pre-run, whose day's nitrogen and
// minerals are known. Every divisor of the balances is set; the mineral pools exist.
inline std::unique_ptr<TModelVar> GrowerAfterBvcalc() {
  auto mv = std::make_unique<TModelVar>();
  mv->SilentRun = true;
  mv->LogToFile = true;
  mv->pigtypeindex = 1;
  mv->numshp = 1;
  mv->anstat = 1;
  mv->creprod = 'N';
  mv->exist[1] = 1;
  mv->runday = 20;
  mv->arnday = 10;
  mv->aged[1] = 100;
  mv->sex[1] = 'F';
  mv->clmat = 'N';

  // Intake and supply of the day.
  mv->dmip[1] = 2;
  mv->dekj[1] = 14;
  mv->cpdf[1] = 0.18;
  mv->ndfp[1] = 0.15;
  mv->detot[1] = 30;
  mv->metot[1] = 28;
  mv->mdmiz = 1;
  mv->totmol = 100;
  for (int aa = 1; aa <= 18; ++aa) mv->aafeed[aa] = 0.001;
  mv->availn = 40;
  mv->nitot = 50;
  mv->faecn = 7;
  mv->faecntot = 10;
  mv->bv2[1] = 0.8;
  mv->nreq[1] = 35;
  mv->pnreq[1] = 40;
  mv->bodynb = 20;
  mv->bodnb = 20;
  mv->menbo[1] = 14;
  mv->nbefic[1] = 2.5;
  mv->endogn[1] = 2;
  mv->endfcn = 3;
  mv->endiln = 4;

  // Minerals [g/d]: supplies, efficiencies, obligatory losses and the body's requests.
  mv->availp = 6;
  mv->availna = 2;
  mv->availpot = 10;
  mv->availmg = 1;
  mv->naefic[1] = 0.9;
  mv->potefic[1] = 0.9;
  mv->mgefic[1] = 0.9;
  mv->endogp[1] = 0.05;
  mv->endfcp = 0.4;
  mv->endogna[1] = 0.04;
  mv->endfcna = 0.04;
  mv->endogpot[1] = 0.3;
  mv->endfcpot = 0.1;
  mv->endogmg[1] = 0.1;
  mv->endfcmg = 0.05;
  mv->bodpb = 4;
  mv->phosdep1 = 4;
  mv->maxbodnadep[1] = 1;
  mv->maxbodpotdep[1] = 12;
  mv->maxbodmgdep[1] = 0.3;
  mv->nareq[1] = 2;
  mv->potreq[1] = 4;
  mv->mgreq[1] = 0.6;

  // Energy.
  mv->memy[1] = 14;
  mv->mem[1] = 14;
  mv->kwy[1] = 0.7;

  // Body [kg].
  mv->bwt[1] = 50;
  mv->lwt[1] = 50 / 0.95;
  mv->bprot[1] = 8;
  mv->bfat[1] = 5;
  mv->bodyp[1] = 0.3;
  mv->cumpbodphosdep[1] = 0.3;
  mv->bodypratio[1] = 1;
  mv->bodynaratio[1] = 5;
  mv->bodypotratio[1] = 5;

  mv->PhosphorusPool = std::make_shared<TPool>("Phosphorous");
  mv->SodiumPool = std::make_shared<TPool>("Sodium");
  mv->PotassiumPool = std::make_shared<TPool>("Potassium");
  mv->MagnesiumPool = std::make_shared<TPool>("Magnesium");
  return mv;
}

// The same state as a sow (pig type 1, mated gilt status) that reproduces.
inline std::unique_ptr<TModelVar> SowAfterBvcalc() {
  auto mv = GrowerAfterBvcalc();
  mv->anstat = 2;
  mv->creprod = 'Y';
  mv->numshp = 2;
  mv->parity = 2;
  mv->sex[2] = 'F';
  mv->initialgenotypenum = 7;
  return mv;
}

class PigletDeathRows : public Tpgldeadfm {
public:
  void writepglded(int simnum, int rrnday, int parity, int Raged, double Lwt, const std::string& Reason) override {
    rows.push_back(std::to_string(simnum) + " " + std::to_string(rrnday) + " " + std::to_string(parity) + " " +
                   std::to_string(Raged) + " " + std::to_string(Lwt) + " " + Reason);
  }
  std::vector<std::string> rows;
};

}  // namespace sidra
