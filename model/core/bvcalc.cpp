#include "model/core/bvcalc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/tools/tools.h"
#include "model/core/bvcalc_detail.h"
#include "model/core/constants.h"
#include "model/core/helpers.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"

namespace sidra {

namespace {

template <class T, int N>
Arr<T, N> Table(std::initializer_list<T> values) {
  Arr<T, N> a;
  int i = 0;
  for (const T& v : values) a[++i] = v;
  return a;
}

// An adequacy ratio whose requirement is 0: nothing is needed, so it never limits. 1000 is the
// value above which the minimum search takes no candidate.
constexpr double kNeverLimits = 1000.0;
double Adequacy(double supply, double need) { return need == 0 ? kNeverLimits : supply / need; }

// A share of a total that is 0 is 0.
double Share(double part, double total) { return tools::SafeDivide(part, total); }

}  // namespace

const Arr<double, 21> aamolwt = Table<double, 21>({89.1,  133.1, 147.1, 115.1, 105.1, 75.1,  174.2,
                                                   181.2, 121.2, 117.1, 131.2, 131.2, 119.1, 155.2,
                                                   146.2, 204.2, 165.2, 149.2, 346.4, 270.4, 1.0});
const Arr<double, 18> aanfrac = Table<double, 18>({0.1572, 0.1052, 0.0952, 0.1217, 0.1333, 0.1866, 0.3216, 0.0773,
                                                   0.1156, 0.1196, 0.1068, 0.1068, 0.1176, 0.2709, 0.1916, 0.1372,
                                                   0.0848, 0.0939});
const Arr<double, 20> aabodyc = Table<double, 20>({0.09766, 0.08144, 0.11722, 0.0708,  0.0528,  0.16144, 0.04957,
                                                   0.01929, 0.01335, 0.0567,  0.03537, 0.07075, 0.04109, 0.02275,
                                                   0.05741, 0.00537, 0.03041, 0.01657, 0.0497,  0.02992});
const Arr<double, 20> aaendoc = Table<double, 20>({0.12682, 0.10576, 0.15221, 0.09192, 0.06856, 0.20964, 0.06437,
                                                   0.01738, 0.01614, 0.02841, 0.0183,  0.0262,  0.02238, 0.01425,
                                                   0.01282, 0.00292, 0.01326, 0.00866, 0.03064, 0.0248});
const Arr<double, 20> aailec = Table<double, 20>({0.06867, 0.07068, 0.09064, 0.20612, 0.06691, 0.01685, 0.02877,
                                                  0.01595, 0.0146,  0.04915, 0.02917, 0.04636, 0.0571,  0.01188,
                                                  0.03273, 0.0088,  0.02467, 0.00946, 0.04062, 0.02406});
const Arr<double, 21> aamilkc = Table<double, 21>({0.0510609, 0.0791665, 0.1748662, 0.1247193, 0.0678212, 0.051666,
                                                   0.033233,  0.0290758, 0.0141149, 0.0573776, 0.0409123, 0.079557,
                                                   0.0442362, 0.0213265, 0.0653743, 0.0054,    0.034068,  0.021104,
                                                   0.0631438, 0.0352189, 0.0});
const Arr<double, 18> aaphymx = Table<double, 18>({0.0569, 0.0569, 0.0569, 0.0569, 0.0569, 0.0569, 0.0569, 0.0569,
                                                   0.0661, 0.0527, 0.0525, 0.0455, 0.0841, 0.0524, 0.0566, 0.0664,
                                                   0.0427, 0.0387});
const Arr<std::string, 21> aacodes = Table<std::string, 21>({"ALA", "ASP", "GLU", "PRO", "SER", "GLY", "ARG",
                                                             "TYR", "CYS", "VAL", "ILE", "LEU", "THR", "HIS",
                                                             "LYS", "TRP", "PHE", "MET", "P+T", "M+C", "NIT"});

double MinAaSearch(Arr<double, 21> values, int32_t& position) {
  double least = 1000.0;
  for (int aa = aaVal; aa <= aaNitrogen; ++aa) {
    if (values[aa] < least) {
      least = values[aa];
      position = aa;
    }
  }
  return least;
}

double MaxAaSearch(Arr<double, 21> values, int32_t& position) {
  double most = 0.0000001;
  for (int aa = aaVal; aa <= aaNitrogen; ++aa) {
    if (values[aa] >= most) {
      most = values[aa];
      position = aa;
    }
  }
  return most;
}

void InitBvcalc(TModelVar& mv) {
  mv.bv2[1] = 0.8;
  mv.bv2[2] = 0.8;
}

namespace bvdetail {

double Requirement(const TModelVar& mv, int aa, double b, double m) {
  const int pt = mv.pigtypeindex;
  return b * aabodyc[aa] / kBodyProteinUnitN + m * aamilkc[aa] / kMilkProteinUnitN +
         aaendoc[aa] * mv.endogn[pt] / kEndogenousLossUnitN + aailec[aa] * mv.endiln / kIlealLossUnitN;
}

double MilkAminoAcid(const TModelVar& mv, int aa) {
  return aamilkc[aa] * mv.nimilk * kMilkDigestibility * kProteinPerN / kMilkProteinUnit;
}

}  // namespace bvdetail

namespace {

using bvdetail::PairSums;
using bvdetail::Requirement;

void DietAminoAcids(TModelVar& mv, int pt) {
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.aaphytfac[aa] = 1 + (1 - std::exp(-0.0025 * mv.effphytase[pt])) * aaphymx[aa];
    mv.aadiet[pt][aa] = mv.avaadiet[pt][aa] * mv.antinutdigyfac * mv.aaphytfac[aa];
    mv.aagn[aa] = mv.aadiet[pt][aa] * aanfrac[aa];
    mv.totaan += mv.aagn[aa];
    mv.aamole[aa] = mv.aadiet[pt][aa] / aamolwt[aa];
    mv.totmol += mv.aamole[aa];
  }
  mv.aanptn[pt] = Share(mv.totaan, mv.avnfed[pt]);
}

void AvailablePool(TModelVar& mv, int pt) {
  mv.feedmw = 0;
  mv.feednm = 0;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.aafeed[aa] = mv.totmol > 0 ? mv.aamole[aa] / mv.totmol : 0;
    mv.feedmw += aamolwt[aa] * mv.aafeed[aa];
    mv.feednm += aanfrac[aa] * aamolwt[aa] * mv.aafeed[aa];
    mv.avaaml[aa] = mv.aafeed[aa] * mv.totmol * mv.dmip[pt] + bvdetail::MilkAminoAcid(mv, aa);
    mv.aapool[aa] = (mv.tissue + mv.dudn + mv.dutn) * aabodyc[aa] / kBodyProteinUnitN + mv.avaaml[aa] +
                    aamilkc[aa] * mv.dudmln / kMilkProteinUnitN;
  }
  PairSums(mv.avaaml);
  PairSums(mv.aapool);
  mv.availnraw = mv.availn;
  mv.availn = mv.availnraw * mv.antinutdigyfac * 1.0687;
  mv.avaaml[aaNitrogen] = mv.availn;
  mv.aapool[aaNitrogen] = mv.availn + mv.tissue + mv.dudn + mv.dutn + mv.dudmln;
}

