#include "model/core/nkbal.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "model/core/bvcalc.h"
#include "model/core/bvcalc_detail.h"
#include "model/core/constants.h"
#include "model/core/csvlog.h"
#include "model/core/fpfault.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/normaldistribution.h"
#include "model/core/state.h"

namespace sidra {

namespace {

void ClearAll(std::initializer_list<double*> xs) {
  for (double* x : xs) *x = 0;
}

// One mineral's column of the deposition: what is supplied and asked for, and where the deposited
// amounts go. m: 1 phosphorus, 2 sodium, 3 potassium, 4 magnesium.
struct MineralColumn {
  int m;
  double supply;  // S
  double usable;  // U
  double uterus, udderMilkRelease, udderRelease, tissue;
  double endog, endfc;
  double reqBody, reqConceptus, reqMilk, reqUdder, reqUdderMilk;
  double& body;
  double& conceptus;
  double& milk;
  double& udder;
  double& udderMilk;
  double& adequacy;
  double& surplus;
};

// The mineral is shared between obligatory losses and the productive uses; when it falls short,
// every productive use is cut in one proportion and the obligatory losses are never cut.
void DepositMineral(TModelVar& mv, const MineralColumn& c) {
  const int m = c.m;
  mv.mineralavail[m] = c.usable + c.uterus + c.udderMilkRelease + c.udderRelease + c.tissue;
  mv.mineralobligloss[m] = c.endog + c.endfc;
  // The milk enters with yesterday's deposited amount, not today's request: kept as the model has it.
  mv.mineralprodreq[m] = c.reqBody + c.reqConceptus + c.milk + c.reqUdder + c.reqUdderMilk;
  mv.mineraltotreq[m] = mv.mineralobligloss[m] + mv.mineralprodreq[m];
  c.adequacy = mv.mineraltotreq[m] > 0 ? Div(mv.mineralavail[m], mv.mineraltotreq[m]) : 1;
  double share = 1;
  if (!(c.adequacy >= 1)) {
    mv.mineralprodavail[m] = mv.mineralavail[m] - mv.mineralobligloss[m];
    c.adequacy = mv.mineraltotreq[m] > 0 ? Div(mv.mineralprodavail[m], mv.mineralprodreq[m]) : 1;
    share = c.adequacy;
  }
  c.body = c.reqBody * share;
  c.conceptus = c.reqConceptus * share;
  c.milk = c.reqMilk * share;
  c.udder = c.reqUdder * share;
  c.udderMilk = c.reqUdderMilk * share;
  c.surplus = c.supply - (c.body + c.reqConceptus + c.milk + c.udderMilk + c.reqUdder);
  CheckFinite({c.adequacy, c.body, c.conceptus, c.milk, c.udder, c.udderMilk, c.surplus});
}

void Birth(TModelVar& mv, int p) {
  const int q = p + 1;
  mv.brthwt = Div(0.6 * mv.conwt[p], mv.lsizeb);
  mv.age[q] = 1.0 / 365;
  mv.lwt[q] = mv.brthwt;
  mv.ilwt[q] = mv.lwt[q];
  mv.bwt[q] = 0.95 * mv.lwt[q];
  mv.bfat[q] = 0.0126 * mv.bwt[q];
  mv.bprot[q] = 0.122 * mv.bwt[q];
  mv.bodyk[q] = kFatEnergy * mv.bfat[q] + kProteinEnergy * mv.bprot[q];
  mv.bodyn[q] = mv.bprot[q] / kProteinPerN;
  mv.bodyp[q] = 0;
  mv.bodypratio[q] = 1;
  mv.bodyna[q] = 1.73 * mv.bwt[q] / 1000;
  mv.bodypot[q] = 1.73 * mv.bwt[q] / 1000;
  mv.bodymg[q] = 0.26 * mv.bwt[q] / 1000;
  mv.born[q] = 1;
  mv.utwtm = 0.14 * mv.conwt[p];
  if (mv.Services->GenotypeLookup) mv.Services->GenotypeLookup(mv, 2, mv.sex[2], mv.initialgenotypenum);
  ClearAll({&mv.pconk[p], &mv.conk1, &mv.cnkbal[p], &mv.cnbal1[p], &mv.cnnbal[p], &mv.cnprot[p], &mv.conn[p],
            &mv.cwtgn1, &mv.conwtgn[p], &mv.pcnbal, &mv.milkpn});
}

void Conceptus(TModelVar& mv, int p, const char*& label) {
  mv.cnkbal[p] = 0;
  mv.conwtgn[p] = 0;
  if (!IsPregnant(mv)) {
    ClearAll({&mv.cnpbal1, &mv.cnabal1, &mv.cpotbal1, &mv.cmgbal1});
    return;
  }
  label = "(nkbal.1)";
  mv.cnkbal[p] = Div(mv.conk1 * mv.cnnbal[p], mv.cnbal1[p]);
  label = "(nkbal.2)";
  mv.conn[p] += mv.cnnbal[p];
  mv.cnprot[p] = mv.conn[p] * kProteinPerN / 1000;
  mv.conwtgn[p] = Div(mv.cwtgn1 * mv.cnnbal[p], mv.cnbal1[p]);
  label = "(nkbal.3)";
  mv.conwt[p] += mv.conwtgn[p];
  mv.nbratp[p] = Div(mv.cnnbal[p], mv.cnbal1[p]);
  label = "(nkbal.4)";
  const double r = Div(mv.cnnbal[p], mv.cnbal1[p]);
  mv.cnpbal1 = mv.cpbal1[p] * r;
  mv.cnabal1 = mv.pcnabal * r;
  mv.cpotbal1 = mv.pcpotbal * r;
  mv.cmgbal1 = mv.pcmgbal * r;
  CheckFinite({mv.cnkbal[p], mv.conn[p], mv.conwtgn[p], mv.conwt[p], mv.cnpbal1, mv.cnabal1, mv.cpotbal1, mv.cmgbal1});
  label = "(nkbal.5)";
  if (IsFarrowingDay(mv) && p + 1 <= 2) Birth(mv, p);
}

void Udder(TModelVar& mv, int p, const char*& label) {
  mv.cnwtgn[p] = 1000 * mv.conwtgn[p];
  label = "(nkbal.6)";
  mv.udkbal[p] = 0;
  mv.udwtgn[p] = 0;
  if (!HasUday(mv)) {
    ClearAll({&mv.udpbal1, &mv.udnabal1, &mv.udpotbal1, &mv.udmgbal1});
    return;
  }
  label = "(nkbal.7)";
  mv.udprot = mv.udnbal[p] * kProteinPerN / 1000;
  const double r = Div(mv.udnbal[p], mv.unbal1);
  mv.udwtgn[p] = mv.uwtgn1 * r;
  mv.udkbal[p] = mv.udk1 * r;
  mv.udpbal1 = mv.upbal1 * r;
  mv.udnabal1 = mv.punabal * r;
  mv.udpotbal1 = mv.pupotbal * r;
  mv.udmgbal1 = mv.pumgbal * r;
  mv.udwt[p] += mv.udwtgn[p];
  mv.udn[p] += mv.udnbal[p];
  mv.udp[p] += mv.udpbal[p];
  mv.udna[p] += mv.udnabal[p];
  mv.udpot[p] += mv.udpotbal[p];
  mv.udmg[p] += mv.udmgbal[p];
  mv.nbratu = r;
  CheckFinite({mv.udwtgn[p], mv.udkbal[p], mv.udpbal1, mv.udnabal1, mv.udpotbal1, mv.udmgbal1, mv.udwt[p]});
  label = "(nkbal.8)";
}

void Milk(TModelVar& mv, int p, const char*& label) {
  ClearAll({&mv.milkn[p], &mv.milkk[p], &mv.milkg[p]});
  if (!IsLactating(mv)) {
    ClearAll({&mv.cmilkg[p], &mv.milkp1[p], &mv.milkna1, &mv.milkpot1, &mv.milkmg1});
    return;
  }
  mv.milkn[p] = mv.milkn2[p];
  const double r = Div(Div(mv.milkn[p], mv.milkn1[p]) * mv.milkpn, mv.mlkpn1);
  mv.milkk[p] = mv.milkk1 * r;
  label = "(nkbal.9)";
  LowerToAtMost(mv.milkk[p], mv.milkk1);
  mv.milkg[p] = mv.milkg1 * r;
  label = "(nkbal.10)";
  LowerToAtMost(mv.milkg[p], mv.milkg1);
  mv.cmilkg[p] += mv.milkg[p];
  mv.nbratl[p] = Div(mv.milkn[p], mv.milkn1[p]);
  label = "(nkbal.11)";
  mv.milkp1[p] = 1.54 * mv.milkg[p];
  mv.milkna1 = 0.34 * mv.milkg[p];
  mv.milkpot1 = 1.0 * mv.milkg[p];
  mv.milkmg1 = 0.2 * mv.milkg[p];
  CheckFinite({mv.milkk[p], mv.milkg[p], mv.cmilkg[p], mv.milkp1[p]});
}

void NitrogenBalance(TModelVar& mv, int p, const char*& label) {
  mv.nbal[p] = mv.bodynb;
  mv.dnbcld = 0;
  if (mv.cf > 2) mv.dnbcld = (mv.menbo[p] * mv.nbefic[p] + mv.nbal[p]) * (mv.cf - 2) / 1.5 * 0.5;
  label = "(nkbal.12)";
  mv.nbal[p] = mv.nbal[p] - mv.dnbcld;
  mv.nbaladj_variation[p] = mv.nbal[p];
  if (p == 1 && IsGrower(mv) && mv.nbaladjread)
    mv.nbaladj_variation[p] = ExpectedCappedNormalAt(100 * mv.aaadqc_ol[1], mv.nbal[p], 0.1 * mv.nbal[p]);

  mv.ndep[p] = mv.nbal[p] + mv.endogn[p] + mv.endfcn + mv.cnnbal[p] + mv.udnbal[p] + mv.milkn[p] + mv.udmlkn;
  mv.availphosb = mv.availp - mv.endogp[p] - mv.endfcp;
  mv.nadep1 = mv.maxbodnadep[p];
  mv.potdep1 = mv.maxbodpotdep[p];
  mv.mgdep1 = mv.maxbodmgdep[p];
  mv.phosreq[p] = mv.cpbal1[p] + mv.milkp1[p] + mv.upbal1 + mv.bodpb - mv.tissuep + mv.endogp[p] + mv.endfcp;
  const double feedg = mv.dmip[p] * 1000;
  mv.phosreqonenergy[p] = Div(mv.phosreq[p], mv.detot[p]);
  mv.phosreqpercent[p] = Div(mv.phosreq[p], feedg) * 100;
  mv.nareqonenergy[p] = Div(mv.nareq[p], mv.detot[p]);
  mv.nareqpercent[p] = Div(mv.nareq[p], feedg) * 100;
  mv.potreqonenergy[p] = Div(mv.potreq[p], mv.detot[p]);
  mv.potreqpercent[p] = Div(mv.potreq[p], feedg) * 100;
  mv.mgreqonenergy[p] = Div(mv.mgreq[p], mv.detot[p]);
  mv.mgreqpercent[p] = Div(mv.mgreq[p], feedg) * 100;
  CheckFinite({mv.nbal[p], mv.nbaladj_variation[p], mv.ndep[p], mv.phosreq[p], mv.phosreqonenergy[p],
               mv.nareqonenergy[p], mv.potreqonenergy[p], mv.mgreqonenergy[p]});

  label = "(nkbal.13)";
  mv.adjphosreq[p] = mv.phosdep1 + mv.cnpbal1 + mv.udpbal1 + mv.udmlkp1 + mv.milkp1[p] + mv.endogp[p] + mv.endfcp;
  mv.adjnareq[p] = mv.nadep1 + mv.cnabal1 + mv.udnabal1 + mv.udmlkna1 + mv.milkna1 + mv.endogna[p] + mv.endfcna;
  mv.adjpotreq[p] = mv.potdep1 + mv.cpotbal1 + mv.udpotbal1 + mv.udmlkpot1 + mv.milkpot1 + mv.endogpot[p] + mv.endfcpot;
  mv.adjmgreq[p] = mv.mgdep1 + mv.cmgbal1 + mv.udmgbal1 + mv.udmlkmg1 + mv.milkmg1 + mv.endogmg[p] + mv.endfcmg;
}

void Minerals(TModelVar& mv, int p, const char*& label) {
  label = "(nkbal.14 ..depositing Phos)";
  DepositMineral(mv, {1,          mv.availp,          mv.availp,     mv.dutp,      mv.dudmlp,   mv.dudp,
                      mv.tissuep, mv.endogp[p],       mv.endfcp,     mv.phosdep1,  mv.cnpbal1,  mv.milkp1[p],
                      mv.udpbal1, mv.udmlkp1,         mv.phosdep[p], mv.cnpbal[p], mv.milkp[p], mv.udpbal[p],
                      mv.udmlkp,  mv.phosadequacy[p], mv.phossurplus});
  label = "(nkbal.14 ..depositing Potassium)";
  DepositMineral(mv, {3,
                      mv.availpot,
                      mv.potlim[p],
                      mv.dutpot,
                      mv.dudmlpot,
                      mv.dudpot,
                      mv.tissuepot,
                      mv.endogpot[p],
                      mv.endfcpot,
                      mv.potdep1,
                      mv.cpotbal1,
                      mv.milkpot1,
                      mv.udpotbal1,
                      mv.udmlkpot1,
                      mv.potdep[p],
                      mv.cpotbal[p],
                      mv.milkpot[p],
                      mv.udpotbal[p],
                      mv.udmlkpot,
                      mv.potadequacy[p],
                      mv.potsurplus});
  label = "(nkbal.14 ..depositing Sodium)";
  DepositMineral(mv, {2,           mv.availna,       mv.nalim[p], mv.dutna,     mv.dudmlna,   mv.dudna,
                      mv.tissuena, mv.endogna[p],    mv.endfcna,  mv.nadep1,    mv.cnabal1,   mv.milkna1,
                      mv.udnabal1, mv.udmlkna1,      mv.nadep[p], mv.cnabal[p], mv.milkna[p], mv.udnabal[p],
                      mv.udmlkna,  mv.naadequacy[p], mv.nasurplus});
  label = "(nkbal.14 ..depositing Magnesium)";
  DepositMineral(mv, {4,           mv.availmg,       mv.mglim[p], mv.dutmg,     mv.dudmlmg,   mv.dudmg,
                      mv.tissuemg, mv.endogmg[p],    mv.endfcmg,  mv.mgdep1,    mv.cmgbal1,   mv.milkmg1,
                      mv.udmgbal1, mv.udmlkmg1,      mv.mgdep[p], mv.cmgbal[p], mv.milkmg[p], mv.udmgbal[p],
                      mv.udmlkmg,  mv.mgadequacy[p], mv.mgsurplus});

  label = "(nkbal.15)";
  if (!IsPregnant(mv) && !IsLactating(mv)) mv.nbratc[p] = Div(mv.ndep[p], mv.nreq[p] - mv.dnbcld);
  label = "(nkbal.16)";
  LowerToAtMost(mv.nbratc[p], 1);
  mv.nbratm = Div(mv.ndep[p], mv.pnreq[p]) - mv.dnbcld;
}

void AminoAcids(TModelVar& mv, int p, const char*& label) {
  const double bodyN = mv.cnnbal[p] + mv.udnbal[p] + mv.nbal[p];
  const double milkN = mv.milkn[p] + mv.udmlkn;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.aaretm[aa] = bodyN * aabodyc[aa] / kBodyProteinUnitN + milkN * aamilkc[aa] / kMilkProteinUnitN;
    mv.aaretg[aa] = mv.aaretm[aa] * aamolwt[aa];
    mv.aaconm[aa] = mv.aafeed[aa] * mv.totmol * mv.dmip[p] + bvdetail::MilkAminoAcid(mv, aa);
    mv.aacong[aa] = mv.aaconm[aa] * aamolwt[aa];
    mv.aaret[aa] = Div(mv.aaretm[aa], mv.aaconm[aa]);
  }
  mv.aaretg[aaNitrogen] = mv.nbal[p];
  mv.aacong[aaNitrogen] = mv.availn;
  mv.aaret[aaNitrogen] = Div(mv.nbal[p] + mv.cnnbal[p] + mv.udnbal[p] + mv.milkn[p] + mv.udmlkn, mv.availn);

