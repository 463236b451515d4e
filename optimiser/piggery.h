#pragma once
// The optimiser's view of one piggery: the current row of piggery.DB in the shared data module. Every
// accessor reads the field when it is called (the row is never copied), so a value one of the three
// writers has just posted is what every later read sees. Units are the stored, standard ones.

#include <string>

#include "platform/db/table.h"
#include "platform/rtl/datetime.h"

namespace tvlp {

class TPiggery {
public:
  TPiggery() = default;
  explicit TPiggery(db::Table& table) : table_(&table) {}
  void Attach(db::Table& table) { table_ = &table; }
  db::Table& Table() const;

  std::string Code() const { return Text("Code"); }
  std::string Desc() const { return Text("Desc"); }
  int TVNum() const { return Int("TVNum"); }
  std::string HousingDepreciationMethod() const { return Text("HousingDepreciationMethod"); }
  int GrowCatLim() const { return Int("GrowCatLim"); }
  double Lpspy() const { return Real("Lpspy"); }
  double Lszba() const { return Real("Lszba"); }
  double Lszw() const { return Real("Lszw"); }
  int Agepw() const { return Int("Agepw"); }
  int Occpfp() const { return Int("Occpfp"); }
  double Sd100y() const { return Real("Sd100y"); }
  double Sc100y() const { return Real("Sc100y"); }
  double Dwculls() const { return Real("Dwculls"); }
  double Pfculls() const { return Real("Pfculls"); }
  double Agemate() const { return Real("Agemate"); }
  int Growcatgsel() const { return Int("GrowCatGSel"); }
  int Lwgsel() const { return Int("Lwgsel"); }
  double Crepg() const { return Real("Crepg"); }
  double Cgsel() const { return Real("Cgsel"); }
  double Nb100s() const { return Real("Nb100s"); }
  double Abcull() const { return Real("Abcull"); }
  double Crepb() const { return Real("Crepb"); }
  double Pcullb() const { return Real("Pcullb"); }
  double Fapdsow() const { return Real("Fapdsow"); }
  double Flargilts() const { return Real("Flargilts"); }
  double Abpen() const { return Real("Abpen"); }
  std::string ExcessDrySowsInPens() const { return Text("ExcessDrySowsInPens"); }
  double Labreq() const { return Real("Labreq"); }
  double AvfdcnsGilt() const { return Real("AvfdcnsGilt"); }
  double AvfdcnsDrySow() const { return Real("AvfdcnsDrySow"); }
  double AvFdcnsLacSow() const { return Real("AvFdcnsLacSow"); }
  double AvfdcnsBoar() const { return Real("AvfdcnsBoar"); }
  double AvcstfdGilt() const { return Real("AvcstfdGilt"); }
  double AvcstfdDrySow() const { return Real("AvcstfdDrySow"); }
  double AvcstfdLacSow() const { return Real("AvcstfdLacSow"); }
  double AvcstfdBoar() const { return Real("AvcstfdBoar"); }
  double Hscostls() const { return Real("Hscostls"); }
  double Hslifels() const { return Real("Hslifels"); }
  double Hscostss() const { return Real("Hscostss"); }
  double Hslifess() const { return Real("Hslifess"); }
  double Hscostds() const { return Real("Hscostds"); }
  double Hslifeds() const { return Real("Hslifeds"); }
  double Hscostb() const { return Real("Hscostb"); }
  double Hslifeb() const { return Real("Hslifeb"); }
  double Hscostg() const { return Real("Hscostg"); }
  double Hslifeg() const { return Real("Hslifeg"); }
  double Hscostw() const { return Real("Hscostw"); }
  double Hslifew() const { return Real("Hslifew"); }
  double Hscostgr() const { return Real("Hscostgr"); }
  double Hslifegr() const { return Real("Hslifegr"); }
  double Hscostgf() const { return Real("Hscostgf"); }
  double Hslifegf() const { return Real("Hslifegf"); }
  double Maxcaptl() const { return Real("Maxcaptl"); }
  double Minherdsize() const { return Real("Minherdsize"); }
  double Maxherdsize() const { return Real("Maxherdsize"); }
  double Totnfarpen() const { return Real("Totnfarpen"); }
  double Maxsowstalls() const { return Real("Maxsowstalls"); }
  double Oolabav() const { return Real("Oolabav"); }
  std::string Usepermlab() const { return Text("UsePermLab"); }
  double Weanerflarav() const { return Real("Weanerflarav"); }
  double Otherflarav() const { return Real("Otherflarav"); }
  double Vetcosts() const { return Real("Vetcosts"); }
  double Vcls() const { return Real("Vcls"); }
  double Vcds() const { return Real("Vcds"); }
  double Vcb() const { return Real("Vcb"); }
  double Vcp() const { return Real("Vcp"); }
  double Vcw() const { return Real("Vcw"); }
  double Vcg() const { return Real("Vcg"); }
  double Oospd() const { return Real("Oospd"); }
  double Cclab() const { return Real("Cclab"); }
  double Ovarcosts() const { return Real("Ovarcosts"); }
  double Oheadcosts() const { return Real("Oheadcosts"); }
  rtl::TDateTime Datelast() const;
  double effldispcostdm() const { return Real("EfflDispCostDryMat"); }
  double effltreatcostdm() const { return Real("EfflTreatmentCostDryMat"); }

  // Edit, assign, post at once; a failing post raises the engine's error.
  void setgrowcatlim(int value);
  void setgrowcatgsel(int value);
  void setdatelast(rtl::TDateTime value);

  // Annual feed cost ($ per year) of one animal of a breeding-stock class: 1 unmated gilt, 2 dry sow,
  // 3 lactating sow, 4 breeding boar; another class is reported and costed as a gilt.
  double AnnualFeedCost(int pigtype) const;
  bool excessdrysowsinpens() const { return ExcessDrySowsInPens() == "Yes"; }
  bool usepermlab() const;
  bool AllFacilities() const { return HousingDepreciationMethod() == "AllFacilities"; }
  // $ per t of waste component k (0..8); 0 for any other index.
  double efflregcost(int k) const;
  double efflrevenue(int k) const;
  double efflnetcost(int k) const;

private:
  double Real(const char* field) const;
  int Int(const char* field) const;
  std::string Text(const char* field) const;
  void Write(const char* field, const db::Variant& value);

  db::Table* table_ = nullptr;
};

}  // namespace tvlp