void Requirements(TModelVar& mv, int pt) {
  const double potbodnb = MinOf(mv.pbodnb[pt], mv.pmetot[pt] * mv.nbefic[pt] - mv.menbo[pt] * mv.nbefic[pt]);
  mv.totnr = 0;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.amoreq[aa] = Requirement(mv, aa, mv.cnbal1[pt] + mv.unbal1 + mv.bodnb, mv.milkn1[pt] + mv.udmlkn);
    mv.totnr += mv.amoreq[aa] * aamolwt[aa] * aanfrac[aa];
    mv.amorqp[aa] = Requirement(mv, aa, mv.pcnbal + mv.punbal + potbodnb, mv.pmilkn + mv.udmlkn);
    mv.amorqn[aa] = Requirement(mv, aa, mv.cnbal1[pt] + mv.unbal1 + mv.bodnb * mv.gprofc, mv.milkn1[pt] + mv.udmlkn);
  }
  PairSums(mv.amoreq);
  PairSums(mv.amorqp);
  PairSums(mv.amorqn);
  mv.amoreq[aaNitrogen] = mv.nreq[pt];
  mv.amorqp[aaNitrogen] = mv.pnreq[pt];
  mv.amorqn[aaNitrogen] = mv.nreq[pt] - mv.bodnb + mv.bodnb * mv.gprofc;
}

