#include "platform/registry/registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

namespace registry {

namespace {

namespace fs = std::filesystem;

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;
};
using Store = std::vector<Section>;

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// What one line of the file can hold as it stands: no line breaks or other control characters, and
// no blanks at the ends, which reading trims.
bool FitsOnALine(const std::string& s) {
  for (char c : s)
    if (IsControl(c)) return false;
  return s.empty() || (!IsBlank(s.front()) && !IsBlank(s.back()));
}

bool ValidName(const std::string& name) { return FitsOnALine(name) && name.find('=') == std::string::npos; }

// A value that would not read back as written is stored in double quotes with C-style escapes.
std::string Encode(const std::string& v) {
  if (FitsOnALine(v) && (v.empty() || v.front() != '"')) return v;
  std::string out = "\"";
  for (char c : v) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (IsControl(c)) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Decode(const std::string& raw) {
  std::string v = Trim(raw);
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
  std::string out;
  for (std::size_t i = 1; i + 1 < v.size(); ++i) {
    char c = v[i];
    if (c != '\\' || i + 2 >= v.size()) {
      out += c;
      continue;
    }
    char e = v[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x':
        if (i + 2 < v.size() - 1) {
          out += static_cast<char>(std::strtol(v.substr(i + 1, 2).c_str(), nullptr, 16));
          i += 2;
        }
        break;
      default: out += e;
    }
  }
  return out;
}

Section* FindSection(Store& store, const std::string& name) {
  for (auto& s : store)
    if (SameName(s.name, name)) return &s;
  return nullptr;
}

std::string* FindValue(Section& section, const std::string& name) {
  for (auto& [n, v] : section.values)
    if (SameName(n, name)) return &v;
  return nullptr;
}

Store Load(const fs::path& file) {
  Store store;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  Section* section = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = Trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      std::string name = t.substr(1, t.size() - 2);
      section = FindSection(store, name);
      if (!section) section = &store.emplace_back(Section{name, {}});
      continue;
    }
    auto eq = line.find('=');
    if (!section || eq == std::string::npos) continue;
    std::string name = Trim(line.substr(0, eq));
    if (!FindValue(*section, name)) section->values.emplace_back(name, Decode(line.substr(eq + 1)));
  }
  return store;
}

std::string Serialize(const Store& store) {
  std::string out;
  for (const auto& s : store) {
    if (!out.empty()) out += '\n';
    out += "[" + s.name + "]\n";
    for (const auto& [n, v] : s.values) out += n + "=" + Encode(v) + "\n";
  }
  return out;
}

void Save(const fs::path& file, const std::string& text) {
  std::string temp = file.string() + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) throw ERegistryException("Failed to write " + file.string());
  struct stat st {};
  mode_t mode = stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  bool ok = fchmod(fd, mode) == 0;
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    unlink(temp.c_str());
    throw ERegistryException("Failed to write " + file.string());
  }
}

// Reads the store, lets change edit it, and writes it back when change says it changed, holding the
// store folder's lock so that two programs writing at once lose neither change.
template <class Change>
bool Modify(RootKey root, Change change) {
  fs::path folder = StoreFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) throw ERegistryException("Failed to open " + folder.string());
  while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
  }
  try {
    fs::path file = StoreFile(root);
    Store store = Load(file);
    bool changed = change(store);
    if (changed) Save(file, Serialize(store));
    close(lock);
    return changed;
  } catch (...) {
    close(lock);
    throw;
  }
}

// The store's counterpart of opening a key for full access.
bool Writable(RootKey root) {
  fs::path folder = StoreFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || access(folder.c_str(), W_OK) != 0) return false;
  struct stat st {};
  fs::path file = StoreFile(root);
  // Also for a user who may write anything: a file marked read-only is a key not to be opened.
  return stat(file.c_str(), &st) != 0 || (st.st_mode & 0222) != 0;
}

bool KeyIn(const Store& store, const std::string& path) {
  for (const auto& s : store)
    if (SameName(s.name, path) ||
        (s.name.size() > path.size() && s.name[path.size()] == '\\' && SameName(s.name.substr(0, path.size()), path)))
      return true;
  return false;
}

}  // namespace