  label = "(nkbal.17)";
  const double unfed = 1 - mv.mdmiz;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.amorqc[aa] = bvdetail::Requirement(mv, aa, bodyN, milkN);
    RaiseToAtLeast(mv.amorqc[aa], 0);
    mv.aadec[aa] = Div(mv.amorqc[aa] * aamolwt[aa], mv.detot[p]);
    if (p == 2) {
      mv.aadepl[aa] = mv.mdmiz < 1
                          ? Div((mv.amoreq[aa] - bvdetail::MilkAminoAcid(mv, aa)) * aamolwt[aa], unfed * mv.detot[p])
                          : 0;
      RaiseToAtLeast(mv.aadepl[aa], 0);
    }
  }
  bvdetail::PairSums(mv.amorqc);
  bvdetail::PairSums(mv.aadec);
  mv.amorqc[aaNitrogen] = mv.nbal[p] + mv.cnnbal[p] + mv.udnbal[p] + mv.milkn[p] + mv.udmlkn + mv.endogn[p] + mv.endfcn;
  mv.aadec[aaNitrogen] = Div(mv.amorqc[aaNitrogen], mv.detot[p]);
  bvdetail::PairSums(mv.aadepl);

  label = "(nkbal.18)";
  if (mv.mdmiz < 1) {
    mv.aadepl[aaNitrogen] = Div(mv.bodnb + mv.endogn[p] + mv.endfcn - mv.nimilk, unfed * mv.detot[p]);
    EnsurePositive(mv.aadepl[aaNitrogen]);
  } else {
    mv.aadepl[aaNitrogen] = 0;
  }
  for (int aa = aaAla; aa <= aaNitrogen; ++aa) LowerToAtMost(mv.aadepl[aa], 9.99);
  for (int aa = aaAla; aa <= aaNitrogen; ++aa) CheckFinite({mv.aaretg[aa], mv.aacong[aa], mv.amorqc[aa], mv.aadec[aa]});
}

