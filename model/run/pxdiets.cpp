#include "model/run/pxdiets.h"

#include "database/schema.h"
#include "foundation/tools/tools.h"
#include "model/core/modelvar.h"
#include "model/run/dietcodes.h"
#include "nclink/nccfg.h"
#include "nclink/ncdm.h"
#include "nclink/ncnutrnt.h"
#include "platform/db/aliases.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

std::string PXDietFieldName(const std::string& code) { return database::PXDietFieldName(code); }

double PXDietNutrientRatio(double a, double b) { return b == 0 ? 0 : a / b * 10; }

TPXDietSource::TPXDietSource(nc::Tncdmfm* ncdm) : table_(std::make_unique<db::Table>("pxwdata", "PXDIETS")) {
  table_->SetIndexName("byPXdietNum");
  table_->Open();
  if (ncdm == nullptr) ownNC_ = std::make_unique<nc::Tncdmfm>();
  ncdm_ = ncdm != nullptr ? ncdm : ownNC_.get();
}

TPXDietSource::~TPXDietSource() = default;

bool TPXDietSource::LocatePXDiet(int number) { return table_->Locate("PXDietNum", {db::Variant(int64_t{number})}); }

double TPXDietSource::getPXDietNutrient(const std::string& code, bool loud) {
  if (code.find(':') != std::string::npos) {
    dialogs::ShowMessage("pxdiets.getPXDietNutrientlo this procedure is not for converting aa to de rations");
    return 0;
  }
  const db::Field* field = table_->FindField(PXDietFieldName(code));
  if (field == nullptr) {
    if (loud) dialogs::ShowMessage("pxdiets.getPXDietNutrient cant find field " + code + " in pxdiets.db");
    return 0;
  }
  const NutCodes& nut = Codes(code);
  if (!nut.found) {
    if (loud) dialogs::ShowMessage("pxdiets.GetPXDietNutrientLo couldnt find" + code);
    return 0;
  }
  return code == "DE" ? nc::ConvertDEToStd(nut.units, field->AsFloat())
                      : nc::ConvertNutToStd(nut.units, field->AsFloat());
}

const TPXDietSource::NutCodes& TPXDietSource::Codes(const std::string& nutrient) {
  auto it = codes_.find(nutrient);
  if (it == codes_.end()) {
    NutCodes c;
    c.found = nc::GetPXNutCodes(*ncdm_, nutrient, c.code, c.units);
    it = codes_.emplace(nutrient, std::move(c)).first;
  }
  return it->second;
}

double TPXDietSource::PXDietCost() { return nc::ConvertFCUToStd(*ncdm_, table_->FieldByName("Cost").AsFloat()); }

std::string TPXDietSource::DietCode() const { return table_->FieldByName("DietCode").AsString(); }

void readpxdiet(TModelVar& mv, TPXDietSource& source) {
  const int d = mv.mfd;
  auto nutrient = [&source](int k, bool loud = true) { return source.getPXDietNutrient(kCompCodes[k], loud); };
  mv.fdnam[d] = tools::StripCopy(source.DietCode());
  mv.comp[1][d] = source.PXDietCost();
  for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 15}) mv.comp[k][d] = nutrient(k);
  for (int j : kReadAminoAcids) mv.amn[j][d] = source.getPXDietNutrient(AminoAcidNutrientNames()[j], true);
  DeriveTyrosineAndCystine(mv, d);
  for (int k : {11, 12, 13, 14}) mv.comp[k][d] = nutrient(k, false);
  mv.comp[14][d] = mv.comp[14][d] * 1000;
  mv.comp[10][d] = 0;
  mv.phytatesystemenabled = mv.comp[11][d] > 0;
  mv.avphosexists = nc::PXNutMapped(source.NC(), "APHOS");
  if (!mv.phytatesystemenabled && mv.avphosexists) mv.comp[10][d] = nutrient(10);
  // Checked like the diets of the formulation tables.
  mv.dtresult[d] = "T";
}

void ReadPXdietsintoArray(TPxDietList& list, nc::Tncdmfm* ncdm) {
  list.Clear();
  try {
    TPXDietSource source(ncdm);
    db::Table& t = source.Table();
    for (t.First(); !t.Eof() && list.Count() < TPxDietList::kMax; t.Next()) {
      tpxdietrec r;
      r.DietCode = t.FieldByName("DietCode").AsString();
      r.DietDescription = t.FieldByName("DietDescription").AsString();
      r.PlantName = t.FieldByName("PlantName").AsString();
      r.Cost = source.PXDietCost();
      r.DE = source.getPXDietNutrient("DE", false);
      r.FAT = source.getPXDietNutrient("FAT", false);
      r.PROTEIN = source.getPXDietNutrient("PROTEIN", false);
      for (int j = 10; j <= 21; ++j) {
        r.RatioName[j - 10] = AminoAcidNutrientNames()[j] + ":DE";
        r.Ratio[j - 10] = PXDietNutrientRatio(source.getPXDietNutrient(AminoAcidNutrientNames()[j], false), r.DE);
      }
      list.Items.push_back(std::move(r));
    }
  } catch (const rtl::Exception& e) {
    const std::string folder = db::AliasExists("pxwdata") ? db::AliasPath("pxwdata") : std::string();
    dialogs::ShowMessage("pxdietlist.ReadPXdietsintoArray : Unable to read " + folder +
                         "file  pxdiets.db : Error : " + e.Message());
  }
}

}  // namespace sidra
