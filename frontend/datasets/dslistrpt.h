#pragma once
// The printed list of a client's data sets (DataSetsRpt, A4, 6.35 mm margins): "PORVEX MODEL DATA
// SET REPORT" with the print date and page n of m, the titles "Code" and "Description", one ruled line
// per data set, and the client's code in the footer.

#include <string>

#include "platform/db/dataset.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"

namespace datasets {

report::Layout DataSetsRptLayout(const std::string& clientCode);
// The pages of the list over the data sets' dataset (its rows as it shows them, DATASET and
// Description).
report::Pages DataSetsRptPages(db::Dataset& dataSets, const std::string& clientCode);

}  // namespace datasets
