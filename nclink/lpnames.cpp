#include "nclink/lpnames.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "foundation/tools/tools.h"
#include "nclink/exec.h"
#include "nclink/filestamp.h"
#include "nclink/fmprnames.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/nctext.h"
#include "nclink/readdefs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace nc {

namespace {

constexpr std::size_t kCodeWidth = 10;

std::string Q(const std::string& s) { return "\"" + s + "\""; }

const std::string& Cell(const TSpecGrid& grid, std::size_t row, std::size_t col) {
  static const std::string none;
  return row < grid.size() && col < grid[row].size() ? grid[row][col] : none;
}

std::size_t LastColumn(const TSpecGrid& grid) {
  std::size_t last = 0;
  for (const auto& row : grid) last = std::max(last, row.size());
  return last == 0 ? 0 : last - 1;
}

std::string Fixed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.7f", v);
  return text;
}

bool IsNearZero(double v) { return std::fabs(v) < 1e-5; }

// The macros of one send.
class TSpecMacros {
public:
  TSpecMacros(Tncdmfm& m, const TSpecGrid& grid, bool autoFormulate)
      : m_(m),
        grid_(grid),
        auto_(autoFormulate),
        formulae_(DietsComeFromFormulae(m)),
        create_(MacroFile(kLPCreateMac)),
        limits_(MacroFile(kLPNutLimMac)),
        trf_(MacroFile(kLPNutLimTrf)),
        run_(MacroFile(kLPRunMac)) {}

  void Write() {
    const std::size_t n = grid_.empty() ? 0 : grid_.size() - 1;
    if (n > 0) {
      Tab(create_, {"<COMMAND>"});
      Tab(run_, {"<COMMAND>", "LP", "<OK>"});
      Tab(limits_, {"<COMMAND>", "LP", "<OK>", "XIMP", "<OK>"});
      limits_.Line("*");
      Tab(limits_, {"<OK>"});
      limits_.Line(ProfileFile(kLPNutLimPro));
      Tab(limits_, {"<OK>", "<DOWN>", "<DOWN>"});
      limits_.Line(MacroFile(kLPNutLimTrf));
      Tab(limits_, {"<OK>"});
      WriteBodies(n);
      Tab(create_, {"<COMMAND>"});
      create_.Line("/" + ExpImpFile(m_) + " @ " + MacroFile(kLPNutLimMac));
      create_.Line(" <OK>");
      if (auto_) {
        limits_.Line("\t <COMMAND>");
        limits_.Line("/" + SglMixExeFile(m_) + " @ " + MacroFile(kLPRunMac));
        Tab(limits_, {"<OK>"});
        Tab(run_, {"<COMMAND>", formulae_ ? "FM" : "PR", "<OK>"});
        WriteSelection(run_, n, "VALL");
      } else {
        WriteSelection(limits_, n, "EAME");
      }
    }
    for (TNCTextWriter* f : {&create_, &limits_, &trf_, &run_}) f->Close();
  }

private:
  static void Tab(TNCTextWriter& out, std::initializer_list<const char*> items) {
    for (const char* i : items) out.Line(std::string("\t") + i);
  }

  void Switch(const std::string& module) {
    if (module != lastModule_) {
      create_.Line("\t" + module);
      lastModule_ = module;
    }
    Tab(create_, {"<OK>"});
  }

  void WriteBodies(std::size_t n) {
    lastModule_.clear();
    if (!auto_) Switch("LP");
    created_.clear();
    for (std::size_t i = 1; i <= n; ++i) {
      WriteCreateCommands(i);
      WriteLimitLines(i);
    }
    if (auto_)
      for (std::size_t i = 1; i <= n; ++i) WriteRunCommands(i);
  }

