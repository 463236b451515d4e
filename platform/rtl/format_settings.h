#pragma once
// The one set of format settings every number and date text of the suite follows. They are fixed,
// not taken from the user's regional settings, so that every machine writes the same text.

#include <string_view>

namespace rtl {

struct FormatSettingsT {
  char DecimalSeparator;
  char ThousandSeparator;
  std::string_view CurrencyString;
  int CurrencyDecimals;
  char DateSeparator;
  std::string_view ShortDateFormat;  // day, month, year: the order StrToDate reads
  char TimeSeparator;
  std::string_view LongTimeFormat;
  int TwoDigitYearCenturyWindow;  // a two-digit year falls within this many years before this year and after
};

inline constexpr FormatSettingsT FormatSettings{
    .DecimalSeparator = '.',
    .ThousandSeparator = ',',
    .CurrencyString = "$",
    .CurrencyDecimals = 2,
    .DateSeparator = '/',
    .ShortDateFormat = "dd/mm/yyyy",
    .TimeSeparator = ':',
    .LongTimeFormat = "hh:nn:ss",
    .TwoDigitYearCenturyWindow = 50,
};

}  // namespace rtl
