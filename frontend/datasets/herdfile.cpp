/*
 * Reads a herd recording text file and carries its figures into one optimiser data set: the
 * piggery record, its grower groups and their sales rows. UpdateFromHerdFile first parses and
 * checks every line, and a single bad one refuses the whole file. It then loads the groups and
 * sales rows into memory, applies the lines to them in file order and writes the result back in
 * one batch. The Apply routines and GiltSelectionRow work on those in-memory rows alone and count
 * them from 1 in table order, so the sort order of the load matters. The dialog at the end picks
 * the file, runs the update and refreshes the shared tables.
 */
#include "frontend/datasets/herdfile.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "database/giltsource.h"
#include "frontend/datasets/exchrows.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

using exch::Number;
using exch::RowsWhere;

namespace {

// The alias for every table and the batch here; its folder also gives the dialog's default file
// path.
const char* const kData = "pxwdata";

// Pairs a key of the file with the piggery field it sets; the last member marks fields stored as
// whole numbers. Keys must be in capitals, since ReadHerdLine raises the file's keys before they
// are compared.
const THerdField kFields[] = {
    {"BORNALIVE/LITTER", "Lszba", false},
    {"LITTERS/SOW/YEAR", "Lpspy", false},
    {"WEANED/LITTER", "Lszw", false},
    {"WEANINGAGE", "Agepw", true},
    {"FARROWINGPENOCCUPATION", "Occpfp", true},
    {"CULLSOWS%/YEAR", "Sc100y", false},
    {"DEADSOWS%/YEAR", "Sd100y", false},
    {"MATINGAGE", "Agemate", false},
    {"PURCHASEPRICE/GILT", "Crepg", false},
    {"SELECTIONCOST/GILT", "Cgsel", false},
    {"$/KG/CULLSOWS", "Pfculls", false},
    {"DRESSEDWEIGHT/CULL", "Dwculls", false},
    {"BOARS/100SOWS", "Nb100s", false},
    {"CULLBOARAGE", "Abcull", false},
    {"PURCHASEPRICE/BOAR", "Crepb", false},
    {"$/CULLBOAR", "Pcullb", false},
    {"FLOORAREA/BOAR", "Abpen", false},
    {"FLOORAREA/DRYSOW", "Fapdsow", false},
    {"FLOORAREA/GILT", "Flargilts", false},
    {"LABOURDAYS/100SOWS/YEAR", "Labreq", false},
    {"KGFEED/GILT/DAY", "AvfdcnsGilt", false},
    {"KGFEED/DRYSOW/DAY", "AvfdcnsDrySow", false},
    {"KGFEED/LACSOW/DAY", "AvFdcnsLacSow", false},
    {"KGFEED/BOAR/DAY", "AvfdcnsBoar", false},
    {"COSTGILTFEED/TON", "AvcstfdGilt", false},
    {"COSTDRYSOWFEED/TON", "AvcstfdDrySow", false},
    {"COSTLACSOWFEED/TON", "AvcstfdLacSow", false},
    {"COSTBOARFEED/TON", "AvcstfdBoar", false},
    {"VETCOSTS/100SOWS/YEAR", "Vetcosts", false},
    {"OWNERSALARY/DAY", "Oospd", false},
    {"COSTCASUALLABOUR/DAY", "Cclab", false},
    {"VARIABLECOSTS/100SOWS/YEAR", "Ovarcosts", false},
    {"OVERHEADCOSTS/YEAR", "Oheadcosts", false},
    {"LACSOW%VETCOSTS", "Vcls", false},
    {"DRYSOW%VETCOSTS", "Vcds", false},
    {"BOAR%VETCOSTS", "Vcb", false},
    {"PIGLET%VETCOSTS", "Vcp", false},
    {"WEANER%VETCOSTS", "Vcw", false},
    {"GROWER%VETCOSTS", "Vcg", false},
    {"FARROWINGPENCOST", "Hscostls", false},
    {"FARROWINGPENLIFE", "Hslifels", false},
    {"SOWSTALLCOST", "Hscostss", false},
    {"SOWSTALLLIFE", "Hslifess", false},
    {"SOWPENCOST/M2", "Hscostds", false},
    {"SOWPENLIFE", "Hslifeds", false},
    {"BOARPENCOST/M2", "Hscostb", false},
    {"BOARPENLIFE", "Hslifeb", false},
    {"GILTPENCOST/M2", "Hscostg", false},
    {"GILTPENLIFE", "Hslifeg", false},
    {"WEANERPENCOST/M2", "Hscostw", false},
    {"WEANERPENLIFE", "Hslifew", false},
    {"GROWERPENCOST/M2", "Hscostgr", false},
    {"GROWERPENLIFE", "Hslifegr", false},
    {"FINISHERPENCOST/M2", "Hscostgf", false},
    {"FINISHERPENLIFE", "Hslifegf", false},
    {"MAXCAPITAL", "Maxcaptl", false},
    {"MAXSOWS", "Maxherdsize", true},
    {"MINSOWS", "Minherdsize", true},
    {"MAXWEANERFLOORAREA", "Weanerflarav", false},
    {"MAXOTHERFLOORAREA", "Otherflarav", false},
    {"MAXFARROWINGPENS", "Totnfarpen", true},
    {"MAXSOWSTALLS", "Maxsowstalls", true},
    {"MAXPERMANENTLABOUR", "Oolabav", false},
};

// These go to the grower groups by sex and not to a piggery field, which is why they are kept out
// of kFields.
const char* const kPigletKeys[] = {"KGFEED/MALEPIGLET/DAY", "KGFEED/FEMALEPIGLET/DAY", "COSTMALEPIGLETFEED/TON",
                                   "COSTFEMALEPIGLETFEED/TON"};

bool IsPigletKey(const std::string& key) {
  for (const char* k : kPigletKeys)
    if (key == k) return true;
  return false;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The whole text must be a finite number with a decimal point, whatever the locale: "12.5" passes,
// while "12,5", "12kg", "+5" and "inf" do not.
bool ToNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// The 1-based sales row k of a group.
const THerdSale& Row(const THerdGroup& g, int64_t k) { return g.sales[std::size_t(k - 1)]; }

}  // namespace

// Takes a line apart as key, three words and a unit: "GROWERMORT 4 21 40 Age" gives the key, the
// values 4, 21 and 40 and the unit "AGE". Only the first 80 characters count. The key must start
// in the first column, as a leading blank yields an empty key. A missing or unreadable number has
// its flag false and its value 0.
THerdLine ReadHerdLine(const std::string& whole) {
  THerdLine out;
  std::string s = whole.substr(0, 80);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
  std::size_t pos = 0;
  while (pos < s.size() && !Blank(s[pos])) ++pos;
  out.key = rtl::UpperCase(s.substr(0, pos));
  for (int i = 0; i < 3; ++i) {
    while (pos < s.size() && Blank(s[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < s.size() && !Blank(s[pos])) ++pos;
    // Only the first 30 characters are kept, but pos has already passed the whole word, so the
    // rest of a long word does not spill into the next one.
    out.text[i] = s.substr(start, std::min<std::size_t>(pos - start, 30));
    out.number[i] = ToNumber(out.text[i], out.value[i]);
    if (!out.number[i]) out.value[i] = 0;
  }
  // Exactly one blank is stepped over before the unit; with two blanks after the third word the
  // unit comes out empty.
  if (pos < s.size() && Blank(s[pos])) {
    ++pos;
    const std::size_t start = pos;
    while (pos < s.size() && !Blank(s[pos])) ++pos;
    out.unit = rtl::UpperCase(s.substr(start, pos - start));
  }
  return out;
}

const THerdField* HerdFieldOf(const std::string& key) {
  for (const THerdField& f : kFields)
    if (key == f.key) return &f;
  return nullptr;
}

// Lines with other keys are skipped without a message. A key admitted here also needs a branch in
// UpdateFromHerdFile, or it is checked and then has no effect.
bool KnownHerdKey(const std::string& key) {
  return HerdFieldOf(key) || IsPigletKey(key) || key == "GILTSELECTIONWEIGHT" || key == "SALEWEIGHT" ||
         key == "GROWERMORT";
}

// Picks the 1-based sales row for a gilt selection weight within the group that supplies the
// gilts. The result is never below 2, and there is none when there are no groups or the chosen
// group has no sales rows.
std::optional<int64_t> GiltSelectionRow(double v, int64_t growCatGSel, const std::vector<THerdGroup>& groups) {
  if (groups.empty()) return std::nullopt;
  std::vector<database::TGrowerSexShare> sexes;
  for (const THerdGroup& g : groups) sexes.push_back({g.sex, g.share});
  // The category is clamped so that narrowing it to int cannot overflow; the group number that
  // comes back counts from 1.
  const int g = database::GiltSourceGroupOf(int(std::clamp<int64_t>(growCatGSel, 0, INT32_MAX)),
                                            database::GiltGroups(sexes), int(groups.size()));
  const THerdGroup& group = groups[std::size_t(g - 1)];
  if (group.sales.empty()) return std::nullopt;
  // The clamp needs an upper bound of at least 1, which the check for empty sales above
  // guarantees.
  const int64_t b = std::clamp<int64_t>(group.postweangroups, 1, int64_t(group.sales.size()));
  auto L = [&](int64_t k) { return Row(group, k).lwsale; };
  int64_t p = 2;
  while (p <= b && v > L(p)) ++p;
  if (p > 2) --p;
  // The differences are signed on purpose: the steps follow the herd package's own choice of row.
  if (p > 2) {
    // True when row p is at least as heavy as row p - 1. Being signed, the next test also favours
    // a heavier row that overshoots v. With weights 5, 20, 40, 60 and 80, b = 5 and v = 42, the
    // search ends on 4, steps back to 3 and moves on to 4, since -18 < 2. With v = 30 it steps
    // back to 2 and skips this block.
    if (v - L(p - 1) >= v - L(p)) {
      if (p < b && v - L(p + 1) < v - L(p)) ++p;
    } else {
      // Reached only where the weight falls from row p - 1 to row p. After the step back, p + 2 is
      // the row that followed the old p, and the bound b - 1 keeps it within b.
      --p;
      if (p < b - 1 && v - L(p + 2) < v - L(p)) p += 2;
    }
  }
  return p;
}

// Points each group's presalwt at the row whose actsdw is nearest to v. Row 1 is never chosen, a
// group with fewer than two rows keeps its value, and a tie goes to the earlier row: with 60, 70
// and 80 in rows 2 to 4, a v of 75 gives row 3.
void ApplySaleWeight(double v, std::vector<THerdGroup>& groups) {
  for (THerdGroup& g : groups) {
    if (g.sales.size() < 2) continue;
    int64_t best = 2;
    for (int64_t k = 3; k <= int64_t(g.sales.size()); ++k)
      if (std::fabs(Row(g, k).actsdw - v) < std::fabs(Row(g, best).actsdw - v)) best = k;
    g.presalwt = best;
  }
}

void ClearGrowerDeaths(std::vector<THerdGroup>& groups) {
  for (THerdGroup& g : groups)
    for (THerdSale& s : g.sales) s.deaths = 0;
}

// Spreads m evenly over the range and adds to each sales row the part its own interval overlaps.
// Calls add up, so several lines can cover different ranges. A unit starting with A means ages;
// anything else, an empty unit included, means weights. Whatever part of the range lies beyond the
// last row is given to no row.
void ApplyGrowerMortality(double m, double from, double to, const std::string& unit, std::vector<THerdGroup>& groups) {
  const bool byAge = !unit.empty() && unit[0] == 'A';
  double span = 0;
  if (byAge) {
    if (to < from) return;
    // Both end days count. With m = 4 from 21 to 40 the span is 20 and the rate 0.2; rows ending
    // at ages 30 and 60 get 30 - 20 = 10 days and 40 - 30 = 10 days, so 2 each.
    span = to - from + 1;
  } else {
    if (to <= from) return;
    span = to - from;
  }
  const double rate = m / span;
  for (THerdGroup& g : groups)
    for (int64_t k = 1; k <= int64_t(g.sales.size()); ++k) {
      double lower = 0, upper = 0;
      if (byAge) {
        lower = k == 1 ? 0 : Row(g, k - 1).aegp;
        upper = Row(g, k).aegp;
        // An interval leaves out its lower end, so starting at from - 1 is what makes the first
        // day count.
        if (lower < from) lower = from - 1;
      } else {
        // The first row runs from 0 to lwclim and the second starts there, so the first row's own
        // lwsale plays no part. From row 3 on, each row starts at the weight of the row before.
        lower = k == 1 ? 0 : k == 2 ? g.lwclim : Row(g, k - 1).lwsale;
        upper = k == 1 ? g.lwclim : Row(g, k).lwsale;
        if (lower < from) lower = from;
      }
      if (upper > to) upper = to;
      // A row wholly outside the range has upper at or below lower and gets nothing, rather than a
      // negative share.
      if (upper > lower) g.sales[std::size_t(k - 1)].deaths += rate * (upper - lower);
    }
}

void ApplyPigletFeed(const std::string& key, double v, std::vector<THerdGroup>& groups) {
  // FEMALE has to be the word looked for, because it contains MALE and a search for that would
  // match both.
  const char sex = key.find("FEMALE") != std::string::npos ? 'F' : 'M';
  const bool cost = key.rfind("COST", 0) == 0;
  for (THerdGroup& g : groups) {
    const std::string s = rtl::UpperCase(rtl::Trim(g.sex));
    // Groups are matched on the first letter of their sex, so one that is empty or starts with
    // another letter keeps its feed figures.
    if (s.empty() || s[0] != sex) continue;
    (cost ? g.pigletFeedCost : g.pigletFeed) = v;
  }
}

// Throws when the file cannot be opened, the data set is gone or a write fails; a short or faulty
// file is reported in the result instead, before the database is touched. With mortalityOnly the
// other lines are still checked, so a bad one among them refuses the file too.
THerdUpdate UpdateFromHerdFile(int64_t tvnum, const std::string& path, bool mortalityOnly) {
  THerdUpdate out;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rtl::EInOutError("Cannot open " + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  if (text.size() < 128) {
    out.tooShort = true;
    return out;
  }
  std::vector<THerdLine> lines;
  {
    std::istringstream lineIn(text);
    std::string line;
    while (std::getline(lineIn, line)) {
      THerdLine l = ReadHerdLine(line);
      if (!KnownHerdKey(l.key)) continue;
      // A mortality line needs its rate and both ends of its range; for other keys the first
      // number is enough.
      const int needed = l.key == "GROWERMORT" ? 3 : 1;
      bool ok = true;
      for (int i = 0; i < needed; ++i) ok = ok && l.number[i] && std::isfinite(l.value[i]);
      // A whole-number field takes only what a 64-bit whole number holds.
      if (const THerdField* f = HerdFieldOf(l.key); ok && f && f->whole)
        ok = std::fabs(std::nearbyint(l.value[0])) < 9223372036854775808.0;
      if (!ok) out.problems.push_back("Error reading Herd Recording file near: " + l.key);
      lines.push_back(std::move(l));
    }
  }
  // Checked after the loop, so that the caller gets all the bad lines at once and not just the
  // first.
  if (!out.problems.empty()) return out;

  // The data set's groups and sales rows in table order.
  auto piggery = RowsWhere(kData, "piggery", "TVNum", db::Variant(tvnum));
  if (piggery->Eof()) throw rtl::Exception("The optimiser data set is gone.");
  const int64_t growCatGSel = Number(*piggery, "GrowCatGSel");
  std::vector<THerdGroup> groups;
  // This order gives the group numbers that GiltSelectionRow works with. The sales rows below are
  // sorted by age, because ApplyGrowerMortality takes each row's interval to start where the
  // previous row ends.
  auto g = RowsWhere(kData, "grower", "TVNum", db::Variant(tvnum), "Code, GRNum");
  for (g->First(); !g->Eof(); g->Next()) {
    THerdGroup group{Number(*g, "GRNum"),
                     g->FieldByName("Sex").AsString(),
                     g->FieldByName("GrowerPC").AsFloat(),
                     g->FieldByName("Lwclim").AsFloat(),
                     Number(*g, "Postweangroups"),
                     Number(*g, "Presalwt"),
                     g->FieldByName("Pigltfdcons").AsFloat(),
                     g->FieldByName("Pigltfdcst").AsFloat(),
                     {}};
    auto s = RowsWhere(kData, "sales", "GrNum", db::Variant(group.grNum), "Aegp, SaleNum");
    for (s->First(); !s->Eof(); s->Next())
      group.sales.push_back({Number(*s, "SaleNum"), s->FieldByName("Aegp").AsFloat(),
                             s->FieldByName("Lwsale").AsFloat(), s->FieldByName("Actsdw").AsFloat(),
                             s->FieldByName("cd100gp").AsFloat()});
    groups.push_back(std::move(group));
  }

  std::vector<std::pair<std::string, db::Variant>> fields;
  bool mortality = false;
  for (const THerdLine& l : lines) {
    if (l.key == "GROWERMORT") {
      // The old deaths are cleared once, at the first mortality line, so that further lines add to
      // the new figures and not to the stored ones.
      if (!mortality) ClearGrowerDeaths(groups);
      mortality = true;
      ApplyGrowerMortality(l.value[0], l.value[1], l.value[2], l.unit, groups);
      continue;
    }
    if (mortalityOnly) continue;
    if (IsPigletKey(l.key)) {
      ApplyPigletFeed(l.key, l.value[0], groups);
    } else if (l.key == "SALEWEIGHT") {
      ApplySaleWeight(l.value[0], groups);
    } else if (l.key == "GILTSELECTIONWEIGHT") {
      // Without a suitable row Lwgsel is left as it is.
      if (auto row = GiltSelectionRow(l.value[0], growCatGSel, groups)) fields.push_back({"Lwgsel", db::Variant(*row)});
    } else if (const THerdField* f = HerdFieldOf(l.key)) {
      // Whole-number fields take the value rounded to the nearest, halves to even.
      fields.push_back(
          {f->field, f->whole ? db::Variant(int64_t(std::nearbyint(l.value[0]))) : db::Variant(l.value[0])});
    }
  }

  // Commit is the last step, so an exception anywhere in between leaves the batch uncommitted.
  db::BatchScope batch(kData);
  db::Table pig(kData, "piggery"), grower(kData, "grower"), sales(kData, "sales");
  pig.Open();
  grower.Open();
  sales.Open();
  // The data set was found earlier, but outside this batch, so it is looked up again before the
  // edit.
  if (!pig.Locate("TVNum", {db::Variant(tvnum)})) throw rtl::Exception("The optimiser data set is gone.");
  pig.Edit();
  // Fields are set in file order; when a key occurs twice the later value stands.
  for (const auto& [field, value] : fields) {
    try {
      pig.FieldByName(field).SetValue(value);
    } catch (const rtl::Exception& e) {
      // Raised again with the field's name, so that the user can tell which figure was not
      // accepted.
      throw rtl::Exception("Error reading Herd Recording file near: " + field + " (" + e.Message() + ")");
    }
  }
  pig.Post();
  for (const THerdGroup& group : groups) {
    if (!grower.Locate("GRNum", {db::Variant(group.grNum)})) continue;
    grower.Edit();
    // These three are written for each group found, changed or not; without a line that touches
    // them they are the values loaded above.
    grower.FieldByName("Presalwt").SetAsInteger(group.presalwt);
    grower.FieldByName("Pigltfdcons").SetAsFloat(group.pigletFeed);
    grower.FieldByName("Pigltfdcst").SetAsFloat(group.pigletFeedCost);
    grower.Post();
    // With no mortality line in the file the stored deaths stay untouched.
    if (!mortality) continue;
    for (const THerdSale& s : group.sales) {
      if (!sales.Locate("SaleNum", {db::Variant(s.saleNum)})) continue;
      sales.Edit();
      sales.FieldByName("cd100gp").SetAsFloat(s.deaths);
      sales.Post();
    }
  }
  batch.Commit();
  return out;
}

TTvxUpdFromHerdfm::TTvxUpdFromHerdfm(shell::TPORVEXDMFM& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
  setObjectName("TvxUpdFromHerdfm");
  setWindowTitle("Update TARVIX Data Set From Herd Recording Interface");
  auto* layout = new QGridLayout(this);
  edtFileName = Named(new QLineEdit(this), "edtFileName");
  edtFileName->setText(QString::fromStdString((std::filesystem::path(db::AliasPath(kData)) / "RECPACK.TRF").string()));
  ViewChartBtn = Button(this, "ViewChartBtn", "Browse");
  cbUpdateMortOnly = Named(new QCheckBox("Update Mortalities only", this), "cbUpdateMortOnly");
  BitBtn1 = Button(this, "BitBtn1", "OK");
  BitBtn2 = Button(this, "BitBtn2", "Cancel");
  layout->addWidget(new QLabel("File name:", this), 0, 0);
  layout->addWidget(edtFileName, 0, 1);
  layout->addWidget(ViewChartBtn, 0, 2);
  layout->addWidget(cbUpdateMortOnly, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  layout->addLayout(buttons, 2, 0, 1, 3);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(ViewChartBtn, &QPushButton::clicked, this, [this] {
    // Browsing opens at the folder and name now in the box; cancelling the choice leaves the box
    // as it was.
    const std::filesystem::path current = edtFileName->text().toStdString();
    if (auto chosen = dialogs::OpenFile({"Open", "TRF files|*.trf|Rec. package files|*.??C",
                                         current.parent_path().string(), current.filename().string(), "trf"}))
      edtFileName->setText(QString::fromStdString(*chosen));
  });
}

// A missing file, an error or a refused file leaves the dialog open for another try. A file that
// is too short closes it as cancelled, and only a finished update closes it as accepted.
void TTvxUpdFromHerdfm::BitBtn1Click() {
  const std::string file = edtFileName->text().toStdString();
  if (!std::filesystem::is_regular_file(file)) {
    dialogs::MessageDlg("File doesn't exist !(" + file + ")", dialogs::mtError, dialogs::mbCancel);
    return;
  }
  THerdUpdate result;
  // The update applies to the data set that PiggeryTbl stands on at the time of the click.
  const int64_t tvnum = dm_.PiggeryTbl.FieldByName("TVNum").AsInteger();
  if (!ui::ShowingErrors([&] {
        dialogs::HourglassCursor wait;
        result = UpdateFromHerdFile(tvnum, file, cbUpdateMortOnly->isChecked());
      }))
    return;
  if (result.tooShort) {
    dialogs::MessageBeep();
    dialogs::MessageDlg("Error format of file:" + file + "\n\r Updating failed !", dialogs::mtError, dialogs::mbCancel);
    reject();
    return;
  }
  if (!result.problems.empty()) {
    std::string text = "The file is refused, nothing was changed:";
    for (const std::string& p : result.problems) text += "\r\n" + p;
    dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbOK);
    return;
  }
  updated_ = true;
  // The update wrote through table objects of its own, so the shared tables have to be read again
  // to show the new figures; closed ones are left closed.
  for (db::Table* t : {&dm_.PiggeryTbl, &dm_.GrowerTbl, &dm_.SalesTbl})
    if (t->Active()) t->Refresh();
  dialogs::ShowMessage("Update from Herd Recording file, " + file + ", complete.");
  accept();
}

}  // namespace datasets
