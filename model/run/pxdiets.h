#pragma once
// The program's own diets table PXDIETS.DB (alias pxwdata): one diet's composition by its PXDietNum,
// and the run's list of every diet of the table.
//
// readpxdiet
// Writes: fdnam, comp, amn, dtresult of diet d = mfd; phytatesystemenabled, avphosexists

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace db {
class Table;
}
namespace nc {
class Tncdmfm;
}

namespace sidra {

struct TModelVar;

// The field of a model nutrient: blanks made "_", ":" and "+" removed ("AV PHE+TYR" -> AV_PHETYR).
std::string PXDietFieldName(const std::string& code);
// a / b x 10 (0 when b is 0).
double PXDietNutrientRatio(double a, double b);

// PXDIETS.DB open for reading, with the NC nutrient map its values are converted by (the program's NC
// data module, or one of its own when none is given).
class TPXDietSource {
public:
  explicit TPXDietSource(nc::Tncdmfm* ncdm = nullptr);
  ~TPXDietSource();

  // Moves to the row of that PXDietNum (exact); false when there is none.
  bool LocatePXDiet(int number);
  // The current row's value of a model nutrient in the model's unit; 0 when the table has no such
  // field or the nutrient has no NC unit (with a message when loud).
  double getPXDietNutrient(const std::string& code, bool loud);
  // The current row's Cost in currency per tonne.
  double PXDietCost();
  std::string DietCode() const;

  db::Table& Table() { return *table_; }
  nc::Tncdmfm& NC() { return *ncdm_; }

private:
  // A nutrient's NC code and unit, looked up once: every diet asks for the same nutrients.
  struct NutCodes {
    bool found = false;
    std::string code, units;
  };
  const NutCodes& Codes(const std::string& nutrient);

  std::unique_ptr<db::Table> table_;
  std::unique_ptr<nc::Tncdmfm> ownNC_;
  nc::Tncdmfm* ncdm_;
  std::map<std::string, NutCodes> codes_;
};

// Diet d = mfd from the row the source stands on.
void readpxdiet(TModelVar& mv, TPXDietSource& source);

// One PXDIETS.DB row as the run keeps it.
struct tpxdietrec {
  std::string DietCode, DietDescription, PlantName;
  double Cost = 0, DE = 0, FAT = 0, PROTEIN = 0;
  std::string RatioName[12];  // "AV VAL:DE" ... "AV NIT:DE"
  double Ratio[12] = {};      // amino acid / DE x 10
};

class TPxDietList {
public:
  static constexpr int kMax = 61;
  std::vector<tpxdietrec> Items;  // at most kMax
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }
};

// Every PXDIETS.DB row in PXDietNum order into the list (the first 61).
void ReadPXdietsintoArray(TPxDietList& list, nc::Tncdmfm* ncdm = nullptr);

}  // namespace sidra
