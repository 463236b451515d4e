#include "model/core/csvlog.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <utility>

#include "model/core/bvcalc.h"
#include "model/core/housing.h"
#include "model/core/modelvar.h"
#include "model/core/state.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

std::string SafeName(std::string s) {
  for (char& c : s)
    if (c == '/' || c == '\\') c = '_';
  return s;
}

// An element of a dump column; an index outside the array gives 0, so a column never faults.
template <class A>
auto At(const A& a, int i) -> typename A::value_type {
  return i >= 1 && i <= A::size() ? a[i] : typename A::value_type{};
}

// One line: the label, then each value after a comma in its text form.
class Line {
public:
  explicit Line(std::string label) : s_(std::move(label)) {}
  Line& I(long long v) { return Add(std::to_string(v)); }
  Line& F(double v) { return Add(CsvFixedText(v)); }
  Line& G(double v) { return Add(rtl::FloatToStr(v)); }
  Line& Y(bool v) { return Add(v ? "Yes" : "No"); }
  Line& D(int dayNumber) { return Add(DayMonthText(dayNumber)); }
  Line& C(char c) { return Add(std::string(1, c)); }
  Line& T(const std::string& text) { return Add(text); }
  // Values of one flow quantity: the day's, the day's / 1000, the running total of those, and the
  // fifth group, which the flows do not keep (0).
  Line& Flow(const TDailyFlow& flow, int quantity) {
    return F(flow.q[quantity]).F(flow.qkg[quantity]).F(flow.totkg[quantity]).F(0);
  }
  const std::string& Text() const { return s_; }
  void Trailing() { s_ += ','; }

private:
  Line& Add(const std::string& v) {
    s_ += ',';
    s_ += v;
    return *this;
  }
  std::string s_;
};

double Mean24(const Arr2<double, 2, 24>& a, int pt) {
  double s = 0;
  for (int h = 1; h <= 24; ++h) s += a[pt][h];
  return s / 24;
}

// Sets 4 to 7: one mineral's flows with the diet's content in the third column.
void MineralFlows(Line& l, const TModelVar& mv, int pt, int quantity, double dietContent) {
  l.I(At(mv.aged, pt)).G(At(mv.lwt, pt)).F(dietContent * 100);
  l.Flow(mv.urineflow, quantity).Flow(mv.faecesflow, quantity).Flow(mv.wastedflow, quantity);
  l.Flow(mv.totallossflow, quantity);  // the manure
}

// Set 8 and set 11 share the flows of magnesium; 11 gives the running totals in grams.
void MagnesiumFlows(Line& l, const TModelVar& mv, int pt, bool grams) {
  l.I(At(mv.aged, pt)).G(At(mv.lwt, pt)).F(At(mv.dietmagnesium, pt) * 100);
  for (const TDailyFlow* flow : {&mv.urineflow, &mv.faecesflow, &mv.wastedflow}) {
    l.F(flow->q[fqMagnesium]);
    if (grams)
      l.F(flow->tot[fqMagnesium]);
    else
      l.F(flow->qkg[fqMagnesium]).F(flow->totkg[fqMagnesium]);
    l.F(0);
  }
  l.F(mv.offeredmagnesiumg).F(mv.offeredmagnesiumcumg).F(0);
  l.F(mv.dietmagnesium[1] * 100).F(At(mv.dmipofg, pt)).F(At(mv.wasted, pt) * 1000);
}

struct BodyMineral {
  double pbodydep, maxbodydep, efic, lim, avail;
  int mineral;  // 2 sodium, 3 potassium in the mineral working totals
  double adequacy, req, dep, ipas, endog, endfc, maxdepratio, suitability, body, faecal, urinary, digof, bodyratio;
};

void BodyMineralColumns(Line& l, const TModelVar& mv, int pt, const BodyMineral& m) {
  l.I(At(mv.aged, pt)).G(At(mv.lwt, pt));
  l.F(m.pbodydep).F(m.maxbodydep).F(m.efic).F(m.lim).F(m.avail);
  l.F(mv.mineralavail[m.mineral]).F(mv.mineralobligloss[m.mineral]).F(mv.mineralprodreq[m.mineral]);
  l.F(mv.mineraltotreq[m.mineral]).F(mv.mineralprodavail[m.mineral]);
  l.F(m.adequacy).F(m.req).F(m.dep).F(m.ipas).F(m.endog).F(m.endfc).F(m.maxdepratio).F(m.suitability);
  l.F(m.body).F(At(mv.bprot, pt)).F(At(mv.pdep, pt)).F(At(mv.nbal, pt)).F(m.faecal).F(m.urinary).F(m.digof);
  l.F(m.bodyratio);
}