void ProteinRequirement(TModelVar& mv, int p, const char*& label) {
  mv.aipreq = Div(mv.nreq[p] * kProteinPerN, mv.dmip[p]);
  mv.aiprqe = Div(mv.aipreq, mv.dekj[p]);
  mv.aipsup = Div(mv.nblim[p] * kProteinPerN, mv.dmip[p]);
  mv.aipspe = Div(mv.aipsup, mv.dekj[p]);
  mv.cpreq = Div(mv.aipreq, mv.bv2[p]);
  mv.cprqe = Div(mv.cpreq, mv.dekj[p]);
  mv.cpsupe = Div(mv.cpdf[p], mv.dekj[p]);
  CheckFinite({mv.aipreq, mv.aiprqe, mv.aipsup, mv.aipspe, mv.cpreq, mv.cprqe, mv.cpsupe});
  label = "(nkbal.19)";
}

void NkbalBody(TModelVar& mv, const char*& label) {
  const int p = mv.pigtypeindex;
  mv.nblim[p] = mv.bv2[p] * mv.availn;
  mv.nalim[p] = mv.naefic[p] * mv.availna;
  mv.potlim[p] = mv.potefic[p] * mv.availpot;
  mv.mglim[p] = mv.mgefic[p] * mv.availmg;
  mv.nbdif[p] = mv.nreq[p] - mv.nblim[p];
  // Conceptus, udder and milk belong to a reproducing sow; a grower's requests for them stay 0.
  if (SowReproduces(mv)) {
    Conceptus(mv, p, label);
    Udder(mv, p, label);
    Milk(mv, p, label);
  }
  NitrogenBalance(mv, p, label);
  Minerals(mv, p, label);
  AminoAcids(mv, p, label);
  ProteinRequirement(mv, p, label);
}

