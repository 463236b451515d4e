#include "model/outputs/report_dm.h"

#include <optional>
#include <string>

#include "platform/db/appender.h"
#include "platform/dialogs/dialogs.h"

namespace sidra {

TReportDMFM::TReportDMFM() { FormCreate(); }

TReportDMFM::~TReportDMFM() {
  runs_.reset();
  FormDestroy();
}

void TReportDMFM::WriteRun(const TRunRow& row) {
  const db::Table& t = ModelRunsTbl;
  try {
    // Through an appender, so that a run's rule runs wait with its day's rows for the write lock.
    if (!runs_) runs_ = std::make_unique<db::TableAppender>(t.DatabaseName, t.TableName);
    db::TableAppender& a = *runs_;
    auto set = [&a](const char* field, const db::Variant& v) { a.SetValue(a.FieldIndex(field), v); };
    set("Simnum", int64_t(row.Simnum));
    set("RunType", int64_t(row.RunType));
    set("Tag", row.Tag);
    set("Row1", int64_t(row.Row1));
    set("Row2", int64_t(row.Row2));
    auto real = [&](const char* field, const std::optional<double>& v) {
      if (v) set(field, *v);
    };
    auto text = [&](const char* field, const std::optional<std::string>& v) {
      if (v) set(field, *v);
    };
    auto whole = [&](const char* field, const std::optional<int>& v) {
      if (v) set(field, int64_t(*v));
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
    a.Append();
  } catch (const std::exception& e) {
    if (runs_) runs_->Clear();
    dialogs::ShowMessage("trun.writerun : unable to write to runs : " + std::string(e.what()));
  }
}

}  // namespace sidra
