#include "model/outputs/scan_stamp.h"

namespace sidra {

namespace {
std::string& Stamp() {
  static std::string stamp;
  return stamp;
}
}  // namespace

void SetModelScanStamp(const std::string& stamp) { Stamp() = stamp; }
std::string GetModelScanStamp() { return Stamp(); }

}  // namespace sidra
