#include "nclink/filestamp.h"

#include <cmath>

#include "platform/dialogs/dialogs.h"
#include "platform/rtl/files.h"

namespace nc {

namespace {

constexpr double kMillisecond = 1.0 / 86400000.0;

}  // namespace

rtl::TDateTime DateTimeStamp(const std::string& file) {
  const rtl::TDateTime age = rtl::FileAge(file);
  if (age < 0) {
    dialogs::ShowMessage("filestamp.DateTimeStamp File missing " + file);
    return 0;
  }
  return age;
}

void stampfile(const std::string& file, rtl::TDateTime stamp) {
  if (!rtl::FileExists(file)) {
    dialogs::ShowMessage("filestamp.stampfile : file missing " + file);
    return;
  }
  if (!rtl::FileSetDate(file, stamp)) dialogs::ShowMessage("filestamp.stampfile : unable to stamp file " + file);
}

bool SameStamp(rtl::TDateTime a, rtl::TDateTime b) { return std::fabs(a - b) < kMillisecond / 2; }

bool LaterStamp(rtl::TDateTime a, rtl::TDateTime b) { return a - b >= kMillisecond / 2; }

}  // namespace nc
