#pragma once
// The pig-model unit: offered nutrients, diet suitability and mineral limits on intake.

#include <cstdint>
#include <string>

#include "model/core/arr.h"
#include "model/core/daily_flow.h"

namespace sidra {

struct PigModVars {
  double offereddrymattercum{};
  double offeredmagnesiumcum{};
  double offerednitrogencum{};
  double offeredphoscum{};
  double offeredpotassiumcum{};
  double offeredsodiumcum{};
  double offeredwater{};
  double offeredmagnesium{};
  double offerednitrogen{};
  double offeredphosphorous{};
  double offeredpotassium{};
  double offeredsodium{};
  double depressioninfatdigpc{};
  Arr<double, 2> dietsuitabilitymg;
  Arr<double, 2> dietsuitabilityna;
  Arr<double, 2> dietsuitabilityphos;
  Arr<double, 2> dietsuitabilitypot;
  double increaseendogenousn{};
  double offeredmagnesiumcumg{};
  double offeredmagnesiumg{};
  double offerednitrogencumg{};
  double offerednitrogeng{};
  double offeredphoscumg{};
  double offeredphosphorousg{};
  double offeredpotassiumcumg{};
  double offeredpotassiumg{};
  double offeredsodiumcumg{};
  double offeredsodiumg{};
  Arr<double, 2> intakelimitbymineral;
  std::string limitstointakemg{};
  std::string limitstointakephos{};
  std::string limitstointakepot{};
  std::string limitstointakesodium{};

  // The day's feed offered [g/d] and its running totals, filled by intakea.
  TDailyFlow offeredflow;

  // Growth-hormone factors of the day: 1.5 while under treatment, else 1.0.
  double ghphosfac{};
  double ghmagfac{};

  // Paylean (ractopamine) settings and state.
  bool payleanon{};
  char payleanbasis{};     // 'A' starts at an age, other letters at a live weight
  int32_t payleanstart{};  // start age (days) or start live weight (kg)
  int32_t payleanstartage{};
  bool payleanstarted{};  // a weight start has happened
  int32_t payleandays{};  // days on Paylean; -1 while waiting for a weight start
  Arr<int32_t, 10> payleandoseday;
  int32_t payleanndose{};
  Arr<double, 10> payleandose;
  double payleaneffec{};
  double payleanresp{};
  double payleanfatresp{};
  double payleaneffdose{};
  double payleandosestep{};
  double payleancarry{};
  double payleanmaxresp{};
  double payleanceil{};
  double payleanrate{};
  bool payleannewrate{};
  double payleancurdose{};
  double payleanfatrate{};
  double payleanfatbase{};
  double payleanfatextra{};
  double payleanfatfloor{};
  double payleannfac{};
  double payleanfac1{};
  double payleanfac2{};
  double payleanmax1{};
  double payleanmax2{};
  double payleanwindow{};
  double payleanramp{};
  double payleandosenow{};
  int32_t payleandosedays{};

  // Metabolism of the day: gross energy, the anti-nutrient factors and the basal faecal nitrogen.
  Arr<double, 2> getot;   // gross energy intake [MJ/d]
  Arr<double, 2> dety;    // detot / getot
  Arr<double, 2> dekjan;  // DE content after the anti-nutrient reductions [MJ/kg DM]
  double depressioninfatdig{};
  double dekjtanninredn{};
  double dekjtiaredn{};
  double tannindigyfac{};
  double trypsininhdigyfac{};
  double antinutdigyfac{};
  double tiaendnfac{};
  double endfcnbas{};  // faecal nitrogen before the trypsin-inhibitor factor [g/d]
};

}  // namespace sidra
