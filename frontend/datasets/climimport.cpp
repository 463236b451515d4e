#include "frontend/datasets/climimport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "frontend/datasets/gridfile.h"
#include "frontend/shell/data/rules_cascade.h"
#include "platform/db/appender.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace datasets {

namespace {

const char* const kData = "pxwdata";

bool IsControlOrBlank(char ch) { return static_cast<unsigned char>(ch) <= ' '; }

// Only ASCII digits, as many as the text's length.
bool Digits(const std::string& s, int& value) {
  if (s.empty()) return false;
  value = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
  }
  return true;
}

bool Number(const std::string& s, double& value) { return rtl::TryStrToFloat(s, value) && std::isfinite(value); }

void Error(const std::string& text) { dialogs::MessageDlg(text, dialogs::mtError, dialogs::mbCancel); }

std::string WithoutCR(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string LineError(int number, const std::string& line) {
  return "Error reading line in Climate file.\n\rExpected format is \"DD/MM/YYYY HH Temp AirSpeed Humidity\"\n\r"
         " OR  \"YYYYMMDD  etc.\"\n\rError in line " +
         std::to_string(number) + " =>" + line;
}

// Stored readings by (date, hour): the first of a repeated one kept.
using Hours = std::set<std::pair<double, int>>;

}  // namespace

bool IsClimateHeaderValid(const std::string& line) {
  const std::string head = rtl::UpperCase(line.substr(0, 75));
  for (const char* word : {"DATE", "HOUR", "AIRTEMP", "AIRSPEED", "RHUMIDITY"})
    if (head.find(word) == std::string::npos) return false;
  return true;
}

std::string ClimateNameFromFile(const std::string& path) {
  return std::filesystem::path(path).stem().string().substr(0, 10);
}

std::vector<std::string> SplitReadingFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && IsControlOrBlank(line[i])) ++i;
    if (i >= n) break;
    std::string field;
    if (line[i] == '"') {
      ++i;
      while (i < n) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
    } else {
      while (i < n && !IsControlOrBlank(line[i]) && line[i] != ',') field += line[i++];
    }
    fields.push_back(field);
    while (i < n && line[i] == ' ') ++i;
    if (i < n && line[i] == ',') {
      ++i;
      while (i < n && line[i] == ' ') ++i;
      // A comma with nothing after it but the line's end still closes an (empty) field.
      if (i >= n) fields.emplace_back();
    }
  }
  return fields;
}

bool ReadClimateDate(const std::string& field, rtl::TDateTime& date) {
  const std::string s = rtl::Trim(field.substr(0, 10));
  int year = 0, month = 0, day = 0;
  bool ok;
  if (s.size() == 8)
    ok = Digits(s.substr(0, 4), year) && Digits(s.substr(4, 2), month) && Digits(s.substr(6, 2), day);
  else
    ok = s.size() == 10 && Digits(s.substr(0, 2), day) && Digits(s.substr(3, 2), month) && Digits(s.substr(6, 4), year);
  if (!ok) return false;
  if (year == 0) {
    int m, d;
    rtl::DecodeDate(rtl::Date(), year, m, d);
  }
  return rtl::TryEncodeDate(year, month, day, date);
}

bool ReadClimateReading(const std::string& line, ClimateReading& reading) {
  const auto f = SplitReadingFields(line);
  if (f.size() < 5) return false;
  std::int32_t hour = 0;
  if (!ReadClimateDate(f[0], reading.date) || !rtl::TryStrToInt(f[1], hour)) return false;
  if (!Number(f[2], reading.temperature) || !Number(f[3], reading.wind) || !Number(f[4], reading.humidity))
    return false;
  reading.hour = hour;
  return hour >= 0 && hour <= 23 && reading.wind >= 0 && reading.humidity >= 0 && reading.humidity <= 100;
}

