/*
 * Fills the diet requests with requirements from the simulation's report tables and sends them to
 * the chosen feed package. GenerateSpecs runs GenerateSpecRow on each request, assigntostringgrid
 * copies the requests into a text grid, and Send passes that grid either to NC or to
 * FormulateSpecGridRow. Request, report and nutrient map tables are shared through dm_, and their
 * cursors move with nearly every call. A request whose WtFound is null counts as not generated and
 * is skipped when sending.
 */
#include "frontend/feeds/specgen/specgen.h"

#include <cmath>
#include <optional>

#include "foundation/tools/tools.h"
#include "frontend/feeds/specgen/pxdiets.h"
#include "frontend/shell/data/dietspdm.h"
#include "frontend/shell/data/nutnames.h"
#include "nclink/fmprnames.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncnutrnt.h"
#include "nclink/nutnames.h"
#include "nclink/readdefs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace feeds {

namespace {

const char* const kCrLf = "\r\n";

// The specification's amino-acid ratios, in column order, and its minerals.
const char* const kSpecAminoAcids[] = {"AV VAL:DE", "AV ILE:DE",     "AV LEU:DE",     "AV THR:DE",
                                       "AV HIS:DE", "AV LYS:DE",     "AV TRP:DE",     "AV PHE:DE",
                                       "AV MET:DE", "AV PHE+TYR:DE", "AV MET+CYS:DE", "AV NIT:DE"};
const char* const kSpecMinerals[] = {"APHOS", "POTASSIUM", "SODIUM", "MAGNESIUM", "PHYTASE"};

// Ties a fragment of a report table's name to the columns that hold its requirements: the prefix
// of the numbered amino acid ratios and the energy column.
struct TGrowerTable {
  const char* contains;
  const char* aaPrefix;
  const char* deField;
};
const TGrowerTable kGrowerTables[] = {{"G6", "aadec", "dekjmc"},
                                      {"G7", "aadeg", "dekjmg"},
                                      {"GL", "aadel", "dekjml"},
                                      {"G14", "aadenp", "dekjmc"},
                                      {"G15", "avaade", "dekjmc"}};

// The name is upper-cased first, so the fragments must be written in capitals; the first one
// contained in it wins. A null result means the table is not a supported grower report.
const TGrowerTable* GrowerTable(const std::string& table) {
  const std::string upper = rtl::UpperCase(table);
  for (const TGrowerTable& t : kGrowerTables)
    if (upper.find(t.contains) != std::string::npos) return &t;
  return nullptr;
}

// A description outside the list comes back unchanged and is then looked up as a column name
// itself.
std::string MineralField(const std::string& description) {
  static const std::pair<const char*, const char*> fields[] = {{"APHOS", "phosreqindiet_1"},
                                                               {"MAGNESIUM", "mgreqindiet_1"},
                                                               {"SODIUM", "nareqindiet_1"},
                                                               {"POTASSIUM", "potreqindiet_1"},
                                                               {"PHYTASE", "phytase_1"}};
  for (const auto& [name, field] : fields)
    if (description == name) return field;
  return description;
}

// Setup values live in the table's first row, which is edited in place.
void EditSetup(db::Table& setup, const char* field, const std::string& value) {
  if (!setup.Active()) setup.Open();
  setup.First();
  setup.Edit();
  setup.FieldByName(field).SetAsString(value);
  setup.Post();
}

std::string SetupText(db::Table& setup, const char* field) {
  if (!setup.Active()) setup.Open();
  setup.First();
  return setup.IsEmpty() ? std::string() : setup.FieldByName(field).AsString();
}

// The generated fields of a request.
std::vector<std::string> GeneratedFields() {
  std::vector<std::string> f{"Class", "WtFound",   "Age",    "Parity",    "DE",
                             "APHOS", "Potassium", "Sodium", "Magnesium", "PHYTASE"};
  for (const char* aa : kSpecAminoAcids) f.push_back(DietSpecFieldName(aa));
  return f;
}

}  // namespace

