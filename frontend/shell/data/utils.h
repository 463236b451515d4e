#pragma once
// The front end's small shared routines beside the foundation's Tools (which it uses as they are):
// deleting the current record of a list, clearing tables, a safe field filter, key tests, number and
// text helpers, the start-time mark, and one-line message dialogs. The string-grid helpers are Qt and
// live in frontend/shell/grids.h.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/table.h"
#include "platform/dialogs/dialogs.h"

namespace shell {

// StripCopy of both, compared without case.
bool SameTextStripped(const std::string& a, const std::string& b);

// A dynamic array of reals grown one at a time: the length that holds one more item after highIndex,
// storing an item (ERangeError outside the array), and an index checked for overflow.
std::size_t RealArrayAppendLength(int highIndex);
void SetRealArrayItem(std::vector<double>& items, int index, double x);
int CheckedArrayIndex(int64_t index);

// Deletes the current record of a list on a screen: refused with a beep and "You are not allowed to
// delete the last record !" while the dataset holds at most one record; otherwise, when confirm is
// set, asks "Are you sure ?". A refusal or any answer but Yes ends the action silently (rtl::EAbort).
// A pending edit is posted first.
void DeleteCurrentRecord(db::Dataset& dataset, bool confirm = true);
// From the first record, deletes until none is left; nothing for no table.
void DeleteAllRecords(db::Dataset* table);
// DeleteAllRecords with its failures told: a closed table shows its name and "not active", and any
// failure "zaptable Error clearing <name> table".
void zaptable(db::Table& table);
// Deletes every record that can be deleted, stepping over those that cannot; a closed table shows its
// name and "not active" and raises the engine's error.
void ZapTableSkippingErrors(db::Table& table);

// A filter that holds where the field equals the value: the name bracketed, the value quoted with its
// quotes doubled, so a value can never change the expression. rtl::EConvertError for a name holding
// "]".
std::string FieldEqualsFilter(const std::string& name, const std::string& value);

// Key tests of the grids: a key press that edits (backspace or a character 32 to 127), the Delete key.
void KeyPressEdits(char key, bool& changed);
void KeyDownDeletes(int keyCode, bool& changed);

double StrToFloatOrZero(const std::string& s);
std::string TrimBlanksAndNuls(const std::string& s);
std::string TrimTo8(const std::string& s);
void TimeOfDaySeconds(double& t);  // seconds since midnight
void MarkStartTime();
double StartTime();                          // the last mark
void DebugMessage(const std::string& text);  // a sink for trace texts; does nothing
// The memory the system can still give (bytes), and whether n bytes are below it.
uint64_t HeapTotalFree();
bool HeapHasRoomFor(uint64_t n);
std::string IntToShortStr(int64_t n);
std::string RealToShortStr(int decimals, double x);

// One-line dialogs.
dialogs::ModalResult AskYesNoCancel(const std::string& text);
dialogs::ModalResult AskYesNo(const std::string& text);
bool AnsweredYes(const std::string& text);
void ShowErrorMsg(const std::string& text);
void ShowWarningMsg(const std::string& text);
void ShowInfoMsg(const std::string& text);

}  // namespace shell
