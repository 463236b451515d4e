/*
 * Reads exported diets one at a time and answers questions about the current one. Call
 * openNCNutsTrf first, then ReadNextDiet until it returns false, using the look-ups between calls,
 * and CloseNCNutsTrf last. All of them share m.NutsFile, which holds the reader and a single diet
 * that each ReadNextDiet overwrites. The reader always stands just past the "1," of the next diet
 * header, because either the opening or the previous diet's loop has consumed it.
 */
#include "nclink/ncnutrec.h"

#include <memory>

#include "foundation/tools/tools.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncfiles.h"
#include "nclink/ncnutrnt.h"
#include "platform/dialogs/dialogs.h"

namespace nc {

namespace {

TNCNutsFile* Open(Tncdmfm& m) { return m.NutsFile && m.NutsFile->in.IsOpen() ? m.NutsFile.get() : nullptr; }

double Converted(const std::string& nutrient, const std::string& units, double value) {
  return IsRatioNutrient(nutrient) ? ConvertAADERatioToStd(units, value) : ConvertNutToStd(units, value);
}

// Works in two steps: the nutrient map turns the model name into NC's code and units, then the
// code is sought in the current diet. The loud flag changes only the messages, so a quiet caller
// cannot tell a missing nutrient from a true 0.
double Nutrient(Tncdmfm& m, const std::string& nutrient, bool loud) {
  std::string code, units;
  if (!GetPXNutCodes(m, nutrient, code, units)) {
    if (loud) dialogs::ShowMessage("ncnutrec.GetPXNCNutrient couldnt find " + nutrient + " in NCNUTRNT.DB");
    return 0;
  }
  int index = -1;
  if (!FindDietNutrient(m, code, index)) {
    if (loud) dialogs::ShowMessage("ncnutrec.GetPXNCNutrient couldnt find " + code + " in dietarray");
    return 0;
  }
  // FindDietNutrient succeeds only when NutsFile is set, so the pointer can be followed here.
  return Converted(nutrient, units, m.NutsFile->diet.nutrients[static_cast<std::size_t>(index)].value);
}

}  // namespace

// Replaces any file already open. A file with fewer than two lines gives false without a message.
bool openNCNutsTrf(Tncdmfm& m, const std::string& file) {
  m.NutsFile = std::make_unique<TNCNutsFile>();
  TNCNutsFile& f = *m.NutsFile;
  if (!f.in.Open(file)) {
    m.NutsFile.reset();
    dialogs::ShowMessage("openNCNutsTrf unable to open " + file);
    return false;
  }
  if (f.in.Eof()) {
    m.NutsFile.reset();
    return false;
  }
  f.plantDir = f.in.ReadLine();
  if (f.in.Eof()) {
    m.NutsFile.reset();
    return false;
  }
  f.plantName = f.in.ReadLine();
  f.in.ReadChars(2);
  return true;
}

bool OpenStdNCNutsTrf(Tncdmfm& m) { return openNCNutsTrf(m, MacroFile(kNCNutsTrf)); }

bool ReadNextDiet(Tncdmfm& m) {
  TNCNutsFile* f = Open(m);
  if (f == nullptr) return false;
  // Cleared before the end test, so after the last diet the nutrient look-ups find nothing,
  // although the name and costs of that diet remain.
  f->diet.nutrients.clear();
  if (f->in.Eof()) return false;
  tdietinfo& d = f->diet;
  TNCFields header(f->in.ReadLine());
  d.name = Unquoted(header.NextStr());
  d.description = Unquoted(header.NextStr());
  d.costPrice = header.NextReal();
  d.sellPrice = header.NextReal();
  d.margin = header.NextReal();
  d.fourthNumber = header.NextReal();
  for (std::string& t : d.texts) t = Unquoted(header.NextStr());
  d.fifthNumber = header.NextReal();
  // With cost 300, sell 340 and margin 25, "Cost" gives 300, "Sell" 340 and "Cost plus margin"
  // 325. An unknown basis warns for every diet and uses the cost.
  const std::string basis = GetNCCostBasis(m);
  if (basis == "Cost") {
    d.modelCost = d.costPrice;
  } else if (basis == "Sell") {
    d.modelCost = d.sellPrice;
  } else if (basis == "Cost plus margin") {
    d.modelCost = d.costPrice + d.margin;
  } else {
    dialogs::ShowMessage("NCNUTREC.ReadNextDiet : invalid field value for nccfg.db field CostBasis=" + basis);
    d.modelCost = d.costPrice;
  }
  while (!f->in.Eof()) {
    const std::string start = f->in.ReadChars(2);
    if (!start.empty() && start[0] == '1') break;
    const std::string rest = f->in.ReadLine();
    // A blank line between diets holds no nutrient.
    if (start.empty() && tools::StripCopy(rest).empty()) continue;
    TNCFields fields(rest);
    fields.NextStr();
    tnutrec n;
    n.value = fields.NextReal();
    // Codes are later compared exactly, so blanks around the field are stripped before the quotes
    // come off.
    n.code = Unquoted(tools::StripCopy(fields.NextStr()));
    d.nutrients.push_back(n);
  }
  return true;
}

std::string NCDietName(Tncdmfm& m) { return m.NutsFile ? m.NutsFile->diet.name : std::string(); }

double NCDietCost(Tncdmfm& m) { return ConvertFCUToStd(m, m.NutsFile ? m.NutsFile->diet.modelCost : 0); }

double GetPXNCNutrient(Tncdmfm& m, const std::string& nutrient) { return Nutrient(m, nutrient, true); }

double GetPXNCNutrientQuiet(Tncdmfm& m, const std::string& nutrient) { return Nutrient(m, nutrient, false); }

bool FindPXNutrient(Tncdmfm& m, const std::string& nutrient, double& value) {
  std::string units, code;
  // This call takes units before code, while GetPXNutCodes takes code before units; both are
  // strings, so a swap would compile unnoticed.
  GetNCCodeAndUnitsQuiet(m, nutrient, units, code);
  int index = -1;
  if (!FindDietNutrient(m, code, index)) {
    dialogs::ShowMessage("ncnutrec.FindPXNutrient couldnt find" + code);
    value = 0;
    return false;
  }
  value = ConvertDEToStd(units, m.NutsFile->diet.nutrients[static_cast<std::size_t>(index)].value);
  return true;
}

// With duplicate codes the first one in file order wins.
bool FindDietNutrient(Tncdmfm& m, const std::string& code, int& index) {
  index = -1;
  if (!m.NutsFile) return false;
  const auto& list = m.NutsFile->diet.nutrients;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].code == code) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

bool IsRatioNutrient(const std::string& nutrient) { return nutrient.find(':') != std::string::npos; }

// Drops the current diet along with the reader, so NCDietName then returns an empty string.
void CloseNCNutsTrf(Tncdmfm& m) { m.NutsFile.reset(); }

std::string NCNutsTrfPlantDir(Tncdmfm& m) { return m.NutsFile ? m.NutsFile->plantDir : std::string(); }

std::string NCNutsTrfPlantName(Tncdmfm& m) { return m.NutsFile ? m.NutsFile->plantName : std::string(); }

}  // namespace nc
