#include "standins/nc/programs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include "standins/nc/macro.h"
#include "standins/nc/ncfiles.h"
#include "standins/nc/plant.h"

namespace ncstandin {

namespace {

struct Session {
  Plant& plant;
  Macro& macro;
  std::string area;
  std::ostream& err;
  std::string lastRun;  // the LP the last ORUN optimised
};

using Command = std::function<void(Session&)>;

struct Program {
  std::string defaultArea;  // empty: a macro must choose one
  std::map<std::string, std::map<std::string, Command>> areas;
};

// Option keys an export or import screen takes before its file field or its start.
void SkipOptions(Macro& m) {
  while (m.PeekKey("<space>") || m.PeekKey("<down>")) m.Next();
}

void ExportNutrientNames(Session& s) {
  Macro& m = s.macro;
  m.Key("<ok>");
  SkipOptions(m);
  const std::string file = m.Text();
  m.Key("<ok>");
  const auto& nutrients = s.plant.Nutrients();
  std::vector<std::string> lines{Q("SMEDIT") + ",",
                                 "5," + Q("NE") + "," + Q(s.plant.Name()) + ",",
                                 Q("EXP") + ",",
                                 Q(Today()) + ",",
                                 Q(TimeNow()) + ",",
                                 Q("NUTRIENT NAMES") + ",",
                                 std::to_string(nutrients.size()) + ",",
                                 Q("CODE") + "," + Q("NAME") + "," + Q("UNITS") + ",",
                                 "0,",
                                 "0,",
                                 "0,"};
  int n = 0;
  for (const Nutrient& x : nutrients)
    lines.push_back(std::to_string(++n) + "," + Q(x.code) + "," + Q(x.name) + "," + Q(x.units) + ",");
  WriteLines(file, lines);
}

void AssignTemplate(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  for (int i = 0; i < 12; ++i) m.Key("<down>");
  const std::string templateName = m.Text();
  m.Key("<exit>");
  Diet* diet = s.plant.FindDiet(s.area, name);
  if (diet == nullptr) throw NCError{"no " + s.area + " " + name};
  if (s.plant.FindTemplate(templateName) == nullptr) throw NCError{"no nutrient template " + templateName};
  if (diet->templateName == templateName) return;
  diet->templateName = templateName;
  s.plant.SaveDiets(s.area);
}

// The kind of export a profile describes: its first line is "PROFILE", then NAMES or NUTRIENTS.
std::string ProfileKind(const std::string& profile) {
  const auto lines = ReadLines(profile);
  const auto f = lines.empty() ? std::vector<std::string>() : Fields(lines[0]);
  if (f.size() < 2 || f[0] != "PROFILE") throw NCError{profile + " is not an export profile"};
  return f[1];
}

void ExportNames(Session& s, const std::string& range, const std::string& file) {
  const auto dash = range.find('-');
  const std::string from = Upper(Trim(range.substr(0, dash)));
  const std::string to = dash == std::string::npos ? from : Upper(Trim(range.substr(dash + 1)));
  std::vector<const Diet*> diets;
  for (const Diet& d : s.plant.Diets(s.area))
    if ((from.empty() || Upper(d.name) >= from) && (to.empty() || Upper(d.name) <= to)) diets.push_back(&d);
  std::sort(diets.begin(), diets.end(), [](const Diet* a, const Diet* b) { return Upper(a->name) < Upper(b->name); });
  std::vector<std::string> lines;
  int n = 0;
  for (const Diet* d : diets)
    lines.push_back(std::to_string(++n) + "," + Q(d->name) + "," + Q(d->description) + "," + Number(d->sell) + "," +
                    Number(d->cost) + "," + Number(d->margin));
  WriteLines(file, lines);
}

void ExportNutrients(Session& s, const std::string& list, const std::string& file) {
  std::vector<std::string> lines;
  std::string rest = list;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string name = Trim(rest.substr(0, comma));
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    const Diet* d = s.plant.FindDiet(s.area, name);
    if (d == nullptr) {
      s.err << "no " << s.area << " " << name << ": left out of the export\n";
      continue;
    }
    const Template* t = s.plant.FindTemplate(d->templateName);
    if (t == nullptr) throw NCError{name + " has no nutrient template " + d->templateName};
    lines.push_back("1," + Q(d->name) + "," + Q(d->description) + "," + Number(d->cost) + "," + Number(d->sell) + "," +
                    Number(d->margin) + ",0," + Q(t->name) + "," + Q(s.plant.Name()) + "," + Q(s.area) + "," +
                    Q(Today()) + ",0");
    int n = 0;
    for (const std::string& code : t->codes) {
      const double* v = d->Value(code);
      const double value = code == "[VOLUME]" ? 100.0 : v ? *v : 0.0;
      lines.push_back("2," + std::to_string(++n) + "," + Number(value) + "," + Q(code) + ",");
    }
  }
  WriteLines(file, lines);
}

void Export(Session& s) {
  Macro& m = s.macro;
  const std::string names = m.OkText();
  const std::string profile = m.OkText();
  const std::string file = m.OkText();
  m.Key("<ok>");
  const std::string kind = ProfileKind(profile);
  if (kind == "NAMES")
    ExportNames(s, names, file);
  else if (kind == "NUTRIENTS")
    ExportNutrients(s, names, file);
  else
    throw NCError{profile + " describes an export of " + kind + ", which is not offered"};
}

void DeleteTemplate(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  if (s.plant.FindTemplate(name) == nullptr) throw NCError{"no nutrient template " + name};
  m.Key("<ok>");
  m.Key("<space>");
  m.Key("<exit>");
  auto& list = s.plant.Templates();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Template& t) { return Upper(t.name) == Upper(name); }),
             list.end());
  s.plant.SaveTemplates();
}

