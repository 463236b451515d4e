#include "model/run/ncdiets.h"

#include "foundation/tools/tools.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/nutrient_names.h"
#include "model/run/dietcodes.h"
#include "nclink/ncnutrec.h"
#include "nclink/ncnutrnt.h"

namespace sidra {

namespace {

// NC is sent a name's first 10 characters and gives back its own letter case.
bool IsDietAskedFor(const std::string& ncName, const std::string& code) {
  return tools::EqualNoCase(tools::StripCopy(ncName), tools::StripCopy(code.substr(0, 10)));
}

}  // namespace

Tncdmfm::Tncdmfm() {
  const TNutrientTemplates start;
  Templates.nutrients = start.TemplateNutrients();
  Templates.lastRequired = start.LastRequiredTemplateIndex();
  Templates.totals = start.TotalsNutrients();
}

void readncdiet(TModelVar& mv, nc::Tncdmfm& ncdm, const std::string& code) {
  const int d = mv.mfd;
  auto c = [&ncdm](int k) { return nc::GetPXNCNutrient(ncdm, kCompCodes[k]); };
  auto quiet = [&ncdm](int k) { return nc::GetPXNCNutrientQuiet(ncdm, kCompCodes[k]); };
  mv.fdnam[d] = tools::StripCopy(code);
  double de = 0;
  if (!nc::FindPXNutrient(ncdm, "DE", de)) {
    mv.dtresult[d] = "F";
    return;
  }
  mv.comp[1][d] = nc::NCDietCost(ncdm);
  for (int k : {2, 3, 4}) mv.comp[k][d] = c(k);
  mv.comp[5][d] = de;
  for (int k : {6, 7, 8, 9, 15, 16, 17}) mv.comp[k][d] = c(k);
  const double fat = mv.comp[6][d];
  mv.comp[18][d] = fat == 0 ? 0 : c(22) / fat;
  mv.comp[19][d] = c(19);
  mv.comp[20][d] = c(20);
  mv.comp[21][d] = 0.5;
  for (int j : kReadAminoAcids) mv.amn[j][d] = nc::GetPXNCNutrient(ncdm, AminoAcidNutrientNames()[j]);
  DeriveTyrosineAndCystine(mv, d);
  for (int k : {11, 12, 13, 14}) mv.comp[k][d] = quiet(k);
  mv.comp[14][d] = mv.comp[14][d] * 1000;
  mv.comp[10][d] = 0;
  mv.phytatesystemenabled = mv.comp[11][d] > 0;
  mv.avphosexists = nc::PXNutMapped(ncdm, "APHOS");
  if (!mv.phytatesystemenabled && mv.avphosexists) mv.comp[10][d] = c(10);
  mv.dtresult[d] = "T";
}

void TNCDietReader::Read(TModelVar& mv, const std::string& code) {
  const int d = mv.mfd;
  if (!pending_) pending_ = nc::ReadNextDiet(ncdm_);
  if (pending_ && IsDietAskedFor(nc::NCDietName(ncdm_), code)) {
    pending_ = false;
    readncdiet(mv, ncdm_, code);
    return;
  }
  mv.fdnam[d] = tools::StripCopy(code);
  mv.dtresult[d] = "F";
  ModelError(mv, "filvar.readncdiet : diet " + code + " is not in NC's export of the diets' nutrients");
}

}  // namespace sidra
