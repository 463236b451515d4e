/*
 * Builds the data modules that a run reads and writes through, lends them to the record and frees
 * them at the end. TModelDataModules owns each module, while the record, its output context and
 * its run context hold plain pointers, so this object must outlive every use of them. Create has
 * to come before Base and Environment, which dereference the modules. ClearRecord renews the
 * record between runs and keeps the lent pointers.
 */
#include "model/run/data_modules.h"

#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/outputs/g2wtp2matrix_dm.h"
#include "model/outputs/minimodvar_dm.h"
#include "model/outputs/output_context.h"
#include "model/outputs/pgldead_dm.h"
#include "model/outputs/report_dm.h"
#include "model/run/addelfield.h"
#include "model/run/ncdiets.h"
#include "model/run/run_context.h"

namespace sidra {

TModelDataModules::TModelDataModules() = default;

// report_ must go last, because g2wtp2matrix_ and pglded_ were made with a pointer to it.
TModelDataModules::~TModelDataModules() {
  ncdm_.reset();
  base_.reset();
  minimodvar_.reset();
  addDelField_.reset();
  pglded_.reset();
  g2wtp2matrix_.reset();
  report_.reset();
}

void TModelDataModules::Create(TModelVar& mv, TfrmPleaseWait* pleaseWait) {
  // The weight x P2 and piglet-death modules are details of the report module's current simulation,
  // so the report module is made with them, ahead of its place in the list.
  TOutputContext& outputs = OutputContext(mv);
  report_ = std::make_unique<TReportDMFM>();
  g2wtp2matrix_ = std::make_unique<Tg2wtp2matrixDM>(report_.get());
  mv.DataModules.g2wtp2matrixdm = g2wtp2matrix_.get();
  mv.DataModules.runstable = report_.get();
  pglded_ = std::make_unique<TpgldeadDM>(report_.get());
  mv.DataModules.pgldeadfm = pglded_.get();
  addDelField_ = std::make_unique<TEngineAddDelFieldFM>();
  outputs.AddDelFieldFM = addDelField_.get();
  outputs.frmPleaseWait = pleaseWait;
  minimodvar_ = std::make_unique<TMiniModvarDMFM>(TMiniModvarDMFM::Opened::OutputDefinitions);
  outputs.MiniModvarDMFM = minimodvar_.get();
  base_ = std::make_unique<database::Tporvexdmfmbase>(false);
  // Opened before the pointer is handed out, so if a table fails to open neither context receives
  // this module.
  base_->OpenTablesOfARun();
  outputs.porvexdmfmbase = base_.get();
  RunContext(mv).porvexdmfmbase = base_.get();
  outputs.ReportDMFM = report_.get();
  ncdm_ = std::make_unique<Tncdmfm>();
  ncdm_->KeepNutMap = true;  // nothing posts to the map during a run
  RunContext(mv).ncdmfm = ncdm_.get();
  mv.CurrentHour = 1;
  mv.nbefc2 = 0;
}

void TModelDataModules::ClearRecord(TModelVar& mv) {
  // These copies are taken first because the assignment below replaces the whole tSimVar part;
  // holding the shared pointers also keeps their objects alive across it.
  const std::shared_ptr<TRunServices> services = mv.Services;
  const std::shared_ptr<TOutputContext> outputs = mv.Outputs;
  const std::shared_ptr<TRunContext> run = mv.Run;
  const TDataModules modules = mv.DataModules;
  const bool autoMode = mv.AutoMode;
  // The record is large: the fresh one is made on the heap.
  static_cast<tSimVar&>(mv) = std::move(*std::make_unique<tSimVar>());
  mv.Services = services;
  // Services must be set by now, as it is used unchecked; Run may be null.
  mv.Services->RunStep = "";
  mv.Outputs = outputs;
  mv.Run = run;
  // The run context itself is kept, but the diet list of the run before must not reach the next
  // one.
  if (mv.Run) mv.Run->DietList.reset();
  mv.DataModules = modules;
  mv.AutoMode = autoMode;
  mv.CurrentHour = 1;
  mv.nbefc2 = 0;
}

// Hands out addresses inside the owned modules, valid only as long as this object lives.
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