void EndogenousRequirement(TModelVar& mv, int pt) {
  mv.tenanr = 0;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.enamrq[aa] = aaendoc[aa] * mv.endogn[pt] / kEndogenousLossUnitN + aailec[aa] * mv.endiln / kIlealLossUnitN;
    mv.tenanr += mv.enamrq[aa] * aamolwt[aa] * aanfrac[aa];
  }
  PairSums(mv.enamrq);
  mv.enamrq[aaNitrogen] = mv.tenanr;

  // TYR and CYS (8, 9) are no candidates, but the endogenous deficit sums them into the pairs 19
  // and 20, so their ratios are taken too; left at 0 they would count their whole need as deficit.
  for (int aa = aaTyr; aa <= aaNitrogen; ++aa) mv.ratend[aa] = Adequacy(mv.aapool[aa], mv.enamrq[aa]);
  int32_t unused = 0;
  mv.endaa = MinAaSearch(mv.ratend, unused);

  for (int aa = aaTyr; aa <= aaMetCys; ++aa) mv.apoolp[aa] = mv.aapool[aa] - mv.enamrq[aa];
  mv.apoolp[aaNitrogen] = mv.aapool[aaNitrogen] - mv.tenanr;
  mv.tenean = 0;
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.tenean += mv.enamrq[aa] * aamolwt[aa] * aanfrac[aa];
}

// The body nitrogen to break down to cover the worst shortfall of the endogenous needs.
void EndogenousDeficit(TModelVar& mv) {
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.laarq[aa] = (1 - mv.ratend[aa]) * mv.enamrq[aa];
  mv.laarq[aaNitrogen] = (1 - mv.ratend[aaNitrogen]) * mv.enamrq[aaNitrogen];
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.tiscte[aa] = mv.laarq[aa] / aabodyc[aa];
  PairSums(mv.tiscte);
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.tsctne[aa] = kBodyProteinUnitN * mv.tiscte[aa];
  PairSums(mv.tsctne);
  mv.tiscte[aaNitrogen] = mv.laarq[aaNitrogen] / kBodyProteinUnitN;
  mv.tsctne[aaNitrogen] = mv.laarq[aaNitrogen];
  mv.tisctn = MaxAaSearch(mv.tsctne, mv.lmnend);
}

// How far the pool P covers body protein deposition bodnb (> 0) at the most limiting candidate.
void BodyAdequacy(TModelVar& mv, const Arr<double, 21>& pool) {
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.ratbod[aa] = pool[aa] / (aabodyc[aa] * mv.bodnb / kBodyProteinUnitN);
  mv.ratbod[aaNitrogen] = pool[aaNitrogen] / mv.bodnb;
  mv.ratbod[aaPheTyr] = (pool[aaTyr] + pool[aaPhe]) /
                        ((aabodyc[aaTyr] + aabodyc[aaPhe]) * mv.bodnb / kBodyProteinUnitN);
  mv.ratbod[aaMetCys] = (pool[aaCys] + pool[aaMet]) /
                        ((aabodyc[aaCys] + aabodyc[aaMet]) * mv.bodnb / kBodyProteinUnitN);
  mv.bodaa = MinAaSearch(mv.ratbod, mv.lmboda);
}

