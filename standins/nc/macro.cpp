#include "standins/nc/macro.h"

#include "standins/nc/ncfiles.h"

namespace ncstandin {

namespace {

constexpr long kMaxSteps = 100000;  // a macro looping on its error trap ends

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<Token> Tokenize(const std::vector<std::string>& lines) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (line.empty() || line.rfind("<>", 0) == 0) continue;
    Token t;
    t.line = static_cast<int>(i + 1);
    if (Upper(line) == "$END") {
      t.kind = Token::Kind::End;
    } else if (line[0] == '<' && line.find('>') != std::string::npos) {
      const std::string word = Lower(line.substr(0, line.find('>') + 1));
      const std::string rest = Trim(line.substr(line.find('>') + 1));
      if (word == "<on_error>" || word == "<goto>" || word == "<label>" || word == "<wait>") {
        t.kind = Token::Kind::Flow;
        t.argument = Lower(rest);
      } else if (!rest.empty()) {
        throw MacroError{"line " + std::to_string(t.line) + ": text after the key " + word};
      } else {
        t.kind = Token::Kind::Key;
      }
      t.text = word;
    } else {
      t.text = line;
    }
    tokens.push_back(t);
  }
  return tokens;
}

Macro::Macro(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
  for (std::size_t i = 0; i < tokens_.size(); ++i)
    if (tokens_[i].kind == Token::Kind::Flow && tokens_[i].text == "<label>") {
      if (!labels_.emplace(tokens_[i].argument, i + 1).second) Refuse(tokens_[i], "a label is defined twice");
    }
}

void Macro::Run(const std::function<void(const Token&)>& handler) {
  long steps = 0;
  while (pos_ < tokens_.size()) {
    if (++steps > kMaxSteps) throw NCError{"the macro does not end"};
    const Token& t = tokens_[pos_++];
    if (t.kind == Token::Kind::End) return;
    if (t.kind == Token::Kind::Flow) {
      if (t.text == "<on_error>")
        trap_ = t.argument;
      else if (t.text == "<goto>")
        GoTo(t.argument, t);
      continue;
    }
    // <command> opens NC's command line, which the next command word fills; a cancel drops input not
    // yet given, and between commands there is none.
    if (t.kind == Token::Kind::Key && (t.text == "<command>" || t.text == "<cancel>")) continue;
    // Once a module is in hand, an OK on the command line confirms it again.
    if (t.kind == Token::Kind::Key && t.text == "<ok>" && commandGiven_) continue;
    if (t.kind != Token::Kind::Text) Refuse(t, "the key " + t.text + " starts no command");
    try {
      handler(t);
      commandGiven_ = true;
    } catch (const NCError&) {
      if (trap_.empty()) throw;
      GoTo(trap_, t);
    }
  }
}

const Token& Macro::Next() {
  if (pos_ >= tokens_.size()) throw MacroError{"the macro ends inside a command"};
  return tokens_[pos_++];
}

void Macro::Key(const std::string& key) {
  const Token& t = Next();
  if (t.kind != Token::Kind::Key || t.text != key) Refuse(t, "expected the key " + key);
}

std::string Macro::Text() {
  const Token& t = Next();
  if (t.kind != Token::Kind::Text) Refuse(t, "expected typed text");
  return t.text;
}

std::string Macro::OkText() {
  Key("<ok>");
  return Text();
}

bool Macro::PeekKey(const std::string& key) const {
  return pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Key && tokens_[pos_].text == key;
}

bool Macro::PeekText() const { return pos_ < tokens_.size() && tokens_[pos_].kind == Token::Kind::Text; }

void Macro::Refuse(const Token& at, const std::string& why) const {
  throw MacroError{"line " + std::to_string(at.line) + " (" + (at.text.empty() ? "$END" : at.text) + "): " + why};
}

void Macro::GoTo(const std::string& label, const Token& from) {
  auto it = labels_.find(label);
  if (it == labels_.end()) Refuse(from, "no label " + label);
  pos_ = it->second;
}

}  // namespace ncstandin