int GetFeedPackage(db::Table& setup) {
  if (!setup.Active()) setup.Open();
  // Picks up a package chosen through another cursor since the table was opened.
  setup.Refresh();
  const std::string pkg = SetupText(setup, "FeedFormPkg");
  // Any other text, and an empty setup table too, counts as package 2.
  return pkg == "NC" ? 0 : pkg == "PXDIETS" ? 1 : 2;
}
bool FeedPackageIsNC(db::Table& setup) { return GetFeedPackage(setup) == 0; }
bool FeedPackageIsPXDiets(db::Table& setup) { return GetFeedPackage(setup) == 1; }
bool FeedPackageIsRationix(db::Table& setup) { return GetFeedPackage(setup) == 2; }
bool FeedPackageIsNCOrPXDiets(db::Table& setup) { return GetFeedPackage(setup) != 2; }
std::string GetImportDataPath(db::Table& setup) { return SetupText(setup, "ImportDataPath"); }
std::string GetExportStartPath(db::Table& setup) { return GetImportDataPath(setup); }
void SetImportDataPath(db::Table& setup, const std::string& folder) { EditSetup(setup, "ImportDataPath", folder); }
void SetExportDataPath(db::Table& setup, const std::string& folder) { EditSetup(setup, "ExportDataPath", folder); }

// For a table name containing "G7", index 3 gives "aadeg_3". An unsupported table gives a message
// and an empty string.
std::string aafieldname(const std::string& table, int index) {
  if (const TGrowerTable* t = GrowerTable(table)) return std::string(t->aaPrefix) + "_" + std::to_string(index);
  dialogs::ShowMessage("generatespec aafieldname : unsupported table=" + table);
  return {};
}

std::string defieldname(const std::string& table) {
  if (const TGrowerTable* t = GrowerTable(table)) return t->deField;
  dialogs::ShowMessage("generatespec defieldname : unsupported table=" + table + " possily a sow run ");
  return {};
}

std::string DietSpecFieldName(const std::string& description) { return PXDietsFieldName(description); }

// nc may be null. With package 0 chosen, NamesValid then rejects every request and
// SendAndFormulateNC sends nothing.
TSpecGeneration::TSpecGeneration(shell::TDietspdmfm& dm, db::Dataset& currentSimulation, db::Table& setup,
                                 nc::Tncdmfm* nc)
    : dm_(dm), current_(currentSimulation), setup_(setup), nc_(nc) {}

// Gives -1 when there is no current simulation.
int TSpecGeneration::SimNum() {
  if (!current_.Active()) current_.Open();
  current_.First();
  return current_.IsEmpty() ? -1 : static_cast<int>(current_.FieldByName("SimNum").AsInteger());
}

std::string TSpecGeneration::CurrentText(const char* field) {
  if (!current_.Active()) current_.Open();
  current_.First();
  return current_.IsEmpty() ? std::string() : current_.FieldByName(field).AsString();
}

// Points the shared ModelSpecsTbl at the level's report, closing it first because the table name
// is about to change. Whatever another caller had open there is gone afterwards, bookmarks and
// position included.
bool TSpecGeneration::OpenLevelTable(const std::string& level) {
  db::Table& t = dm_.ModelSpecsTbl;
  if (t.Active()) t.Close();
  std::string type, number, table;
  shell::LevelReportTable(level, type, number, table);
  t.TableName = table;
  if (!t.Exists()) return false;
  t.Open();
  return true;
}

// Looks only at the first row: if its simulation number is not the current one, the report is
// taken to belong to another run. Errors count as no report, so the level is simply not offered.
bool TSpecGeneration::RelatedSpecsExists(const std::string& level) {
  try {
    if (!OpenLevelTable(level)) return false;
    db::Table& t = dm_.ModelSpecsTbl;
    t.First();
    t.Refresh();
    t.First();
    return !t.IsEmpty() && t.FieldByName("simnum").AsInteger() == SimNum();
  } catch (const rtl::Exception&) {
    return false;
  }
}

// Returns an empty string when the report table does not exist and "?" when it has no figure for
// this run. Grower reports hold the percentage itself, the others a fraction: an SPROFC of 0.12 is
// shown as "12".
std::string TSpecGeneration::ReadPcntMaxProt(const std::string& level) {
  try {
    if (!OpenLevelTable(level)) return {};
    db::Table& t = dm_.ModelSpecsTbl;
    t.First();
    if (t.IsEmpty() || t.FieldByName("simnum").AsInteger() != SimNum()) return "?";
    std::string type, number, table;
    shell::LevelReportTable(level, type, number, table);
    const double value = type == "G" ? t.FieldByName("BPPcntSatisfied").AsFloat()
                                     : t.FieldByName("SPROFC").AsFloat() * 100;
    return rtl::IntToStr(rtl::Round(value));
  } catch (const rtl::Exception&) {
    return "?";
  }
}

