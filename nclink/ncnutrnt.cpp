/*
 * Finds the NC code and unit mapped to a model nutrient, converts values between NC's units and
 * the model's, and writes the transfer file and macro that load a nutrient template into NC. The
 * map lookups by name go through MapEntry, which answers from entries kept in the module while
 * KeepNutMap is set and searches the table otherwise. RefreshNutTemplate is the full path: check
 * the required nutrients, write the transfer file, write the macro, run it, and stamp the result.
 * NutTemplateOutOfDate later compares that stamp with NC's template file to decide whether the
 * path is due again.
 */
#include "nclink/ncnutrnt.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "nclink/exec.h"
#include "nclink/filestamp.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/nctext.h"
#include "nclink/nutnames.h"
#include "nclink/readdefs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace nc {

namespace {

// Quotes inside s are not escaped, so a text that holds a double quote would end its field early.
std::string Q(const std::string& s) { return "\"" + s + "\""; }

// One macro line indented by n blanks.
void Ind(TNCTextWriter& out, int n, const std::string& text) { out.Line(std::string(n, ' ') + text); }

// Macro lines indented by eight blanks, the keys and commands of the template macros.
void Eight(TNCTextWriter& out, std::initializer_list<std::string> lines) {
  for (const std::string& l : lines) Ind(out, 8, l);
}

// Add the template name, then go on at the label.
void WriteAddTemplate(TNCTextWriter& out, const std::string& name, const std::string& then) {
  // The label in then must be one that the same macro writes, since nothing here checks it.
  Eight(out, {"EADD", "<ok>", name, "<ok>", "<exit>", "<goto> " + then});
}

// The nutrient template's entries: every required one, then the optional ones that are mapped.
std::vector<std::string> TemplateEntries(Tncdmfm& m) {
  const TTemplateLists& t = m.Templates;
  std::vector<std::string> entries;
  // lastRequired is an index and is included: with lastRequired 4, entries 0 to 4 are taken
  // unconditionally and entry 5 only if it is mapped. Required entries are not tested here because
  // WriteTemplateTrf has refused the file before this if one is unmapped.
  for (int i = 0; i < static_cast<int>(t.nutrients.size()); ++i)
    if (i <= t.lastRequired || TemplateNutMapped(m, t.nutrients[i], false)) entries.push_back(t.nutrients[i]);
  return entries;
}

// The head has no field names, only values in a fixed order, so a line added, dropped or moved
// shifts what follows it. The code rows are appended by WriteTemplateTrf straight after the last
// line.
void WriteTemplateHead(TNCTextWriter& out, Tncdmfm& m, bool totals) {
  const std::string date = rtl::DateToStr(rtl::Now());
  const std::string time = rtl::TimeToStr(rtl::Now());
  out.Line(Q("SGLMIX") + ",");
  out.Line("5," + Q(" ") + ",");
  out.Line(Q("NT") + ",");
  out.Line(Q("EXP") + ",");
  out.Line(Q(date) + ",");
  out.Line(Q(time) + ",");
  out.Line("2,0,1,");
  // This is the name that the matching macro deletes and creates again, so a change here has to be
  // made in the macro writer too.
  out.Line(Q(totals ? "PORVEXT" : "PORVEX") + ",");
  out.Line(Q(totals ? "PORVEX AVAILABILITY CALCULATOR NUTRIENTS" : "PORVEX NUTRIENTS") + ",");
  out.Line("3,");
  out.Line(Q(date) + ",");
  out.Line(Q(date) + ",");
  out.Line(Q(" ") + ",");
  out.Line("0,");
  // The extra one is the [VOLUME] row below: 12 nutrients give 13. The count and the rows come
  // from the same list, so the map must not change between this line and the loop in
  // WriteTemplateTrf.
  out.Line(std::to_string((totals ? TotalsTemplateCount(m) : MappedTemplateCount(m)) + 1));
  out.Line("1," + Q("[VOLUME]") + ",");
}

// The first rows of both template macros: cancel, then delete the template (waiting out the error
// when it is not there).
void WriteTemplateMacroHead(TNCTextWriter& out, const std::string& name, const std::string& afterDelete) {
  Eight(out, {"<cancel>", "<command>"});
  out.Line();
  // A delete that succeeds jumps over the error branch to afterDelete. One that fails goes to
  // delerror, which waits and cancels the input still open.
  Eight(out, {"<on_error> delerror", "NT", "<ok>", "EDEL", "<ok>", name, "<ok>", "<ok>", "<space>", "<exit>",
              "<goto> " + afterDelete});
  out.Line();
  // This branch ends without a jump and runs on into whatever the caller writes next. The caller
  // therefore has to write the afterDelete label directly after this head, so that both paths meet
  // there.
  Ind(out, 1, "<label> delerror");
  Ind(out, 19, "<> if error system will still be waiting for input from EDEL command !");
  Eight(out, {"<wait> 1", "<cancel>"});
}

}  // namespace

