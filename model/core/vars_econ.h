#pragma once
// The economics unit: sale points, buyers (1..3, buyer first) with their weight and P2 classes, and
// carcass values.

#include <cstdint>
#include <string>

#include "model/core/arr.h"

namespace sidra {

struct EconVars {
  bool bsaltd{};
  Arr2<double, 3, 50> wtclwt;  // [b, w], 50 weight classes per buyer; the catalogue lists classes 1..30
  Arr<double, 3> mcpps;
  std::string saleaw{};
  int32_t maxsal{};
  double ipval{};
  double p2uservariationfacto{};
  double weightuservariationf{};
  double pigvc{};
  Arr<double, 14> salev;
  Arr<std::string, 3> buyfil;
  Arr<std::string, 3> buynam;
  int32_t nbuyer{};
  Arr<double, 3> prfm2d;
  Arr<double, 3> prfpgd;
  Arr<double, 3> prfpig;
  Arr2<double, 3, 12> value;
  Arr2<double, 3, 12> p2pn;
  Arr2<double, 3, 12> p2clpn;
  Arr<int32_t, 3> wtcat;
  Arr<int32_t, 3> wtcl;
  Arr<int32_t, 3> p2cl;
  Arr<double, 3> dresfc;
  Arr<double, 3> dreswt;
  Arr<double, 3> lmyld;
  Arr<double, 3> dress;
  Arr<double, 3> valcas;
  Arr<double, 3> valpig;
  Arr2<double, 3, 50> leanmeatyield_wt;      // as wtclwt
  Arr2<double, 3, 50> carcasevalueperkg_wt;  // as wtclwt
  Arr2<double, 3, 50> carcasevalueperpig_w;  // as wtclwt
  Arr2<double, 3, 50> carcasep2_wt;          // as wtclwt
  Arr2<double, 3, 50> proportionofsales;     // as wtclwt
  Arr<double, 3> carcaseyield;
  Arr<double, 3> leanmeatyield;
  Arr<double, 3> carcasevalueperkg;
  Arr<double, 3> carcasevalueperpig;
  Arr<double, 3> carcasep2;
  Arr<double, 3> profitperm2perday;
  Arr<double, 3> profitperpigperday;
  Arr<double, 3> profitperpig;
  Arr2<double, 3, 12> pcntsalesinfatclass;

  // The sales grid (buyer b 1..3, weight class w 1..50, fat class f 1..12) and sale state.
  Arr<Arr2<double, 50, 12>, 3> gridprice;      // [b][w][f]: price of the cell
  Arr<Arr2<double, 50, 12>, 3> fatclasslimit;  // [b][w][f]: upper P2 limit of fat class f in class w
  Arr<Arr2<double, 50, 12>, 3> cellpercent;    // [b][w][f]: percentage of the batch in the cell
  Arr<double, 14> salepoints;                  // the data set's SALE1..SALE14 as read
  int16_t salestep{};                          // the next sale point
  bool duplicatebuyernoted{};                  // the weight x P2 rows have noted a repeated buyer
  bool weightpointswidened{};                  // the sales grid has reported weight points set further apart
  bool salesgridread = true;                   // something of the run reads the grid's results: worked out each day
};

}  // namespace sidra
