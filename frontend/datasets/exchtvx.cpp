/*
 * Moves data sets between the pxwdata database and an exchange folder, and holds the two dialogs
 * that drive this. A data set is a tree: a piggery row, grower rows tied to it by TVNum, and sales
 * rows tied to those by GRNum. Export copies the tree into temporary tables with its numbers as
 * they are. Import walks the same tree from the top down and ties each child to the number its
 * parent has in the database. The dialogs only gather codes and folder, call ExportTvxDataSets or
 * ImportTvxDataSets, and report the outcome.
 */
#include "frontend/datasets/exchtvx.h"

#include <filesystem>
#include <map>
#include <set>

#include <QBoxLayout>
#include <QHBoxLayout>

#include "frontend/datasets/exchrows.h"
#include "frontend/datasets/refitems.h"
#include "frontend/datasets/screens.h"
#include "frontend/datasets/transfer.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "platform/db/probe.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"
#include "platform/ui/field_link.h"

namespace datasets {

using exch::AppendCopy;
using exch::Number;
using exch::RowsWhere;
using exch::StrictAssign;

namespace {

const char* const kData = "pxwdata";
// The names also serve as keys of the map of output tables in ExportTvxDataSets, which looks them
// up as literals. A name changed here must be changed there too, since the map's operator[] would
// otherwise add an empty pointer and the code would dereference it.
const char* const kTables[] = {"piggery.DB", "grower.DB", "sales.DB"};

}  // namespace

// StrictAssign gets this list on import, so a piggery column that is to be imported has to be
// named here, spelled as in the table. The list is built on the first call and lives until the
// program ends, so callers may keep the reference.
const std::vector<std::string>& TvxImportedPiggeryFields() {
  static const std::vector<std::string> fields{"Cltnum",
                                               "Code",
                                               "Desc",
                                               "TVNum",
                                               "HousingDepreciationMethod",
                                               "GrowCatLim",
                                               "Lpspy",
                                               "Lszba",
                                               "Lszw",
                                               "Agepw",
                                               "Occpfp",
                                               "Hscostds",
                                               "Hscostb",
                                               "Hscostg",
                                               "Hscostw",
                                               "Hscostgf",
                                               "Sparecard1",
                                               "Sparecard2",
                                               "Hslifels",
                                               "Hslifeds",
                                               "Hslifeb",
                                               "Hslifeg",
                                               "Hslifew",
                                               "Hslifegf",
                                               "Sc100y",
                                               "Sd100y",
                                               "Lwgsel",
                                               "Growcatgsel",
                                               "Weanerflarav",
                                               "Agemate",
                                               "Cgsel",
                                               "Crepg",
                                               "Pfculls",
                                               "Nb100s",
                                               "Abcull",
                                               "Crepb",
                                               "Pcullb",
                                               "ExcessDrySowsInPens",
                                               "Field above ~=DOS dsacct",
                                               "Fapdsow",
                                               "Abpen",
                                               "AvfdcnsGilt",
                                               "AvfdcnsDrySow",
                                               "AvFdcnsLacSow",
                                               "AvfdcnsBoar",
                                               "AvcstfdGilt",
                                               "AvcstfdDrySow",
                                               "AvcstfdLacSow",
                                               "AvcstfdBoar",
                                               "Maxcaptl",
                                               "Otherflarav",
                                               "Usepermlab",
                                               "Vetcosts",
                                               "Oospd",
                                               "Ovarcosts",
                                               "Oheadcosts",
                                               "Vcls",
                                               "Vcds",
                                               "Vcb",
                                               "Vcp",
                                               "Vcw",
                                               "Vcg",
                                               "Flargilts",
                                               "Datelast",
                                               "Hslifess",
                                               "Hscostgr",
                                               "Hslifegr",
                                               "Hscostls",
                                               "Labreq",
                                               "Minherdsize",
                                               "Maxherdsize",
                                               "Maxsowstalls",
                                               "Totnfarpen",
                                               "Oolabav",
                                               "Cclab",
                                               "Hscostss",
                                               "Dwculls"};
  return fields;
}

// The counterpart for grower rows. TVNum and Code are in the list, yet ImportTvxDataSets sets both
// again after the assignment. Sales rows have no such list.
const std::vector<std::string>& TvxImportedGrowerFields() {
  static const std::vector<std::string> fields{"TVNum",          "Code",       "GRNum",    "Desc",
                                               "Pigltfdcons",    "Pigltfdcst", "Presalwt", "Saleconstrainttype",
                                               "Salconbuyer",    "Dwsalcon",   "Dwclim",   "Nfsalcon",
                                               "Postweangroups", "Cds",        "Sex",      "Lwclim",
                                               "Minswdw",        "Salintdw",   "GrowerPC", "Buyer1",
                                               "Buyer2",         "Buyer3",     "Mcpps1",   "Mcpps2",
                                               "Mcpps3"};
  return fields;
}

// Works in three stages: empty copies of the three tables are made in a temporary folder, each
// code is written there in a batch of its own, and the finished tables are copied to the output
// folder. A code that fails lands in the returned list and does not stop the others; an error
// outside the per-code block ends the whole export.
std::vector<std::string> ExportTvxDataSets(int64_t cltnum, const std::vector<std::string>& codes,
                                           const std::string& folder) {
  // Checked before any table or folder is created, so a refused folder is left untouched.
  if (IsAliasFolder(folder))
    throw rtl::Exception("You are not allowed to export into a folder of Porvex's own data: " + folder);
  std::vector<std::string> notWritten;
  // Declared before the map of tables, so on every way out, exceptions included, the tables are
  // destroyed before the temporary folder object.
  TTempExportFolder temp;
  std::map<std::string, std::unique_ptr<db::Table>> out;
  for (const char* name : kTables) {
    db::Table source(kData, name);
    auto t = std::make_unique<db::Table>(temp.alias, name);
    // The structure has to exist in the temporary folder before Open can find the table.
    CopyTableStructure(source, *t);
    t->Open();
    out[name] = std::move(t);
  }
  for (const std::string& code : codes) {
    db::Query q(kData);
    q.SQL.Add("SELECT * FROM piggery WHERE Cltnum = :c AND Code = :code");
    q.ParamByName("c").SetAsInteger(cltnum);
    q.ParamByName("code").SetAsString(code);
    q.Open();
    // No row for this client and code: the code is reported and the loop goes on, with nothing
    // written for it.
    if (q.Eof()) {
      notWritten.push_back(code);
      continue;
    }
    try {
      // One batch for each code keeps a half-copied tree out of the result: the piggery, grower
      // and sales rows of a code are committed together or not at all.
      db::BatchScope batch(temp.alias);
      auto groups = RowsWhere(kData, "grower", "TVNum", db::Variant(Number(q, "TVNum")));
      for (groups->First(); !groups->Eof(); groups->Next()) {
        auto sales = RowsWhere(kData, "sales", "GrNum", db::Variant(Number(*groups, "GRNum")));
        // Sales rows go in before their group, and groups before the piggery row. The order is
        // free because the numbers that link them are copied and not newly assigned.
        for (sales->First(); !sales->Eof(); sales->Next()) AppendCopy(*sales, *out["sales.DB"]);
        AppendCopy(*groups, *out["grower.DB"]);
      }
      AppendCopy(q, *out["piggery.DB"]);
      batch.Commit();
    } catch (const rtl::Exception&) {
      // By now the batch has been destroyed by the unwinding. A failed append can leave a table in
      // the middle of an insert, so any table not back in browse state is cancelled before the
      // next code uses it.
      for (auto& [name, t] : out)
        if (t->State() != db::dsBrowse) t->Cancel();
      notWritten.push_back(code);
    }
  }
  // The tables are closed before CopyTables takes them from the same alias.
  for (auto& [name, t] : out) t->Close();
  // An existing folder is no error here. The three tables are copied even when no code could be
  // written, and then hold no rows.
  std::filesystem::create_directories(folder);
  db::CopyTables(temp.alias, {kTables[0], kTables[1], kTables[2]}, folder);
  return notWritten;
}

// Checks the folder and the destinations first, then writes all data sets in a single batch.
// Nothing is deleted: groups and sales rows that the database has and the folder lacks stay as
// they are.
void ImportTvxDataSets(const std::string& alias, int64_t cltnum, const std::vector<TDataSetImport>& choices) {
  for (const char* t : kTables)
    if (!db::TableExists(alias, t)) throw rtl::Exception(std::string("The exchange folder lacks the table ") + t + ".");
  std::set<std::string> destinations;
  // Destinations are compared trimmed and in upper case, so "ab1" and " AB1" count as the same and
  // the second is refused. Without this, the second data set would overwrite the first within the
  // same import.
  for (const TDataSetImport& c : choices)
    if (rtl::Trim(c.destination).empty() || !destinations.insert(rtl::UpperCase(rtl::Trim(c.destination))).second)
      throw rtl::Exception("Each data set needs a destination of its own: " + c.destination);
  db::BatchScope batch(kData);
  db::Table piggery(kData, "piggery"), grower(kData, "grower"), sales(kData, "sales");
  piggery.Open();
  grower.Open();
  sales.Open();
  for (const TDataSetImport& c : choices) {
    // Starts the description handed to StrictAssign, so that an error can tell which data set,
    // group or sales rows it came from.
    const std::string where = "Data set " + c.source;
    auto source = RowsWhere(alias, "piggery", "Code", db::Variant(c.source));
    if (source->Eof()) throw rtl::Exception("The exchange folder holds no data set " + c.source + ".");
    // The lookup includes the client number, so an equal code under another client is not touched.
    // Edit keeps the columns outside the field list, whereas Append starts a new row.
    const bool existing = piggery.Locate("Cltnum;Code", {db::Variant(cltnum), db::Variant(c.destination)});
    if (existing)
      piggery.Edit();
    else
      piggery.Append();
    StrictAssign(*source, piggery, where, &TvxImportedPiggeryFields());
    // The field list includes Cltnum and Code, so both are set after StrictAssign. With source
    // "A1", destination "B2" and client 7, the row must end up with 7 and "B2", whatever the
    // folder holds.
    piggery.FieldByName("Cltnum").SetAsInteger(cltnum);
    piggery.FieldByName("Code").SetAsString(c.destination);
    piggery.Post();
    // Read after Post, so that the groups are tied to the number the stored row really has.
    const int64_t tvnum = Number(piggery, "TVNum");
    // The folder's groups are found by the folder's own TVNum and written under the database's.
    // With 12 in the folder and 340 in the database, rows with 12 are read and stored with 340.
    auto groups = RowsWhere(alias, "grower", "TVNum", db::Variant(Number(*source, "TVNum")), "GRNum");
    for (groups->First(); !groups->Eof(); groups->Next()) {
      const db::Variant code = groups->FieldByName("Code").Value();
      // For a new data set the lookup is skipped and each group is appended. The same flag decides
      // below whether sales rows can be matched.
      const bool matched = existing && grower.Locate("TVNum;Code", {db::Variant(tvnum), code});
      if (matched)
        grower.Edit();
      else
        grower.Append();
      StrictAssign(*groups, grower, where + ", grower group " + groups->FieldByName("Code").AsString(),
                   &TvxImportedGrowerFields());
      grower.FieldByName("TVNum").SetAsInteger(tvnum);
      grower.FieldByName("Code").SetValue(code);
      grower.Post();
      // As with TVNum, the number is taken from the posted group, while the folder's GRNum serves
      // only to find the sales rows.
      const int64_t grnum = Number(grower, "GRNum");
      auto rows = RowsWhere(alias, "sales", "GrNum", db::Variant(Number(*groups, "GRNum")), "SaleNum");
      for (rows->First(); !rows->Eof(); rows->Next()) {
        const db::Variant age = rows->FieldByName("Aegp").Value();
        // Only a matched group can already have sales rows. One with the same Aegp is updated, any
        // other age is added.
        if (matched && sales.Locate("GrNum;Aegp", {db::Variant(grnum), age}))
          sales.Edit();
        else
          sales.Append();
        StrictAssign(*rows, sales, where + ", sales of " + groups->FieldByName("Code").AsString());
        // StrictAssign has no field list here, so the folder's group number must be replaced after
        // it, or the row would hang on a foreign group.
        sales.FieldByName("GrNum").SetAsInteger(grnum);
        sales.FieldByName("Aegp").SetValue(age);
        sales.Post();
      }
    }
  }
  // Reached only when every data set went in. An exception on the way leaves the batch without a
  // commit, and the data sets already handled are undone as well.
  batch.Commit();
}

TTvxExportfm::TTvxExportfm(shell::TPORVEXDMFM& dm, QWidget* parent) : TExportListDlg(dm, parent) {
  setObjectName("TvxExportfm");
  setWindowTitle("Export Tarvix Data Sets");
  AddFolderRow();
  auto sets = RowsWhere(kData, "piggery", "Cltnum", db::Variant(dm.ClientTbl.FieldByName("CltNum").AsInteger()));
  for (sets->First(); !sets->Eof(); sets->Next())
    AddSource(QString::fromStdString(sets->FieldByName("Code").AsString()));
  SetButtons();
  // Drops the connections OKBtn already has, so a click runs only this class's OKBtnClick.
  OKBtn->disconnect();
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

// The dialog closes only after a complete export. A refused folder, an error or a list of
// unwritten codes leaves it open with the selection intact.
void TTvxExportfm::OKBtnClick() {
  const std::string folder = DirToSave->text().toStdString();
  if (!ExportFolderAccepted(DstList->count() == 0, folder, "piggery.DB")) return;
  std::vector<std::string> codes;
  for (int i = 0; i < DstList->count(); ++i) codes.push_back(DstList->item(i)->text().toStdString());
  std::vector<std::string> missing;
  if (!ui::ShowingErrors([&] {
        // Lives only inside the lambda, so the hourglass is gone before any of the messages below
        // appears.
        dialogs::HourglassCursor wait;
        missing = ExportTvxDataSets(dm_.ClientTbl.FieldByName("CltNum").AsInteger(), codes, folder);
      }))
    return;
  dialogs::MessageBeep();
  // The remaining codes have been written at this point, but exported_ stays unset. Two failures
  // "A1" and "B2" are shown as "A1, B2".
  if (!missing.empty()) {
    std::string names;
    for (const auto& m : missing) names += (names.empty() ? "" : ", ") + m;
    dialogs::MessageDlg("Export incomplete: these could not be written: " + names, dialogs::mtWarning, dialogs::mbOK);
    return;
  }
  exported_ = true;
  dialogs::ShowMessage("Exporting complete !");
  accept();
}

TTVXImpDsfm::TTVXImpDsfm(shell::TPORVEXDMFM& dm, QWidget* parent)
    : TExchangeImportDlg(dm, "Import Data Sets", "- Data Set already exists",
                         "Input a new name of TARVIX data set :", parent) {
  setObjectName("TVXImpDsfm");
  Label5->hide();
  labTimeDate->hide();
  // Called here and not left to the base constructor, because virtual calls reach this class's
  // overrides only once the base part has been built.
  Start();
}

std::vector<std::string> TTVXImpDsfm::RequiredTables() const { return {kTables[0], kTables[1], kTables[2]}; }

int TTVXImpDsfm::LoadItems(std::vector<std::string>& names) {
  // The empty field name asks for the rows without a condition, so all data sets of the folder are
  // offered.
  auto sets = RowsWhere(alias_, "piggery", "", db::Variant());
  for (sets->First(); !sets->Eof(); sets->Next()) names.push_back(sets->FieldByName("Code").AsString());
  return 10;
}

// Counts within the current client only, so a code used by another client is free. The name is
// trimmed before the comparison.
bool TTVXImpDsfm::DestinationTaken(const std::string& name) const {
  db::Query q(kData);
  q.SQL.Add("SELECT COUNT(*) FROM piggery WHERE Cltnum = :c AND Code = :n");
  q.ParamByName("c").SetAsInteger(dm_.ClientTbl.FieldByName("CltNum").AsInteger());
  q.ParamByName("n").SetAsString(rtl::Trim(name));
  q.Open();
  return q.Fields[0].AsInteger() > 0;
}

void TTVXImpDsfm::Import(const std::vector<std::pair<std::string, std::string>>& chosen) {
  std::vector<TDataSetImport> choices;
  for (const auto& [source, destination] : chosen) choices.push_back({source, destination});
  ImportTvxDataSets(alias_, dm_.ClientTbl.FieldByName("CltNum").AsInteger(), choices);
  // The import writes through table objects of its own, so the data module's open table has to be
  // refreshed to show the new rows. If the import throws, this is skipped and the exception goes
  // on to the caller.
  dm_.PiggeryTbl.Refresh();
}

}  // namespace datasets