double ConvertNutToStd(const std::string& units, double value) {
  if (units == "%") return value;
  // One percent is 10 g in a kg, so 180 g/kg becomes 18.
  if (units == "g/kg") return value / 10;
  // One percent of a pound is about 4.536 g, so 45.36 g/lb comes out as about 10.
  if (units == "g/lb") return value / 4.535920041527255;
  dialogs::ShowMessage("ncnutrnt.ConvertNutToStd invalid unit Unit is :" + units + ":");
  return 0;
}

double ConvertAADERatioToStd(const std::string& units, double value) {
  if (units == "g/MJ") return value;
  // The value counts tens of grams, so 0.05 becomes 0.5 g/MJ.
  if (units == "10g/MJ") return value * 10;
  dialogs::ShowMessage("ncnutrnt.ConvertAADERatioToStd invalid unit Unit is :" + units + ":");
  return value;
}

namespace {

// NC's energy units: the value in that unit of one MJ/kg.
bool DEFactor(const std::string& units, double& factor) {
  // The per lb factors are the per kg ones times 0.4535920041527255, and the kcal factors are 1000
  // times the Mcal ones. Keep these ratios when changing a number, or the same energy would
  // convert differently depending on the unit.
  static const std::pair<const char*, double> factors[] = {{"MJ/kg", 1},           {"MJ/lb", 0.4535920041527255},
                                                           {"kcal/kg", 238.8459},  {"kcal/lb", 108.33859046466146},
                                                           {"Mcal/kg", 0.2388459}, {"Mcal/lb", 0.10833859046466146}};
  for (const auto& [unit, f] : factors)
    if (units == unit) {
      factor = f;
      return true;
    }
  return false;
}

}  // namespace

double ConvertDEToStd(const std::string& units, double value) {
  double factor = 1;
  // The factor is NC's units per MJ/kg, so this direction divides and ConvertDEFromStd multiplies:
  // 14 MJ/kg is about 3343.84 kcal/kg, and dividing that by 238.8459 gives 14 again.
  if (DEFactor(units, factor)) return value / factor;
  dialogs::ShowMessage("ncnutrnt.ConvertDEToStd invalid unit " + units);
  return 0;
}

double ConvertDEFromStd(const std::string& units, double value) {
  double factor = 1;
  if (DEFactor(units, factor)) return value * factor;
  dialogs::ShowMessage("ncnutrnt.ConvertDEFromStd invalid unit " + units);
  return 0;
}

double ConvertAADERatioFromStd(const std::string& units, double value) {
  if (units == "g/MJ") return value;
  if (units == "10g/MJ") return value / 10;
  dialogs::ShowMessage("ncnutrnt.ConvertAADERatioFromStd invalid unit Unit is :" + units + ":");
  return value;
}

// MapEntry reads the code and units straight after a successful call, so it depends on the table
// being left on the row that was found.
bool FindPXNut(Tncdmfm& m, const std::string& name, bool showMessage) {
  const bool found = m.NCNutrntTbl.Locate("PorvexNutrientDescription", {name});
  if (!found && showMessage)
    dialogs::ShowMessage("ncnutrnt.FindPXNut Unable to locate porvex nutrient " + name +
                         " in PX-NC setup file, NCNUTRNT.DB");
  return found;
}

