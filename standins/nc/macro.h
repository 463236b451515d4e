#pragma once
// An NC macro being run: its lines as tokens (keys in angle brackets, flow control, the end mark,
// typed text), the position, the error trap, and the commands of the NC program that runs it.
//
// A command takes the tokens it expects one by one (Key, Text); anything else is a macro the
// program does not understand (MacroError: the program refuses it). A command that fails inside NC
// throws NCError; the trap set by "<on_error> label" then goes on at the label.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ncstandin {

// A macro the program does not understand: it is refused with exit code 2.
struct MacroError {
  std::string message;
};

struct Token {
  enum class Kind { Key, Flow, End, Text } kind = Kind::Text;
  std::string text;      // a key or flow word in lower case ("<ok>", "<goto>"), or the typed text
  std::string argument;  // a flow word's label or number
  int line = 0;
};

std::vector<Token> Tokenize(const std::vector<std::string>& lines);

class Macro {
public:
  explicit Macro(std::vector<Token> tokens);

  // Runs the macro: flow tokens are followed, and every typed text between commands must be a command
  // word, which handler(token) runs (an area code or a command of the area in hand).
  void Run(const std::function<void(const Token&)>& handler);

  const Token& Next();               // the next token; MacroError at the end
  void Key(const std::string& key);  // the next token must be that key
  std::string Text();                // the next token must be typed text
  std::string OkText();              // <ok>, then typed text: the next field of a screen
  bool PeekKey(const std::string& key) const;
  bool PeekText() const;

  // The command in hand does not fit the macro.
  [[noreturn]] void Refuse(const Token& at, const std::string& why) const;

private:
  void GoTo(const std::string& label, const Token& from);

  std::vector<Token> tokens_;
  std::map<std::string, std::size_t> labels_;
  std::size_t pos_ = 0;
  std::string trap_;
  bool commandGiven_ = false;
};

}  // namespace ncstandin