  void WriteCreateCommands(std::size_t i) {
    const std::string& code = Cell(grid_, i, 2);
    const std::string& base = Cell(grid_, i, 4);
    if (auto_) {
      const std::string cut = code.substr(0, kCodeWidth);
      if (FindFormulaProductName(m_, code) && created_.insert(cut).second) {
        Switch(formulae_ ? "FM" : "PR");
        Tab(create_, {"EDEL", "<OK>"});
        create_.Line(code);
        Tab(create_, {"<OK>", "<DOWN>", "<SPACE>", "<OK>", "<OK>"});
      }
      Switch("LP");
    }
    if (code != base && base != " ") {
      Tab(create_, {"EDOV", "<OK>"});
      create_.Line(base);
      Tab(create_, {"<OK>"});
      create_.Line(code);
      Tab(create_, {"<OK>", "<OK>", "<EXIT>", "<OK>", "<OK>"});
    }
    Tab(create_, {"EAME", "<OK>"});
    create_.Line(code);
    Tab(create_, {"<OK>"});
    for (int k = 0; k < 10; ++k) Tab(create_, {"<DOWN>"});
    create_.Line("PORVEX");
    Tab(create_, {"<OK>", "<EXIT>"});
  }

  void WriteLimitLines(std::size_t i) {
    const std::string& code = Cell(grid_, i, 2);
    trf_.Line("1," + Q(code) + "," + Q(LPDescription(Cell(grid_, i, 3))) + "," + Q(Cell(grid_, i, 4)));
    for (std::size_t col = 5; col <= LastColumn(grid_); ++col) {
      const double v = rtl::StrToFloat(Cell(grid_, i, col));
      trf_.Line("3," + Q(code) + "," + (IsNearZero(v) ? "1" : "0") + "," + Fixed(v) + ",0,999999.0000," +
                Q(Cell(grid_, 0, col)));
    }
  }

  void WriteRunCommands(std::size_t i) {
    if (rtl::UpperCase(GetNCProgramToRun(m_)).find("VBREAK") != std::string::npos)
      dialogs::ShowMessage("havent seen vbreak dont know what to do !");
    Tab(run_, {"ORUN", "<OK>"});
    run_.Line(Cell(grid_, i, 2));
    Tab(run_, {"<OK>", "<CANCEL>", DietsComeFromProducts(m_) ? "CPRO" : "CFOR", "<OK>", "LP", "<OK>"});
  }

  void WriteSelection(TNCTextWriter& out, std::size_t n, const char* viewAll) {
    if (n == 1) {
      Tab(out, {viewAll, "<OK>"});
      out.Line(Cell(grid_, 1, 2));
      Tab(out, {"<OK>", "<next>", "<next>"});
      return;
    }
    Tab(out, {"vbas", "<OK>", "<down>", "<space>", "<ok>"});
    std::string list;
    for (std::size_t i = 1; i <= n; ++i) list += (i > 1 ? ", " : "") + Cell(grid_, i, 2);
    out.Line(list);
    Tab(out, {"<ok>"});
  }

  Tncdmfm& m_;
  const TSpecGrid& grid_;
  bool auto_, formulae_;
  TNCTextWriter create_, limits_, trf_, run_;
  std::string lastModule_;
  std::set<std::string> created_;
};

// The rows NC can be sent; each refusal is told, naming its request.
bool SendableGrid(const TSpecGrid& grid) {
  bool ok = true;
  std::map<std::string, std::string> cut;
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const std::string& code = Cell(grid, i, 2);
    const std::string request = "The specification request " + std::to_string(i) + " (\"" + LPDescription(code) + "\")";
    for (const auto& [what, text] :
         {std::pair<const char*, std::string>{"new code", code}, {"base code", Cell(grid, i, 4)}}) {
      const std::string why = RefusedLPCode(text);
      // A base of one blank stands for none.
      if (!why.empty() && !(std::string(what) == "base code" && text == " ")) {
        dialogs::ShowMessage(request + " cannot be sent to NC: its " + what + " " + why + ".");
        ok = false;
      }
    }
    const auto [at, fresh] = cut.emplace(code.substr(0, kCodeWidth), code);
    if (!fresh && at->second != code) {
      dialogs::ShowMessage(request + " cannot be sent to NC: its code and " + at->second +
                           " are the same in their first 10 characters, which is all NC keeps.");
      ok = false;
    }
    for (std::size_t col = 5; col <= LastColumn(grid); ++col)
      if (!tools::IsStrFloat(tools::StripCopy(Cell(grid, i, col)))) {
        dialogs::ShowMessage(request + " cannot be sent to NC: its minimum of " + Cell(grid, 0, col) + " (\"" +
                             LPDescription(Cell(grid, i, col)) + "\") is not a number.");
        ok = false;
      }
  }
  return ok;
}

}  // namespace

