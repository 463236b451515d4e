/*
 * Writes and reads the text files exchanged with NC, splits their lines into fields and tests
 * texts meant for a macro. The reader loads the whole file on Open, and ReadLine and ReadChars
 * then move one shared position forward through it. TNCFields hands out fields one by one, while
 * NamesListFields returns them all at once and keeps the empty ones. Failed writes are reported
 * only by Close, so a writer has to be closed explicitly.
 */
#include "nclink/nctext.h"

#include <iterator>

#include "foundation/tools/tools.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"

namespace nc {

namespace {

// Stands for a comma inside double quotes while the tokenizer splits the line.
constexpr char QuotedComma = '\x01';

}  // namespace

TNCTextWriter::TNCTextWriter(const std::string& path) : path_(path) {
  // Binary mode keeps the CR LF that Line adds from being translated again on Windows.
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) throw rtl::EInOutError("Cannot create file " + path);
}

void TNCTextWriter::Line(const std::string& text) { out_ << text << "\r\n"; }

void TNCTextWriter::Write(const std::string& text) { out_ << text; }

void TNCTextWriter::Close() {
  out_.flush();
  // Read after the flush, which is when buffered text may fail to reach the file, and before
  // close; the file is closed even if the exception follows.
  const bool ok = static_cast<bool>(out_);
  out_.close();
  if (!ok) throw rtl::EInOutError("Cannot write file " + path_);
}

bool TNCTextReader::Open(const std::string& path) {
  Close();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  open_ = true;
  return true;
}

void TNCTextReader::Close() {
  text_.clear();
  pos_ = 0;
  open_ = false;
}

std::string TNCTextReader::ReadLine() {
  // An empty result also stands for a blank line, so callers need Eof to tell the two apart.
  if (Eof()) return {};
  std::size_t end = text_.find('\n', pos_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(pos_, end - pos_);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Steps over the LF if there is one: in "ab\r\ncd" the first call returns "ab" and leaves the
  // position at 4, on the c.
  pos_ = end < text_.size() ? end + 1 : end;
  return line;
}

std::string TNCTextReader::ReadChars(int n) {
  std::string chars;
  // At a line end this returns nothing and does not move; ReadLine is needed to get to the next
  // line.
  while (!Eof() && static_cast<int>(chars.size()) < n && text_[pos_] != '\r' && text_[pos_] != '\n')
    chars += text_[pos_++];
  return chars;
}

TNCFields::TNCFields(const std::string& line) {
  std::string masked = line;
  bool quoted = false;
  for (char& c : masked) {
    if (c == '"') quoted = !quoted;
    // In 5,"Grower, high lysine",1 only the comma after Grower is masked, so the tokenizer sees
    // three fields. NextStr puts the comma back; the quotes stay in the field.
    if (c == ',' && quoted) c = QuotedComma;
  }
  tokens_.InitStr(masked, ',');
}

std::string TNCFields::NextStr() {
  std::string field = tokens_.NextStr();
  for (char& c : field)
    if (c == QuotedComma) c = ',';
  return field;
}

double TNCFields::NextReal() {
  const std::string f = NextStr();
  return tools::IsStrFloat(f) ? rtl::StrToFloat(f) : tools::NoRealField;
}

int TNCFields::NextInt() {
  const std::string f = NextStr();
  return tools::IsStrInteger(f) ? rtl::StrToInt(f) : tools::NoIntField;
}

std::vector<std::string> NamesListFields(const std::string& line) {
  // Starts with one field, so an empty line gives one empty field, and a,,b gives three.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  for (std::string& f : fields) {
    const auto first = f.find_first_not_of(" \t");
    f = first == std::string::npos ? std::string() : f.substr(first, f.find_last_not_of(" \t") - first + 1);
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
  }
  return fields;
}

std::string Unquoted(std::string field) {
  tools::StripOf(field, '"');
  return field;
}

std::string RefusedMacroText(const std::string& text) {
  // Unsigned, so that bytes from 0x80 up do not turn negative and count as control characters.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return "it holds a control character";
  if (text.find_first_of("<>") != std::string::npos) return "it holds < or >";
  if (text.find(',') != std::string::npos) return "it holds a comma";
  if (!text.empty() && text[0] == '$') return "it begins with $";
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return "it begins or ends with a blank";
  return {};
}

}  // namespace nc
