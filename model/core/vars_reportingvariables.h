#pragma once
// The reporting block: values prepared once a day for the report tables and the rule runs.

#include <cstdint>
#include <string>
#include <vector>

#include "model/core/arr.h"
#include "model/core/vars_p2history.h"

namespace sidra {

struct ReportingVars {
  int16_t rrnday{};
  int16_t rdoy{};
  int16_t rdoync{};
  int16_t raged{};
  int16_t rpday{};
  int16_t rlday{};
  int16_t rday{};
  int16_t rpn{};
  int16_t ren{};
  std::string vrepst{};
  std::string rfloor{};
  std::string rpencod{};
  int16_t rnpigs{};
  double avgain{};
  double alwgfb{};
  double avfcr{};
  std::string fdregm{};
  std::string fdcode{};
  double meratg_percent{};
  double meratl_percent{};
  double nbratm_percent{};
  Arr<double, 2> mety_percent;
  Arr<double, 2> bv2_percent;
  Arr<double, 2> nbratc_percent;
  Arr<double, 21> aaadqc_percent;
  Arr<double, 12> aaadqc_ol_percent;
  Arr<char, 9> blmt;
  double lwndmin{};
  char sc{};
  char fl{};
  char scoolp{};
  char scooll{};
  char floorp{};
  char floorl{};
  int16_t rnumpen{};
  double rpenara{};
  double rarapig{};
  double rsdfac{};
  int16_t rosdays{};
  int16_t rpenday{};
  double remptyd{};
  double rthrput{};
  char gr{};
  char sw{};
  char pt{};
  char ct{};
  char py{};
  Arr2<double, 3, 12> p2clpn_percent;
  double rlsize{};
  double rwenwt{};
  double manurephosphorouscum{};
  double faecesmagnesiumcum{};
  double faecesnitrogencum{};
  double faecesphosphorouscum{};
  double faecespotassiumcum{};
  double faecessodiumcum{};
  double manurenitrogencum{};
  double manurepotassiumcum{};
  double urinemagnesiumcum{};
  double urinenitrogencum{};
  double urinephosphorouscum{};
  double urinepotassiumcum{};
  double urinesodiumcum{};
  double wasteddrymattercum{};
  double wastedmagnesiumcum{};
  double wastednitrogencum{};
  double wastedphosphorouscum{};
  double wastedpotassiumcum{};
  double wastedwatercum{};
  // wastersodiumcum is catalogued too, as a second name of wastedsodiumcum.
  double faecesmaggcum{};
  double faecesmaggram{};
  double faecesnitgcum{};
  double faecesnitgram{};
  double faecesphosgcum{};
  double faecesphosgram{};
  double faecespotgcum{};
  double faecespotgram{};
  double faecessodiumgcum{};
  double faecessodiumgram{};
  double manuremagnesiumcum{};
  double manuresodiumcum{};
  double totallossmagcum{};
  double totallossmaggcum{};
  double totallossmaggram{};
  double totallossnitgcum{};
  double totallossnitgram{};
  double totallossnitrogencum{};
  double totallossphoscum{};
  double totallossphosgcum{};
  double totallossphosgram{};
  double totallosspotcum{};
  double totallosspotgcum{};
  double totallosspotgram{};
  double totallosssodiumcum{};
  double totallosssodiumgcum{};
  double totallosssodiumgram{};
  double urinemaggram{};
  double urinemagnesiumgcum{};
  double urinenitgram{};
  double urinenitrogengcum{};
  double urinephosgram{};
  double urinephosphorousgcum{};
  double urinepotassiumgcum{};
  double urinepotgram{};
  double urinesodiumgcum{};
  double urinesodiumgram{};
  double wastedmaggram{};
  double wastedmagnesiumgcum{};
  double wastednitgram{};
  double wastednitrogengcum{};
  double wastedphosgcum{};
  double wastedphosgram{};
  double wastedpotgcum{};
  double wastedpotgram{};
  double wastedsodiumcum{};
  double wastedsodiumgcum{};
  double wastedsodiumgram{};
  Arr<double, 2> mgreqindiet;
  Arr<double, 2> nareqindiet;
  Arr<double, 2> phosreqindiet;
  Arr<double, 2> potreqindiet;

  // One record per grower day recorded, for the sales report.
  std::vector<TP2HistoryRec> P2History;
};

}  // namespace sidra
