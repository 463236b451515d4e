#pragma once
// Context help: F1 shows the help page of the active window, found in help.db by the window's
// component name (its objectName) without regard to case; a window without a row gets "Help topic
// not found !".

class QWidget;

namespace shell {

// The window asked about is the active one, or the given one; of a main window whose screens open in
// a screen area, its active screen. True when a page was shown.
bool ShowHelpForActiveForm(QWidget* window = nullptr);

// F1 anywhere in the program, for as long as owner lives.
void InstallContextHelpKey(QWidget* owner);

}  // namespace shell