// The values of the chosen set; false for a set written without a trailing comma.
bool Columns(Line& l, const TModelVar& mv, int set) {
  const int pt = mv.pigtypeindex;
  const int h = mv.CurrentHour >= 1 && mv.CurrentHour <= 24 ? mv.CurrentHour : 1;
  const int e = mv.en >= 1 && mv.en <= 23 ? mv.en : 1;
  const int pe = mv.piglet >= 1 && mv.piglet <= 23 ? mv.piglet : 1;
  switch (set) {
    case 1:
      l.I(mv.runday).I(mv.arnday).G(mv.lwt[pt]).I(mv.doy).I(mv.doync).I(pt).G(mv.availp).G(mv.digofpavailphos);
      l.G(mv.pavailphos[pt]).F(mv.dmip[pt]).G(mv.capeffic).G(mv.dietavphosnphy[pt]).G(mv.dutp).G(mv.dudmlp);
      l.G(mv.dudp).G(mv.tissuep).G(mv.cnpbal1).G(mv.endogp[pt]).G(mv.endfcp).G(mv.milkp1[pt]).G(mv.phosdep1);
      l.G(mv.udpbal1).G(mv.availphosb).G(mv.bodpb).I(mv.selecteddiet).F(mv.phosintfac).F(mv.bodypratio[pt]);
      l.F(mv.pdmipphos[pt]).F(mv.pdmipna[pt]).F(mv.pdmippot[pt]).F(mv.pdmipmg[pt]);
      return true;
    case 2:
      l.I(mv.runday).I(mv.aged[pt]).G(mv.lwt[pt]).Y(mv.payleanon).C(mv.payleanbasis).I(mv.payleandays);
      l.I(mv.payleandosedays).G(mv.payleanramp).G(mv.payleandose[1]).G(mv.payleandosenow).G(mv.payleaneffdose);
      l.G(mv.payleandosestep).G(mv.payleancarry).G(mv.payleanwindow).G(mv.payleanrate).G(mv.payleanresp);
      l.G(mv.payleanfatresp).G(mv.payleanmaxresp).G(mv.payleanceil).G(mv.pbodnb[pt]).G(mv.ptkgn[pt]);
      l.G(mv.dmip[pt]).G(mv.lwtgn[pt]).G(mv.pdep[pt]).G(mv.fdep).G(mv.p2[pt]).G(mv.fedcvr).G(mv.dress[1]);
      return true;
    case 3:
      l.I(mv.aged[pt]).F(mv.lwt[pt]).F(mv.lwtgn[pt]).F(mv.dmip[pt]).F(mv.fedcvr).F(mv.dietcalcium[pt] * 1000);
      l.F(mv.dietphos[pt] * 1000).F(mv.dietphytatep[pt] * 1000).G(mv.dietavphosnphy[pt] * 1000).F(mv.capratio[pt]);
      l.F(mv.capeffic).F(mv.phytaseeffic).F(mv.phositot).F(mv.pbodphosdep[pt]).F(mv.bodypratio[pt]);
      l.F(mv.pphosreq[pt]).F(mv.endogp[pt]).F(mv.endfcp).F(mv.phosintfac).F(mv.digofpavailphos);
      l.F(mv.phosavailability).F(mv.undigavailp).F(mv.phosbelim[pt]).F(mv.bodpb).F(mv.phosreq[pt]);
      l.F(mv.phosppnreqmnt[pt]).F(mv.availp).F(mv.availphosb).F(mv.phosadequacy[pt]).F(mv.phosdep[pt]);
      l.F(mv.faecp).F(mv.faecptot).F(mv.unphos[pt]).F(mv.cumup[pt]).F(mv.cumfp[pt]).F(mv.phytase[pt]);
      l.F(mv.diettia[pt] * 100).F(mv.diettannin[pt] * 100).F(mv.usfatratio[pt]).F(mv.bonestrengthpcmax[pt]);
      l.F(mv.pmetot[pt]).F(mv.metnb).F(mv.mineralavail[1]).F(mv.mineralobligloss[1]).F(mv.mineralprodreq[1]);
      l.F(mv.mineraltotreq[1]).F(mv.mineralprodavail[1]).F(mv.dutp).F(mv.dudmlp).F(mv.dudp).F(mv.tissuep);
      l.F(mv.phosdep1).F(mv.cnpbal1).F(mv.milkp1[pt]).F(mv.udpbal1).F(mv.udmlkp1).F(mv.effphytase[pt]);
      l.T(" ");
      return false;
    case 4:
      MineralFlows(l, mv, pt, fqNitrogen, mv.avnfedfr[pt]);
      l.F(mv.manuredm[pt]).F(mv.urineflow.q[fqDryMatter]).F(mv.faecesflow.q[fqDryMatter]).F(mv.dety[pt]);
      return false;
    case 5: MineralFlows(l, mv, pt, fqPhosphorus, mv.dietphos[pt]); return false;
    case 6: MineralFlows(l, mv, pt, fqSodium, mv.dietsodium[pt]); return false;
    case 7: MineralFlows(l, mv, pt, fqPotassium, mv.dietpotassium[pt]); return false;
    case 8: MagnesiumFlows(l, mv, pt, false); return false;
    case 9:
      BodyMineralColumns(
          l, mv, pt,
          {mv.pbodnadep[pt], mv.maxbodnadep[pt], mv.naefic[pt], mv.nalim[pt], mv.availna, 2, mv.naadequacy[pt],
           mv.nareq[pt], mv.nadep[pt], mv.naipas, mv.endogna[pt], mv.endfcna, mv.availnamaxdepratio,
           mv.dietsuitabilityna[pt], mv.bodyna[pt], mv.faecna, mv.unna[pt], mv.digofna, mv.bodynaratio[pt]});
      return true;
    case 10:
      BodyMineralColumns(
          l, mv, pt,
          {mv.pbodpotdep[pt], mv.maxbodpotdep[pt], mv.potefic[pt], mv.potlim[pt], mv.availpot, 3, mv.potadequacy[pt],
           mv.potreq[pt], mv.potdep[pt], mv.potipas, mv.endogpot[pt], mv.endfcpot, mv.availpotmaxdepratio,
           mv.dietsuitabilitypot[pt], mv.bodypot[pt], mv.faecpot, mv.unpot[pt], mv.digofpot, mv.bodypotratio[pt]});
      return true;
    case 11:
      MagnesiumFlows(l, mv, pt, true);
      l.F(mv.mgitot).F(mv.availmg).F(mv.endfcmg).F(mv.bprot[1]).F(mv.mgipas).F(mv.mgimilk).F(mv.dmip[1]);
      l.F(mv.digofmg).F(mv.unmg[1]).F(mv.mgdep[1]).F(mv.cmgbal[1]).F(mv.milkmg[1]).F(mv.udmlkmg);
      l.F(mv.udmgbal[1]).F(mv.endogmg[1]);
      return false;
    case 12:
      l.I(mv.runday).I(mv.aged[pt]).F(mv.lwt[pt]).I(mv.arnday).I(mv.doy).I(mv.doync).D(mv.doync);
      l.F(mv.tnow[h]).F(mv.wndnow[h]).F(mv.wndave).F(mv.mstnow[h]).F(mv.rhnow[h]).F(mv.fltnow[h]);
      l.F(mv.btempx[pt][h]).F(mv.tskin[h]).F(mv.wetskn).T(mv.fltmd).F(mv.tmean).F(mv.dmip[pt]).F(mv.hptn[pt]);
      // The heat balance keeps no saved copies of the two areas: the areas themselves.
      l.F(mv.hpcold[pt][h]).F(mv.hpdif).F(mv.areaf).F(mv.areac).F(mv.npigs[e]).F(mv.lct[h]).F(mv.evapct[h]);
      l.F(mv.uct[h]).F(mv.lctm[pt]).F(mv.evpctm[pt]).F(mv.uctm).F(mv.hpevap).F(mv.hpevmn).F(mv.rt).F(mv.area);
      l.F(mv.areaf).F(mv.areac).F(mv.ralct[pt]).F(mv.hpevps).F(mv.tsklct[h]).F(mv.tarlct[h]).F(mv.ra);
      l.F(mv.rdsupp).F(mv.rf).F(mv.pdmipc[pt]).F(mv.pdmipa).F(mv.mdmiz);
      return false;
    case 13: {
      const bool hourly = mv.Services->Developer.OutputHourly;
      l.I(mv.aged[pt]).F(mv.lwt[pt]).F(hourly ? mv.tnow[h] : mv.tmean);
      l.F(hourly ? mv.btempx[pt][h] : Mean24(mv.btempx, pt)).F(mv.hptn[pt]);
      l.F(hourly ? mv.hpcold[pt][h] : Mean24(mv.hpcold, pt)).F(hourly ? mv.lct[h] : mv.lctm[pt]);
      l.F(hourly ? mv.evapct[h] : mv.evpctm[pt]).F(hourly ? mv.uct[h] : mv.uctm).F(mv.dmip[pt]).F(mv.dmipt[pt]);
      return true;
    }
    case 14:
      l.I(mv.aged[pt]).F(mv.lwt[pt]).F(mv.effphytase[pt]).F(0.0687).F(mv.availn);
      for (int aa = 1; aa <= 18; ++aa) l.F(mv.aaphytfac[aa]);
      for (int aa = 1; aa <= 18; ++aa) l.F(aaphymx[aa]);
      return true;
    case 15:
      l.I(mv.aged[pt]).F(mv.lwt[pt]).I(pt).I(mv.fedcvp).F(mv.bodypratio[pt]).F(mv.phosdep[pt]);
      l.F(mv.pbodphosdep[pt]).F(mv.bodyp[pt]).G(mv.cumpbodphosdep[pt]).I(At(mv.xparty, mv.maxreg)).I(mv.nparty);
      l.I(mv.ibrd).I(mv.parity).I(At(mv.xparty, mv.ibrd)).F(mv.cnwtgn[pt]).I(mv.pday[pt]).F(mv.conwt[pt]);
      l.F(mv.dmipof[pt]).F(mv.wasted[pt]).F(mv.dmip[pt]);
      return true;
    case 16:
      l.I(mv.runday).I(mv.aged[pt]).F(mv.lwt[pt]).I(mv.arnday).I(mv.doy).I(mv.doync).D(mv.doync);
      l.F(mv.dmip[pt]).F(mv.pdmipg[pt]).F(mv.dmipt[pt]).F(mv.dmipz).F(mv.ldmi[pt]).F(mv.pdmipp[pt]);
      l.F(mv.pdmipc[pt]).F(mv.mxdmip).I(mv.limflg[pt]).F(mv.pdmips[pt]).F(mv.pdmiph[pt]).F(mv.sdfac[e]);
      l.F(mv.sdfac[pe]).I(mv.en).I(mv.piglet).F(mv.penara[e]).F(mv.npigs[e]).Y(IsDesignFacility(mv));
      l.Y(IsExistingFacility(mv)).I(mv.npigs[pe]).Y(SowReproduces(mv)).Y(IsMainAnimal(mv)).I(pt).F(mv.mdmiz);
      l.I(mv.fedcvp).F(mv.age[pt]).I(mv.pday[pt]).I(mv.lday[pt]);
      return true;
    default: return false;  // the label alone
  }
}

}  // namespace

