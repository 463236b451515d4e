/*
 * Turns .pxr text into rows of fields and back, and reads the flags held in such fields.
 * ReadPxrRows takes the file into memory, cuts it into lines and hands each to SplitPxrLine; one
 * line refused there refuses the file, so a caller gets every row or none. Nothing is kept between
 * calls.
 */
#include "frontend/results/pxr.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "frontend/datasets/gridfile.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace results {

std::optional<std::vector<std::string>> SplitPxrLine(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    std::string field;
    if (i < n && line[i] == '"') {
      // Quoted: runs to the quote followed by a comma or the end.
      std::size_t j = i + 1;
      bool closed = false;
      while (j < n) {
        if (line[j] == '"') {
          // Both quotes are skipped together, so the second cannot end the field: "a"",b" is the
          // one field a",b and not two.
          if (j + 1 < n && line[j + 1] == '"') {
            field += '"';
            j += 2;
            continue;
          }
          if (j + 1 == n || line[j + 1] == ',') {
            closed = true;
            ++j;
            break;
          }
        }
        field += line[j++];
        if (field.size() > kPxrMaxFieldLength) return std::nullopt;
      }
      // Taken again from its opening quote to the line's end, commas included: "ab,c is one field.
      // This raw text can be longer than what the loop counted, hence the second length check
      // below.
      if (!closed) field = line.substr(i);  // an unclosed quote is text
      i = j;
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t end = comma == std::string::npos ? n : comma;
      field = line.substr(i, end - i);
      i = end;
    }
    if (field.size() > kPxrMaxFieldLength) return std::nullopt;
    fields.push_back(rtl::Trim(field));
    if (fields.size() > kPxrMaxFields) return std::nullopt;
    if (i >= n) break;
    ++i;  // the comma
    if (i == n) {
      fields.emplace_back();
      break;
    }
  }
  // The empty field after a trailing comma is added past the check in the loop: 32 fields and a
  // final comma make 33, refused here.
  if (fields.size() > kPxrMaxFields) return std::nullopt;
  return fields;
}

std::optional<TPxrRows> ReadPxrRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than the bound, so that a file too long shows as such instead of being cut off
  // unnoticed.
  std::string text(kPxrMaxBytes + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(std::size_t(in.gcount()));
  if (text.size() > kPxrMaxBytes || text.find('\0') != std::string::npos) return std::nullopt;
  TPxrRows rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Binary mode keeps the \r of a CRLF ending; left on, it would follow the last field's closing
    // quote and keep that field from closing.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (rtl::Trim(line).empty()) continue;
    if (rows.size() == kPxrMaxLines) return std::nullopt;
    auto fields = SplitPxrLine(line);
    if (!fields) return std::nullopt;
    rows.push_back(std::move(*fields));
  }
  return rows;
}

void WritePxrRows(const TPxrRows& rows, const std::string& path) {
  std::size_t widest = 0;
  for (const auto& r : rows) widest = std::max(widest, r.size());
  datasets::DeleteFileNamed(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (auto r : rows) {
    r.resize(widest);
    out << datasets::CsvLine(r) << "\r\n";
  }
  // Closed before the test, since closing writes out what is still buffered and can itself fail.
  out.close();
  if (!out) throw rtl::EInOutError("Cannot create file " + path);
}

bool PxrFlag(const std::string& text) {
  const std::string t = rtl::Trim(text);
  if (t.empty()) return false;
  const char c = char(std::toupper(static_cast<unsigned char>(t[0])));
  return c == 'T' || c == 'Y';
}

}  // namespace results
