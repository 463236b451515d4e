#pragma once
// The day's rows of g2wtp2matrix.DB: the batch's share and value in each weight class of every buyer,
// one row per buyer (first occurrence of each name) and weight class. The output layer's data module
// stores them; the run's instance is DataModules.g2wtp2matrixdm (none in a bare test run).
//
// WriteG2Wtp2ForAllBuyers
// Reads: simnum, rrnday, nbuyer, buynam, wtcl, wtclwt [kg], dreswt [kg], cellpercent [%],
//   proportionofsales, carcasep2_wt [mm], leanmeatyield_wt [%], carcasevalueperkg_wt [$/kg],
//   carcasevalueperpig_w [$], duplicatebuyernoted
// Writes: duplicatebuyernoted (the note on a repeated buyer comes once a run)

#include <string>

#include "model/core/arr.h"

namespace sidra {

struct TModelVar;

// One row as stored: the values cut to the decimals of their text forms (FloatToStr1DP, 2DP).
struct TG2Wtp2Row {
  int Simnum = 0;
  int Rrnday = 0;
  std::string Buynam;
  double Wtclwt = 0;
  double Dresswt = 0;
  Arr<double, 12> Wtp2_percent;
  double ProportionofSales = 0;
  double Carcasep2_wt = 0;
  double Leanmeatyield_wt = 0;
  double Carcasevalueperkg_wt = 0;
  double Carcasevalueperpig_wt = 0;
};

class Tg2wtp2matrixdmfm {
public:
  virtual ~Tg2wtp2matrixdmfm() = default;
  // Appends and posts one row; a failure (a key already stored) raises an exception whose what() is
  // the engine's message.
  virtual void AppendRow(const TG2Wtp2Row& row) = 0;
};

// Once a day after the pre-run, for the main animal.
void WriteG2Wtp2ForAllBuyers(TModelVar& mv);
// The rows of buyer b for the day; a failed row is reported, the buyer's remaining rows of the day
// are left out and the run goes on.
void writeg2wtp2forbuyer(TModelVar& mv, int b);
// No buyer 1 .. b - 1 has the same name (exact comparison).
bool IsFirstBuyerOccurrence(const TModelVar& mv, int b);
// The row of buyer b and weight class w as written.
TG2Wtp2Row G2Wtp2Row(const TModelVar& mv, int b, int w);

}  // namespace sidra
