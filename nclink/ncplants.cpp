/*
 * Loads NC's plant table into a list, moves the current flag from plant to plant, writes the table
 * back, and brings the configured data folder and NC's current plant into line. The finds share
 * one selection, selected_, and a successful one moves it, so even asking for the current plant's
 * folder can change what is selected. A table must have been read with at least one usable plant
 * before WritePlants agrees to write.
 */
#include "nclink/ncplants.h"

#include "foundation/tools/tools.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/nctext.h"
#include "nclink/readdefs.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace nc {

void CreatePlants(Tncdmfm& m) {
  if (!m.Plants) m.Plants = std::make_unique<TPlants>();
}

void TPlants::readplants(Tncdmfm& m) {
  items_.clear();
  lines_.clear();
  selected_ = 0;
  read_ = false;
  TNCTextReader in;
  if (!in.Open(PlantTblFile(m))) return;
  while (!in.Eof()) {
    const std::string line = in.ReadLine();
    // Blank lines are not kept, so they disappear from the table at the next write.
    if (tools::StripCopy(line).empty()) continue;
    tools::TTokenizer fields;
    fields.InitStr(line, ',');
    TPlantRec r;
    r.current = static_cast<uint8_t>(rtl::StrToInt(tools::StripCopy(fields.NextStr())));
    r.number = rtl::StrToInt(tools::StripCopy(fields.NextStr()));
    r.folder = tools::StripCopy(fields.NextStr());
    if (ReadSystemDef(m, r.folder, r.name)) {
      items_.push_back(r);
      selected_ = static_cast<int>(items_.size()) - 1;
      // Stores the index, not the text, so that WritePlants writes the record with its flag as it
      // is by then.
      lines_.emplace_back(selected_, std::string());
    } else {
      // A plant whose definitions cannot be read now is still NC's: its line stays in the table.
      lines_.emplace_back(-1, line);
    }
  }
  if (items_.empty()) {
    dialogs::ShowMessage("ncplants.readplants : Plant list file appears to be empty !");
    return;
  }
  // Has to be set before SyncCurrentPlant, which may go on to WritePlants, and that refuses to
  // write while read_ is false.
  read_ = true;
  SyncCurrentPlant(m);
  // Asked for only now because the sync above may have made another plant current.
  const std::string current = CurrentPlantDir();
  if (!ReadPlantDefFiles(m, current))
    dialogs::ShowMessage("readplants. Unable to read def files from plant " + current);
}

// The first match wins; without a match the earlier selection stays.
bool TPlants::FindPlant(const std::string& folder) {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (rtl::SameText(items_[i].folder, folder)) {
      selected_ = static_cast<int>(i);
      return true;
    }
  return false;
}

bool TPlants::FindCurrent() {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].current == 1) {
      selected_ = static_cast<int>(i);
      return true;
    }
  return false;
}

bool TPlants::SetAsCurrent(const std::string& folder) {
  // The old flag is cleared before the folder is looked up, so an unknown folder would leave no
  // plant flagged. MarkPorvexChoiceasCurrent therefore checks with FindPlant first.
  if (FindCurrent()) items_[selected_].current = 0;
  if (FindPlant(folder)) {
    items_[selected_].current = 1;
    return true;
  }
  dialogs::ShowMessage("PLANTS.SetAsCurrent No Plant found with directory = " + folder);
  return false;
}

void TPlants::WritePlants(Tncdmfm& m) {
  if (!read_) {
    dialogs::ShowMessage("PLANTS.WritePlants : PLANT object not READ from disk, cannot writeplants");
    return;
  }
  std::string text;
  // Going through lines_ keeps the table's order, with the lines of unreadable plants in their old
  // places.
  for (const auto& [index, kept] : lines_) {
    if (index < 0) {
      text += kept + "\r\n";
      continue;
    }
    const TPlantRec& r = items_[std::size_t(index)];
    // A current plant with number 2 and folder X is written as " 1,   2,X"; readplants strips the
    // blanks again.
    text += " " + std::to_string(r.current) + ",   " + std::to_string(r.number) + "," + r.folder + "\r\n";
    selected_ = index;
  }
  const std::string file = PlantTblFile(m);
  try {
    rtl::SaveFileText(file, text);
  } catch (const rtl::EInOutError&) {
    // Only the message tells of the failure: the flags in memory keep their new values and the
    // caller gets no result.
    dialogs::ShowMessage("PLANTS.WritePlants : unable to write to " + file);
  }
}

std::string TPlants::CurrentPlantDir() { return FindCurrent() ? items_[selected_].folder : std::string(); }

// With no plant flagged, the comparison is with an empty text, so only an empty folder matches.
bool TPlants::IsCurrentPlant(const std::string& folder) { return rtl::SameText(folder, CurrentPlantDir()); }

bool TPlants::MarkPorvexChoiceasCurrent(Tncdmfm& m, const std::string& folder) {
  if (!FindPlant(folder)) {
    dialogs::ShowMessage("ncplants.MarkPorvexChoiceasCurrent Attempt to set as current plant which doesnt exist " +
                         folder);
    return false;
  }
  if (IsCurrentPlant(folder)) {
    dialogs::ShowMessage("already current " + folder + " then why call it ! ");
    return true;
  }
  const bool set = SetAsCurrent(folder);
  WritePlants(m);
  if (!ReadPlantDefFiles(m, folder))
    dialogs::ShowMessage("ncplants.MarkPorvexChoiceasCurrent Unable to read def files from plant " + folder);
  // Reports only whether the flag was set; a failed write or unreadable definition files show a
  // message but do not change the result.
  return set;
}

bool TPlants::SyncCurrentPlant(Tncdmfm& m) {
  const std::string dataDir = GetNCDataDir(m);
  // The configured folder wins whenever NC lists it, and NC's flag is moved to it. Only if NC does
  // not list it does the configuration take over NC's current plant.
  if (FindPlant(dataDir)) {
    if (IsCurrentPlant(dataDir)) return true;
    dialogs::ShowMessage("Please note : Making the PORVEX selected plant " + dataDir +
                         " current in NC. Current in NC was " + CurrentPlantDir());
    return MarkPorvexChoiceasCurrent(m, dataDir);
  }
  dialogs::ShowMessage("Please note : The PORVEX selected plant " + dataDir +
                       " is not a valid plant, using current plant in NC");
  // With no current plant in NC there is nothing to take over: the configured folder and the files
  // exported from its plant stay.
  const std::string current = CurrentPlantDir();
  if (current.empty()) {
    dialogs::ShowMessage("Please note : NC has no current plant; the PORVEX selected plant " + dataDir + " is kept");
    return true;
  }
  SetNCDataDir(m, current);
  // These files came from the plant configured before. Without the PORVEX transfer file,
  // NutTemplateOutOfDate answers true for a valid setup, so the template is made again for the new
  // plant.
  DeleteNutNamesAndTemplateTrf();
  return true;
}

}  // namespace nc
