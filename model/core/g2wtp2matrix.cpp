#include "model/core/g2wtp2matrix.h"

#include <exception>

#include "foundation/tools/tools.h"
#include "model/core/modelvar.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

// The value as its text form stores it.
double Cut1(double x) { return tools::CutToDecimals(x, 1); }
double Cut2(double x) { return tools::CutToDecimals(x, 2); }

}  // namespace

TG2Wtp2Row G2Wtp2Row(const TModelVar& mv, int b, int w) {
  TG2Wtp2Row r;
  r.Simnum = mv.simnum;
  r.Rrnday = mv.rrnday;
  r.Buynam = mv.buynam[b];
  r.Wtclwt = Cut1(mv.wtclwt[b][w]);
  r.Dresswt = Cut1(mv.dreswt[b]);
  for (int f = 1; f <= 12; ++f) r.Wtp2_percent[f] = Cut1(mv.cellpercent[b][w][f]);
  r.ProportionofSales = Cut1(100 * mv.proportionofsales[b][w]);
  r.Carcasep2_wt = Cut1(mv.carcasep2_wt[b][w]);
  r.Leanmeatyield_wt = Cut2(mv.leanmeatyield_wt[b][w]);
  r.Carcasevalueperkg_wt = Cut2(mv.carcasevalueperkg_wt[b][w]);
  r.Carcasevalueperpig_wt = Cut2(mv.carcasevalueperpig_w[b][w]);
  return r;
}

bool IsFirstBuyerOccurrence(const TModelVar& mv, int b) {
  for (int k = 1; k < b; ++k)
    if (mv.buynam[k] == mv.buynam[b]) return false;
  return true;
}

void writeg2wtp2forbuyer(TModelVar& mv, int b) {
  Tg2wtp2matrixdmfm* dm = mv.DataModules.g2wtp2matrixdm;
  if (dm == nullptr) return;
  for (int w = 1; w <= mv.wtcl[b]; ++w) {
    try {
      dm->AppendRow(G2Wtp2Row(mv, b, w));
    } catch (const std::exception& e) {
      dialogs::ShowMessage("writeg2wtp2forbuyer (could not add simulation # " + rtl::IntToStr(mv.simnum) +
                           "   run day # " + rtl::IntToStr(mv.rrnday) + "   Buyer:" + rtl::IntToStr(b) +
                           "  already exists)   : Error : " + e.what());
      return;
    }
  }
}

void WriteG2Wtp2ForAllBuyers(TModelVar& mv) {
  for (int b = 1; b <= mv.nbuyer; ++b) {
    if (IsFirstBuyerOccurrence(mv, b)) {
      writeg2wtp2forbuyer(mv, b);
    } else if (!mv.duplicatebuyernoted) {
      dialogs::ShowMessage("NOTE: This dataset has duplicate Buyers given at Marketing window.  (" + mv.buynam[b] +
                           ") G2W profitability reports will consider only first " +
                           "occurance of the buyer, and will therefore be be duplicated.");
      mv.duplicatebuyernoted = true;
    }
  }
}

}  // namespace sidra
