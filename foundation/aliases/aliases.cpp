#include "foundation/aliases/aliases.h"

#include <cctype>

#include "foundation/tools/tools.h"
#include "platform/db/aliases.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

namespace tools {

namespace {

std::string Lower(std::string s) {
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

bool IsBlank(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

std::string PercentDecoded(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += char(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// postgresql://[user[:password]@][host][/dbname][?key=value&...]
bool AddressHoldsPassword(const std::string& text, size_t schemeEnd) {
  const size_t authorityEnd = text.find_first_of("/?", schemeEnd);
  const std::string authority = text.substr(schemeEnd, authorityEnd - schemeEnd);
  const size_t at = authority.rfind('@');
  if (at != std::string::npos && authority.substr(0, at).find(':') != std::string::npos) return true;
  const size_t query = text.find('?', schemeEnd);
  if (query == std::string::npos) return false;
  size_t start = query + 1;
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    if (Lower(PercentDecoded(pair.substr(0, pair.find('=')))) == "password") return true;
    start = end + 1;
  }
  return false;
}

// keyword = value pairs, a value bare or in single quotes, backslash escaping the next character.
// Returns false when the text does not read as such pairs.
bool ReadPairs(const std::string& text, bool& holdsPassword) {
  size_t i = 0;
  const size_t n = text.size();
  while (true) {
    while (i < n && IsBlank(text[i])) ++i;
    if (i == n) return true;
    std::string keyword;
    while (i < n && text[i] != '=' && !IsBlank(text[i])) keyword += text[i++];
    while (i < n && IsBlank(text[i])) ++i;
    if (keyword.empty() || i == n || text[i] != '=') return false;
    ++i;
    while (i < n && IsBlank(text[i])) ++i;
    if (Lower(keyword) == "password") holdsPassword = true;
    if (i < n && text[i] == '\'') {
      ++i;
      while (i < n && text[i] != '\'') i += text[i] == '\\' ? 2 : 1;
      if (i >= n) return false;
      ++i;
    } else {
      while (i < n && !IsBlank(text[i])) i += text[i] == '\\' ? 2 : 1;
    }
  }
}

}  // namespace

std::string AliasDirectory(const std::string& alias) {
  std::string name = alias.substr(0, 31);  // the engine's limit on an alias name
  if (EqualNoCase(db::AliasParam(name, "DRIVER"), kStandardDriver)) return db::AliasPath(name);
  return db::AliasParam(name, "SERVER NAME");
}

std::string AliasFolder(const std::string& alias) {
  std::string name = alias.substr(0, 31);
  const std::string driver = db::AliasParam(name, "DRIVER");
  if (EqualNoCase(driver, kStandardDriver)) return db::AliasPath(name);
  if (!EqualNoCase(driver, kServerDriver))
    throw rtl::EDatabaseError("The database alias " + name + " has the driver " + driver +
                              ", which names no data folder: its files cannot be found");
  const std::string folder = db::AliasPath(name);
  if (tools::allblank(folder))
    throw rtl::EDatabaseError("The database alias " + name + " keeps its tables on the server " +
                              db::AliasParam(name, "SERVER NAME") +
                              " and names no local folder (PATH) for its files: give it the collection's "
                              "local folder with porvex-setup or in the alias file " +
                              db::AliasFile());
  return folder;
}

std::string DataAliasDirectory() { return AliasFolder("PxwData"); }

std::string SystemAliasDirectory() { return AliasFolder("pxwsystem"); }

std::string FindReferenceFile(const std::string& name, std::string& systemFolder) {
  std::string path;
  systemFolder.clear();
  try {
    systemFolder = SystemAliasDirectory();
    path = rtl::FindFileNoCase(systemFolder, name);
  } catch (const rtl::EDatabaseError&) {
  }
  return path.empty() ? rtl::FindFileNoCase(programdirectory(), name) : path;
}

bool ServerNameHoldsPassword(const std::string& serverName) {
  const std::string lower = Lower(serverName);
  for (const char* scheme : {"postgresql://", "postgres://"}) {
    const std::string s = scheme;
    size_t start = 0;
    while (start < lower.size() && IsBlank(lower[start])) ++start;
    if (lower.compare(start, s.size(), s) == 0) return AddressHoldsPassword(serverName, start + s.size());
  }
  bool holds = false;
  if (ReadPairs(serverName, holds)) return holds;
  // Text that does not read as pairs: any "password =" in it counts, to be safe.
  for (size_t at = lower.find("password"); at != std::string::npos; at = lower.find("password", at + 1)) {
    size_t i = at + 8;
    while (i < lower.size() && IsBlank(lower[i])) ++i;
    if (i < lower.size() && lower[i] == '=') return true;
  }
  return false;
}

std::string AliasServerProblem(const std::string& driver, const std::string& serverName,
                               const std::string& serverCaption) {
  if (EqualNoCase(driver, kStandardDriver)) return "";
  if (!EqualNoCase(driver, kServerDriver))
    return "The driver " + driver + " is not one of " + kStandardDriver + " and " + kServerDriver + ".";
  if (tools::allblank(serverName))
    return serverCaption + " is empty: an alias of the " + kServerDriver +
           " driver needs the connection string of its server (host or socket folder, port and dbname).";
  if (ServerNameHoldsPassword(serverName))
    return serverCaption + " holds a password (password=...). Aliases never keep a password: put it in " +
           "~/.pgpass (or the file PGPASSFILE names) and take it out of " + serverCaption + ".";
  return "";
}

}  // namespace tools
