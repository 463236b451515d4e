#pragma once
// The run tables every successful optimisation leaves: one tvruns.db row, one rgrower.DB row per
// grower group in use, one rbuyers.DB row per buyer the group uses and one rsalestobuyer.DB row per
// sale group 2..nsales and buyer. Their values are in the user's units, rounded for display (most pass
// through FormatInUserUnits and are assigned as text). The front end sees a finished run by the
// auto-increment counter of tvruns.db.

#include <string>

#include "database/porvexdmbase.h"
#include "optimiser/tarvix_rec.h"
#include "optimiser/tvresult.h"
#include "platform/db/query.h"

namespace tvlp {

class TtvrDMFM {
public:
  TtvrDMFM();  // DataModuleCreate
  ~TtvrDMFM();
  TtvrDMFM(const TtvrDMFM&) = delete;
  TtvrDMFM& operator=(const TtvrDMFM&) = delete;

  db::Table tvrunsTbl;
  db::DataSource tvrunsDS;
  db::Table rGrowerTbl;  // detail of tvrunsDS by Simnum
  db::DataSource rGrowerDS;
  db::Table rBuyersTbl;  // detail of rGrowerDS by Simnum, GRNum
  db::DataSource rBuyersDS;
  db::Table rSalestoBuyerTbl;  // detail of rBuyersDS by Simnum, GRNum, BuyNum
  db::DataSource rSalesToBuyerDS;
  db::Table FeasTbl;
  db::DataSource FeasDS;
  db::Query TvrunsQry;  // every run, latest first

  void DataModuleCreate();
  void DataModuleDestroy();

  // Assets (feas.db).
  bool findasset(const std::string& code);
  double Capital() const;
  double Equity() const;
  double InterestRate() const;
  double Loan() const;
  int Term() const;
  int Repayments() const;
  std::string LoanType() const;
  void setCapitalValue(double value);
  int LoanID() const;  // "AMORTISED" 0, "PRINC. & INT." or "PRINC. AND INT." 1, "INT. ONLY" 2, any other 0
};

// Writes the run and its groups, buyers and sale options (groups 1..NGG in use); returns the run's
// Simnum. Database errors are the caller's: the run writes these tables inside one transaction.
int WriteRunTables(TTarvixRec& t, const TResultRecord& r, TtvrDMFM& tvr, database::Tporvexdmfmbase& dm);

}  // namespace tvlp