void DuplicateTemplate(Session& s) {
  Macro& m = s.macro;
  const std::string from = m.OkText();
  m.Key("<ok>");
  const Template* source = s.plant.FindTemplate(from);
  if (source == nullptr) throw NCError{"no nutrient template " + from};
  const std::string to = m.Text();
  if (s.plant.FindTemplate(to) != nullptr) throw NCError{"the nutrient template " + to + " exists"};
  m.Key("<exit>");
  Template copy = *source;
  copy.name = to;
  s.plant.Templates().push_back(copy);
  s.plant.SaveTemplates();
}

void AddTemplate(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  if (s.plant.FindTemplate(name) != nullptr) throw NCError{"the nutrient template " + name + " exists"};
  m.Key("<exit>");
  s.plant.Templates().push_back({name, name, {"[VOLUME]"}});
  s.plant.SaveTemplates();
}

// A template transfer file: lines 1 to 15 a header (line 3 the kind NT, line 8 the template's name,
// line 9 its description, line 15 the number of nutrient lines), then one line per nutrient.
void ImportTemplate(Session& s) {
  Macro& m = s.macro;
  m.Key("<ok>");
  const Token& kinds = m.Next();
  if (kinds.kind != Token::Kind::Text || kinds.text != "*")
    m.Refuse(kinds, "only the import of every kind (*) is offered");
  const std::string file = m.OkText();
  m.Key("<ok>");
  m.Key("<ok>");
  SkipOptions(m);
  m.Key("<ok>");
  const auto lines = ReadLines(file);
  if (lines.size() < 15 || Fields(lines[2]).empty() || Fields(lines[2])[0] != "NT")
    throw NCError{file + " is not a nutrient template transfer file"};
  Template t{Fields(lines[7]).at(0), Fields(lines[8]).at(0), {}};
  for (std::size_t i = 15; i < lines.size(); ++i) {
    const auto f = Fields(lines[i]);
    if (f.size() < 2) throw NCError{file + " line " + std::to_string(i + 1) + " names no nutrient"};
    t.codes.push_back(f[1]);
  }
  if (ToNumber(Fields(lines[14]).at(0)) != static_cast<double>(t.codes.size()))
    throw NCError{file + " counts " + lines[14] + " nutrients on line 15 and lists " + std::to_string(t.codes.size())};
  Template* existing = s.plant.FindTemplate(t.name);
  if (existing != nullptr)
    *existing = t;
  else
    s.plant.Templates().push_back(t);
  s.plant.SaveTemplates();
}

