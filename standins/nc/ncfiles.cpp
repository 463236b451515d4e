#include "standins/nc/ncfiles.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ncstandin {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NCError{"cannot read " + path};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines) out << l << "\r\n";
  out.close();
  if (!out) throw NCError{"cannot write " + path};
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false, wasQuoted = false;
  auto finish = [&] {
    fields.push_back(wasQuoted ? field : Trim(field));
    field.clear();
    wasQuoted = false;
  };
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      wasQuoted = true;
    } else if (c == ',' && !quoted) {
      finish();
    } else if (quoted || !wasQuoted) {
      field += c;
    }
  }
  if (!field.empty() || wasQuoted) finish();
  return fields;
}

std::string Q(const std::string& text) { return "\"" + text + "\""; }

std::string Number(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

double ToNumber(const std::string& text) {
  double x = 0;
  const std::string t = Trim(text);
  auto r = std::from_chars(t.data(), t.data() + t.size(), x);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) throw NCError{"not a number: " + text};
  return x;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::path(folder) / name, ec)) return (fs::path(folder) / name).string();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (Upper(it->path().filename().string()) == Upper(name)) return it->path().string();
  return (fs::path(folder) / name).string();
}

std::string DefLinePath(const std::string& folder, const std::string& line) {
  std::string text = line;
  const auto share = Upper(text).find("/SHARE");
  if (share != std::string::npos) text = text.substr(0, share);
  text = Trim(text);
  for (char& c : text)
    if (c == '\\') c = '/';
  std::string path = folder;
  for (const fs::path& part : fs::path(text)) path = InFolder(path, part.string());
  return path;
}

namespace {

std::string Formatted(const char* format) {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &local);
  return buf;
}

}  // namespace

std::string Today() { return Formatted("%d/%m/%Y"); }
std::string TimeNow() { return Formatted("%H:%M:%S"); }

}  // namespace ncstandin