int64_t ImportRecordingDeviceFile(const std::string& path, rtl::TDateTime& lastDate) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) {
    dialogs::MessageDlg("File I/O error.", dialogs::mtError, dialogs::mbOK);
    return 0;
  }
  if (!IsClimateHeaderValid(WithoutCR(line))) {
    Error(
        "This file is not correctly formatted.\n\r\"DATE HOUR AIRTEMP AIRSPEED RHUMIDITY\" is expected in the first "
        "line.");
    return 0;
  }
  const std::string stem = std::filesystem::path(path).stem().string();
  if (stem.find(' ') != std::string::npos) {
    Error("Climate file names must not contain spaces. Aborting import.");
    return 0;
  }
  const std::string name = ClimateNameFromFile(path);

  // The whole file is read and checked before anything is written.
  std::vector<ClimateReading> readings;
  Hours seen;
  int dropped = 0, number = 1;
  while (std::getline(in, line)) {
    ++number;
    line = WithoutCR(line);
    ClimateReading r;
    if (!ReadClimateReading(line, r)) {
      Error(LineError(number, line));
      return 0;
    }
    if (!seen.insert({r.date, r.hour}).second) {
      ++dropped;
      continue;
    }
    readings.push_back(r);
  }
  if (in.bad()) {
    dialogs::MessageDlg("File I/O error.", dialogs::mtError, dialogs::mbOK);
    return 0;
  }

  db::Table list(kData, "climlist");
  list.Open();
  const bool exists = list.Locate("ClimName", {db::Variant(name)}, db::loCaseInsensitive);
  if (exists && dialogs::MessageDlg("The Climate " + name + " already exists. Update data ?", dialogs::mtConfirmation,
                                    dialogs::mbYes | dialogs::mbNo) != dialogs::mrYes)
    return 0;
  int64_t climate = 0;
  try {
    db::BatchScope batch(kData);
    if (exists) {
      climate = list.FieldByName("ClimateRecNum").AsInteger();
      shell::rules::DeleteWhere("climaterec", "ClimateRecNum", climate);
    } else {
      list.Append();
      list.FieldByName("ClimName").SetAsString(name);
      list.Post();
      climate = list.FieldByName("ClimateRecNum").AsInteger();
    }
    db::TableAppender rec(kData, "climaterec");
    const int num = rec.FieldIndex("ClimateRecNum"), date = rec.FieldIndex("Date"), hour = rec.FieldIndex("Hour"),
              temp = rec.FieldIndex("Temperature"), wind = rec.FieldIndex("Wind"),
              humidity = rec.FieldIndex("Humidity");
    for (const ClimateReading& r : readings) {
      rec.SetInteger(num, climate);
      rec.SetValue(date, r.date);
      rec.SetInteger(hour, r.hour);
      rec.SetValue(temp, r.temperature);
      rec.SetValue(wind, r.wind);
      rec.SetValue(humidity, r.humidity);
      rec.Append();
    }
    batch.Commit();
  } catch (const std::exception& e) {
    if (list.State() == db::dsInsert) list.Cancel();
    Error(std::string("The climate was not imported: ") + e.what());
    return 0;
  }
  if (!readings.empty()) lastDate = readings.back().date;
  std::string done = "Import complete.";
  if (dropped > 0)
    done += "\n\r" + std::to_string(dropped) +
            (dropped == 1 ? " line repeating a date and hour was dropped."
                          : " lines repeating a date and hour were dropped.");
  dialogs::ShowMessage(done);
  return climate;
}

bool ReadLoggerLine(const std::string& line, LoggerReading& reading) {
  const auto f = SplitCsvLine(line);
  if (f.size() != 2) return false;
  // From 30 December 1899 to 31 December 9999.
  return Number(f[0], reading.when) && reading.when >= 0 && reading.when < 2958466 && Number(f[1], reading.temperature);
}

void LoggerHour(rtl::TDateTime when, rtl::TDateTime& day, int& hour) {
  day = std::floor(when);
  hour = int(std::nearbyint((when - day) * 24));
  if (hour >= 24) {
    hour = 0;
    day += 1;
  }
}

int ImportLoggerFile(const std::string& path, int64_t climateNum) {
  if (climateNum <= 0) {
    Error("Choose the climate to import the readings into first.");
    return 0;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Error("Unable to read the GLM file, " + path + " operation aborted.");
    return 0;
  }
  // The day's hours in file order, the last reading of an hour kept.
  std::map<std::pair<double, int>, double> hours;
  std::string line;
  while (std::getline(in, line)) {
    LoggerReading r;
    if (!ReadLoggerLine(WithoutCR(line), r)) continue;
    rtl::TDateTime day;
    int hour;
    LoggerHour(r.when, day, hour);
    hours[{day, hour}] = r.temperature;
  }
  if (in.bad()) {
    Error("Unable to read the GLM file, " + path + " operation aborted.");
    return 0;
  }
  if (hours.empty()) {
    dialogs::MessageDlg("The file holds no reading of a date and time with a temperature; nothing was imported.",
                        dialogs::mtWarning, dialogs::mbOK);
    return 0;
  }
  try {
    db::BatchScope batch(kData);
    db::Table rec(kData, "climaterec");
    rec.Open();
    for (const auto& [key, temperature] : hours) {
      const db::Variant day = key.first;
      if (rec.FindKey({db::Variant(climateNum), day, db::Variant(int64_t(key.second))})) {
        rec.Edit();
      } else {
        rec.Append();
        rec.FieldByName("ClimateRecNum").SetAsInteger(climateNum);
        rec.FieldByName("Date").SetAsDateTime(key.first);
        rec.FieldByName("Hour").SetAsInteger(key.second);
      }
      rec.FieldByName("Temperature").SetAsFloat(temperature);
      rec.Post();
    }
    batch.Commit();
  } catch (const std::exception& e) {
    Error(std::string("The readings were not imported: ") + e.what());
    return 0;
  }
  dialogs::ShowMessage("Import complete");
  return int(hours.size());
}

}  // namespace datasets