// A raw-material import: every kind (*), the import profile, then the file. A Feed Exchange file has a
// line 1,code,name,cost per raw material and a line 2,code,number,value,nutrient per nutrient value;
// a raw material not yet in NC is added.
void ImportRawMaterials(Session& s) {
  Macro& m = s.macro;
  m.Key("<ok>");
  const Token& kinds = m.Next();
  if (kinds.kind != Token::Kind::Text || kinds.text != "*")
    m.Refuse(kinds, "only the import of every kind (*) is offered");
  const std::string profile = m.OkText();
  m.Key("<ok>");
  m.Key("<down>");
  const std::string file = m.Text();
  m.Key("<ok>");
  if (m.PeekKey("<cancel>")) m.Next();
  m.Key("<alt_f>");
  const Token& exit = m.Next();
  if (exit.kind != Token::Kind::Text || Upper(exit.text) != "X") m.Refuse(exit, "expected x to leave the screen");
  m.Key("<ok>");
  if (ProfileKind(profile) != "RMNUTRIENTS") throw NCError{profile + " is not a raw-material import profile"};
  const auto lines = ReadLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto f = Fields(lines[i]);
    if (f.empty() || (f.size() == 1 && f[0].empty())) continue;
    if (f[0] == "1" && f.size() >= 3) {
      Diet* rm = s.plant.FindDiet("RM", f[1]);
      if (rm == nullptr) {
        s.plant.Diets("RM").push_back({f[1], f[2], 0, 0, 0, "", {}});
        rm = &s.plant.Diets("RM").back();
      }
      rm->description = f[2];
      if (f.size() >= 4 && !f[3].empty()) rm->cost = ToNumber(f[3]);
    } else if (f[0] == "2" && f.size() >= 5) {
      Diet* rm = s.plant.FindDiet("RM", f[1]);
      if (rm == nullptr) throw NCError{file + " line " + std::to_string(i + 1) + ": no raw material " + f[1]};
      const double value = ToNumber(f[3]);
      bool set = false;
      for (auto& [code, v] : rm->values)
        if (code == f[4]) {
          v = value;
          set = true;
        }
      if (!set) rm->values.emplace_back(f[4], value);
    } else {
      throw NCError{file + " line " + std::to_string(i + 1) + " is not a raw-material or nutrient line"};
    }
  }
  s.plant.SaveDiets("RM");
}

// The LPs, formulae or products of the area that a selection names; NCError for one NC does not hold.
void CheckNames(Session& s, const std::string& list) {
  std::string rest = list;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string name = Trim(rest.substr(0, comma));
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    if (s.plant.FindDiet(s.area, name) == nullptr) throw NCError{"no " + s.area + " " + name + " to view"};
  }
}

Diet& Existing(Session& s, const std::string& kind, const std::string& name) {
  Diet* d = s.plant.FindDiet(kind, name);
  if (d == nullptr) throw NCError{"no " + kind + " " + name};
  return *d;
}

// EDEL of a formula or product: its code, then the confirmation.
void DeleteDiet(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  m.Key("<down>");
  m.Key("<space>");
  m.Key("<ok>");
  m.Key("<ok>");
  Existing(s, s.area, name);
  auto& list = s.plant.Diets(s.area);
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Diet& d) { return Upper(d.name) == Upper(name); }),
             list.end());
  s.plant.SaveDiets(s.area);
}

