#pragma once
// The model program's data modules: created once at start-up in the fixed order, recorded where the
// record's layers reach them (the biology's DataModules, the output context, the run context), and
// kept until the program ends.

#include <memory>

#include "model/run/run_sequence.h"

namespace database {
class Tporvexdmfmbase;
class TMiniModvarDMFM;
}  // namespace database

namespace sidra {

struct TModelVar;
class TReportDMFM;
class TpgldeadDM;
class Tg2wtp2matrixDM;
using database::TMiniModvarDMFM;
class TEngineAddDelFieldFM;
class TfrmPleaseWait;
class Tncdmfm;

class TModelDataModules {
public:
  TModelDataModules();
  ~TModelDataModules();  // frees them in the reverse order
  TModelDataModules(const TModelDataModules&) = delete;
  TModelDataModules& operator=(const TModelDataModules&) = delete;

  // CreateModelDataModules: the modules, then CurrentHour := 1 and nbefc2 := 0. Raises the engine's
  // exception when a table cannot be opened. pleaseWait: the form's please-wait window (not owned;
  // none without a screen).
  void Create(TModelVar& mv, TfrmPleaseWait* pleaseWait = nullptr);
  // The record as new for the next run, as the model assumes every member starts a run: only its
  // references to these modules and the program's services stay, with CurrentHour and nbefc2 set as
  // Create sets them.
  static void ClearRecord(TModelVar& mv);

  database::Tporvexdmfmbase& Base() const { return *base_; }
  // The tables a run writes through: the data set and the client of the shared module, the run
  // records and the messages table of the report module.
  TRunEnvironment Environment() const;

private:
  std::unique_ptr<TReportDMFM> report_;
  std::unique_ptr<Tg2wtp2matrixDM> g2wtp2matrix_;
  std::unique_ptr<TpgldeadDM> pglded_;
  std::unique_ptr<TEngineAddDelFieldFM> addDelField_;
  std::unique_ptr<TMiniModvarDMFM> minimodvar_;
  std::unique_ptr<database::Tporvexdmfmbase> base_;
  std::unique_ptr<Tncdmfm> ncdm_;
};

}  // namespace sidra
