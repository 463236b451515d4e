#pragma once
// The climate file imports: a recording device's text file of hourly readings into a climate named
// after the file, and a data logger's CSV of date-time and temperature readings into a chosen climate.
//
// Both are all or nothing: the file is read and checked whole before anything is written, and what
// is written is one transaction, so a bad line, an unreadable file or a refused record leaves the
// climate list and its records as they were. A reading stores an hour 0..23, a humidity 0..100 and an
// air speed of 0 or more (the model's hourly arrays hold hours 0..23); temperatures in °C, air speed in
// m/s, humidity as relative humidity, with no unit conversion.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/datetime.h"

namespace datasets {

struct ClimateReading {
  rtl::TDateTime date = 0;
  int hour = 0;
  double temperature = 0, wind = 0, humidity = 0;
};

// The first line names DATE, HOUR, AIRTEMP, AIRSPEED and RHUMIDITY, in any order and case, within its
// first 75 characters.
bool IsClimateHeaderValid(const std::string& line);
// The climate a file becomes: its name without folder and extension, cut to 10 characters.
std::string ClimateNameFromFile(const std::string& path);
// A reading line's fields: blanks and control characters before a field skipped; a field that opens
// with a double quote runs to the closing one ("" stands for one) without its quotes; any other runs
// to a blank, control character or comma; then blanks and at most one comma (and the blanks after
// it) are passed over. So fields are separated by commas, blanks or both; two commas give an empty
// field.
std::vector<std::string> SplitReadingFields(const std::string& line);
// A date field: its first 10 characters, trimmed; 8 of them YYYYMMDD, otherwise DD?MM?YYYY (10
// characters, the separators not checked). Year 0 is this year. False for anything else.
bool ReadClimateDate(const std::string& field, rtl::TDateTime& date);
// A reading line: date, hour, air temperature, air speed, relative humidity (further fields
// ignored). False when a field is missing, not a number, or out of bounds.
bool ReadClimateReading(const std::string& line, ClimateReading& reading);

// The recording-device import of a chosen file, asking and telling through the dialog service: the
// climate's number when records were stored, else 0. lastDate receives the last stored reading's
// date.
int64_t ImportRecordingDeviceFile(const std::string& path, rtl::TDateTime& lastDate);

// A data logger reading: the date-time number (days since 30 December 1899) and the temperature.
struct LoggerReading {
  rtl::TDateTime when = 0;
  double temperature = 0;
};
// The line's reading when it has exactly two comma fields that are numbers (a finite temperature,
// a date-time from 30 December 1899 to the end of 9999).
bool ReadLoggerLine(const std::string& line, LoggerReading& reading);
// The day and hour a reading goes to: the fraction of the day x 24 rounded (a half to even), 24
// being hour 0 of the next day.
void LoggerHour(rtl::TDateTime when, rtl::TDateTime& day, int& hour);
// The logger import of a chosen file into the climate numbered climateNum (0 when the list has none:
// refused with a message): each reading's hour takes its temperature (a record made when the hour
// has none, its wind and humidity empty); several readings of one hour leave the last. The number of
// hours stored; 0 when nothing was stored.
int ImportLoggerFile(const std::string& path, int64_t climateNum);

}  // namespace datasets
