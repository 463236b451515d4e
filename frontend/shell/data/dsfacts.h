#pragma once
// The questions the run protocol, the comparison lists and the checks before a run ask about the
// settings and the current data set: the setup options of pxsetup.DB, whether a run has rows in the
// first report table, and what the current dataset.DB and pig.DB rows say (a sow simulation, a mated
// sow, the housing and climate options). Each reads the rows as they are when asked.

#include <string>

#include "platform/db/dataset.h"

namespace database {
class Tporvexdmfmbase;
}

namespace shell::facts {

// pxsetup.DB (the table opened and on its first row when closed).
bool IsAutoGraph(db::Dataset& pxsetup);
bool IsAutoForwardSeries(db::Dataset& pxsetup);  // AutoGraph and AutoForwardSeries
bool DiseaseEnabled(db::Dataset& pxsetup);
// FeedFormPkg: 0 "NC", 1 "PXDIETS", 2 anything else (the feed formulation tables).
int GetFeedFormPkg(db::Dataset& pxsetup);
// The settings of a main data module's pxsetup.DB, or of a table of its own when there is none.
bool IsAutoGraph(database::Tporvexdmfmbase* main);
bool IsAutoForwardSeries(database::Tporvexdmfmbase* main);

// True when g1.db of the report folder has no row of the run (also when the table is missing).
bool SimNotInReportTable(int64_t simnum);

// The current data set (dataset.DB) and pig (pig.DB) of a data module.
bool IsSowSimulation(const database::Tporvexdmfmbase& m);  // PigSex "F..." and Reproduce "Y..."
bool IsUnmatedGilt(const database::Tporvexdmfmbase& m);    // parity 0, younger than 7 x AGEFIRSTM days
bool IsMatedSow(const database::Tporvexdmfmbase& m);
bool IsExistingHousing(const database::Tporvexdmfmbase& m);  // GHOUSOPT "T"
bool IsDesignHousing(const database::Tporvexdmfmbase& m);    // GHOUSOPT "D"
bool IsHousingSimulated(const database::Tporvexdmfmbase& m);
bool IsTransferDataToTarvix(const database::Tporvexdmfmbase& m);  // "Y" and existing housing
bool IsClimateSimulated(const database::Tporvexdmfmbase& m);      // SIMCLIMAT not "N"
bool IsClimateFromFile(const database::Tporvexdmfmbase& m);       // SIMCLIMAT "T"
bool UsesGrowthHormone(const database::Tporvexdmfmbase& m);       // GrowthHormone "Y"
bool ChangesGenotype(const database::Tporvexdmfmbase& m);         // CHGENANS "Y"

// The first letter of a text, upper-cased; NUL for an empty text.
char FirstLetter(const std::string& text);
std::string Upper(const std::string& text);

// A breeder pen's stage code as the report names it: "PreMt", "Piglt", "LactS", "PregS", else
// "Wrong Reproductive stage".
std::string ReproStageToCode(const std::string& stage);

}  // namespace shell::facts