std::vector<TLevel> TSpecGeneration::PerformanceLevels() {
  const std::pair<const char*, const char*> levels[] = {
      {"MG", "MG Maximum grower performance at current DE intake"},
      {"BP", "Satisfy requirements of ___% of pigs in pen, currentDE int."},
      {"CG", "CG Same grower performance as in current simulation"},
      {"GG", "GG Genetic potential for grower in ideal conditions"},
      {"LG", "LG Maximum grower performance at Max Lean DE intake"},
      {"MP", "MP Max. at current DE Intake : Piglet"},
      {"MS", "MS Max. at current DE Intake : Sow"},
      {"RB", "RB Rep. max., ___% Max. Body Prot. Loss,Current DEI"},
      {"RM", "RM Rep. max., ___% Max. Body Prot. Loss,Minimum DEI"},
      {"RZ", "RZ Rep. max., Zero Body Gain"}};
  std::vector<TLevel> out;
  for (const auto& [code, text] : levels) {
    if (!RelatedSpecsExists(code)) continue;
    std::string shown = text;
    const auto blank = shown.find("___");
    // The blank in the text is filled from the level's own report, except that RM shows the figure
    // of RB. The call reopens the shared report table, so no position in it survives this loop.
    if (blank != std::string::npos) shown.replace(blank, 3, ReadPcntMaxProt(std::string(code) == "RM" ? "RB" : code));
    out.push_back({shown, code});
  }
  return out;
}

// Goes through all requests even after a bad one, so that the user hears of each. Package 1 has no
// check of base names. For package 2 a missing base can be created on the spot, and declining
// makes the result false.
bool TSpecGeneration::NamesValid() {
  const int package = Package();
  if (package == 2) dm_.RNSpecOpen();
  db::Table& requests = dm_.DietSpecTbl;
  if (!requests.Active()) requests.Open();
  requests.Refresh();  // rows another cursor posted
  bool ok = true;
  for (requests.First(); !requests.Eof(); requests.Next()) {
    const std::string base = requests.FieldByName("BaseDietSpec").AsString();
    if (package == 0) {
      if (!nc_ || !nc::IsNCLPName(*nc_, base)) {
        dialogs::ShowMessage("Base LP " + base + " does not exist, please select a valid base LP.");
        ok = false;
      }
    } else if (package == 2 && !dm_.RNSpecPresent(base)) {
      const std::string client = dm_.MasterClientOfDietSpec();
      if (dialogs::MessageDlg("Would you like the Diet Specification: " + base + " in Client " + client +
                                  " to be automatically created?",
                              dialogs::mtConfirmation, dialogs::mbYes | dialogs::mbNo) == dialogs::mrYes)
        CreateRationixDietSpec(client, base);
      else
        ok = false;
    }
  }
  if (package == 2) dm_.RNSpecClose();
  return ok;
}

void TSpecGeneration::ClearGeneratedFields() {
  db::Table& r = dm_.DietSpecTbl;
  // Fields the request table does not have are passed over.
  for (const std::string& f : GeneratedFields())
    if (db::Field* field = r.FindField(f)) field->Clear();
}

