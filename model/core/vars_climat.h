#pragma once
// The climate unit: weather of the day and of each hour (1..24), the heat balance and critical
// temperatures.

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct ClimatVars {
  int32_t nhshft{};
  std::string cldate{};
  char clmat{};
  char hemis{};
  double latit{};
  double flrt{};
  double fltave{};
  double fltmax{};
  double fltmin{};
  Arr<double, 24> fltnow;
  double rdsupp{};
  double rhsc{};
  Arr<double, 24> rhnow;  // per hour; the catalogue's scalar rhnow is element 1
  double rhmin{};
  double rhmax{};
  double rhmean{};
  double tmean{};
  double tmin{};
  double tminm{};
  std::string fltmd{};
  int32_t wdoy{};
  Arr<double, 4> aslope;
  double tmax{};
  double tmaxm{};
  Arr<double, 24> mstnow;
  double wscool{};
  double tmst{};
  double wetskn{};
  double wtskmn{};
  double wtskmx{};
  double wndave{};
  double wndmax{};
  double wndmin{};
  Arr<double, 24> wndnow;
  Arr<double, 4> sslope;
  Arr<double, 24> tnow;
  Arr<double, 5> moist;
  Arr<double, 5> wspd;
  double dmimz{};
  double dmipz{};
  double mxmeto{};
  double btempy{};
  Arr<double, 2> btemp;
  Arr2<double, 2, 24> btempx;
  Arr<double, 2> hptn;
  Arr<double, 2> pdmipc;
  double areac1{};
  double areaf{};
  double areaf1{};
  double area{};
  double areac{};
  double hpevap{};
  double hpevds{};
  double hpevps{};
  double hpevsc{};
  double hpevns{};
  double hpevsn{};
  double hpevdf{};
  double hpevpl{};
  double hphotm{};
  double hppant{};
  double hpvens{};
  double hpvesc{};
  double hpvuns{};
  double hpvusc{};
  double ra{};
  double rf{};
  double rf1{};
  double rf45{};
  double rt{};
  double rhfac{};
  int16_t scadv{};
  double tskinm{};
  Arr<double, 2> hphoty;
  Arr<double, 24> tskin;
  Arr<int32_t, 2> hrscld;
  int16_t lcthrs{};
  double lct1{};
  double ralc1{};
  double tsklc1{};
  Arr<double, 2> lc1tmp;
  Arr<double, 2> lcttmp;
  Arr<double, 2> lctm;
  Arr<double, 2> ralct;
  Arr<double, 2> tarlc1;
  Arr<double, 24> lct;
  Arr<double, 24> tarlct;
  Arr<double, 24> tsklct;
  // Whether the hour's LCT (variants 0 and 1), ECT and UCT searches settled: the next hour's start
  // from their values.
  bool lctsettled{};
  bool lc1settled{};
  bool ectsettled{};
  bool uctsettled{};
  // Whether the hour's body-temperature search ran and settled.
  bool btsettled{};
  // The skin temperatures the hour's LCT and ECT/UCT steps settled on, and whether they did.
  double tskinlct{};
  double tskinect{};
  bool tskinlctsettled{};
  bool tskinectsettled{};
  double hpcldd{};
  int32_t ecthrs{};
  Arr<double, 24> evapct;
  double hpevmn{};
  double hpevmx{};
  double raect{};
  Arr<double, 2> ecttmp;
  Arr<double, 2> evpctm;
  double tskect{};
  Arr<double, 2> tarect;
  int32_t ucthrs{};
  double rauct{};
  double tskuct{};
  double uctm{};
  double mstuct{};
  Arr<double, 2> taruct;
  Arr<double, 2> ucttmp;
  Arr<double, 24> uct;
  double hpcldr{};
  double hpdif{};
  double hpdifr{};
  double psumit{};
  double radreq{};
  double rrm{};
  double sumit{};
  Arr<double, 2> hpcdmx;
  Arr<double, 24> hpcld1;
  Arr<double, 2> mepant;
  Arr2<double, 2, 24> hpcold;
  Arr<double, 24> rr;
  double disrespirationfac{};
  double disrespirationsev{};
  int32_t btmpct{};
  double hpdifm{};
  double gilesf{};
  Arr<double, 2> hpdifi;
  double hpcmx{};
  double cf{};
  double schrs{};
  double wsat{};

  // Working state.
  double coldreserve{};  // remaining tolerance of cold, 0..100
  int32_t season{};      // segment 1..4 of the seasonal air speed and moisture between the anchor days
  double hpevp1{};       // skin evaporation of the second LCT variant, carried from hour to hour [MJ/d]
  double areaflct{};     // the LCT's floor and pig contact of the hour, kept for the developer dumps
  double areaclct{};
  // The feeding modes of the pig type in hand that let cold raise the intake.
  bool spcadgmode{}, mxleanmode{}, repmaxmode{}, xmaintmode{}, adlibmode{};
  // The day's hot hours (above the ECT) and their body temperatures [°C].
  int32_t hothrs{};
  double hotbtsum{};
  double hotbtmean{};
  double heatweight{};  // weight of the hot hours' body temperature in the intake factor, 0..1
  double effbtemp{};    // effective body temperature of the day [°C]
  double hpcld1m{};     // daily means of hpcld1, hpcold and the body temperature
  double hpcoldm{};
  double btempm{};
  // Powers of the day's live weight and mean air speed, and the day's convection and skin evaporation
  // factors made of them, that the heat balance's searches use.
  double lwtp082{}, lwtp013{}, wndavep06{};
  double freeconv{}, forcedconv{}, evapk{};
  // Searches of the heat balance that stopped at their iteration limit: in this hour, and the
  // hours of the run so affected.
  bool searchunsettled{};
  int32_t unsettledhours{};
  // Hours in which an animal gained heat from its pen (this hour, and the hours of the run).
  bool heatgained{};
  int32_t heatgainhours{};
};

}  // namespace sidra
