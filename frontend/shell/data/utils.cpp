#include "frontend/shell/data/utils.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

#include "foundation/tools/tools.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace shell {

namespace {
double startTime = 0;
}

bool SameTextStripped(const std::string& a, const std::string& b) {
  return rtl::SameText(tools::StripCopy(a), tools::StripCopy(b));
}

std::size_t RealArrayAppendLength(int highIndex) { return std::size_t(CheckedArrayIndex(int64_t(highIndex) + 2)); }

void SetRealArrayItem(std::vector<double>& items, int index, double x) {
  if (index < 0 || std::size_t(index) >= items.size())
    throw rtl::ERangeError("Array index " + std::to_string(index) + " out of bounds");
  items[std::size_t(index)] = x;
}

int CheckedArrayIndex(int64_t index) {
  if (index < 0 || index > std::numeric_limits<int>::max()) throw rtl::ERangeError("Integer overflow");
  return int(index);
}

void DeleteCurrentRecord(db::Dataset& dataset, bool confirm) {
  if (dataset.RecordCount() <= 1) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("You are not allowed to delete the last record !", dialogs::mtWarning, dialogs::mbOK);
    rtl::Abort();
  }
  if (confirm && !AnsweredYes("Are you sure ?")) rtl::Abort();
  dataset.CheckBrowseMode();
  dataset.Delete();
}

void DeleteAllRecords(db::Dataset* table) {
  if (!table) return;
  table->First();
  while (!table->IsEmpty() && !table->Eof()) table->Delete();
}

void zaptable(db::Table& table) {
  if (!table.Active()) dialogs::ShowMessage(table.TableName + "not active");
  try {
    DeleteAllRecords(&table);
  } catch (const rtl::Exception&) {
    dialogs::ShowMessage("zaptable Error clearing " + table.TableName + " table");
  }
}

void ZapTableSkippingErrors(db::Table& table) {
  if (!table.Active()) dialogs::ShowMessage(table.TableName + "not active");
  table.First();
  while (!table.Eof()) {
    try {
      table.Delete();
    } catch (const rtl::EDatabaseError& e) {
      if (e.ErrorCode() == 0) throw;  // misuse, not a row the engine refused
      table.Next();
    }
  }
}

std::string FieldEqualsFilter(const std::string& name, const std::string& value) {
  if (name.find(']') != std::string::npos) throw rtl::EConvertError("Invalid field name '" + name + "' in a filter");
  std::string quoted = "'";
  for (char c : value) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return "[" + name + "]=" + quoted + "'";
}

void KeyPressEdits(char key, bool& changed) {
  const auto c = static_cast<unsigned char>(key);
  if (c == 8 || (c >= 32 && c <= 127)) changed = true;
}

void KeyDownDeletes(int keyCode, bool& changed) {
  if (keyCode == 46) changed = true;
}

double StrToFloatOrZero(const std::string& s) { return rtl::StrToFloatDef(s, 0); }

std::string TrimBlanksAndNuls(const std::string& s) {
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string TrimTo8(const std::string& s) { return TrimBlanksAndNuls(s).substr(0, 8); }

void TimeOfDaySeconds(double& t) { t = rtl::Frac(rtl::Now()) * 86400.0; }
void MarkStartTime() { TimeOfDaySeconds(startTime); }
double StartTime() { return startTime; }
void DebugMessage(const std::string&) {}

uint64_t HeapTotalFree() {
  const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? uint64_t(pages) * uint64_t(size) : 0;
}

bool HeapHasRoomFor(uint64_t n) { return n < HeapTotalFree(); }

std::string IntToShortStr(int64_t n) { return std::to_string(n).substr(0, 20); }

std::string RealToShortStr(int decimals, double x) {
  return rtl::Trim(tools::fmtreal(x, 0, std::uint8_t(std::clamp(decimals, 0, 255)))).substr(0, 30);
}

dialogs::ModalResult AskYesNoCancel(const std::string& text) {
  return dialogs::MessageDlg(text, dialogs::mtConfirmation, dialogs::mbYesNoCancel);
}
dialogs::ModalResult AskYesNo(const std::string& text) {
  return dialogs::MessageDlg(text, dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo);
}
bool AnsweredYes(const std::string& text) { return AskYesNo(text) == dialogs::mrYes; }
void ShowErrorMsg(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbOK); }
void ShowWarningMsg(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtWarning, dialogs::mbOK); }
void ShowInfoMsg(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtInformation, dialogs::mbOK); }

}  // namespace shell