void NotReproducing(TModelVar& mv) {
  if (mv.endaa < 1) {
    mv.bvflag = 1;
    EndogenousDeficit(mv);
    mv.bodnb = -mv.tissue - mv.tisctn;
    mv.bodynb = mv.bodnb;
  } else if (mv.bodnb > 0) {
    BodyAdequacy(mv, mv.apoolp);
    if (mv.bodaa < 1) {
      mv.bvflag = 2;
      mv.bodynb = mv.bodaa * mv.bodnb;
    }
  }
  for (int aa = aaAla; aa <= aaNitrogen; ++aa) {
    mv.faapol[aa] = mv.aapool[aa];
    mv.famorq[aa] = mv.amoreq[aa];
  }
  mv.ftotnr = mv.totnr;
}

// Reproductive requirements q: conceptus, milk, udder and the udder's milk, and how far the pool
// left after the endogenous needs covers them.
void ReproductiveRequirements(TModelVar& mv, int pt, Arr<double, 21>& q) {
  mv.trpean = 0;
  for (int aa = aaTyr; aa <= aaMet; ++aa) {
    mv.conreq[aa] = mv.cnbal1[pt] * aabodyc[aa] / kBodyProteinUnitN;
    mv.mlkreq[aa] = mv.milkn1[pt] * aamilkc[aa] / kMilkProteinUnitN;
    mv.uddreq[aa] = mv.unbal1 * aabodyc[aa] / kBodyProteinUnitN;
    mv.udmlrq[aa] = mv.udmlkn * aamilkc[aa] / kMilkProteinUnitN;
    q[aa] = mv.conreq[aa] + mv.mlkreq[aa] + mv.uddreq[aa] + mv.udmlrq[aa];
    mv.trpean += q[aa] * aamolwt[aa] * aanfrac[aa];
    mv.ratrep[aa] = Adequacy(mv.apoolp[aa], q[aa]);
  }
  PairSums(mv.conreq);
  PairSums(mv.mlkreq);
  PairSums(mv.uddreq);
  PairSums(mv.udmlrq);
  mv.conreq[aaNitrogen] = mv.cnbal1[pt];
  mv.uddreq[aaNitrogen] = mv.unbal1;
  mv.mlkreq[aaNitrogen] = mv.milkn1[pt];
  mv.udmlrq[aaNitrogen] = mv.udmlkn;
  for (int aa = aaPheTyr; aa <= aaNitrogen; ++aa) q[aa] = mv.conreq[aa] + mv.mlkreq[aa] + mv.uddreq[aa] + mv.udmlrq[aa];
  mv.ratrep[aaNitrogen] = Adequacy(mv.apoolp[aaNitrogen], q[aaNitrogen]);
  mv.ratrep[aaPheTyr] = Adequacy(mv.apoolp[aaTyr] + mv.apoolp[aaPhe], q[aaPheTyr]);
  mv.ratrep[aaMetCys] = Adequacy(mv.apoolp[aaCys] + mv.apoolp[aaMet], q[aaMetCys]);
}

void ReproductionSupplied(TModelVar& mv, int pt, const Arr<double, 21>& q) {
  mv.cnnbal[pt] = mv.cnbal1[pt];
  mv.cnpbal[pt] = mv.cpbal1[pt];
  mv.udnbal[pt] = mv.unbal1;
  mv.milkn2[pt] = mv.milkn1[pt];
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.apoolr[aa] = mv.apoolp[aa] - q[aa];
  PairSums(mv.apoolr);
  mv.apoolr[aaNitrogen] = mv.apoolp[aaNitrogen] - q[aaNitrogen];
  if (mv.bodnb > 0) {
    BodyAdequacy(mv, mv.apoolr);
    if (mv.bodaa < 1) {
      mv.bvflag = 2;
      mv.bodynb = mv.bodaa * mv.bodnb - mv.tisctn;
    } else {
      mv.bodynb = mv.bodnb - mv.tisctn;
    }
  } else {
    mv.bodynb = -mv.tissue - mv.tisctn;
  }
}

