#pragma once
// The inputs report of a run (TGenInRepfm, "Generate input report", never shown): the current data
// set as it was run, its sections shown or hidden by the kind of run (grower or breeding sow, climate
// from files, seasonal averages or none, existing or designed housing, growth hormone, genotype
// change), paginated on A4 and archived as <data folder>/Archive/<SimNum>.raf, SimNum being the
// current simulation's. Values read through the main data module's tables and their text rules;
// the numbers the ranges table covers in the user's units.

#include <string>

#include "platform/report/layout.h"
#include "platform/report/pages.h"

namespace shell {
class TPORVEXDMFM;
class TReportDMFM;
}  // namespace shell

namespace results {

// The sections a data set shows, decided before the report is made.
struct InputSections {
  bool sow = false;    // reproduction, sow at start, breeder herd, sow and piglet feeding
  char climate = 'N';  // first letter of SimClimat: 'T' files, 'Y' seasonal averages, else none
  bool existingHousing = false;
  bool growthHormone = false;
  bool genotypeChange = false;
};
InputSections SectionsOf(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report);

// The layout with the sections shown for the data set, and its pages.
report::Layout InputReportLayout(const InputSections& sections);
report::Pages MakeInputReport(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report);

// Creating the form does the work: the current simulation's inputs report archived (an existing
// archive of the number replaced); false, with the reason shown, when it could not be made.
bool TGenInRepfm(shell::TPORVEXDMFM& dm, shell::TReportDMFM& report);

}  // namespace results
