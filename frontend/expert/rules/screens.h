#pragma once
// The screen tables: the texts the expert systems show, one table per expert and analysis (esg0,
// esg1, esg2 for the grower's precision check, observations and recommendations), rows of a screen
// code (ScreenID) and its rich text (RichText, sanitised HTML). They live in the ES folder of the
// collection's system folder and are opened there by path.

#include <string>
#include <vector>

#include "platform/db/table.h"

namespace expert {

// The ES folder: ES in the folder of alias pxwsystem.
std::string ScreenFolder();

// The screens data module (Tesscreendmfm): the screen table in use.
class TScreenTables {
public:
  TScreenTables();
  // Closes the table, points it at the named table of the ES folder and opens it; a missing table
  // raises the engine's error and leaves the table closed.
  void SelectESScreenTbl(const std::string& name);
  const std::string& SelectedName() const { return name_; }
  // The screen of a code, trimmed of blanks and tabs and compared without case. Not found: false,
  // with the code nearest after it in code order (empty when none).
  bool Find(const std::string& code, std::string& html, std::string& nearest);
  // Stores a screen's text (made safe to show: no scripts, no outside resources), adding the row
  // when the code is new; posted at once.
  void SetScreen(const std::string& code, const std::string& html);
  std::vector<std::string> Codes();
  db::Table ScreenTbl;

private:
  std::string name_;
};

// The text with scripts, event attributes, style sheets and outside references (src, href,
// background, url(...)) taken out, so a stored text shows nothing it does not hold.
std::string SanitiseScreenHtml(const std::string& html);

}  // namespace expert