// Works on the current request, which the caller must have put into edit mode and must post
// afterwards. The generated fields are cleared first, so every early return leaves WtFound null
// and only a note in Description to say why.
void TSpecGeneration::GenerateSpecRow() {
  db::Table& r = dm_.DietSpecTbl;
  db::Table& out = dm_.ModelSpecsTbl;
  const std::string code = r.FieldByName("NewDietCode").AsString();
  const std::string level = r.FieldByName("PerformanceLevel").AsString();
  const double weight = r.FieldByName("Weight").AsFloat();
  const std::string table = r.FieldByName("Report").AsString();
  ClearGeneratedFields();
  auto notFound = [&](const std::string& why) {
    r.FieldByName("Description").SetAsString(level + " " + tools::StripCopy(tools::r2s(weight, 6, 1)) + " kg " + why);
  };
  bool opened = false;
  try {
    opened = OpenLevelTable(level);
  } catch (const rtl::Exception&) {
    opened = false;
  }
  if (!opened) {
    dialogs::ShowMessage("generate spec : For new diet=" + code + " unable to open table " + table);
    notFound("not found: no table");
    return;
  }
  const std::string deField = defieldname(table);
  if (deField.empty()) {
    // Called for its message alone; the returned name is not used.
    aafieldname(table, 1);
    notFound("not found: not a grower level");
    return;
  }
  // The run's first row at or above the weight, in live-weight order, among its own rows only.
  const int simnum = SimNum();
  std::optional<db::Bookmark> best;
  double bestWeight = 0;
  for (out.First(); !out.Eof(); out.Next()) {
    if (out.FieldByName("simnum").AsInteger() != simnum || out.FieldByName("lwt_1").IsNull()) continue;
    const double w = out.FieldByName("lwt_1").AsFloat();
    // For a weight of 50 and rows at 49.2, 51.1 and 50.4 the row at 50.4 is taken. The rows need
    // not be sorted, and of equal weights the first one stays.
    if (w >= weight && (!best || w < bestWeight)) {
      best = out.GetBookmark();
      bestWeight = w;
    }
  }
  if (!best) {
    notFound("not found");
    return;
  }
  // The scan has run to the end of the table, so the chosen row must be made current again before
  // its fields are read.
  out.GotoBookmark(*best);
  r.FieldByName("Class").SetAsString("Grower");
  // Being filled is what marks the request as generated for assigntostringgrid.
  r.FieldByName("WtFound").SetAsFloat(bestWeight);
  const std::string stamp = CurrentText("LastRunStamp");
  r.FieldByName("Description")
      .SetAsString(CurrentText("DataSet") + " " + stamp + " " + level + " " + tools::r2s(bestWeight, 6, 1) + " kg");
  r.FieldByName("Age").SetAsInteger(rtl::Round(out.FieldByName("raged").AsFloat()));
  if (db::Field* parity = out.FindField("parity"))
    r.FieldByName("Parity").SetAsInteger(parity->AsInteger());
  else
    r.FieldByName("Parity").Visible = false;
  if (db::Field* de = out.FindField(deField); de && !de->IsNull()) r.FieldByName("DE").SetAsString(de->AsString());
  db::Table& map = dm_.pxnutrntTbl;
  if (!map.Active()) map.Open();
  for (map.First(); !map.Eof(); map.Next()) {
    const std::string name = map.FieldByName("PorvexNutrientDescription").AsString();
    // DE was copied above from the column that belongs to this report, so its entry in the map is
    // skipped.
    if (!map.FieldByName("InSpecToRN").AsBoolean() || name == "DE") continue;
    std::string source;
    const bool ratio = shell::AminoAcidRatioIndex(name) > 0;
    if (ratio)
      source = aafieldname(table, shell::AminoAcidRatioIndex(name));
    else if (shell::IsMineralOrPhytase(name))
      source = MineralField(name);
    else {
      dialogs::ShowMessage("Note that the nutrient \"" + name +
                           "\" is not an Porvex amino acid nor Porvex mineral. Please untick on the \"Include in Diet "
                           "Specs\" column \r Map Nutrient Names window in Porvex Setup.");
      continue;
    }
    db::Field* target = r.FindField(DietSpecFieldName(name));
    db::Field* value = out.FindField(source);
    if (!value) {
      dialogs::ShowMessage("Error raised by procedure GenrateSpec.GetMineralConstraint.  The field \"" + source +
                           "\"  could not be found in the report file: " + table +
                           ".  Go to PORVEX SETUP to Add the model variable to this report.");
      // A mineral whose column is missing from the report is set to 0 and so still yields a cell,
      // while an amino acid ratio stays null and gives no constraint.
      if (target && !ratio) target->SetAsFloat(0);
      continue;
    }
    if (!target || value->IsNull()) continue;
    const double v = value->AsFloat();
    // Minerals are stored at a tenth of the report's value, 6.5 as 0.65. Ratios and PHYTASE go
    // over unchanged because BuildSpecFromGridRow scales those two itself; dividing here as well
    // would scale them twice.
    target->SetAsFloat(ratio || name == "PHYTASE" ? v : v / 10);
  }
}

