#pragma once
// Start-up of the model program: automatic or developer mode from the command line, the data set to
// simulate (position file or developer parameters), the current client, the version and options
// texts, and the registry values recorded at every start.

#include <cstdint>
#include <string>
#include <vector>

namespace db {
class Dataset;
}

namespace sidra {

inline constexpr const char* kSidraVersion = "4.2.99";
inline constexpr const char* kSidraDate = "12 Aug 2008";
inline constexpr const char* kMineralSource = "Minerals from Database";

// params: the command-line parameters after the program name.
// No parameter, or a first one equal to "porvex" in any letter case: automatic mode.
bool IsAutoMode(const std::vector<std::string>& params);
// Three or more parameters: parameters 2 and 3 name a client and a data set.
bool HasDataSetParams(const std::vector<std::string>& params);
// "About to select Dataset from Client # " ... shown before selectdataset.
std::string DataSetParamsNotice(const std::vector<std::string>& params);
// The checks of the developer parameters, each failure a message box; the data set stays the one
// selected in the grid.
void selectdataset(const std::vector<std::string>& params);

// caption + "4.2.99" + " (" + "12 Aug 2008" + ")".
std::string HeadingText(const std::string& caption);
// "(" + "Minerals from Database" + " with PAYLEAN " + " with SOW MODEL " + ")".
std::string OptionsText();

// A string value under the key Porvex directly below the current user's root, the key created when
// missing; nothing is written, and nothing said, when the key cannot be opened.
void WriteRegistryString(const std::string& name, const std::string& text);
void WriteRegistryYesNo(const std::string& name, bool yes);
// The six values of every start.
void WriteStartupRegistry();

// The current client of param.db (key CLIENT, alias feeddata) made current in clients; a missing or
// unknown client gives the first client, written back to param.db (database/position.h).
void LoadCurrentClient(db::Dataset& clients);
// The data-set number of the position file; -1 when the file is missing. rtl::EInOutError when its
// first line is not a number.
int32_t ReadPosFile(const std::string& path);
// The path of porvex.pos in the pxwdata folder.
std::string PosFilePath();
// The position file an automatic run reads when its second parameter names one (runs started
// together each read their own number); empty: PosFilePath.
std::string PosFileParam(const std::vector<std::string>& params);

// LoadCurrentClient, then the data set of the position file made current in dataSets. When the file is
// missing, holds no number, names no data set or cannot be found (its alias names no folder), the
// first data set is made current and problem says what was wrong; shown tells whether the platform
// reports it by itself (a first line that is not a number), the others being silent in developer mode.
struct TPosFileSelection {
  std::string problem;  // empty: the data set of the file is current
  bool shown = false;
};
TPosFileSelection SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients);
// The position file as read at one moment: the program reads it as it starts, before its data
// modules open, so that a caller starting several runs may write the next number soon after.
struct TPosFileRead {
  std::string path;
  int32_t dsnum = -1;
  std::string problem;  // a read that failed: what was wrong (shown by the platform)
};
// path: the file to read; empty: PosFilePath.
TPosFileRead ReadPosFileNow(const std::string& path = {});
// SelectDataSetFromPosFile with the file as it was read then.
TPosFileSelection SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients, const TPosFileRead& read);

// Developer mode with three or more parameters: the client grid on client number parameter 2 and the
// data-set grid on data-set number parameter 3 of that client; each grid on its first row when its
// number is not an integer or names none that exists.
void PositionDeveloperGrids(const std::vector<std::string>& params, db::Dataset& dataSets, db::Dataset& clients);

// The model program's log folder: "logs" in the data folder (pxwdata). The start-up log lies in it,
// and each run's log file in a folder of the run's own, named by its simulation number.
std::string ProgramLogFolder();
std::string RunLogFolder(int32_t simnum);

// The start-up log: when the registry value LogToFileSetting (key Porvex of the current user) is on
// ("Yes"), PorvexLogger.txt is created anew in the log folder; the program writes nothing else into
// it. A file that cannot be created shows "Unable to Initialise Log File" with its path and logging
// stays off. Gives whether the log is on.
bool InitialiseStartupLog();

}  // namespace sidra
