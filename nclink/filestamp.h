#pragma once
// Date-time stamps of NC's files: a file's time of last change, setting it, and comparing stamps as
// the setup database stores them (to the millisecond).

#include <string>

#include "platform/rtl/datetime.h"

namespace nc {

// The file's time of last change; a missing file: the message "filestamp.DateTimeStamp File missing "
// + file and 0.
rtl::TDateTime DateTimeStamp(const std::string& file);
// Gives the file that time of last change; the messages "filestamp.stampfile : file missing " + file
// or "filestamp.stampfile : unable to stamp file " + file when it cannot.
void stampfile(const std::string& file, rtl::TDateTime stamp);
// The stamps are the same to the millisecond (a stored stamp keeps no more).
bool SameStamp(rtl::TDateTime a, rtl::TDateTime b);
// a is later than b by at least a millisecond.
bool LaterStamp(rtl::TDateTime a, rtl::TDateTime b);

}  // namespace nc
