#include "model/outputs/factor_report.h"

#include <memory>
#include <string>

#include "model/core/housing.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "model/outputs/output_context.h"
#include "model/outputs/report_dm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

constexpr int kParity = 6;

}  // namespace

void WriteFactorReport(TModelVar& mv) {
  if (SowReproduces(mv) && mv.allp6p == 'S') WriteFactorTableSix(mv);
}

void WriteFactorTableSix(TModelVar& mv) {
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
    t->FieldByName("parity").SetAsInteger(0);
    t->FieldByName("cnwtfc").SetAsFloat(mv.acnwtf[kParity]);
    t->FieldByName("lacfac").SetAsFloat(mv.alacfc[kParity]);
    t->FieldByName("wtcnfc").SetAsFloat(mv.awtcnf[kParity]);
    t->FieldByName("misscn").SetAsFloat(mv.amiscn[kParity]);
    t->FieldByName("lsizeb").SetAsFloat(mv.alsiz[kParity]);
    t->FieldByName("sbirth").SetAsFloat(mv.asbrth[kParity]);
    t->FieldByName("pwmort").SetAsFloat(mv.apwmrt[kParity]);
    t->FieldByName("wean").SetAsInteger(rtl::Round(mv.awean[kParity]));
    t->FieldByName("scoolp").SetAsString(std::string(1, ScoolpCode(mv)));
    t->FieldByName("scooll").SetAsString(std::string(1, ScoollCode(mv)));
    t->FieldByName("floorp").SetAsString(std::string(1, FloorpCode(mv)));
    t->FieldByName("floorl").SetAsString(std::string(1, FloorlCode(mv)));
    t->Post();
  } catch (const std::exception& e) {
    if (t->State() == db::dsInsert) t->Cancel();
    dialogs::ShowMessage(std::string("WriteFactorTableSix: Error : ") + e.what());
  }
}

}  // namespace sidra
