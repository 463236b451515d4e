#include "model/run/data_modules.h"

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/outputs/minimodvar_dm.h"
#include "model/outputs/pgldead_dm.h"
#include "model/outputs/report_dm.h"
#include "model/run/addelfield.h"
#include "model/run/ncdiets.h"

namespace sidra {

TModelDataModules::TModelDataModules() = default;

TModelDataModules::~TModelDataModules() {
  ncdm_.reset();
  base_.reset();
  minimodvar_.reset();
  addDelField_.reset();
  pglded_.reset();
  report_.reset();
}

void TModelDataModules::Create(TModelVar& mv, TfrmPleaseWait* pleaseWait) {
  // The piglet-death module is a detail of the report module's current simulation, so the report
  // module is made with it, ahead of its place in the list.
  report_ = std::make_unique<TReportDMFM>();
  pglded_ = std::make_unique<TpgldeadDM>(report_.get());
  mv.DataModules.pgldeadfm = pglded_.get();
  addDelField_ = std::make_unique<TEngineAddDelFieldFM>();
  mv.DataModules.AddDelFieldFM = addDelField_.get();
  mv.DataModules.frmPleaseWait = pleaseWait;
  minimodvar_ = std::make_unique<TMiniModvarDMFM>();
  mv.DataModules.MiniModvarDMFM = minimodvar_.get();
  base_ = std::make_unique<database::Tporvexdmfmbase>();
  mv.DataModules.porvexdmfmbase = base_.get();
  mv.DataModules.ReportDMFM = report_.get();
  ncdm_ = std::make_unique<Tncdmfm>();
  mv.DataModules.ncdmfm = ncdm_.get();
  mv.CurrentHour = 1;
  mv.nbefc2 = 0;
}

TRunEnvironment TModelDataModules::Environment() const {
  TRunEnvironment env;
  env.Records.DataSet = &base_->PorvexDataSet;
  env.Records.Client = &base_->ClientTbl;
  env.Records.Simulations = &report_->SimulationsTbl;
  env.Records.CurrSimulation = &report_->currSimulationTbl;
  env.Errors = &report_->errorstbl;
  return env;
}

}  // namespace sidra
