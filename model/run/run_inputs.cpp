#include "model/run/run_inputs.h"

#include <memory>

#include "database/climate_readings.h"
#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/run/field_values.h"
#include "model/run/input_values.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

namespace sidra {

namespace {

constexpr int kMaxEnvironments = 23;
using database::climate::kHighestHumidity;
using database::climate::kHighestTemperature;
using database::climate::kHighestWind;
using database::climate::kLowestHumidity;
using database::climate::kLowestTemperature;
using database::climate::kMostMissingDays;

const char* const kEffectFactorFields[] = {"ActFac", "MaintFac", "DMIFac", "ProtFac", "DigFac", "TissFac", "RespFac"};

using fields::Real;
using fields::Text;

}  // namespace

std::vector<TDiseaseHistoryRow> ReadDiseaseHistory(database::Tporvexdmfmbase& dm) {
  std::vector<TDiseaseHistoryRow> rows;
  db::Table& history = dm.DiseaseHistoryTbl;
  for (history.First(); !history.Eof(); history.Next()) {
    TDiseaseHistoryRow r;
    r.Mode = Text(history, "Mode");
    r.AgeorWeightInfect = Text(history, "AgeorWeightInfect");
    r.InfectAt = Real(history, "InfectAt");
    r.AgeOrWeightTreat = Text(history, "AgeOrWeightTreat");
    r.TreatAt = Real(history, "TreatAt");
    r.TreatBenefit = Real(history, "TreatBenefit");
    r.Severity = Real(history, "Severity");
    // The treatment fields count only on a row marked treated.
    r.TreatNum = history.FieldByName("Treat").AsBoolean()
                     ? static_cast<int>(history.FieldByName("TreatNum").AsInteger())
                     : 0;
    r.DiseaseFound = dm.finddiseaserec();
    if (r.DiseaseFound) {
      const db::Table& d = dm.DiseaseTbl;
      r.DiseaseID = Text(d, "DiseaseID");
      for (int k = 0; k < 7; ++k) r.EffectFactors[k + 1] = Real(d, kEffectFactorFields[k]);
      r.LagUp = Real(d, "LagUp");
      r.LagDnFacA1 = Real(d, "LagDnFacA1");
      r.LagDnFacA2 = Real(d, "LagDnFacA2");
      r.LagDnFacB1 = Real(d, "LagDnFacB1");
      r.LagDnFacB2 = Real(d, "LagDnFacB2");
      r.ChronicSevFacA = Real(d, "ChronicSevFacA");
    }
    r.TreatmentFound = r.TreatNum > 0 && dm.findtreatmentrec();
    if (r.TreatmentFound) {
      const db::Table& t = dm.TreatmentTbl;
      r.TreatmentID = Text(t, "TreatmentID");
      r.TreatLagFacA = Real(t, "TreatLagFacA");
      r.TreatLagFacB = Real(t, "TreatLagFacB");
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

bool ReadClimateRecording(database::Tporvexdmfmbase& dm, const std::string& name,
                          std::vector<TClimateRecord>& records) {
  records.clear();
  try {
    if (!dm.ClimateListTbl.Locate("ClimName", {name}, db::loCaseInsensitive)) return false;
  } catch (const rtl::Exception& e) {
    dialogs::ShowMessage("findparent : Cant find climlist.db record specified by " + name + " Error is " + e.Message());
    return false;
  }
  db::Table& rec = dm.ClimateRecTbl;
  for (rec.First(); !rec.Eof(); rec.Next()) {
    TClimateRecord r;
    r.Date = InputDate(rec, "Date");
    r.Hour = static_cast<int>(rec.FieldByName("Hour").AsInteger());
    try {
      // Readings no animal lives in would be taken as its climate.
      r.Temperature = InputReading(rec, "Temperature", kLowestTemperature, kHighestTemperature, "°C");
      r.Wind = InputReading(rec, "Wind", 0, kHighestWind, "m/s");
      r.Humidity = InputReading(rec, "Humidity", kLowestHumidity, kHighestHumidity, "%");
    } catch (const EInputValue& e) {
      throw EInputValue(e.Message() + " (climate " + name + ", " + rtl::DateToStr(r.Date) + " hour " +
                        std::to_string(r.Hour) + ")");
    }
    // A missing day takes the day before; a longer gap would repeat one day for weeks.
    if (!records.empty() && r.Date - records.back().Date > kMostMissingDays + 1)
      throw EInputValue("Invalid input in the data set: climate " + name + " misses " +
                        std::to_string(static_cast<int>(r.Date - records.back().Date) - 1) + " days from " +
                        rtl::DateToStr(records.back().Date + 1) + " (at most " + std::to_string(kMostMissingDays) +
                        ")");
    records.push_back(r);
  }
  return true;
}

void ReadRecordedClimates(TModelVar& mv, database::Tporvexdmfmbase& dm) {
  if (!mv.ClimCache) mv.ClimCache = std::make_shared<TClimCache>();
  for (int k = 1; k <= kMaxEnvironments; ++k) {
    const std::string& name = mv.climcode[k];
    if (name.empty() || mv.ClimCache->HasRecording(name)) continue;
    std::vector<TClimateRecord> records;
    if (ReadClimateRecording(dm, name, records)) mv.ClimCache->AddRecording(name, std::move(records));
  }
}

}  // namespace sidra
