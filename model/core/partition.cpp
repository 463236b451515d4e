#include "model/core/partition.h"

#include <string>

#include "foundation/tools/tools.h"
#include "model/core/daily_flow.h"
#include "model/core/diet.h"
#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/mineral_pool.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"

namespace sidra {

namespace {

// One mineral's column of the balance.
struct BalanceColumn {
  TPool* pool;
  const char* poolName;
  bool phosphorus;
  double intake;  // T
  double supply;  // S
  double digestibility;
  double uterus, udderMilkRelease, udderRelease, tissue;
  double body, conceptus, udderMilk, udder, milk;
  double endog, endfc;
  double& mobilised;
  double& used;
  double& oblig;
  double& nonoblig;
  double& nonobligFaecal;
  double& nonobligUrinary;
  double& closing;
  double& faeces;
  double& faecesTotal;
  double& urine;
  double& urineFaeces;
};

void MineralBalance(TModelVar& mv, const BalanceColumn& c) {
  const int p = mv.pigtypeindex;
  c.mobilised = c.uterus + c.udderMilkRelease + c.udderRelease + c.tissue;
  c.used = c.body + c.conceptus + c.udderMilk + c.udder + c.milk;
  c.oblig = c.endog + c.endfc;

  // A bare step outside a run has no pools of the record: its ledger is thrown away.
  TPool scratch(c.poolName);
  TPool& pool = c.pool != nullptr ? *c.pool : scratch;
  pool.Clear();
  pool.Add("dietary intake", c.intake);
  pool.Add("mobilization", c.mobilised);
  pool.Remove("undigested feed", c.intake - c.supply);
  pool.Remove("obligatory losses from inevitable catabolism", c.oblig);
  pool.Remove("productive function", c.used);
  c.nonoblig = pool.TakeAll("excess supply : partitioned between urine and faeces");

  if (!NearlyEqual(c.supply + c.mobilised - c.used - c.oblig, c.nonoblig))
    ModelWarning(mv, "Balance different" + tools::FloatToStr7DP(c.nonoblig));
  c.closing = c.intake + c.mobilised - (c.intake - c.supply) - c.used - c.oblig - c.nonoblig;
  c.nonobligFaecal = 0.95 * c.nonoblig;
  c.nonobligUrinary = 0.05 * c.nonoblig;

  if (c.phosphorus) {
    mv.unavailphos = mv.unavaildietphos[p] * mv.dmip[p] * 1000;
    c.faeces = (c.intake - c.supply) + c.nonobligFaecal;
    c.urine = c.endog + c.nonobligUrinary;
  } else {
    c.faeces = (1 - c.digestibility) * c.intake + c.endfc;
    c.urine = c.supply - (c.endfc + c.body + c.conceptus + c.milk + c.udderMilk + c.udder);
  }
  // For potassium, sodium and magnesium the endogenous faecal loss is counted a second time here;
  // kept as the model has it.
  c.faecesTotal = c.faeces + c.endfc;
  c.urineFaeces = c.urine + c.faecesTotal;
}

void PhosphorusBalance(TModelVar& mv, int p) {
  MineralBalance(mv, {mv.PhosphorusPool.get(),
                      "Phosphorous",
                      true,
                      mv.phositot,
                      mv.availp,
                      mv.digofpavailphos,
                      mv.dutp,
                      mv.dudmlp,
                      mv.dudp,
                      mv.tissuep,
                      mv.phosdep[p],
                      mv.cnpbal[p],
                      mv.udmlkp,
                      mv.udpbal[p],
                      mv.milkp[p],
                      mv.endogp[p],
                      mv.endfcp,
                      mv.mobilizedp[p],
                      mv.productivepused[p],
                      mv.obligplosses[p],
                      mv.nonobligplosses[p],
                      mv.nonobligfaecploss,
                      mv.nonobligurinploss,
                      mv.phosbalance,
                      mv.faecp,
                      mv.faecptot,
                      mv.unphos[p],
                      mv.ufp[p]});
}

void PotassiumBalance(TModelVar& mv, int p) {
  MineralBalance(mv, {mv.PotassiumPool.get(),
                      "Potassium",
                      false,
                      mv.potitot,
                      mv.availpot,
                      mv.digofpot,
                      mv.dutpot,
                      mv.dudmlpot,
                      mv.dudpot,
                      mv.tissuepot,
                      mv.potdep[p],
                      mv.cpotbal[p],
                      mv.udmlkpot,
                      mv.udpotbal[p],
                      mv.milkpot[p],
                      mv.endogpot[p],
                      mv.endfcpot,
                      mv.mobilizedpot[p],
                      mv.productivepotused[p],
                      mv.obligpotlosses[p],
                      mv.nonobligpotlosses[p],
                      mv.nonobligfaecpotloss,
                      mv.nonobligurinpotloss,
                      mv.potbalance,
                      mv.faecpot,
                      mv.faecpottot,
                      mv.unpot[p],
                      mv.ufpot[p]});
}

void SodiumBalance(TModelVar& mv, int p) {
  MineralBalance(mv, {mv.SodiumPool.get(),
                      "Sodium",
                      false,
                      mv.naitot,
                      mv.availna,
                      mv.digofna,
                      mv.dutna,
                      mv.dudmlna,
                      mv.dudna,
                      mv.tissuena,
                      mv.nadep[p],
                      mv.cnabal[p],
                      mv.udmlkna,
                      mv.udnabal[p],
                      mv.milkna[p],
                      mv.endogna[p],
                      mv.endfcna,
                      mv.mobilizedna[p],
                      mv.productivenaused[p],
                      mv.oblignalosses[p],
                      mv.nonoblignalosses[p],
                      mv.nonobligfaecnaloss,
                      mv.nonobligurinnaloss,
                      mv.nabalance,
                      mv.faecna,
                      mv.faecnatot,
                      mv.unna[p],
                      mv.ufna[p]});
}

void MagnesiumBalance(TModelVar& mv, int p) {
  MineralBalance(mv, {mv.MagnesiumPool.get(),
                      "Magnesium",
                      false,
                      mv.mgitot,
                      mv.availmg,
                      mv.digofmg,
                      mv.dutmg,
                      mv.dudmlmg,
                      mv.dudmg,
                      mv.tissuemg,
                      mv.mgdep[p],
                      mv.cmgbal[p],
                      mv.udmlkmg,
                      mv.udmgbal[p],
                      mv.milkmg[p],
                      mv.endogmg[p],
                      mv.endfcmg,
                      mv.mobilizedmg[p],
                      mv.productivemgused[p],
                      mv.obligmglosses[p],
                      mv.nonobligmglosses[p],
                      mv.nonobligfaecmgloss,
                      mv.nonobligurinmgloss,
                      mv.mgbalance,
                      mv.faecmg,
                      mv.faecmgtot,
                      mv.unmg[p],
                      mv.ufmg[p]});
}

// The catalogued members of one flow, by quantity 1 nitrogen, 2 phosphorus, 3 dry matter, 4 water,
// 5 sodium, 6 potassium, 7 magnesium (null: not catalogued): the day's grams and kilograms, the
// running kilograms and grams.
using Member = double TModelVar::*;
struct FlowMembers {
  Member gram[8];
  Member daykg[8];
  Member cumkg[8];
  Member cumg[8];
};

// Where quantity 1 (nitrogen) to 7 (magnesium) lies in a flow, which keeps them the other way round.
constexpr int Slot(int quantity) { return fqNitrogen + 1 - quantity; }

void Publish(TModelVar& mv, const TDailyFlow& flow, const FlowMembers& m) {
  for (int i = 1; i <= 7; ++i) {
    const int s = Slot(i);
    if (m.gram[i]) mv.*m.gram[i] = flow.q[s];
    if (m.daykg[i]) mv.*m.daykg[i] = flow.qkg[s];
    if (m.cumkg[i]) mv.*m.cumkg[i] = flow.totkg[s];
    if (m.cumg[i]) mv.*m.cumg[i] = flow.tot[s];
  }
}

const FlowMembers kUrine{{nullptr, &TModelVar::urinenitgram, &TModelVar::urinephosgram, nullptr, nullptr,
                          &TModelVar::urinesodiumgram, &TModelVar::urinepotgram, &TModelVar::urinemaggram},
                         {},
                         {nullptr, &TModelVar::urinenitrogencum, &TModelVar::urinephosphorouscum, nullptr, nullptr,
                          &TModelVar::urinesodiumcum, &TModelVar::urinepotassiumcum, &TModelVar::urinemagnesiumcum},
                         {nullptr, &TModelVar::urinenitrogengcum, &TModelVar::urinephosphorousgcum, nullptr, nullptr,
                          &TModelVar::urinesodiumgcum, &TModelVar::urinepotassiumgcum, &TModelVar::urinemagnesiumgcum}};

const FlowMembers kFaeces{{nullptr, &TModelVar::faecesnitgram, &TModelVar::faecesphosgram, nullptr, nullptr,
                           &TModelVar::faecessodiumgram, &TModelVar::faecespotgram, &TModelVar::faecesmaggram},
                          {},
                          {nullptr, &TModelVar::faecesnitrogencum, &TModelVar::faecesphosphorouscum, nullptr, nullptr,
                           &TModelVar::faecessodiumcum, &TModelVar::faecespotassiumcum, &TModelVar::faecesmagnesiumcum},
                          {nullptr, &TModelVar::faecesnitgcum, &TModelVar::faecesphosgcum, nullptr, nullptr,
                           &TModelVar::faecessodiumgcum, &TModelVar::faecespotgcum, &TModelVar::faecesmaggcum}};

const FlowMembers kWasted{{nullptr, &TModelVar::wastednitgram, &TModelVar::wastedphosgram, nullptr, nullptr,
                           &TModelVar::wastedsodiumgram, &TModelVar::wastedpotgram, &TModelVar::wastedmaggram},
                          {},
                          {nullptr, &TModelVar::wastednitrogencum, &TModelVar::wastedphosphorouscum,
                           &TModelVar::wasteddrymattercum, &TModelVar::wastedwatercum, &TModelVar::wastedsodiumcum,
                           &TModelVar::wastedpotassiumcum, &TModelVar::wastedmagnesiumcum},
                          {nullptr, &TModelVar::wastednitrogengcum, &TModelVar::wastedphosgcum, nullptr, nullptr,
                           &TModelVar::wastedsodiumgcum, &TModelVar::wastedpotgcum, &TModelVar::wastedmagnesiumgcum}};

const FlowMembers kTotalLoss{
    {nullptr, &TModelVar::totallossnitgram, &TModelVar::totallossphosgram, nullptr, nullptr,
     &TModelVar::totallosssodiumgram, &TModelVar::totallosspotgram, &TModelVar::totallossmaggram},
    {},
    {nullptr, &TModelVar::totallossnitrogencum, &TModelVar::totallossphoscum, nullptr, nullptr,
     &TModelVar::totallosssodiumcum, &TModelVar::totallosspotcum, &TModelVar::totallossmagcum},
    {nullptr, &TModelVar::totallossnitgcum, &TModelVar::totallossphosgcum, nullptr, nullptr,
     &TModelVar::totallosssodiumgcum, &TModelVar::totallosspotgcum, &TModelVar::totallossmaggcum}};

// The feed offered, filled by the actual-intake step; published with the manure flows.
const FlowMembers kOffered{
    {nullptr, &TModelVar::offerednitrogeng, &TModelVar::offeredphosphorousg, nullptr, nullptr,
     &TModelVar::offeredsodiumg, &TModelVar::offeredpotassiumg, &TModelVar::offeredmagnesiumg},
    {nullptr, &TModelVar::offerednitrogen, &TModelVar::offeredphosphorous, nullptr, &TModelVar::offeredwater,
     &TModelVar::offeredsodium, &TModelVar::offeredpotassium, &TModelVar::offeredmagnesium},
    {nullptr, &TModelVar::offerednitrogencum, &TModelVar::offeredphoscum, &TModelVar::offereddrymattercum, nullptr,
     &TModelVar::offeredsodiumcum, &TModelVar::offeredpotassiumcum, &TModelVar::offeredmagnesiumcum},
    {nullptr, &TModelVar::offerednitrogencumg, &TModelVar::offeredphoscumg, nullptr, nullptr,
     &TModelVar::offeredsodiumcumg, &TModelVar::offeredpotassiumcumg, &TModelVar::offeredmagnesiumcumg}};

const FlowMembers kUtilised{
    {nullptr, &TModelVar::utilisednitrogeng, &TModelVar::utilisedphosg, &TModelVar::utiliseddrymatterg,
     &TModelVar::utilisedwaterg, &TModelVar::utilisedsodiumg, &TModelVar::utilisedpotg, &TModelVar::utilisedmagnesiumg},
    {nullptr, &TModelVar::utilisednitrogen, &TModelVar::utilisedphosphorous, &TModelVar::utiliseddrymatter,
     &TModelVar::utilisedwater, &TModelVar::utilisedsodium, &TModelVar::utilisedpotassium,
     &TModelVar::utilisedmagnesium},
    {nullptr, &TModelVar::utilisednitrogencum, &TModelVar::utilisedphoscum, &TModelVar::utiliseddrymattercum,
     &TModelVar::utilisedwatercum, &TModelVar::utilisedsodiumcum, &TModelVar::utilisedpotcum,
     &TModelVar::utilisedmagcum},
    {nullptr, &TModelVar::utilisednitrogencumg, &TModelVar::utilisedphoscumg, &TModelVar::utiliseddrymattercmg,
     &TModelVar::utilisedwatercumg, &TModelVar::utilisedsodiumcumg, &TModelVar::utilisedpotcumg,
     &TModelVar::utilisedmagcumg}};

}  // namespace

void PartitionNutrients(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  mv.un[p] = mv.nitot - mv.nbal[p] - mv.faecn - mv.endfcn - mv.cnnbal[p] + mv.dutn - mv.udmlkn - mv.udnbal[p] -
             mv.milkn[p] + mv.dudmln + mv.dudn;
  mv.ufn[p] = mv.un[p] + mv.faecntot;
  PhosphorusBalance(mv, p);
  PotassiumBalance(mv, p);
  SodiumBalance(mv, p);
  MagnesiumBalance(mv, p);
}

void AddRunningTotals(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  mv.cumnit[p] += mv.nitot;
  mv.cumphosint[p] += mv.phositot;
  mv.cumufn[p] += mv.ufn[p];
  mv.cumup[p] += mv.unphos[p];
  mv.cumfp[p] += mv.faecptot;
  mv.cumufp[p] += mv.ufp[p];
}

void ManureFlows(TModelVar& mv) {
  const int p = mv.pigtypeindex;
  mv.wastedg = mv.wasted[p] * 1000;
  const double urineDM = (mv.un[p] + mv.unphos[p] + mv.unna[p] + mv.unpot[p] + mv.unmg[p]) / 0.47;
  // The piglet's faeces are not counted.
  const double faecesDM = p == 1 ? (1 - mv.dety[p]) * mv.dmip[p] * 1000 : 0;
  mv.manuredm[p] = urineDM + faecesDM;
  if (!PreRunOver(mv)) return;

  AddDailyFlow(mv.urineflow, {mv.un[p], mv.unphos[p], urineDM, 0, mv.unna[p], mv.unpot[p], mv.unmg[p]});
  // Faeces with their endogenous losses, as the other minerals' faeces have them.
  AddDailyFlow(mv.faecesflow, {mv.faecntot, mv.faecptot, faecesDM, 0, mv.faecna, mv.faecpot, mv.faecmg});
  AddFeedFlow(mv.wastedflow, mv, mv.wastedg);
  const auto wasted = [&](TFlowQuantity quantity) { return mv.wastedflow.q[quantity]; };
  // The total loss counts no dry matter or water of urine and faeces.
  AddDailyFlow(mv.totallossflow,
               {mv.un[p] + mv.faecntot + wasted(fqNitrogen), mv.unphos[p] + mv.faecptot + wasted(fqPhosphorus),
                wasted(fqDryMatter), wasted(fqWater), mv.unna[p] + mv.faecna + wasted(fqSodium),
                mv.unpot[p] + mv.faecpot + wasted(fqPotassium), mv.unmg[p] + mv.faecmg + wasted(fqMagnesium)});
  DiffFlows(mv.utilisedflow, mv.offeredflow, mv.totallossflow);

  Publish(mv, mv.urineflow, kUrine);
  Publish(mv, mv.faecesflow, kFaeces);
  Publish(mv, mv.wastedflow, kWasted);
  Publish(mv, mv.totallossflow, kTotalLoss);
  Publish(mv, mv.utilisedflow, kUtilised);
  Publish(mv, mv.offeredflow, kOffered);
}

}  // namespace sidra