void BodkbalBody(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  mv.mefoet[p] = (mv.cnkbal[p] + mv.udkbal[p]) / 0.54;
  mv.melact[p] = (mv.milkk[p] + mv.udmlkk) / 0.7;
  mv.mep = mv.metot[p] - (mv.memy[p] + mv.mefoet[p] + mv.melact[p]);
  mv.eunfib = 0.432 * mv.ndfp[p] * mv.dmip[p] + 0.0133 * mv.un[p];
  mv.kbalt[p] = mv.mep * mv.kwy[p] - mv.hpdifm;
  mv.hpkbal = (1 - mv.kwy[p]) * mv.mep;
  RaiseToAtLeast(mv.hpkbal, 0);
  mv.h2ohp[p] = 0;
  // With the climate model on, the hourly heat balance owns the heat production.
  if (mv.clmat != 'Y') {
    mv.hphot[p] = (mv.cnkbal[p] + mv.udkbal[p]) * 0.46 + mv.mem[p] + (mv.milkk[p] + mv.udmlkk) * 0.3 + mv.hpkbal +
                  0.432 * mv.ndfp[p] * mv.dmip[p] + 0.0133 * mv.un[p] - mv.h2ohp[p];
    mv.hphotm = mv.hphot[p];
    CheckFinite({mv.hphot[p]});
  }
  CheckFinite({mv.mefoet[p], mv.melact[p], mv.mep, mv.eunfib, mv.kbalt[p], mv.hpkbal});
}

}  // namespace

void nkbal(TModelVar& mv) {
  const char* label = "";
  try {
    NkbalBody(mv, label);
  } catch (const rtl::EMathError&) {
    ModelError(mv, std::string(kModelErrorSentence) +
                       "Error probably caused by Divsion by zero due to possible missing nutrient data. "
                       "(pigmod.nkbal) " +
                       label);
  }
  WriteCsvLogLine("post pigmod.NKBAL", mv, 1);
}

void bodkbal(TModelVar& mv) {
  try {
    BodkbalBody(mv);
  } catch (const rtl::EMathError&) {
    StepFault(mv, "pigmod.bodkbal");
  }
}

}  // namespace sidra
