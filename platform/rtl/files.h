#pragma once
// File and folder helpers with the class library's and the operating system's meanings, on native
// paths ('/'). Names the stored data and settings give in mixed case are found with FindFileNoCase and ListFiles.

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/datetime.h"

namespace rtl {

bool FileExists(const std::string& path);  // a file, not a folder
bool DirectoryExists(const std::string& path);
TDateTime FileAge(const std::string& path);  // local time of the last change; -1 when there is no such file
// Sets the file's time of last change (local time, to the millisecond); false when it cannot.
bool FileSetDate(const std::string& path, TDateTime age);

// These answer whether they succeeded: a failure is false, never an exception.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);  // keeps the file's time
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& oldName, const std::string& newName);  // false when newName exists
bool ForceDirectories(const std::string& dir);                            // creates the folder and its parents
bool RemoveDir(const std::string& dir);                                   // an empty folder only

std::string ExtractFilePath(const std::string& path);  // up to and with the last '/'
std::string ExtractFileName(const std::string& path);
std::string ExtractFileExt(const std::string& path);  // from the last '.' of the name, with it; or empty
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& path);

// '*' and '?' compared without case; "*.*" matches every name, with or without a dot.
bool MatchesMask(std::string_view name, std::string_view mask);
// Names (not paths) of the files in the folder that match the mask, sorted without case; none when
// the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask);
// The path of the file in the folder whose name equals name without regard to case (the exact name
// first); empty when there is none. A name that is not a plain file name (holds '/', or is "..")
// finds nothing, so the answer never lies outside the folder.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// The whole file; EInOutError "Cannot open file <path>" when it cannot be read.
std::string LoadFileText(const std::string& path);
// Writes the file by way of a temporary file in the same folder that is then renamed over it, so a
// crash leaves the old file or the new one, never half of one. EInOutError "Cannot create file <path>".
// `synced` false leaves the new file to the system's own writing: for a file nobody needs after a
// crash of the machine, which then costs no wait for the disk.
void SaveFileText(const std::string& path, std::string_view content, bool synced = true);

}  // namespace rtl
