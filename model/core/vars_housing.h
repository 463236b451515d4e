#pragma once
// The housing unit: pen types and environments (1..23; in a sow run the breeder pens follow the
// grower environments), stocking and the pen climate settings.

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct HousingVars {
  std::string housg{};
  int32_t bchint{};
  int32_t bchsiz{};
  Arr<double, 23> arapig;
  Arr<double, 23> penara;
  Arr<double, 23> envcv;
  Arr<int32_t, 23> npigs;
  Arr<int32_t, 23> numpen;
  Arr<std::string, 23> scool;
  Arr<double, 23> thrput;
  Arr<double, 23> sdfac;
  Arr<double, 23> emptyd;
  int32_t en{};
  int32_t pn{};
  int32_t nenvs{};
  int32_t piglet{};
  Arr<int32_t, 23> penday;
  Arr<int32_t, 23> osdays;
  bool newenv{};
  bool newpen{};
  double carapg{};
  double fatot{};
  double fatots{};
  Arr2<double, 23, 4> aartmp;
  Arr2<double, 23, 4> awspd;
  Arr2<double, 23, 5> amoist;
  Arr<double, 23> aflrt;
  Arr<double, 23> awtskn;
  Arr<double, 23> awsmin;
  Arr<double, 23> awsmax;
  Arr<double, 23> radsup;
  Arr<double, 23> tscool;
  Arr<int32_t, 23> nfloor;
  Arr<std::string, 23> afltmd;
  Arr<std::string, 23> climcode;
  Arr<std::string, 23> pencod;
  Arr<std::string, 23> envct;

  // Working state.
  uint8_t housingstage{};  // 0 pens not filled, 1 pens just filled, 2 pens filled
  double sdfmin{};         // lowest sdfac seen in the current pen
  // Ventilators of each environment: on at venttempon [°C], the air speed [m/s] on and off.
  Arr<bool, 23> useventilators;
  Arr<double, 23> venttempon;
  Arr<double, 23> ventwindspeed;
  Arr<double, 23> minventwindspeed;
};

}  // namespace sidra