// One formula, product or LP shown (VALL, or EAME of the import program's LP screen).
void ViewOne(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  m.Key("<next>");
  m.Key("<next>");
  CheckNames(s, name);
}

// A list of them shown (vbas).
void ViewList(Session& s) {
  Macro& m = s.macro;
  m.Key("<ok>");
  m.Key("<down>");
  m.Key("<space>");
  m.Key("<ok>");
  const std::string list = m.Text();
  m.Key("<ok>");
  CheckNames(s, list);
}

// EDOV: the base LP copied over (or into) the new code.
void CopyLP(Session& s) {
  Macro& m = s.macro;
  const std::string from = m.OkText();
  const std::string to = m.OkText();
  for (const char* k : {"<ok>", "<ok>", "<exit>", "<ok>", "<ok>"}) m.Key(k);
  Diet copy = Existing(s, "LP", from);
  copy.name = to;
  if (Diet* existing = s.plant.FindDiet("LP", to))
    *existing = copy;
  else
    s.plant.Diets("LP").push_back(copy);
  s.plant.SaveDiets("LP");
}

// EAME of an LP: its code, ten fields down to the nutrient template, the template's name.
void AmendLP(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  for (int i = 0; i < 10; ++i) m.Key("<down>");
  const std::string templateName = m.Text();
  m.Key("<ok>");
  m.Key("<exit>");
  Existing(s, "LP", name).templateName = templateName;
  s.plant.SaveDiets("LP");
}

// An LP limits transfer file: 1,code,description,base per LP, then 3,code,zero flag,minimum,zero
// flag,maximum,nutrient per limit.
void ImportLPLimits(Session& s) {
  Macro& m = s.macro;
  m.Key("<ok>");
  const Token& kinds = m.Next();
  if (kinds.kind != Token::Kind::Text || kinds.text != "*")
    m.Refuse(kinds, "only the import of every kind (*) is offered");
  const std::string profile = m.OkText();
  m.Key("<ok>");
  m.Key("<down>");
  m.Key("<down>");
  const std::string file = m.Text();
  m.Key("<ok>");
  if (ProfileKind(profile) != "LPLIMITS") throw NCError{profile + " is not an LP limits import profile"};
  const auto lines = ReadLines(file);
  Diet* lp = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto f = Fields(lines[i]);
    const std::string where = file + " line " + std::to_string(i + 1);
    if (f.size() >= 3 && f[0] == "1") {
      lp = &Existing(s, "LP", f[1]);
      lp->description = f[2];
    } else if (f.size() >= 7 && f[0] == "3") {
      if (lp == nullptr || Upper(lp->name) != Upper(f[1])) throw NCError{where + ": a limit of no LP header"};
      const double minimum = ToNumber(f[3]);
      bool set = false;
      for (auto& [code, v] : lp->values)
        if (code == f[6]) {
          v = minimum;
          set = true;
        }
      if (!set) lp->values.emplace_back(f[6], minimum);
    } else {
      throw NCError{where + " is not an LP header or limit line"};
    }
  }
  s.plant.SaveDiets("LP");
}

// ORUN: the LP optimised (its result is the LP's minima, met exactly), then the screen left.
void RunLP(Session& s) {
  Macro& m = s.macro;
  const std::string name = m.OkText();
  m.Key("<ok>");
  m.Key("<cancel>");
  Existing(s, "LP", name);
  s.lastRun = name;
}

// CFOR / CPRO: the last result copied to a formula or product of the LP's code.
void CopyResult(Session& s, const std::string& kind) {
  const Token& at = s.macro.Next();
  if (at.kind != Token::Kind::Key || at.text != "<ok>") s.macro.Refuse(at, "expected the key <ok>");
  if (s.lastRun.empty()) s.macro.Refuse(at, "no LP has been run");
  Diet made = Existing(s, "LP", s.lastRun);
  made.sell = made.cost + made.margin;
  if (Diet* existing = s.plant.FindDiet(kind, made.name))
    *existing = made;
  else
    s.plant.Diets(kind).push_back(made);
  s.plant.SaveDiets(kind);
}