std::string RefusedLPCode(const std::string& code) {
  std::string why = RefusedMacroText(code);
  if (!why.empty()) return why;
  if (code.empty()) return "it is empty";
  if (code.find('"') != std::string::npos) return "it holds a double quote";
  if (code[0] == '/' || code[0] == '*') return std::string("it begins with ") + code[0];
  return {};
}

std::string LPDescription(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '"') c = '\'';
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return out;
}

void WriteNCSpecMacros(Tncdmfm& m, const TSpecGrid& grid, bool autoFormulate) {
  TSpecMacros(m, grid, autoFormulate).Write();
}

bool GenerateNCSpecMacros(Tncdmfm& m, const TSpecGrid& grid, std::string& summary) {
  if (!SendableGrid(grid)) return false;
  const bool autoFormulate = AutoFormulateSet(m);
  WriteNCSpecMacros(m, grid, autoFormulate);
  const bool ran = RunMacro(m, MacroFile(kLPCreateMac));
  RefreshFormulaProductNames(m);
  if (!ran) {
    summary += "NC did not run to its end: the specifications may not have been made in NC\r\n";
    return false;
  }
  ReadNCLPNames(m);
  if (autoFormulate) ReadFormulaProductNames(m);
  const std::string diet = DietsComeFromFormulae(m) ? "formula" : "product";
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const std::string& code = Cell(grid, i, 2);
    summary += "Specification:" + code + (IsNCLPName(m, code) ? "  LP made in NC" : "  LP NOT FOUND in NC");
    if (autoFormulate)
      summary += FindFormulaProductName(m, code) ? "  and " + diet + " made" : "  and " + diet + " NOT FOUND";
    summary += "\r\n";
  }
  return true;
}

bool LPNamesStale(Tncdmfm& m) {
  const std::string list = MacroFile(kLPNamesLst);
  if (!rtl::FileExists(list)) return NCSetupValid(m);
  if (!NCSetupValid(m)) return false;
  const rtl::TDateTime stamp = DateTimeStamp(LPfile(m));
  return !SameStamp(stamp, GetLPFileCheck(m)) || LaterStamp(stamp, DateTimeStamp(list));
}

bool GenerateLPNamesMacro(Tncdmfm& m, bool withEnd) {
  return WriteNamesExportMacro(m, MacroFile(kLPNamesMac), MacroFile(kLPNamesLst), "\tLP", ProfileFile(kLPNamesPro),
                               withEnd, "NC's LP names", "This macro generated by LPNAMES GenerateLPNamesMacro");
}

void StampLPNamesList(Tncdmfm& m) {
  const rtl::TDateTime stamp = DateTimeStamp(LPfile(m));
  SetLPFileCheck(m, stamp);
  stampfile(MacroFile(kLPNamesLst), stamp);
}

bool RefreshNCLPNames(Tncdmfm& m) {
  m.LPNamesRefreshed = false;
  if (!LPNamesStale(m)) return true;
  m.LPNamesRefreshed = true;
  if (!GenerateLPNamesMacro(m, true) || !RunLPNamesMacro(m) || !rtl::FileExists(MacroFile(kLPNamesLst))) return false;
  StampLPNamesList(m);
  return true;
}

void ReadNCLPNames(Tncdmfm& m) {
  RefreshNCLPNames(m);
  db::MemTable& t = m.NCLPTbl;
  if (t.Active()) t.Close();
  t.EmptyTable();
  t.Open();
  const std::string list = MacroFile(kLPNamesLst);
  const bool read = ReadNamesList(list, [&t](const std::vector<std::string>& f) {
    t.Append();
    t.FieldByName("DietSpecCode").SetAsString(f.size() > 1 ? f[1] : std::string());
    t.FieldByName("DietSpecName").SetAsString(f.size() > 2 ? f[2] : std::string());
    t.Post();
    return true;
  });
  if (!read) dialogs::ShowMessage("unable to read " + list);
}

bool IsNCLPName(Tncdmfm& m, const std::string& code) {
  db::MemTable& t = m.NCLPTbl;
  if (!t.Active()) return false;
  const std::string wanted = rtl::UpperCase(code);
  for (t.First(); !t.Eof(); t.Next())
    if (rtl::UpperCase(t.FieldByName("DietSpecCode").AsString()) == wanted) return true;
  return false;
}

}  // namespace nc