std::string CsvFixedText(double value) { return rtl::FloatToStrF(value, rtl::TFloatFormat::Fixed, 8, 6); }

std::string DayMonthText(int dayNumber) {
  int year = 0, month = 0, day = 0;
  rtl::DecodeDate(rtl::EncodeDate(2001, 1, 1) + dayNumber - 1, year, month, day);
  return std::to_string(day) + "/" + std::to_string(month);
}

std::string CsvLogFileName(int dumpSet, const TModelVar& mv) {
  const std::string simcod = SafeName(mv.simcod);
  const std::string clmat(1, mv.clmat);
  switch (dumpSet) {
    case 1: return "Minerals.csv";
    case 2: return "Paylean" + simcod + ".csv";
    case 3: return "Phytase" + simcod + ".csv";
    case 4: return "Nitrogen.csv";
    case 5: return "Phosphorous.csv";
    case 6: return "Sodium.csv";
    case 7: return "Potassium.csv";
    case 8: return "Magnesium.csv";
    case 9: return "BodySodium.csv";
    case 10: return "BodyPotassium.csv";
    case 12: return "Climate" + SafeName(clmat) + simcod + ".csv";
    case 13: return "Forum" + SafeName(clmat) + simcod + ".csv";
    case 14: return "AAPhytase.csv";
    case 15: return "Sow.csv";
    case 16: return "Limitations.csv";
    default: return "Porvexlog.csv";
  }
}

