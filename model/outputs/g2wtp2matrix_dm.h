#pragma once
// The weight x P2 sale rows' data module: g2wtp2matrix.DB of pxwreports, a detail of the report
// module's current simulation when one is given. The table's definitions are kept with the module
// (the schema catalogue's), so a missing table is made.

#include <memory>
#include <vector>

#include "model/core/g2wtp2matrix.h"
#include "platform/db/appender.h"
#include "platform/db/table.h"

namespace sidra {

class TReportDMFM;

class Tg2wtp2matrixDM : public Tg2wtp2matrixdmfm {
public:
  // DataModuleCreate: opens the table, making it first when it is missing. A failure is shown and
  // the module goes on without the table (its rows are then refused one by one).
  explicit Tg2wtp2matrixDM(TReportDMFM* report = nullptr);
  ~Tg2wtp2matrixDM() override;  // DataModuleDestroy: closes the table
  Tg2wtp2matrixDM(const Tg2wtp2matrixDM&) = delete;
  Tg2wtp2matrixDM& operator=(const Tg2wtp2matrixDM&) = delete;

  // Opens the table when it is not open, then appends and posts the row (through a prepared insert
  // of the table's, storing what the table's Append and Post would); a failed row is dropped and its
  // exception passed on.
  void AppendRow(const TG2Wtp2Row& row) override;

  db::Table g2wtp2matrixTbl;
  db::DataSource g2wtp2matrixDS{&g2wtp2matrixTbl};

private:
  void Open();
  std::unique_ptr<db::TableAppender> rows_;
  std::vector<int> fields_;  // the appender's positions of the row's fields in TG2Wtp2Row order
};

}  // namespace sidra
