#include "optimiser/pxplibw.h"

#include "database/giltsource.h"
#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"

namespace tvlp {

double safediv(double a, double b) {
  if (a > 0) return b / a;
  dialogs::ShowMessage("pxplibw.safediv : Warning! Division by 0 ");
  return 0;
}

int LastFemaleGroup(TTarvixRec& t) {
  const int remembered = t.gr.curgroup();
  int last = 0;
  for (int g = 1; g <= t.gr.NGG(); ++g) {
    t.gr.setgroup(g);
    if (t.gr.groupinuse() && t.gr.Sex() == "Female") last = g;
  }
  t.gr.restoregroup(remembered);
  return last;
}

std::vector<int> GiltGroups(TGroups& gr) {
  const int remembered = gr.curgroup();
  std::vector<database::TGrowerSexShare> groups;
  for (int g = 1; g <= gr.NGG(); ++g) {
    gr.setgroup(g);
    groups.push_back({gr.Sex(), gr.GrowerPC()});
  }
  gr.restoregroup(remembered);
  return database::GiltGroups(groups);
}

int GiltSourceGroup(TTarvixRec& t) {
  const std::vector<int> gilts = GiltGroups(t.gr);
  const int stored = t.pig.Growcatgsel();
  const int g = database::GiltSourceGroupOf(stored, gilts, t.gr.NGG());
  const int place = gilts.empty() ? stored : database::GiltSourcePlace(g, gilts);
  t.pig.setgrowcatgsel(place);
  if (place != stored && t.gr.nfemalegroups() > 0)
    dialogs::ShowMessage("Note : Grower group to obtain replacement gilts from is invalid at " + tools::i2s(stored) +
                         " Reseting to default value of " + tools::i2s(place));
  return g;
}

double SELMATINT(TTarvixRec& t) {
  const int remembered = t.gr.curgroup();
  int s = t.pig.Lwgsel();
  if (s == 0 || s > kMaxSales) {
    dialogs::ShowMessage("PXPLIBW SELMATINT : SETTING LWGSEL LOCAL=2");
    s = 2;
  }
  t.gr.setgroup(GiltSourceGroup(t));
  const int age = t.gr.saleage(s);
  t.gr.restoregroup(remembered);
  return t.pig.Agemate() * 7 - age;
}

void CalcHerdParameters(TTarvixRec& t) {
  const int remembered = t.gr.curgroup();
  for (int g = 1; g <= t.gr.NGG(); ++g) {
    t.gr.setgroup(g);
    if (!t.gr.groupinuse() || t.gr.nsales() < 2) continue;
    for (int j = 2; j <= t.gr.nsales(); ++j)
      for (int k = 1; k <= kBuyers; ++k)
        t.price[g][k][j] = t.gr.buyeravailable(k) ? t.gr.carcprice(k, j) * t.gr.Actsdw(j) : 0;
  }
  t.gr.restoregroup(remembered);
  t.fL = t.pig.Agepw() * t.pig.Lpspy() / 365.25;
}

}  // namespace tvlp
