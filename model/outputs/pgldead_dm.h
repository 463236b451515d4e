#pragma once
// The piglet-death data module: pglded.DB of pxwreports, one row per dead litter, a detail of the
// report module's current simulation when one is given.

#include <string>

#include "model/core/pgldead.h"
#include "platform/db/table.h"

namespace sidra {

class TReportDMFM;

class TpgldeadDM : public Tpgldeadfm {
public:
  explicit TpgldeadDM(TReportDMFM* report = nullptr);  // opens pglded.DB
  ~TpgldeadDM() override;                              // closes it
  TpgldeadDM(const TpgldeadDM&) = delete;
  TpgldeadDM& operator=(const TpgldeadDM&) = delete;

  // Inserts and posts one row; a failure is reported and the run goes on.
  void writepglded(int simnum, int rrnday, int parity, int Raged, double Lwt, const std::string& Reason) override;

  db::Table pgldedtbl;
};

}  // namespace sidra
