#pragma once
// An optimiser data set updated from a herd recording package's file: a text file of lines "KEY v1 v2
// v3 UNIT" (the first 80 characters of a line read) whose keys name fields of the data set's row
// (breeding, feeding, costs, facilities) or rules over its grower groups and their sales rows (gilt
// selection row, sale weight, grower mortality, piglet feed). The file is read and checked whole
// first: a known key whose value is missing or no number refuses the file, each such line named; then
// every change is written in one transaction. The dialog: TTvxUpdFromHerdfm.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

struct THerdLine {
  std::string key, unit;
  std::string text[3];  // the three values as written, at most 30 characters each
  double value[3] = {0, 0, 0};
  bool number[3] = {false, false, false};  // whether each value was a number
};
// One line of the file read: the key up to the first blank, upper-cased; three numbers each after any
// blanks and ended by a blank; the unit right after the one blank ending the third, upper-cased.
THerdLine ReadHerdLine(const std::string& line);

// The piggery field a key sets and whether it is a whole number; nothing for other keys.
struct THerdField {
  const char* key;
  const char* field;
  bool whole;
};
const THerdField* HerdFieldOf(const std::string& key);
// Whether the key is one the update uses at all.
bool KnownHerdKey(const std::string& key);

struct THerdSale {
  int64_t saleNum = 0;
  double aegp = 0, lwsale = 0, actsdw = 0, deaths = 0;
};
struct THerdGroup {
  int64_t grNum = 0;
  std::string sex;
  double share = 0;  // GrowerPC
  double lwclim = 0;
  int64_t postweangroups = 0, presalwt = 0;
  double pigletFeed = 0, pigletFeedCost = 0;
  std::vector<THerdSale> sales;
};

// The rules over the grower groups.
// The sales-row number for the gilt selection weight; nothing when the chosen group has no sales rows
// (or there is no group), so the data set keeps its own.
std::optional<int64_t> GiltSelectionRow(double v, int64_t growCatGSel, const std::vector<THerdGroup>& groups);
// Each group with two sales rows or more: Presalwt the row (from row 2) whose dressed weight is nearest.
void ApplySaleWeight(double v, std::vector<THerdGroup>& groups);
void ClearGrowerDeaths(std::vector<THerdGroup>& groups);
// m deaths per 100 spread over the age (unit beginning "A") or weight range from..to.
void ApplyGrowerMortality(double m, double from, double to, const std::string& unit, std::vector<THerdGroup>& groups);
void ApplyPigletFeed(const std::string& key, double v, std::vector<THerdGroup>& groups);

struct THerdUpdate {
  std::vector<std::string> problems;  // the file refused: nothing changed
  bool tooShort = false;              // under 128 bytes: refused
};
// The file applied to the optimiser data set TVNum; with mortalityOnly only GROWERMORT lines count.
// rtl::Exception when the file cannot be read or the engine refuses a change (nothing kept).
THerdUpdate UpdateFromHerdFile(int64_t tvnum, const std::string& path, bool mortalityOnly);

class TTvxUpdFromHerdfm : public QDialog {
public:
  explicit TTvxUpdFromHerdfm(shell::TPORVEXDMFM& dm, QWidget* parent = nullptr);
  QLineEdit* edtFileName;
  QPushButton *ViewChartBtn, *BitBtn1, *BitBtn2;
  QCheckBox* cbUpdateMortOnly;
  void BitBtn1Click();
  bool Updated() const { return updated_; }

private:
  shell::TPORVEXDMFM& dm_;
  bool updated_ = false;
};

}  // namespace datasets
