#include "platform/db/text.h"

#include <cstdio>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace db::detail {

std::string IsoDate(rtl::TDateTime v) {
  int y, m, d;
  rtl::DecodeDate(v, y, m, d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

std::string IsoTime(rtl::TDateTime v) {
  int h, n, s, ms;
  rtl::DecodeTime(v, h, n, s, ms);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", h, n, s, ms);
  return buf;
}

bool IsoToDate(const std::string& s, rtl::TDateTime& out) {
  try {
    // A time field's text has no date part.
    out = s.size() >= 5 && s[2] == ':' ? rtl::StrToDateTime(s) : rtl::IsoToDateTime(s);
    return true;
  } catch (const rtl::EConvertError&) {
    return false;
  }
}

std::string DateText(rtl::TDateTime d) { return rtl::DateToStr(d); }
std::string TimeText(rtl::TDateTime d) { return rtl::TimeToStr(d); }
std::string DateTimeText(rtl::TDateTime d) { return rtl::DateTimeToStr(d); }

bool TextToDateTime(const std::string& s, rtl::TDateTime& out) {
  try {
    out = rtl::StrToDateTime(s);
    return true;
  } catch (const rtl::EConvertError&) {
    return false;
  }
}

bool TextToTime(const std::string& s, rtl::TDateTime& out) { return TextToDateTime(s, out); }

std::string FloatToText(double v) { return rtl::FloatToStr(v); }
bool TextToFloat(const std::string& s, double& out) { return rtl::TryStrToFloat(s, out); }
std::string FormatFloatText(const std::string& format, double v) { return rtl::FormatFloat(format, v); }
rtl::TDateTime NowDateTime() { return rtl::Now(); }

}  // namespace db::detail
