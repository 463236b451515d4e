#pragma once
// Texts of values in reports: dates and times by a display format, page numbers.

#include <string>
#include <string_view>

#include "platform/report/layout.h"
#include "platform/rtl/datetime.h"

namespace report {

// d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn (minutes), s ss, am/pm; text in quotes as it
// stands, any other character as it stands. "dd/mm/yyyy hh:nn" gives "31/12/2026 13:05".
std::string FormatDateTimeText(std::string_view format, rtl::TDateTime value);

// "3", "12" or "3 of 12".
std::string PageValueText(SystemKind kind, int page, int pages);

}  // namespace report
