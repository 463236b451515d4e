#include "model/outputs/factor_report.h"

#include <algorithm>
#include <memory>
#include <string>

#include "model/core/housing.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "model/outputs/output_context.h"
#include "model/outputs/report_dm.h"
#include "model/outputs/write_batch.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

constexpr int kSingleParity = 6;

// One row of the factors of parity k, stored under the parity given.
void AppendFactorRow(TModelVar& mv, int k, int parity) {
  std::unique_ptr<db::Table> own;
  db::Table* t = nullptr;
  if (TReportDMFM* report = OutputContext(mv).ReportDMFM; report != nullptr) {
    t = &report->sidra1FactorTbl;
  } else {
    own = std::make_unique<db::Table>("pxwreports", "factor.DB");
    t = own.get();
  }
  try {
    if (!t->Active()) t->Open();
    t->Append();
    t->FieldByName("simnum").SetAsInteger(mv.simnum);
    t->FieldByName("parity").SetAsInteger(parity);
    t->FieldByName("cnwtfc").SetAsFloat(mv.acnwtf[k]);
    t->FieldByName("lacfac").SetAsFloat(mv.alacfc[k]);
    t->FieldByName("wtcnfc").SetAsFloat(mv.awtcnf[k]);
    t->FieldByName("misscn").SetAsFloat(mv.amiscn[k]);
    t->FieldByName("lsizeb").SetAsFloat(mv.alsiz[k]);
    t->FieldByName("sbirth").SetAsFloat(mv.asbrth[k]);
    t->FieldByName("pwmort").SetAsFloat(mv.apwmrt[k]);
    t->FieldByName("wean").SetAsInteger(rtl::Round(mv.awean[k]));
    t->FieldByName("scoolp").SetAsString(std::string(1, ScoolpCode(mv)));
    t->FieldByName("scooll").SetAsString(std::string(1, ScoollCode(mv)));
    t->FieldByName("floorp").SetAsString(std::string(1, FloorpCode(mv)));
    t->FieldByName("floorl").SetAsString(std::string(1, FloorlCode(mv)));
    // Another program writing to the folder is waited for as long as a day's rows are.
    PostWaitingLong(*t);
  } catch (const std::exception& e) {
    if (t->State() == db::dsInsert) t->Cancel();
    const std::string text = std::string(parity == 0 ? "WriteFactorTableSix" : "WriteFactorTableAll") +
                             ": Error : " + e.what();
    // A row the folder cannot take leaves the run without its factors: the run has failed.
    if (IsStorageFailure(e)) throw EOutputWriteError(text);
    dialogs::ShowMessage(text);
  }
}

}  // namespace

void WriteFactorReport(TModelVar& mv) {
  if (!SowReproduces(mv)) return;
  if (mv.allp6p == 'S') WriteFactorTableSix(mv);
  if (mv.allp6p == 'A') WriteFactorTableAll(mv);
}

void WriteFactorTableSix(TModelVar& mv) { AppendFactorRow(mv, kSingleParity, 0); }

void WriteFactorTableAll(TModelVar& mv) {
  // The run goes on until its parity reaches nparty.
  const int first = std::max(mv.iparty, 1);
  const int last = std::clamp(mv.nparty - 1, first, int(mv.acnwtf.size()));
  for (int p = first; p <= last; ++p) AppendFactorRow(mv, p, p);
}

}  // namespace sidra
