#include "optimiser/piggery.h"

#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"

namespace tvlp {

db::Table& TPiggery::Table() const {
  if (table_ == nullptr) throw rtl::Exception("The piggery table is not attached");
  return *table_;
}

double TPiggery::Real(const char* field) const { return Table().FieldByName(field).AsFloat(); }
int TPiggery::Int(const char* field) const { return int(Table().FieldByName(field).AsInteger()); }
std::string TPiggery::Text(const char* field) const { return Table().FieldByName(field).AsString(); }

rtl::TDateTime TPiggery::Datelast() const { return Table().FieldByName("Datelast").AsDateTime(); }

void TPiggery::Write(const char* field, const db::Variant& value) {
  db::Table& t = Table();
  t.Edit();
  t.FieldByName(field).SetValue(value);
  t.Post();
}

void TPiggery::setgrowcatlim(int value) { Write("GrowCatLim", int64_t(value)); }
void TPiggery::setgrowcatgsel(int value) { Write("GrowCatGSel", int64_t(value)); }
void TPiggery::setdatelast(rtl::TDateTime value) {
  db::Table& t = Table();
  t.Edit();
  t.FieldByName("Datelast").SetAsDateTime(value);
  t.Post();
}

double TPiggery::AnnualFeedCost(int pigtype) const {
  double consumption = 0, cost = 0;
  switch (pigtype) {
    case 2: consumption = AvfdcnsDrySow(), cost = AvcstfdDrySow(); break;
    case 3: consumption = AvFdcnsLacSow(), cost = AvcstfdLacSow(); break;
    case 4: consumption = AvfdcnsBoar(), cost = AvcstfdBoar(); break;
    default:
      if (pigtype != 1) dialogs::ShowMessage(" AnnualFeedCost : pigtype invalid =" + tools::i2s(pigtype));
      consumption = AvfdcnsGilt(), cost = AvcstfdGilt();
  }
  return consumption * 365.25 * cost / 1000;
}

bool TPiggery::usepermlab() const {
  const std::string s = Usepermlab();
  return s.empty() || s[0] == 'Y' || s[0] == 'y';
}

namespace {
const char* const kEffluentEndings[] = {"DryMat", "Nit", "Phos", "Pot", "Sod", "Mg", "Carbon", "Dioxide", "Methane"};
}

double TPiggery::efflregcost(int k) const {
  if (k < 0 || k > 8) return 0;
  return Real((std::string("EfflRegCost") + kEffluentEndings[k]).c_str());
}

double TPiggery::efflrevenue(int k) const {
  if (k < 0 || k > 8) return 0;
  return Real((std::string("EfflRevenue") + kEffluentEndings[k]).c_str());
}

double TPiggery::efflnetcost(int k) const {
  if (k < 0 || k > 8) return 0;
  if (k == 0) return efflregcost(0) + effldispcostdm() + effltreatcostdm() - efflrevenue(0);
  return efflregcost(k) - efflrevenue(k);
}

}  // namespace tvlp
