#include "frontend/shell/data/errreport.h"

#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace shell {

namespace {

TErrorReportView& View() {
  static TErrorReportView view;
  return view;
}

}  // namespace

std::string InputErrorText(const std::string& key) {
  db::Table t("pxwreportsetup", "inputerrors.DB");
  t.Open();
  return t.Locate("screenID", {db::Variant(key)}, db::loCaseInsensitive) ? t.FieldByName("richtext").AsString() : "";
}

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& values,
                             std::vector<std::string>* leftOver) {
  std::string out = text;
  std::size_t from = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t start = out.find('_', from);
    if (start == std::string::npos) {
      if (leftOver) leftOver->assign(values.begin() + std::ptrdiff_t(i), values.end());
      return out;
    }
    std::size_t end = out.find(' ', start);
    if (end == std::string::npos) end = out.size();
    out.replace(start, end - start, values[i]);
    // The value itself is never scanned for placeholders.
    from = start + values[i].size();
  }
  if (leftOver) leftOver->clear();
  return out;
}

void TGenErrReport::AddErrorLine(const std::string& text) { lines_.push_back(text); }

void TGenErrReport::PrintPureRt() { lines_.push_back(InputErrorText(MessageKey)); }

void TGenErrReport::PrintOpenArr(const std::vector<std::string>& values) {
  std::vector<std::string> left;
  lines_.push_back(FillPlaceholders(InputErrorText(MessageKey), values, &left));
  for (std::size_t i = 0; i < left.size(); ++i) dialogs::ShowMessage("No more underscores !");
}

std::string TGenErrReport::Title() const { return "Error report for: " + ClientCode + "        " + DataSetName; }

TErrorReportView SetErrorReportView(TErrorReportView view) {
  TErrorReportView previous = std::move(View());
  View() = std::move(view);
  return previous;
}

void ShowErrorReport(const TGenErrReport& report) {
  if (View()) View()(report);
}

}  // namespace shell