// Reproduction is cut to what the body nitrogen the sow may still lose can supply.
void ReproductionLimited(TModelVar& mv, int pt, const Arr<double, 21>& q) {
  mv.bvflag = 3;
  for (int aa = aaTyr; aa <= aaNitrogen; ++aa) mv.laarqr[aa] = (1 - mv.ratrep[aa]) * q[aa];
  for (int aa = aaTyr; aa <= aaMetCys; ++aa) {
    mv.tisctr[aa] = mv.laarqr[aa] / aabodyc[aa];
    mv.tsctr[aa] = kBodyProteinUnitN * mv.tisctr[aa];
  }
  mv.tisctr[aaNitrogen] = mv.laarqr[aaNitrogen] / kBodyProteinUnitN;
  mv.tsctr[aaNitrogen] = mv.laarqr[aaNitrogen];
  mv.tsctnr = MaxAaSearch(mv.tsctr, mv.lmrep);  // never below 0.0000001, so a safe divisor
  mv.tscatr = mv.tisctr[mv.lmrep];
  mv.bodnb1 = -mv.tissue - mv.tisctn - mv.tsctnr;
  mv.mxtct1 = -mv.bodnb2[pt] - mv.tissue - mv.tisctn;
  mv.repfc1 = mv.mxtct1 / mv.tsctnr;
  if (mv.repfc1 > 1) {
    mv.repfc2 = 1 - (mv.repfc1 - 1) * 2;
    RaiseToAtLeast(mv.repfc2, 0.6);
    mv.mxtsct = mv.mxtct1 * mv.repfc2;
  } else {
    mv.mxtsct = mv.mxtct1;
  }
  mv.repfac = mv.mxtsct / mv.tsctnr;
  if (mv.repfac < 1) {
    mv.cnnbal[pt] = std::max(0.0, mv.cnbal1[pt] + mv.mxtsct - mv.tsctnr);
    mv.udnbal[pt] = std::max(0.0, mv.unbal1 + mv.mxtsct - mv.tsctnr);
    mv.milkn2[pt] = std::max(0.0, mv.milkn1[pt] + mv.mxtsct - mv.tsctnr);
    mv.udmlkn = std::max(0.0, mv.udmlkn + mv.mxtsct - mv.tsctnr);
    mv.bodynb = mv.bodnb2[pt] + mv.mxtct1 - mv.mxtsct;
  } else {
    mv.bodynb = mv.bodnb1;
    mv.cnnbal[pt] = mv.cnbal1[pt];
    mv.udnbal[pt] = mv.unbal1;
    mv.milkn2[pt] = mv.milkn1[pt];
  }
  if (mv.repfc1 < 1) mv.milkpn = mv.mlkpn1 * (1 - 0.2 * (1 - mv.repfc1));
}

// The net breakdown of body, and the day's final pool and requirement.
void FinalPoolAndRequirement(TModelVar& mv, int pt) {
  mv.totiss = 0;
  if (mv.bodynb < 0) {
    mv.totiss = -mv.bodynb;
    mv.bodnb = 0;
  }

  // Positions 19 and 20 of the final pool and requirement keep their values here.
  for (int aa = aaAla; aa <= aaMet; ++aa) mv.faapol[aa] = aabodyc[aa] * mv.totiss / kBodyProteinUnitN + mv.avaaml[aa];
  mv.faapol[aaNitrogen] = mv.availn + mv.totiss;
  mv.ftotnr = 0;
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.famorq[aa] = Requirement(mv, aa, mv.cnnbal[pt] + mv.udnbal[pt] + mv.bodnb, mv.milkn2[pt] + mv.udmlkn);
    mv.ftotnr += mv.famorq[aa] * aamolwt[aa] * aanfrac[aa];
  }
  mv.famorq[aaNitrogen] = mv.cnnbal[pt] + mv.udnbal[pt] + mv.milkn2[pt] + mv.udmlkn + mv.bodnb - mv.tissue +
                          mv.endogn[pt] + mv.endfcn;
}