const std::map<std::string, Program>& Programs() {
  static const std::map<std::string, Program> programs{
      {"smedit", {"NE", {{"NE", {{"XEXP", ExportNutrientNames}}}}}},
      {"expimp",
       {"",
        {{"FM", {{"EAME", AssignTemplate}, {"XEXP", Export}}},
         {"PR", {{"EAME", AssignTemplate}, {"XEXP", Export}}},
         {"LP", {{"XIMP", ImportLPLimits}, {"XEXP", Export}, {"EAME", ViewOne}, {"VBAS", ViewList}}},
         {"RM", {{"XIMP", ImportRawMaterials}}}}}},
      {"sglmix",
       {"NT",
        {{"NT",
          {{"EDEL", DeleteTemplate}, {"EDUP", DuplicateTemplate}, {"EADD", AddTemplate}, {"XIMP", ImportTemplate}}},
         {"FM", {{"EDEL", DeleteDiet}, {"VALL", ViewOne}, {"VBAS", ViewList}}},
         {"PR", {{"EDEL", DeleteDiet}, {"VALL", ViewOne}, {"VBAS", ViewList}}},
         {"LP",
          {{"EDOV", CopyLP},
           {"EAME", AmendLP},
           {"ORUN", RunLP},
           {"CFOR", [](Session& s) { CopyResult(s, "FM"); }},
           {"CPRO", [](Session& s) { CopyResult(s, "PR"); }}}}}}},
  };
  return programs;
}

}  // namespace

namespace {

void RunNested(const Token& t, Macro& macro, std::ostream& err) {
  const auto at = t.text.find(" @ ");
  if (at == std::string::npos) macro.Refuse(t, "a program line is \"/program @ macro\"");
  std::string name = std::filesystem::path(Trim(t.text.substr(1, at - 1))).filename().string();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name.size() > 4 && name.substr(name.size() - 4) == ".exe") name.resize(name.size() - 4);
  const int code = RunProgram(name, {"@" + Trim(t.text.substr(at + 3))}, err);
  if (code != 0) throw NCError{name + " ended with exit code " + std::to_string(code)};
}

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& args, std::ostream& err) {
  const auto found = Programs().find(program);
  if (found == Programs().end()) {
    err << program << ": not one of the NC programs this stand-in plays\n";
    return 2;
  }
  if (args.size() != 1 || args[0].size() < 2 || args[0][0] != '@') {
    err << program << ": usage: " << program << " @<macro file>\n";
    return 2;
  }
  const Program& p = found->second;
  try {
    Macro macro(Tokenize(ReadLines(args[0].substr(1))));
    Plant plant(std::filesystem::current_path().string());
    Session s{plant, macro, p.defaultArea, err, {}};
    macro.Run([&](const Token& t) {
      // "/program @ macro": NC starts that program on the macro, then goes on with this one.
      if (!t.text.empty() && t.text[0] == '/') {
        RunNested(t, macro, err);
        plant = Plant(std::filesystem::current_path().string());
        if (macro.PeekKey("<ok>")) macro.Next();
        return;
      }
      const std::string word = Upper(t.text);
      if (p.areas.count(word) != 0) {
        macro.Key("<ok>");
        s.area = word;
        return;
      }
      const auto area = p.areas.find(s.area);
      if (area == p.areas.end() || area->second.count(word) == 0)
        macro.Refuse(t, "not a command of " + program + (s.area.empty() ? "" : " in " + s.area));
      area->second.at(word)(s);
    });
    return 0;
  } catch (const MacroError& e) {
    err << program << ": " << args[0].substr(1) << ": not understood: " << e.message << "\n";
    return 2;
  } catch (const NCError& e) {
    err << program << ": " << e.message << "\n";
    return 1;
  }
}

}  // namespace ncstandin