void OpenCsvLog(TModelVar& mv) {
  if (!mv.LogToFile) return;
  const std::string& folder = mv.Services->LogFolder;
  const std::string name = (folder.empty() ? "" : folder + "/") + CsvLogFileName(mv.Services->LogDumpSet, mv);
  // Opened without following a link: the log never writes where a link placed in its folder points.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw rtl::EInOutError("Cannot create file " + name);
  auto file = std::make_shared<std::ofstream>("/proc/self/fd/" + std::to_string(fd), std::ios::out | std::ios::trunc);
  ::close(fd);
  if (!file->is_open()) throw rtl::EInOutError("Cannot create file " + name);
  mv.RunLogFile = std::move(file);
  mv.RunLogHeld = false;
  mv.RunLogUnwritten.reset();
  mv.RunLogLost = false;
}

namespace {

bool LogOpen(const TModelVar& mv) { return mv.RunLogFile && mv.RunLogFile->is_open(); }

[[noreturn]] void WriteFailed(const TModelVar& mv, const std::string& label) {
  throw rtl::EInOutError("Cannot write the developer log file " + CsvLogFileName(mv.Services->LogDumpSet, mv) +
                         " at the line \"" + label + "\"");
}

// Writes out what waits in the file's buffer; the label of the first waiting line when that fails.
std::optional<std::string> FlushCsvLog(TModelVar& mv) {
  std::optional<std::string> first = std::exchange(mv.RunLogUnwritten, std::nullopt);
  const bool lost = std::exchange(mv.RunLogLost, false);
  if (!first || !LogOpen(mv)) return std::nullopt;
  mv.RunLogFile->flush();
  if (lost || !*mv.RunLogFile) return first;
  return std::nullopt;
}

}  // namespace

