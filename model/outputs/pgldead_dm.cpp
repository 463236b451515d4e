#include "model/outputs/pgldead_dm.h"

#include "model/outputs/report_dm.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

TpgldeadDM::TpgldeadDM(TReportDMFM* report) {
  pgldedtbl.Name = "pgldedtbl";
  pgldedtbl.DatabaseName = "pxwreports";
  pgldedtbl.TableName = "pglded.DB";
  pgldedtbl.SetIndexFieldNames("simnum");
  if (report != nullptr) {
    pgldedtbl.SetMasterSource(&report->currSimulationDS);
    pgldedtbl.SetMasterFields("SimNum");
    pgldedtbl.SetDetailFields("simnum");
  }
  pgldedtbl.Open();
}

TpgldeadDM::~TpgldeadDM() { pgldedtbl.Close(); }

void TpgldeadDM::writepglded(int simnum, int rrnday, int parity, int Raged, double Lwt, const std::string& Reason) {
  try {
    pgldedtbl.Insert();
    pgldedtbl.FieldByName("simnum").SetAsInteger(simnum);
    pgldedtbl.FieldByName("rrnday").SetAsInteger(rrnday);
    pgldedtbl.FieldByName("parity").SetAsInteger(parity);
    pgldedtbl.FieldByName("Raged").SetAsInteger(Raged);
    pgldedtbl.FieldByName("Lwt").SetAsFloat(Lwt);
    pgldedtbl.FieldByName("Reason").SetAsString(Reason);
    pgldedtbl.Post();
  } catch (const std::exception&) {
    if (pgldedtbl.State() == db::dsInsert) pgldedtbl.Cancel();
    dialogs::ShowMessage("unut esdm procedure writepglded : unable to write to pglded");
  }
}

}  // namespace sidra
