#pragma once
// The diet unit: what each pig type is fed today (per pig type 1 the grower or the sow, 2 the piglet)
// and the steps of the run's feeding regimes (1..61, grower steps first).

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct DietVars {
  Arr<double, 2> fedcst;
  Arr<double, 2> cpdf;
  Arr<double, 2> dekj;
  Arr<double, 2> dmdf;
  Arr<double, 2> ndfp;
  Arr<double, 2> drymat;
  Arr<double, 2> avnfed;
  Arr<double, 2> lipp;
  Arr<double, 2> dietwater;
  Arr<double, 2> dietsodium;
  Arr<double, 2> dietcalcium;
  Arr<double, 2> dietpotassium;
  Arr<double, 2> dietmagnesium;
  Arr<double, 2> usfatratio;  // per pig type; the catalogue's scalar usfatratio is element 1
  double adjlipdigy{};
  double dekjfatdigyredn{};
  Arr<double, 2> dekjadjustus;
  Arr<double, 2> unavaildietphos;
  Arr<double, 2> dietphos;
  Arr<double, 2> pavailphos;
  Arr2<double, 2, 18> aadiet;
  Arr<double, 2> h2oin;
  int32_t fedflg{};
  int32_t dmiflg{};
  int32_t ifcflg{};
  int32_t fedcvp{};
  Arr<int32_t, 2> fednum;
  Arr<int32_t, 61> ordfd;
  Arr<std::string, 2> currentdiet;
  Arr<std::string, 2> dmio;
  Arr<double, 2> fedwst;
  Arr<double, 2> incmnt;
  Arr<double, 2> intrvl;
  Arr<double, 2> stopat;
  Arr<double, 2> dekjy;
  int32_t nfed{};
  Arr<double, 2> fac;
  bool bwtflg{};
  bool timflg{};
  Arr<std::string, 61> feedcode;
  Arr<double, 61> xfedcv;
  Arr<double, 61> xincmt;
  Arr<double, 61> xintrvl;
  Arr<double, 61> xstpat;
  Arr<double, 61> xfac;
  Arr<double, 61> xfdwst;
  Arr<double, 61> xntfc5;
  int32_t maxbrd{};
  int32_t cntbwt{};
  int32_t cnttim{};
  int32_t initbd{};
  int32_t initpl{};
  int32_t maxgro{};
  Arr<int32_t, 61> posbwt;
  Arr<int32_t, 61> postim;
  int32_t strtbd{};
  int32_t maxreg{};
  Arr<int32_t, 61> xparty;
  int32_t initbw{};
  int32_t initag{};
  Arr<char, 61> fedct;
  Arr<std::string, 61> xdmio;
  std::string select{};
  double phytaseeffic{};
  double capeffic{};
  Arr<double, 2> capratio;
  Arr<double, 2> saturatedfat;  // per pig type like its twin; the catalogue lists element 1 only
  Arr<double, 2> unsaturatedfat;
  Arr<double, 2> diettannin;
  Arr<double, 2> diettia;
  double tannindigyfacpc{};
  double trypsininhdigyfacpc{};
  Arr<double, 2> diettanninpc;
  Arr<double, 2> diettiapc;
  Arr<double, 2> phytase;

  // Working state of the diet in hand (per pig type).
  Arr2<double, 2, 18> avaadiet;  // [pt, aa]: available amino acids of the diet in hand
  Arr<double, 2> diettanninppm;
  Arr<double, 2> diettiappm;
  Arr<double, 2> avnfedfr;  // avnfed / 1000
  Arr<double, 2> dietphytatep;
  Arr<double, 2> dietavphosnphy;
  Arr<double, 2> maxeffphytase;
  Arr<double, 2> phytasecafac;
  Arr<double, 2> effphytase;

  // Regime pointers.
  int32_t ibwt{};    // weight-triggered grower steps reached (index into posbwt)
  int32_t itim{};    // age-triggered grower steps reached (index into postim)
  int32_t ibrd{};    // the breeder step in force
  int32_t nxtbrd{};  // the next breeder step to examine
  int32_t ireg{};    // the step in force for the main animal
  int32_t iplt{};    // the step of the piglets
  int16_t regstep{};
  int32_t nxtord{};          // next diet order number
  Arr<int32_t, 61> dietord;  // order number in which each loaded diet was first fed, 0 = not yet
  Arr<int32_t, 2> lstdiet;   // diet, mode and Amount applied last to each pig type
  Arr<std::string, 2> lstmode;
  Arr<double, 2> lstfac;
};

}  // namespace sidra