void CloseCsvLog(TModelVar& mv) {
  mv.RunLogHeld = false;
  const std::optional<std::string> failed = FlushCsvLog(mv);
  if (mv.RunLogFile) mv.RunLogFile->close();
  mv.RunLogFile.reset();
  if (failed) WriteFailed(mv, *failed);
}

void HoldCsvLogLines(TModelVar& mv) { mv.RunLogHeld = true; }

void WriteHeldCsvLogLines(TModelVar& mv) {
  mv.RunLogHeld = false;
  if (const std::optional<std::string> failed = FlushCsvLog(mv)) WriteFailed(mv, *failed);
}

void NoteCsvLogWriteFailed(TModelVar& mv) {
  if (mv.RunLogUnwritten) mv.RunLogLost = true;
}

std::string CsvLogLine(const std::string& label, const TModelVar& mv, int set) {
  Line line(label);
  try {
    if (Columns(line, mv, set)) line.Trailing();
  } catch (const std::exception&) {
    // A value of set 3 or 14 that cannot be gathered cuts the line: set 3 keeps its label alone,
    // set 14 the part built before it.
    if (set == 3) return label;
    if (set != 14) throw;
  }
  return line.Text();
}

void WriteCsvLogLine(const std::string& label, TModelVar& mv, int onlySet) {
  const int set = mv.Services->LogDumpSet;
  if (onlySet != 0 && onlySet != set) return;
  if (mv.pigtypeindex < 1 || mv.pigtypeindex > 2) mv.pigtypeindex = 1;
  if (!mv.LogToFile) return;
  if (mv.ibrd < 1 || mv.ibrd > mv.maxreg) mv.ibrd = 1;
  if (!LogOpen(mv)) return;
  std::ofstream& file = *mv.RunLogFile;
  file << CsvLogLine(label, mv, set) << '\n';
  if (mv.RunLogHeld) {
    if (!mv.RunLogUnwritten) mv.RunLogUnwritten = label;
    if (!file) WriteFailed(mv, *mv.RunLogUnwritten);
    return;
  }
  file.flush();
  if (!file) WriteFailed(mv, label);
}

}  // namespace sidra
