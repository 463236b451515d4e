// Build step: turns the catalogue of model variables (database/modvars_catalogue.tsv) into C++.
//
//   modvars_catalogue --model CATALOGUE OUT.cpp      the model's registrations
//   modvars_catalogue --database CATALOGUE OUT.cpp   the shipped modvars.db rows
//
// A malformed line stops the build with its line number.

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Variable {
  int line = 0;
  int index = 0;
  std::string unit, name, type;
  int textLength = 0;  // AnsiString only
  int dim1 = 0, dim2 = 0;
  char layout = 'S';
  std::string member;
  bool transposed = false;
  std::string unitClass, description;
};

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("modvars_catalogue.tsv line " + std::to_string(line) + ": " + what);
}

int Number(int line, const std::string& s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) Fail(line, "not a number: " + s);
  return std::stoi(s);
}

const std::map<std::string, std::string> kTypeCodes{
    {"Real", "mvReal"}, {"Integer", "mvInteger"}, {"AnsiString", "mvText"},  {"Boolean", "mvBoolean"},
    {"Byte", "mvByte"}, {"Char", "mvChar"},       {"SmallInt", "mvSmallInt"}};
const std::map<std::string, int> kSizes{{"Real", 8}, {"Integer", 4}, {"AnsiString", 4}, {"Boolean", 1},
                                        {"Byte", 1}, {"Char", 1},    {"SmallInt", 2}};

std::vector<Variable> Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<Variable> vars;
  std::set<std::string> names;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string c; std::getline(fields, c, '\t');) cells.push_back(c);
    if (cells.size() == 7) cells.emplace_back();  // an empty last column
    if (cells.size() != 8) Fail(lineNo, "8 columns expected, " + std::to_string(cells.size()) + " found");
    Variable v;
    v.line = lineNo;
    v.index = Number(lineNo, cells[0]);
    if (!vars.empty() && v.index <= vars.back().index) Fail(lineNo, "indexes must rise");
    v.unit = cells[1];
    v.name = cells[2];
    if (v.unit.empty() || v.name.empty() || v.name.size() > 20) Fail(lineNo, "unit and a name of 1..20 expected");
    if (!names.insert(v.name).second) Fail(lineNo, "name " + v.name + " occurs twice");
    v.type = cells[3];
    if (auto open = v.type.find('('); open != std::string::npos) {
      if (v.type.back() != ')') Fail(lineNo, "type " + v.type);
      v.textLength = Number(lineNo, v.type.substr(open + 1, v.type.size() - open - 2));
      v.type.resize(open);
      if (v.type != "AnsiString") Fail(lineNo, "only AnsiString takes a length");
    } else if (v.type == "AnsiString") {
      Fail(lineNo, "AnsiString needs its shipped length, AnsiString(n)");
    }
    if (!kTypeCodes.count(v.type)) Fail(lineNo, "unknown type " + v.type);
    const std::string& dims = cells[4];
    if (dims != "-") {
      const auto x = dims.find('x');
      v.dim1 = Number(lineNo, dims.substr(0, x));
      v.layout = '1';
      if (x != std::string::npos) {
        v.dim2 = Number(lineNo, dims.substr(x + 1));
        v.layout = '2';
      }
      if (v.dim1 < 1 || (v.layout == '2' && v.dim2 < 1)) Fail(lineNo, "dimensions below 1");
    }
    v.member = cells[5];
    const std::string mark = " (transposed)";
    if (v.member.size() > mark.size() && v.member.compare(v.member.size() - mark.size(), mark.size(), mark) == 0) {
      v.member.resize(v.member.size() - mark.size());
      v.transposed = true;
      if (v.layout != '2') Fail(lineNo, "only a two-index variable can be transposed");
    }
    if (v.member.empty()) Fail(lineNo, "no member");
    v.unitClass = cells[6];
    v.description = cells[7];
    // Every variable says what its value is; the widths are those of modvars.db's UnitClassName and
    // Description.
    if (v.unitClass.empty() || v.unitClass.size() > 20) Fail(lineNo, "a unit class of 1..20 characters expected");
    if (v.description.empty() || v.description.size() > 240)
      Fail(lineNo, "a description of 1..240 characters expected");
    vars.push_back(v);
  }
  return vars;
}

// A C++ string literal.
std::string Quote(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

std::string ModelSource(const std::vector<Variable>& vars) {
  std::ostringstream o;
  o << "// Made by the build from database/modvars_catalogue.tsv: edit the catalogue, not this file.\n\n"
       "#include \"model/core/modelvar.h\"\n"
       "#include \"model/outputs/registrar.h\"\n"
       "#include \"model/outputs/registrations.h\"\n\n"
       "namespace sidra {\n\n"
       "void RegisterModelVariables(AddressTable& table, TModelVar& mv) {\n"
       "  Registrar r(table);\n";
  for (const Variable& v : vars) {
    o << "  r." << (v.transposed ? "AddTransposed" : "Add") << '<' << kTypeCodes.at(v.type) << ", " << v.dim1 << ", "
      << v.dim2 << ">(" << v.index << ", " << Quote(v.name) << ", mv." << v.member << ", " << Quote(v.unit) << ", "
      << Quote(v.unitClass) << ", " << Quote(v.description) << ");\n";
  }
  o << "}\n\n}  // namespace sidra\n";
  return o.str();
}

std::string DatabaseSource(const std::vector<Variable>& vars) {
  std::ostringstream o;
  o << "// Made by the build from database/modvars_catalogue.tsv: edit the catalogue, not this file.\n\n"
       "#include \"database/reference_modvars.h\"\n\n"
       "namespace database::detail {\n\n"
       "const std::vector<ShippedModVar>& ShippedModVars() {\n"
       "  static const std::vector<ShippedModVar> rows{\n";
  // The indexes never registered share one row of empty name, where the first of them falls; it
  // keeps the last one's index, as the model's rewrite of the table leaves it.
  std::vector<int> gaps;
  for (size_t i = 0, expected = 1; i < vars.size(); ++expected) {
    if (vars[i].index == int(expected)) {
      ++i;
    } else {
      gaps.push_back(int(expected));
    }
  }
  bool gapWritten = false;
  for (const Variable& v : vars) {
    if (!gapWritten && !gaps.empty() && gaps.front() < v.index) {
      o << "    {\"\", \"\", \"\", 0, 0, 0, \"Real\", " << gaps.back() << ", \"\", \"\"},\n";
      gapWritten = true;
    }
    const int size = v.type == "AnsiString" ? v.textLength : kSizes.at(v.type);
    o << "    {" << Quote(v.unit) << ", " << Quote(v.name) << ", \"" << v.layout << "\", " << v.dim1 << ", " << v.dim2
      << ", " << size << ", " << Quote(v.type) << ", " << v.index << ", " << Quote(v.unitClass) << ", "
      << Quote(v.description) << "},\n";
  }
  o << "  };\n  return rows;\n}\n\n}  // namespace database::detail\n";
  return o.str();
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string(argv[1]) != "--model" && std::string(argv[1]) != "--database")) {
    std::cerr << "usage: modvars_catalogue --model|--database CATALOGUE OUT.cpp\n";
    return 2;
  }
  try {
    const auto vars = Read(argv[2]);
    Write(argv[3], std::string(argv[1]) == "--model" ? ModelSource(vars) : DatabaseSource(vars));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
