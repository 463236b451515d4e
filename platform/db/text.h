#pragma once
// Number and date text of the engine: the stored ISO-8601 forms, and the screen forms of platform/rtl (short date
// dd/mm/yyyy, shortest real) used where a field is read or set as text. Internal to platform/db.

#include <string>

#include "platform/rtl/datetime.h"

namespace db::detail {

std::string IsoDate(rtl::TDateTime d);                      // 2026-12-31
std::string IsoTime(rtl::TDateTime d);                      // 13:05:00.000
bool IsoToDate(const std::string& s, rtl::TDateTime& out);  // date, time or both, as stored

std::string DateText(rtl::TDateTime d);                          // dd/mm/yyyy
std::string TimeText(rtl::TDateTime d);                          // hh:nn:ss
std::string DateTimeText(rtl::TDateTime d);                      // date, then the time when it is not midnight
bool TextToDateTime(const std::string& s, rtl::TDateTime& out);  // d/m/yyyy [h:n[:s]]
bool TextToTime(const std::string& s, rtl::TDateTime& out);      // h:n[:s]

std::string FloatToText(double v);                    // shortest, up to 15 significant digits
bool TextToFloat(const std::string& s, double& out);  // blanks around allowed
// A display format in the class library's picture language ("0.00", "#,##0.0", "0.00;-0.00").
std::string FormatFloatText(const std::string& format, double v);

rtl::TDateTime NowDateTime();  // local time

}  // namespace db::detail
