#pragma once
// NC's plant list: the plants of $PLANT.TBL (one data folder of an NC installation each) with the
// name each folder's $SYSTEM.DEF gives, which of them NC has current, and keeping the configuration's
// plant (nccfg DataDir) and NC's current plant the same.
//
// $PLANT.TBL: one line per plant, "flag, number, folder" (flag 1 for NC's current plant). Folders keep
// their letter case (a Linux path is case-sensitive) and are compared without it.

#include <cstdint>
#include <string>
#include <vector>

namespace nc {

class Tncdmfm;

struct TPlantRec {
  uint8_t current = 0;  // 1: NC's current plant
  int32_t number = 0;
  std::string folder;
  std::string name;  // from the folder's $SYSTEM.DEF
};

class TPlants {
public:
  // Reads $PLANT.TBL afresh: every plant whose folder has a readable $SYSTEM.DEF, the last one
  // selected; then keeps nccfg DataDir and NC's current plant the same and reads the current plant's
  // definition files. An unreadable file leaves the list unread; a file with no plant says so. The
  // lines of plants whose $SYSTEM.DEF could not be read are kept, and written back as they were.
  void readplants(Tncdmfm& m);
  bool FindPlant(const std::string& folder);  // selects it
  bool FindCurrent();                         // selects the first plant flagged current
  bool SetAsCurrent(const std::string& folder);
  void WritePlants(Tncdmfm& m);
  std::string CurrentPlantDir();  // empty when no plant is flagged current
  bool IsCurrentPlant(const std::string& folder);
  bool MarkPorvexChoiceasCurrent(Tncdmfm& m, const std::string& folder);
  bool SyncCurrentPlant(Tncdmfm& m);

  bool Read() const { return read_; }
  const std::vector<TPlantRec>& Items() const { return items_; }
  int Selected() const { return selected_; }  // index from 0

private:
  std::vector<TPlantRec> items_;
  // $PLANT.TBL's lines in order: a plant of items_ (its index), or a line kept as it was (-1).
  std::vector<std::pair<int, std::string>> lines_;
  int selected_ = 0;
  bool read_ = false;
};

// The module's plant list, made empty and unread when it has none yet.
void CreatePlants(Tncdmfm& m);

}  // namespace nc
