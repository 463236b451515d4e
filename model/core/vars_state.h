#pragma once
// The animal-status unit: pig type in hand, the reproductive clock and the per-parity sow factors.

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct StateVars {
  int32_t pigtypeindex{};
  Arr<char, 2> sex;
  char allp6p{};
  int32_t matdoy{};
  int32_t parity{};
  std::string rpmdat{};
  Arr<int32_t, 2> day;
  Arr<int32_t, 2> yrs;
  Arr<int32_t, 2> pday;
  Arr<int32_t, 2> lday;
  Arr<int32_t, 2> uday;
  Arr<int32_t, 2> mday;
  Arr<int32_t, 2> uinday;
  int16_t premday{};
  Arr<int32_t, 2> aged;
  Arr<int32_t, 2> weaned;
  int32_t postwn{};
  Arr<double, 2> age;
  double agem{};
  double ghlwts{};
  double ghlwtf{};
  double agemat{};
  Arr<double, 2> ilwt;
  Arr<double, 2> ip2;
  int32_t ghages{};
  int32_t ghagef{};
  Arr<int32_t, 2> exist;
  int32_t anstat{};
  int32_t azz{};
  char irepst{};
  int32_t iparty{};
  int32_t nparty{};
  int32_t wean{};
  Arr<int32_t, 2> iaged;
  Arr<int32_t, 2> born;
  char ghrmn{};
  char ghaorw{};
  Arr<bool, 11> pglded;
  char creprod{};
  double farint{};
  double misscn{};
  double wetocn{};
  double wtcnfc{};
  double cnwtfc{};
  double lacfac{};
  double sbirth{};
  double pwmort{};
  Arr<double, 10> acnwtf;
  Arr<double, 10> alacfc;
  Arr<double, 10> alsiz;
  Arr<double, 10> amiscn;
  Arr<double, 10> apwmrt;
  Arr<double, 10> asbrth;
  Arr<double, 10> awean;
  Arr<double, 10> awtcnf;

  // Working state.
  char repstatus{};              // reproductive status letter at the start of the run ('P', 'L', other: not pregnant)
  uint8_t GrowthHormoneState{};  // growth-hormone treatment: 0 none, 1 on, 2 just ended
};

}  // namespace sidra