// Each request is edited and posted by itself, including those for which nothing was found, so
// that their cleared fields and notes are stored. The grid is rebuilt at the end to match.
void TSpecGeneration::GenerateSpecs() {
  db::Table& r = dm_.DietSpecTbl;
  if (!r.Active()) r.Open();
  r.Refresh();  // rows another cursor posted
  for (r.First(); !r.Eof(); r.Next()) {
    r.Edit();
    GenerateSpecRow();
    r.Post();
  }
  assigntostringgrid();
}

// Lays out five fixed columns, DE and one column per included nutrient. columnNutrients_[i]
// describes grid column 5 + i, so whatever adds a title must add the nutrient too. Only package 0
// takes NC's codes; the others use those in the map table.
void TSpecGeneration::BuildSpecGridHeader() {
  nc::Tncdmfm* ncCodes = Package() == 0 ? nc_ : nullptr;
  db::Table& map = dm_.pxnutrntTbl;
  if (!map.Active()) map.Open();
  grid_ = {{"", "Client", "New Diet Code", "Diet Description", "Base Diet Code", "DE"}};
  columnNutrients_ = {"DE"};
  auto included = [&](const std::string& name) {
    // Locate also makes the nutrient's row current, which is why the flag can be read in the same
    // expression. An amino acid absent from the map just gets no column, while an absent mineral
    // is reported.
    return map.Locate("PorvexNutrientDescription", {name}) && map.FieldByName("InSpecToRN").AsBoolean();
  };
  for (const char* aa : kSpecAminoAcids)
    if (included(aa)) {
      grid_[0].push_back(RationixNutrientCode(map, ncCodes, aa));
      columnNutrients_.push_back(aa);
    }
  for (const char* mineral : kSpecMinerals) {
    if (!map.Locate("PorvexNutrientDescription", {std::string(mineral)})) {
      dialogs::ShowMessage(std::string("Uanble to locate the mineral \"") + mineral +
                           "\" in the Porvex Nutrients table. Please add to the table in PORVEX SETUP.");
      continue;
    }
    if (!map.FieldByName("InSpecToRN").AsBoolean()) continue;
    grid_[0].push_back(RationixMineralCode(map, ncCodes, mineral));
    columnNutrients_.push_back(mineral);
  }
}

// Package 2 gets a minimum such as ">=14.2", the form BuildSpecFromGridRow parses. The others get
// a bare number, with DE and the ratios converted to NC's units when nc is present.
std::string TSpecGeneration::CellValue(const std::string& nutrient, const std::string& field, bool isDE, bool isRatio) {
  db::Table& r = dm_.DietSpecTbl;
  db::Field* f = r.FindField(field);
  if (!f) {
    dialogs::ShowMessage("Field: " + field + " not found in table: dietsp.DB");
    // Once the blank is stripped this reads as a minimum of 0, so the column stays in the
    // specification without demanding anything.
    return ">= 0.0";
  }
  if (f->IsNull()) return {};  // nothing generated: no constraint
  if (Package() == 2) return ">=" + f->AsString();
  double v = f->AsFloat();
  if (nc_ && (isDE || isRatio)) {
    std::string units, code;
    nc::GetNCCodeAndUnitsQuiet(*nc_, nutrient, units, code);
    v = isDE ? nc::ConvertDEFromStd(units, v) : nc::ConvertAADERatioFromStd(units, v);
  }
  return rtl::FloatToStr(v);
}

void TSpecGeneration::assigntostringgrid() {
  // The header is built only while the grid is empty. Later calls keep row 0, so its titles do not
  // follow changes made to the map in the meantime.
  if (grid_.empty()) BuildSpecGridHeader();
  grid_.resize(1);
  // Runs parallel to grid_, with one unused entry for the header, so that both take the same row
  // number.
  rowGenerated_.assign(1, false);
  db::Table& r = dm_.DietSpecTbl;
  if (!r.Active()) r.Open();
  const std::string client = CurrentText("ClientCode");
  for (r.First(); !r.Eof(); r.Next()) {
    std::vector<std::string> row{"", client, r.FieldByName("NewDietCode").AsString(),
                                 r.FieldByName("Description").AsString(), r.FieldByName("BaseDietSpec").AsString()};
    for (const std::string& n : columnNutrients_)
      row.push_back(CellValue(n, DietSpecFieldName(n), n == "DE", shell::AminoAcidRatioIndex(n) > 0));
    grid_.push_back(std::move(row));
    rowGenerated_.push_back(!r.FieldByName("WtFound").IsNull());
  }
}

