#include "model/outputs/report_dm.h"

#include <optional>
#include <string>

#include "platform/dialogs/dialogs.h"

namespace sidra {

TReportDMFM::TReportDMFM() { FormCreate(); }

TReportDMFM::~TReportDMFM() { FormDestroy(); }

void TReportDMFM::WriteRun(const TRunRow& row) {
  db::Table& t = ModelRunsTbl;
  try {
    if (!t.Active()) t.Open();
    t.Append();
    t.FieldByName("Simnum").SetAsInteger(row.Simnum);
    t.FieldByName("RunType").SetAsInteger(row.RunType);
    t.FieldByName("Tag").SetAsString(row.Tag);
    t.FieldByName("Row1").SetAsInteger(row.Row1);
    t.FieldByName("Row2").SetAsInteger(row.Row2);
    auto real = [&t](const char* field, const std::optional<double>& v) {
      if (v) t.FieldByName(field).SetAsFloat(*v);
    };
    auto text = [&t](const char* field, const std::optional<std::string>& v) {
      if (v) t.FieldByName(field).SetAsString(*v);
    };
    auto whole = [&t](const char* field, const std::optional<int>& v) {
      if (v) t.FieldByName(field).SetAsInteger(*v);
    };
    real("Lwt1", row.Lwt1);
    real("Lwt2", row.Lwt2);
    text("Diet1", row.Diet1);
    text("Diet2", row.Diet2);
    text("Pen1", row.Pen1);
    text("Pen2", row.Pen2);
    text("AnimalType", row.AnimalType);
    whole("Parity1", row.Parity1);
    text("Status1", row.Status1);
    whole("Stage1", row.Stage1);
    whole("Stage2", row.Stage2);
    t.Post();
  } catch (const std::exception& e) {
    if (t.State() == db::dsInsert) t.Cancel();
    dialogs::ShowMessage("trun.writerun : unable to write to runs : " + std::string(e.what()));
  }
}

}  // namespace sidra
