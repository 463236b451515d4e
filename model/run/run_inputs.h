#pragma once
// The inputs the biology takes as plain values, read from the shared data module: the data set's
// disease history with its diseases and treatments, and the recorded climates its environments name.

#include <string>
#include <vector>

#include "model/core/climcache.h"
#include "model/core/disease.h"

namespace database {
class Tporvexdmfmbase;
}

namespace sidra {

struct TModelVar;

// The history rows of the data set in hand, in order, each with the disease and treatment it names
// (looked up with the data module's finddiseaserec and findtreatmentrec).
std::vector<TDiseaseHistoryRow> ReadDiseaseHistory(database::Tporvexdmfmbase& dm);

// The records of the climate list entry name (found without regard to case), in table order. False
// when there is no such entry; a failure of the look-up itself is shown as "findparent : Cant find
// climlist.db record specified by " + name + " Error is " + its message.
bool ReadClimateRecording(database::Tporvexdmfmbase& dm, const std::string& name, std::vector<TClimateRecord>& records);

// Makes the run's climate cache when there is none and gives it the recording of every climate the
// environments name that it does not hold yet.
void ReadRecordedClimates(TModelVar& mv, database::Tporvexdmfmbase& dm);

}  // namespace sidra
