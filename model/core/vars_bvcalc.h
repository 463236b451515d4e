#pragma once
// The amino-acid balance unit: requirements, deficits and the biological value (21 entries: 18 amino
// acids, PHE+TYR, MET+CYS, total nitrogen).

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct BvCalcVars {
  int32_t bvflag{};
  int32_t lmboda{};
  int32_t lmnend{};
  int32_t lmrep{};
  int32_t newinx{};
  double feedmw{};
  double feednm{};
  Arr<double, 21> faapol;
  double bodnb1{};
  double rqdekj{};
  double memxnb{};
  double metl{};
  double rqdekl{};
  Arr<double, 2> mxnb;
  double bppcntsatisfied{};
  double gprofc{};
  double sprofc{};
  Arr<double, 21> aareqc;
  Arr<double, 21> avaade;
  Arr<double, 21> amorms;
  Arr<double, 21> aademc;
  Arr<double, 21> amormc;
  Arr<double, 21> amoreq;
  Arr<double, 21> aade1c;
  Arr<double, 21> amorq1;
  Arr<double, 21> aade2c;
  Arr<double, 21> amorq2;
  Arr<double, 21> aade1o;
  Arr<double, 21> amorq3;
  Arr<double, 21> aade2o;
  Arr<double, 21> amorq4;
  Arr<double, 21> aade1m;
  Arr<double, 21> aade2m;
  double tenanr{};
  double tenean{};
  double totaan{};
  double trpean{};
  Arr<double, 21> aadec;
  Arr<double, 21> amorqc;
  Arr<double, 21> aadfmc;
  Arr<double, 21> aadf1c;
  Arr<double, 21> aadfc2;
  Arr<double, 21> aadf1m;
  Arr<double, 21> aadf2m;
  Arr<double, 21> aad1o;
  Arr<double, 21> aadf1o;
  Arr<double, 21> aadf2o;
  Arr<double, 21> aadefc;
  Arr<double, 21> aadefg;
  Arr<double, 21> aadefl;
  Arr<double, 21> aadf2c;
  Arr<double, 21> aadefn;
  Arr<double, 21> aadeg;
  Arr<double, 21> aadel;
  Arr<double, 21> aadenp;
  Arr<double, 21> aaadqc;
  Arr<double, 21> aaadqg;
  Arr<double, 21> aadep;
  Arr<double, 21> aadepl;
  Arr<double, 21> aadfpl;
  Arr<double, 21> amorqn;
  Arr<double, 21> amorqp;
  Arr<double, 21> avaakg;
  Arr<double, 21> avaaml;
  Arr<double, 21> req;
  Arr<double, 21> aakgnp;
  Arr<double, 20> bodreq;
  Arr<double, 21> aagn;
  Arr<double, 21> aamole;
  double ftotnr{};
  double mxtsct{};
  double mxtct1{};
  double repaa{};
  double repfac{};
  double repfc1{};
  double repfc2{};
  double tiscat{};
  double tisctn{};
  double totiss{};
  double totmol{};
  double totnp{};
  double totnr{};
  double tscatr{};
  double tsctnr{};
  Arr<double, 2> aanptn;
  Arr<double, 21> aapool;
  Arr<double, 21> apoolp;
  Arr<double, 21> apoolr;
  Arr<double, 21> famorq;
  Arr<double, 21> laarq;
  Arr<double, 21> laarqr;
  Arr<double, 21> laarqs;
  Arr<double, 21> ratbod;
  Arr<double, 21> ratend;
  Arr<double, 21> ratio;
  Arr<double, 21> ratiom;
  Arr<double, 21> ratrep;
  Arr<double, 21> tiscte;
  Arr<double, 21> tisctr;
  Arr<double, 21> tsctne;
  Arr<double, 21> tsctr;
  Arr<double, 18> aafeed;
  Arr<double, 18> pool;
  Arr<double, 20> ratbv;
  Arr<double, 21> uddreq;
  Arr<double, 21> udmlrq;
  Arr<double, 21> conreq;
  Arr<double, 21> enamrq;
  Arr<double, 21> mlkreq;
  Arr<double, 2> bv2;
  Arr<double, 2> bvy;
  int32_t lmbv{};
  double aaa{};
  double bodaa{};
  double endaa{};
  Arr<int32_t, 21> lmseqc;
  Arr<int32_t, 21> lmseqm;
  Arr<int32_t, 12> aaordc;
  Arr<int32_t, 12> aaordg;
  Arr<int32_t, 12> aaordl;
  Arr<std::string, 12> aaordc_code;
  Arr<double, 12> aadefc_ol;
  Arr<double, 12> aaadqc_ol;
  Arr<double, 12> aadfpl_ol;
  double ddekjg{};
  double ddekjl{};
  double dekjmc{};
  double dekjmg{};
  double dekjml{};
  double dekjmm{};
  double dekjmz{};
  Arr<double, 2> ddekgy;
  Arr<double, 2> ddekly;
  double metlde{};
  double metrl{};
  double meratg{};
  double meratl{};
  double metotl{};

  // Working state.
  double availnraw{};  // availn as the metabolism left it, before the anti-nutrient adjustment
};

}  // namespace sidra