namespace {

// A nutrient's map entry: found, its code and units (empty when not found).
// A name the pass did not meet (not there, or found only as the search's own rules find it) is searched
// for, and kept too.
const Tncdmfm::NutMapEntry& MapEntry(Tncdmfm& m, const std::string& name, bool showMessage, Tncdmfm::NutMapEntry& own) {
  // The reference returned points either into the module's kept entries or at own, so the caller
  // has to keep own alive as long as it uses the result.
  auto& kept = m.KeptNutMap.entries;
  // The whole table is read once, on the first lookup that finds it active. With an inactive table
  // read stays false, and names are searched for one by one until a later lookup can make the
  // pass.
  if (m.KeepNutMap && !m.KeptNutMap.read && m.NCNutrntTbl.Active()) {
    db::Table& t = m.NCNutrntTbl;
    for (t.First(); !t.Eof(); t.Next()) {
      Tncdmfm::NutMapEntry e{true, t.FieldByName("NCNutrientCode").AsString(), t.FieldByName("Units").AsString()};
      // emplace leaves an existing key alone, so if two rows have the same description the first
      // one read counts.
      kept.emplace(t.FieldByName("PorvexNutrientDescription").AsString(), std::move(e));
    }
    m.KeptNutMap.read = true;
  }
  if (m.KeepNutMap)
    if (auto it = kept.find(name); it != kept.end()) {
      // A name already kept as missing is searched for again only to bring up the message; the
      // kept entry is still what is returned.
      if (!it->second.found && showMessage) FindPXNut(m, name, true);
      return it->second;
    }
  Tncdmfm::NutMapEntry e;
  e.found = FindPXNut(m, name, showMessage);
  if (e.found) {
    e.code = m.NCNutrntTbl.FieldByName("NCNutrientCode").AsString();
    e.units = m.NCNutrntTbl.FieldByName("Units").AsString();
  }
  if (!m.KeepNutMap) return own = std::move(e);
  // A miss is stored with found false and empty texts, so asking quietly for the same name again
  // costs no search.
  return kept[name] = std::move(e);
}

}  // namespace

// Only tells that the row exists. Its code or units may still be empty, which GetPXNutCodes and
// TemplateNutMapped do not accept.
bool PXNutMapped(Tncdmfm& m, const std::string& name) {
  Tncdmfm::NutMapEntry own;
  return MapEntry(m, name, false, own).found;
}

// Both outputs are overwritten even when the result is false. The order here is code, then units,
// the reverse of GetNCCodeAndUnits; as both are strings, a swapped call still compiles.
bool GetPXNutCodes(Tncdmfm& m, const std::string& name, std::string& code, std::string& units) {
  Tncdmfm::NutMapEntry own;
  const Tncdmfm::NutMapEntry& e = MapEntry(m, name, false, own);
  code = e.code;
  units = e.units;
  return e.found && !code.empty() && !units.empty();
}

void GetNCCodeAndUnits(Tncdmfm& m, const std::string& name, std::string& units, std::string& code, bool showMessage) {
  Tncdmfm::NutMapEntry own;
  const Tncdmfm::NutMapEntry& e = MapEntry(m, name, showMessage, own);
  code = e.code;
  units = e.units;
}

void GetNCCodeAndUnitsQuiet(Tncdmfm& m, const std::string& name, std::string& units, std::string& code) {
  GetNCCodeAndUnits(m, name, units, code, false);
}

// Needs NC's code list to be loaded: while NutNames.codes is empty, no nutrient counts as mapped.
bool TemplateNutMapped(Tncdmfm& m, const std::string& name, bool showMessage) {
  std::string units, code;
  GetNCCodeAndUnits(m, name, units, code, showMessage);
  if (code.empty() || units.empty()) return false;
  for (const std::string& c : m.NutNames.codes)
    if (rtl::SameText(c, code)) return true;
  return false;
}

// Goes on after the first failure so that the report is complete. The report starts with its
// heading even when nothing is missing, so it means something only when the result is false.
bool AllNutrientsMapped(Tncdmfm& m, std::string& report) {
  report = "The following nutrients are not yet mapped: ";
  bool all = true;
  const TTemplateLists& t = m.Templates;
  for (int i = 0; i <= t.lastRequired && i < static_cast<int>(t.nutrients.size()); ++i)
    if (!TemplateNutMapped(m, t.nutrients[i], true)) {
      report += t.nutrients[i] + ", ";
      all = false;
    }
  return all;
}

// The result has 8 bits, so the template lists must stay within 255 entries for the count to be
// right.
uint8_t MappedTemplateCount(Tncdmfm& m) { return static_cast<uint8_t>(TemplateEntries(m).size()); }

uint8_t TotalsTemplateCount(Tncdmfm& m) { return static_cast<uint8_t>(m.Templates.totals.size()); }

bool WriteTemplateTrf(Tncdmfm& m, bool totals) {
  std::string report;
  // Tested before the writer is created, because creating it empties the file; a refusal leaves an
  // earlier transfer file as it was.
  if (!totals && !AllNutrientsMapped(m, report)) {
    dialogs::ShowMessage(
        "No nutrient template has been generated because all required \rPorvex nutrients have not been mapped to NC "
        "nutrients.");
    return false;
  }
  TNCTextWriter out(MacroFile(totals ? kTotalsTmplTrf : kPvexTmplTrf));
  WriteTemplateHead(out, m, totals);
  for (const std::string& name : totals ? m.Templates.totals : TemplateEntries(m)) {
    std::string units, code;
    GetNCCodeAndUnitsQuiet(m, name, units, code);
    out.Line("1," + Q(code) + ",");
  }
  out.Close();
  return true;
}