// Rebuilds the grid first, so that edits made to the requests since they were generated are sent.
// failed_ covers this call alone and is set by the package 2 path; the returned text is the
// summary for the user.
std::string TSpecGeneration::Send(bool useGeneratedDE) {
  failed_ = false;
  assigntostringgrid();
  switch (Package()) {
    case 0: return SendAndFormulateNC();
    case 2: return SendAndFormulateRN(useGeneratedDE);
    default: return "Porvex On Farm : Diet Specification feature not implemented";
  }
}

std::string TSpecGeneration::SendAndFormulateRN(bool useDE) {
  std::string summary;
  for (std::size_t row = 1; row < grid_.size(); ++row) {
    const std::string head = "Client:" + grid_[row][1] + "  Specification:" + grid_[row][2];
    // Skipping matters here because FormulateSpecGridRow empties the stored specification before
    // filling it: an ungenerated row would replace its constraints with little or nothing.
    if (!rowGenerated_[row]) {
      summary += head + "  not generated (no requirements found): skipped" + kCrLf;
      continue;
    }
    if (PleaseWait) PleaseWait("Formulating diet " + grid_[row][2] + " for Client " + grid_[row][1]);
    const bool ok = FormulateSpecGridRow(grid_, row, useDE, feedData_, dm_.pxnutrntTbl);
    summary += head + (ok ? "  Successful formulation" : "  FAILED FORMULATION") + kCrLf;
    // One failure does not stop the run; the remaining requests are still formulated.
    if (!ok) failed_ = true;
  }
  // Specifications and diets have just been saved, so lists loaded before or during the run must
  // not be reused. Forcing this only after the loop lets successive rows of one client share their
  // lists.
  ForceFeedDataReload();
  if (PleaseWait) PleaseWait("Formulation Complete");
  if (PleaseWaitDone) PleaseWaitDone();
  return summary;
}

std::string TSpecGeneration::SendAndFormulateNC() {
  if (!nc_) return {};
  // Loads the names that the mapping check and the macros work with; they are dropped again at the
  // end of the method, whichever branch ran.
  nc::ReadNutNames(*nc_);
  std::string summary, unmapped;
  if (!nc::NCSetupValid(*nc_)) {
    dialogs::ShowMessage(
        "Paths to NC program and/or data files are not correctly set up \r\nPlease go to Porvex-NC "
        "setup to check that all required information has been entered");
  } else if (!nc::AllNutrientsMapped(*nc_, unmapped)) {
    dialogs::ShowMessage(
        "All required nutrients are not mapped in Porvex-NC setup \r\nPlease go to Porvex-NC setup to "
        "check that all required information has been entered\r\n" +
        unmapped);
  } else {
    nc::ReadFormulaProductNames(*nc_);
    // A separate copy starting with the header, so that leaving out rows and filling in zeros does
    // not alter grid_.
    nc::TSpecGrid sent{grid_[0]};
    for (std::size_t row = 1; row < grid_.size(); ++row) {
      if (!rowGenerated_[row]) {
        summary += "Specification:" + grid_[row][2] + "  not generated (no requirements found): skipped" + kCrLf;
        continue;
      }
      std::vector<std::string> cells = grid_[row];
      // No requirement is a minimum of nothing.
      for (std::size_t c = 5; c < cells.size(); ++c)
        if (tools::StripCopy(cells[c]).empty()) cells[c] = "0";
      sent.push_back(std::move(cells));
    }
    // With the header alone there is nothing to formulate, and NC is not called.
    if (sent.size() > 1) nc::GenerateNCSpecMacros(*nc_, sent, summary);
  }
  nc_->NutNames = {};
  return summary;
}

}  // namespace feeds