fs::path StoreFolder() {
  if (const char* home = std::getenv("PORVEX_HOME"); home && *home) return home;
  const char* user = std::getenv("HOME");
  if (!user || !*user) {
    const passwd* pw = getpwuid(getuid());
    user = pw ? pw->pw_dir : "/tmp";
  }
  return fs::path(user) / ".config" / "porvex";
}

fs::path StoreFile(RootKey root) { return StoreFolder() / (root == RootKey::CurrentUser ? "user.ini" : "machine.ini"); }

void TRegistry::SetRootKey(RootKey root) {
  root_ = root;
  CloseKey();
}

std::string TRegistry::Resolve(const std::string& key) const {
  std::string path = key.starts_with('\\') ? std::string() : current_;
  std::stringstream parts(key);
  std::string part;
  while (std::getline(parts, part, '\\')) {
    if (part.empty()) continue;
    if (!path.empty()) path += '\\';
    path += part;
  }
  return path;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  std::string path = Resolve(key);
  if (path.empty() || !FitsOnALine(path) || !Writable(root_)) return false;
  if (!KeyIn(Load(StoreFile(root_)), path)) {
    if (!canCreate) return false;
    try {
      Modify(root_, [&](Store& store) {
        if (FindSection(store, path)) return false;
        store.push_back(Section{path, {}});
        return true;
      });
    } catch (const ERegistryException&) {
      return false;
    }
  }
  current_ = path;
  return true;
}

bool TRegistry::KeyExists(const std::string& key) const {
  std::string path = Resolve(key);
  return path.empty() || KeyIn(Load(StoreFile(root_)), path);
}

bool TRegistry::ValueExists(const std::string& name) const {
  if (current_.empty()) return false;
  Store store = Load(StoreFile(root_));
  Section* s = FindSection(store, current_);
  return s && FindValue(*s, name);
}

std::string TRegistry::ReadString(const std::string& name) const { return ReadStrings({name}).front(); }

std::vector<std::string> TRegistry::ReadStrings(const std::vector<std::string>& names) const {
  std::vector<std::string> out(names.size());
  if (current_.empty()) return out;
  Store store = Load(StoreFile(root_));
  Section* s = FindSection(store, current_);
  for (std::size_t i = 0; s && i < names.size(); ++i)
    if (std::string* v = FindValue(*s, names[i])) out[i] = *v;
  return out;
}

int TRegistry::ReadInteger(const std::string& name) const {
  std::string text = ReadString(name);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw ERegistryException("Invalid data type for '" + name + "'");
  return value;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  if (current_.empty()) return;
  if (!ValidName(name)) throw ERegistryException("Invalid value name '" + name + "'");
  Modify(root_, [&](Store& store) {
    Section* s = FindSection(store, current_);
    if (!s) s = &store.emplace_back(Section{current_, {}});
    if (std::string* v = FindValue(*s, name)) {
      if (*v == value) return false;
      *v = value;
    } else {
      s->values.emplace_back(name, value);
    }
    return true;
  });
}

void TRegistry::WriteInteger(const std::string& name, int value) { WriteString(name, std::to_string(value)); }

bool TRegistry::DeleteValue(const std::string& name) {
  if (current_.empty()) return false;
  return Modify(root_, [&](Store& store) {
    Section* s = FindSection(store, current_);
    if (!s) return false;
    for (auto it = s->values.begin(); it != s->values.end(); ++it)
      if (SameName(it->first, name)) {
        s->values.erase(it);
        return true;
      }
    return false;
  });
}

std::string ReadRegistryString(RootKey root, const std::string& key, const std::string& name) {
  TRegistry reg(root);
  return reg.OpenKey(key, true) ? reg.ReadString(name) : std::string();
}

void WriteRegistryString(RootKey root, const std::string& key, const std::string& name, const std::string& value) {
  TRegistry reg(root);
  if (reg.OpenKey(key, true)) reg.WriteString(name, value);
}

}  // namespace registry
