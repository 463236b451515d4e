#pragma once
// The piglet-death data module as the biology sees it: one row of pglded.DB per dead litter. The
// output layer implements it; the run's instance is DataModules.pgldeadfm (none in a bare test run).

#include <string>

namespace sidra {

class Tpgldeadfm {
public:
  virtual ~Tpgldeadfm() = default;
  // simnum, the run day, the sow's parity, the piglets' age [d] and live weight [kg], the reason text.
  virtual void writepglded(int simnum, int rrnday, int parity, int Raged, double Lwt, const std::string& Reason) = 0;
};

}  // namespace sidra
