#include "frontend/shell/settings.h"

namespace shell {

bool GetShowHintOption(db::Table& pxsetup) {
  if (!pxsetup.Active()) {
    pxsetup.Open();
    pxsetup.First();
  }
  pxsetup.Refresh();
  return pxsetup.FieldByName("ShowHint").AsBoolean();
}

}  // namespace shell
