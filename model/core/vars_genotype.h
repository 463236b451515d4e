#pragma once
// The genotype of each pig type: the data set's genotype factors (copied each day into the model's
// factors) and the parent genotype's growth parameters (copied each day into a1, ae, rconst ...).

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct tgenotypefactors {
  std::string Code;           // genotype.db Code
  double PBED{};              // -> ptkfac
  double PBPD{};              // -> pnbfac
  double SOPDVEI{};           // -> nbefc1
  double IOPDVEI{};           // -> unbfc2
  double ERFM{};              // -> umntfc
  double FIF{};               // -> hrdadl
  double P2VARF{};            // -> p2uservariationfacto
  double WeightVarnFactor{};  // -> weightuservariationf
  double Activity{};          // -> exfacu
  int32_t ParentGenotypeNum{};
};

using TGenoTypeFactorsArray = Arr<tgenotypefactors, 2>;

// A row of pGenotypeFactors.db.
struct tpgenotyperec {
  double A1{};
  double A2{};
  double bwtbp{};
  double AE{};
  double AN{};
  double ShiftE{};
  double ShiftN{};
  double P2A{};
  double P2B{};
  double BASMFA{};
  double BASMFB{};
  double LGMFA{};
  double LGMFB{};
  double EXFAC2{};
  double P2SLA{};
  double P2SLB{};
  uint8_t P2BFRL{};  // number 1..20 of the P2-versus-body-fat relationship
  double RCONST{};
  double MBODYK{};
  double RCNSTN{};
  double MBODYN{};
  double NBEFAC{};
  double NBEFA{};
  double NBEFB{};
  double NBEFC{};
  double NBFac2{};
};

}  // namespace sidra