// Copies the NONPORVEX template to PORVEX. If that fails, the duperror branch adds NONPORVEX and
// goes back to dup for another try; success jumps to the import.
void WritePvexNutTemplateMacro() {
  TNCTextWriter out(MacroFile(kPvexTmplMac));
  WriteTemplateMacroHead(out, "PORVEX", "dup");
  out.Line();
  Ind(out, 1, "<label> dup");
  Eight(out, {"<on_error> duperror", "EDUP", "<ok>", "NONPORVEX", "<ok>", "PORVEX", "<exit>", "<goto> ximport"});
  out.Line();
  Ind(out, 1, "<label> duperror");
  Ind(out, 19, "<> then just create PORVEX automatically");
  Ind(out, 19, "<> if error may still be waiting for input");
  Ind(out, 19, "<> in theory only possible error is that non porvex doesnt exist");
  Eight(out, {"<wait> 1", "<cancel>"});
  WriteAddTemplate(out, "NONPORVEX", "dup");
  WriteImportMacroTail(out, false);
  out.Close();
}

// Has no template to copy from: PORVEXT is added directly, and the import then fills it. The
// ximport label it jumps to is written by WriteImportMacroTail, so that call must follow.
void WriteTotalTemplateMacro() {
  TNCTextWriter out(MacroFile(kTotalsTmplMac));
  WriteTemplateMacroHead(out, "PORVEXT", "add");
  out.Line();
  Ind(out, 1, "<label> add");
  WriteAddTemplate(out, "PORVEXT", "ximport");
  WriteImportMacroTail(out, true);
  out.Close();
}

void WriteImportMacroTail(TNCTextWriter& out, bool totals) {
  out.Line();
  Ind(out, 1, "<label> ximport");
  Ind(out, 19, "<>  Clear error trapping");
  // The bare on_error drops the trap set earlier; with it still on, an error during the import
  // would jump back into the delete or copy branch.
  Eight(out, {"<on_error>", "XIMP", "<ok>"});
  out.Line("*");
  Eight(out, {"<ok>"});
  // Built from the same constants as in WriteTemplateTrf, so the macro imports the file just
  // written.
  out.Line(MacroFile(totals ? kTotalsTmplTrf : kPvexTmplTrf));
  Eight(out, {"<ok>", "<ok>", "<space>", "<down>", "<space>", "<down>", "<space>", "<ok>", "$END", "<OK>", "<OK>"});
  Ind(out, 8,
      totals ? "<> This file was generated by Porvex, \\pxw\\nc\\ncnutrnt.WriteTotalTemplateMacro;"
             : "<> This file was generated by Porvex, \\pxw\\nc\\ncnutrnt.WritePvexNutTemplateMacro");
}

bool WriteTemplateMacros(Tncdmfm& m, bool totals) {
  if (!WriteTemplateTrf(m, totals)) return false;
  if (totals)
    WriteTotalTemplateMacro();
  else
    WritePvexNutTemplateMacro();
  return true;
}

void StampTemplateFile(Tncdmfm& m) { SetTPFileCheck(m, DateTimeStamp(NCTemplateFile(m))); }

bool NutTemplateOutOfDate(Tncdmfm& m) {
  // False here means that nothing can be decided without a valid setup, not that the template is
  // current.
  if (!NCSetupValid(m)) return false;
  if (NutNamesOutOfDate(m) || !rtl::FileExists(MacroFile(kPvexTmplTrf))) return true;
  return !SameStamp(DateTimeStamp(NCTemplateFile(m)), GetTPFileCheck(m));
}

bool RefreshNutTemplate(Tncdmfm& m) {
  // The macro is run only when the files were written; a refusal skips NC altogether.
  const bool done = WriteTemplateMacros(m, false) && RunNutTemplateMacro(m);
  if (!done) {
    // A stale transfer file would make the template look current next time.
    rtl::DeleteFile(MacroFile(kPvexTmplTrf));
    return false;
  }
  // Taken after the run so that it covers what the macro did to NC's template file. A stamp from
  // before could differ from the file and make the template look out of date again.
  StampTemplateFile(m);
  return true;
}

}  // namespace nc
