#include "frontend/datasets/dslistrpt.h"

#include "frontend/datasets/rptparts.h"

namespace datasets {

using namespace rpt;

report::Layout DataSetsRptLayout(const std::string& clientCode) {
  return ListLayout("DataSetsRpt", "PORVEX MODEL DATA SET REPORT",
                    {{"DATASET", "Code", 0, 30, ""}, {"Description", "Description", 35, kWidth - 35, ""}},
                    "Client: " + clientCode);
}

report::Pages DataSetsRptPages(db::Dataset& dataSets, const std::string& clientCode) {
  return PagesOf(DataSetsRptLayout(clientCode), dataSets);
}

}  // namespace datasets
