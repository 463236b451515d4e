#include "model/outputs/tvx_transfer.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "database/porvexdmbase.h"
#include "model/core/constants.h"
#include "model/core/daily_flow.h"
#include "model/core/housing.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/core/state.h"
#include "model/outputs/output_context.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

namespace {

// The table's column of each of the seven quantities of both flows, in the order of the columns.
struct FlowColumn {
  TFlowQuantity quantity;
  const char* name;
};
const FlowColumn kFlowColumns[7] = {{fqNitrogen, "N"},  {fqPhosphorus, "P"},  {fqDryMatter, "DM"},
                                    {fqWater, "Water"}, {fqSodium, "Sodium"}, {fqPotassium, "Potassium"},
                                    {fqMagnesium, "Mg"}};

double Quotient(double numerator, double divisor) { return divisor != 0 ? numerator / divisor : 0; }

// Floor space per pig of a pen; 0 for an empty pen or one outside the pens.
double SpacePerPig(const TModelVar& mv, int pen) {
  if (pen < 1 || pen > mv.npigs.size()) return 0;
  return Quotient(mv.penara[pen], mv.npigs[pen]);
}

void ClearStage(TModelVar& mv) {
  mv.tvdays = 0;
  mv.tvflspcon = 0;
  mv.tvflspedt = 0;
  mv.tvflspeds = 0;
  mv.tvfeedoff = 0;
  mv.tvfeedcost = 0;
  ClearFlowTotalsKg(mv.tvufflow);
  ClearFlowTotalsKg(mv.tvwstflow);
}

void Fail(TModelVar& mv, const std::string& message) {
  ModelMessage(mv, message);
  mv.tvgan = "F";
  mv.tvgftl = 1;
}

// The pig must start the run at weaning age, up to three days past it.
void StartOfRun(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  if (mv.aged[pt] < mv.wean)
    Fail(mv, "No output to Tarvix file: Age at minimum sale weight less than age at weaning");
  else if (mv.aged[pt] > mv.wean + 3)
    Fail(mv, "No Output to Tarvix: pig more than 2 days older than weaning at start of run");
  ClearStage(mv);
  mv.tvrows = 0;
  mv.tvgcnt = 8;
}

void AccumulateFlows(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  AddDailyFlow(mv.tvufflow, {mv.ufn[pt], mv.ufp[pt], mv.manuredm[pt], 0, mv.ufna[pt], mv.ufpot[pt], mv.ufmg[pt]});
  const double w = mv.wasted[pt];
  AddDailyFlow(mv.tvwstflow,
               {w * mv.cpdf[pt] / kProteinPerN, w * mv.dietphos[pt], w * mv.drymat[pt], w * mv.dietwater[pt],
                w * mv.dietsodium[pt], w * mv.dietpotassium[pt], w * mv.dietmagnesium[pt]});
}

// The days a pen stands empty until the next batch comes: its days of use rounded up to a multiple
// of the batch interval.
double BatchWaitDays(const TModelVar& mv, int pen) {
  if (mv.bchint <= 0) return 0;
  const int used = mv.penday[pen];
  const int batches = (used + mv.bchint - 1) / mv.bchint;
  return double(batches * mv.bchint - used);
}

void AccumulateFloorSpace(TModelVar& mv) {
  if (mv.newpen && mv.pn >= 2 && mv.pn <= mv.emptyd.size() + 1) {
    mv.tvflspedt += mv.emptyd[mv.pn - 1] * SpacePerPig(mv, mv.en - 1);
    mv.tvflspeds = 0;
  } else if (mv.pn >= 1 && mv.pn <= mv.penday.size()) {
    mv.tvflspeds = BatchWaitDays(mv, mv.pn) * SpacePerPig(mv, mv.en);
  }
}

void AccumulateDay(TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  mv.tvdays += 1;
  mv.tvflspcon += SpacePerPig(mv, mv.newpen ? mv.en - 1 : mv.en);
  const double offered = mv.dmip[pt] + mv.wasted[pt];
  mv.tvfeedoff += offered;
  mv.tvfeedcost += offered * mv.fedcst[pt];
  AccumulateFlows(mv);
  AccumulateFloorSpace(mv);
}

bool EarlyWeanedPigPoint(const TModelVar& mv) {
  const int pt = mv.pigtypeindex;
  if (mv.ewpaw == "A") return IsMainAnimal(mv) && mv.aged[pt] == mv.ewpval;
  if (mv.ewpaw == "W") return mv.lwt[pt] >= mv.ewpval;
  return false;
}

// A flow's daily average over the stage: its kilogram total / days x factor.
void SetFlowAverages(db::Table& t, const std::string& prefix, const TDailyFlow& flow, double days, double factor) {
  for (const FlowColumn& c : kFlowColumns)
    t.FieldByName(prefix + c.name).SetAsFloat(Quotient(flow.totkg[c.quantity], days) * factor);
}

void WriteRow(TModelVar& mv) {
  database::Tporvexdmfmbase* dm = OutputContext(mv).porvexdmfmbase;
  const int pt = mv.pigtypeindex;
  try {
    if (dm == nullptr) throw std::runtime_error("tarvixtrf.DB is not open");
    db::Table& t = dm->TarvixtrfTbl;
    if (!t.Active()) t.Open();
    const double n = mv.tvdays;
    try {
      t.Append();
      t.FieldByName("Simnum").SetAsInteger(mv.simnum);
      t.FieldByName("Lwt").SetAsFloat(mv.lwt[pt]);
      t.FieldByName("Aged").SetAsFloat(mv.aged[pt]);
      t.FieldByName("Flspcon").SetAsFloat(Quotient(mv.tvflspcon, n));
      t.FieldByName("Flspedt").SetAsFloat(Quotient(mv.tvflspedt, n));
      t.FieldByName("Flspeds").SetAsFloat(Quotient(mv.tvflspeds, n));
      t.FieldByName("Avtotalfcperday").SetAsFloat(Quotient(mv.tvfeedoff, n));
      t.FieldByName("Avfc").SetAsFloat(Quotient(mv.tvfeedcost, mv.tvfeedoff));
      t.FieldByName("Dresswt1").SetAsFloat(mv.dreswt[1]);
      t.FieldByName("Carcprice1").SetAsFloat(mv.valcas[1]);
      t.FieldByName("Carcprice2").SetAsFloat(Quotient(mv.valpig[2], mv.dreswt[1]));
      t.FieldByName("Carcprice3").SetAsFloat(Quotient(mv.valpig[3], mv.dreswt[1]));
      SetFlowAverages(t, "UFAvDaily", mv.tvufflow, n, 1000);
      SetFlowAverages(t, "WastedAvDaily", mv.tvwstflow, n, 1000000);
      t.Post();
    } catch (...) {
      if (t.State() == db::dsInsert) t.Cancel();
      throw;
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    ModelError(mv, std::string("PreparBase.outputtotable : Error : ") + e.what());
  }
}

// At the end of the run, or on the day the pens are filled, without the weaner row and a grower row.
void CheckFailed(TModelVar& mv) {
  const bool stopped = RunAborted(mv);
  const bool failed = (stopped && !PensJustFilled(mv)) || ((PensJustFilled(mv) || stopped) && mv.tvrows <= 1);
  if (!failed) return;
  if (stopped)
    Fail(mv, "Simulation terminated before any output sent to Tarvix file.");
  else if (SowReproduces(mv) && mv.aged[mv.pigtypeindex] == mv.mday[mv.pigtypeindex])
    Fail(mv, "Grower became a breeder before any output sent to Tarvix file.");
  else
    Fail(mv, "Last Weaner Pen Type not filled before final Pen Type - No output to TARVIX.");
}

}  // namespace

void InitTvxTransfer(TModelVar& mv) {
  mv.tverln = 1;
  mv.tvgcnt = 1;
  mv.tvgftl = 0;
  mv.tvrows = 0;
  mv.tvlastday = 0;
  ClearStage(mv);
}

bool IsTvxTransferOn(const TModelVar& mv) { return !mv.tvgan.empty() && mv.tvgan[0] == 'Y'; }

bool IsTvxTransferWanted(const TModelVar& mv) { return IsTvxTransferOn(mv) || (!mv.AutoMode && mv.ForceTvxOn); }

void WriteTvxTransfer(TModelVar& mv) {
  if (!IsTvxTransferWanted(mv)) return;
  // The call at the end of the run may come on a day already counted: that day is not counted twice.
  const bool newDay = mv.arnday > 0 && mv.arnday != mv.tvlastday;
  if (newDay && mv.arnday == 1) StartOfRun(mv);
  if (mv.tvgftl == 1) return;
  if (newDay) {
    mv.tvlastday = mv.arnday;
    AccumulateDay(mv);
    if ((mv.tvrows == 0 && EarlyWeanedPigPoint(mv)) || (mv.tvrows > 0 && mv.bsaltd)) {
      WriteRow(mv);
      ClearStage(mv);
      mv.tvrows += 1;
    }
  }
  CheckFailed(mv);
}

}  // namespace sidra