void Reproducing(TModelVar& mv, int pt, bool pregnant, bool lactating) {
  mv.tisctn = 0;
  mv.tsctnr = 0;
  mv.bodnb1 = 0;
  mv.bodnb2[pt] = 0;
  mv.bodft2[pt] = 0;
  mv.cnnbal[pt] = 0;
  mv.milkn2[pt] = 0;

  // The most body nitrogen the sow may lose today (negative), and the matching fat.
  if (pregnant) {
    mv.bodnb2[pt] = -0.01 * tools::pwr(mv.bodyn[pt], 1.1);
    mv.bodft2[pt] = (mv.bfat[pt] - 0.04 * mv.bwt[pt]) * 0.000001;
  }
  if (lactating) {
    mv.bodnb2[pt] = -8.0 * tools::pwr(mv.bodyn[pt], 1.1);
    mv.bodft2[pt] = (mv.bfat[pt] - 0.04 * mv.bwt[pt]) * 0.01;
  }

  if (mv.endaa < 1) {
    EndogenousDeficit(mv);
    // The search names a position whenever there is a deficit; none named takes no tissue.
    mv.tiscat = mv.lmnend >= 1 && mv.lmnend <= 21 ? mv.tiscte[mv.lmnend] : 0;
    mv.bodynb = -mv.tissue - mv.tisctn;
    for (int aa = aaTyr; aa <= aaMet; ++aa) mv.apoolp[aa] = mv.tiscat * aabodyc[aa] + mv.aapool[aa] - mv.enamrq[aa];
    PairSums(mv.apoolp);
    mv.apoolp[aaNitrogen] = mv.aapool[aaNitrogen] + mv.tisctn - mv.tenanr;
  }

  Arr<double, 21> q;
  ReproductiveRequirements(mv, pt, q);
  mv.repaa = MinAaSearch(mv.ratrep, mv.lmrep);
  if (mv.repaa > 1)
    ReproductionSupplied(mv, pt, q);
  else
    ReproductionLimited(mv, pt, q);

  if (mv.uday[pt] <= 1) {
    mv.udpbal[pt] = 0;
    mv.udnabal[pt] = 0;
    mv.udpotbal[pt] = 0;
    mv.udmgbal[pt] = 0;
  }
  FinalPoolAndRequirement(mv, pt);
}

}  // namespace

