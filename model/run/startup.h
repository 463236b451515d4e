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

// LoadCurrentClient, then the data set of the position file made current in dataSets (the first data
// set when the file is missing or names none).
void SelectDataSetFromPosFile(db::Dataset& dataSets, db::Dataset& clients);

}  // namespace sidra
