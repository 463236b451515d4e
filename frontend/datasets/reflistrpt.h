#pragma once
// The printed reference lists: climate names, pig buyers, genotypes with their factors grouped by
// genotype, and a data set's disease history; each with its title, the print date and page n of m.

#include <string>

#include "platform/db/table.h"
#include "platform/report/pages.h"

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

// Over the climate list (ClimName, ClimDescr) and the buyer list (BUYCODE, BUYNAME) as they show.
report::Pages ClimateNamesRptPages(db::Dataset& climates);
report::Pages BuyersRptPages(db::Dataset& buyers);
// One line per sex of a genotype tuned per sex, one "All sexes" line of one tuned for all; the
// eight factors as 0.000; a group header of code and parent genotype.
report::Pages GenotypeRptPages();
// The current data set's disease history, the treatment values only on treated rows; the client's
// code in the header.
report::Pages DiseaseHistoryRptPages(shell::TPORVEXDMFM& dm);

}  // namespace datasets
