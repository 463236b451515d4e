#pragma once
// Starting NC's programs. A program runs only when it is one of NC's programs (sglmix, mulmix, vbreak,
// smedit, expimp or the configured main program), an executable regular file directly inside the
// configured NC code folder. It gets its arguments as an argument vector (no shell reads them), runs in
// the current plant's folder (nccfg DataDir), and is waited for up to the module's time limit; every
// run is logged in NCRUNS.LOG of the macro folder.

#include <string>
#include <vector>

namespace nc {

class Tncdmfm;

// The program's file when it may be run as NC's program: found in nccfg CodeDir (without regard to
// case), named as one of NC's programs, a regular executable file there; empty otherwise.
std::string ResolveNCProgram(Tncdmfm& m, const std::string& program);

// Runs the program in folder and waits; true when it ran to its end within the time limit and exited
// with 0. A program that cannot be started, outlives its time or fails is reported in a message and
// the log.
bool RunAndWaitInDir(Tncdmfm& m, const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder);

// RunAndWaitInDir in the plant folder of a program that ResolveNCProgram accepts; otherwise the
// message "Program " + program + " does not exist !" (or that it is not one of NC's programs) and false.
bool RunNCProgram(Tncdmfm& m, const std::string& program, const std::vector<std::string>& arguments);
// The configured main program; an argument "@file" must name an existing file, else the message
// file + " does not exist !! " and false.
bool RunProgramToRun(Tncdmfm& m, const std::string& arguments);
bool RunMacro(Tncdmfm& m, const std::string& macro);  // RunProgramToRun("@" + macro)
// The words of a program parameter: split at blanks outside double quotes, the quotes dropped.
std::vector<std::string> SplitProgramParameter(const std::string& parameter);
// The configured main program with nccfg ProgramParameter as its arguments; an argument "@file" must
// name an existing file, else the message file + " does not exist !! " and nothing runs.
bool RunProgramToRunWithParameter(Tncdmfm& m);
// expimp on "@" + LPNAMES.MAC.
bool RunLPNamesMacro(Tncdmfm& m);
// expimp / smedit on "@" + macro; a missing macro: its message and false.
bool RunExpImpMacro(Tncdmfm& m, const std::string& macro);
bool RunSMEditMacro(Tncdmfm& m, const std::string& macro);

bool RunNutTemplateMacro(Tncdmfm& m);          // RunMacro(PVEXTMPL.MAC)
bool RunTotalsTemplateMacro(Tncdmfm& m);       // RunMacro(TOTALSTMPL.MAC)
bool RunFormulaProductNamesMacro(Tncdmfm& m);  // RunExpImpMacro(FMPRNAMES.MAC)
bool RunNCNutsMacro(Tncdmfm& m);               // RunExpImpMacro(NCNUTS.MAC)

}  // namespace nc