namespace bvdetail {

void BiologicalValue(TModelVar& mv, int pt) {
  for (int aa = aaAla; aa <= aaMet; ++aa) {
    mv.pool[aa] = Share(mv.faapol[aa], mv.faapol[aaNitrogen]);
    mv.req[aa] = Share(mv.famorq[aa], mv.ftotnr);
    mv.ratiom[aa] = Adequacy(mv.faapol[aa], mv.famorq[aa]);
    mv.ratbv[aa] = Adequacy(mv.pool[aa], mv.req[aa]);
  }
  mv.ratiom[aaNitrogen] = Adequacy(mv.faapol[aaNitrogen], mv.famorq[aaNitrogen]);
  mv.ratiom[aaPheTyr] = Adequacy(mv.faapol[aaTyr] + mv.faapol[aaPhe], mv.famorq[aaTyr] + mv.famorq[aaPhe]);
  mv.ratbv[aaPheTyr] = Adequacy(mv.pool[aaTyr] + mv.pool[aaPhe], mv.req[aaTyr] + mv.req[aaPhe]);
  mv.ratiom[aaMetCys] = Adequacy(mv.faapol[aaCys] + mv.faapol[aaMet], mv.famorq[aaCys] + mv.famorq[aaMet]);
  mv.ratbv[aaMetCys] = Adequacy(mv.pool[aaCys] + mv.pool[aaMet], mv.req[aaCys] + mv.req[aaMet]);

  mv.bvy[pt] = mv.bv2[pt];
  mv.bv2[pt] = 1.0;
  for (int aa = aaVal; aa <= aaMetCys; ++aa) {
    if (mv.ratbv[aa] <= mv.bv2[pt]) {
      mv.bv2[pt] = mv.ratbv[aa];
      mv.lmbv = aa;
    }
  }
  if (mv.bv2[pt] < 0) mv.bv2[pt] = mv.bvy[pt];
}

void SortByAdequacy(TModelVar& mv, Arr<int32_t, 21>& seq, const Arr<double, 21>& r) {
  for (int i = aaVal; i <= aaNitrogen; ++i) {
    double least = 100.0;
    bool found = false;
    for (int j = i + 1; j <= aaNitrogen; ++j) {
      if (r[seq[j]] <= least) {
        least = r[seq[j]];
        mv.newinx = j;
        found = true;
      }
    }
    if (found && r[seq[i]] > r[seq[mv.newinx]]) tools::swap(seq[i], seq[mv.newinx]);
  }
}

void OrderOfLimitation(TModelVar& mv) {
  for (int i = aaVal; i <= aaNitrogen; ++i) {
    mv.lmseqm[i] = i;
    mv.lmseqc[i] = i;
  }
  SortByAdequacy(mv, mv.lmseqm, mv.ratiom);
  for (int i = aaVal; i <= aaNitrogen; ++i) {
    switch (mv.bvflag) {
      case 0: mv.lmseqc[i] = mv.lmseqm[i]; break;
      case 1: mv.ratio[i] = mv.ratend[i]; break;
      case 2: mv.ratio[i] = mv.ratbod[i]; break;
      case 3: mv.ratio[i] = mv.ratrep[i]; break;
      default: break;
    }
  }
  if (mv.bvflag != 0) SortByAdequacy(mv, mv.lmseqc, mv.ratio);
  for (int k = 1; k <= 12; ++k) {
    mv.aaordg[k] = mv.lmseqm[k + 9];
    mv.aaordl[k] = mv.lmseqm[k + 9];
  }
  for (int k = 1; k <= 12; ++k) {
    mv.aaordc[k] = mv.lmseqm[k + 9];
    mv.aaordc_code[k] = aacodes[mv.aaordc[k]];
  }
}

}  // namespace bvdetail

void bvcalc(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  const bool pregnant = IsPregnant(mv);
  const bool lactating = IsLactating(mv);

  mv.bvflag = 0;
  mv.totaan = 0;
  mv.totmol = 0;
  DietAminoAcids(mv, pt);
  AvailablePool(mv, pt);
  Requirements(mv, pt);
  bvdetail::DensityFirstStage(mv);

  for (int aa = aaTyr; aa <= aaNitrogen; ++aa) {
    mv.aaadqc[aa] = Adequacy(mv.aapool[aa], mv.amoreq[aa]);
    mv.aaadqg[aa] = Adequacy(mv.aapool[aa], mv.amorqp[aa]);
  }
  for (int aa = aaTyr; aa <= aaMet; ++aa) mv.bodreq[aa] = aabodyc[aa] * mv.bodnb / kBodyProteinUnitN;
  PairSums(mv.bodreq);

  EndogenousRequirement(mv, pt);
  if (!pregnant && !lactating)
    NotReproducing(mv);
  else
    Reproducing(mv, pt, pregnant, lactating);

  bvdetail::BiologicalValue(mv, pt);
  bvdetail::OrderOfLimitation(mv);
  bvdetail::DensitySecondStage(mv);
}

}  // namespace sidra
