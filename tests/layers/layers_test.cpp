// The layers of the source tree, checked against the code: every folder's includes, the libraries it
// links and the namespaces it names must come from itself or from a folder it stands on, and its
// build file must declare what it uses (PUBLIC where its headers include it). The rule is the table
// of docs/architecture.md ("The layer rule as built"), read from the page; a folder joins with a row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = PORVEX_SOURCE_DIR;

struct Row {
  std::string folder;
  std::vector<std::string> standsOn;  // the folders directly below it
  std::set<std::string> packages;     // outside packages it may use (kPackages)
  std::string ns;                     // its own namespace, when no other folder shares it
  bool subfolders = false;            // its subfolders are part of it ("name/*")
};

// The outside packages a row may name, with how their headers and their link targets begin.
struct Package {
  const char* name;
  std::vector<const char*> headers, targets;
};
const Package kPackages[] = {
    {"Qt", {"Q", "qt"}, {"Qt6::"}},
    {"SQLite", {"sqlite3"}, {"SQLite::"}},
    {"PostgreSQL", {"libpq-fe"}, {"PkgConfig::LIBPQ"}},
    {"JSON", {"nlohmann/"}, {"nlohmann_json::"}},
    {"xlsxwriter", {"xlsxwriter"}, {"PkgConfig::XLSXWRITER"}},
};

std::string PackageOf(const std::string& text, bool target) {
  for (const auto& p : kPackages)
    for (const char* prefix : target ? p.targets : p.headers)
      if (text.rfind(prefix, 0) == 0) return p.name;
  return {};
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line.substr(1));
  for (std::string c; std::getline(in, c, '|');) cells.push_back(c);
  return cells;
}

// The names written `like this` in a cell, in order.
std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> names;
  static const std::regex quoted("`([^`]+)`");
  for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// The rows of the architecture page's layer table, bottom to top.
const std::vector<Row>& Layers() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> r;
    std::ifstream in(kSource / "docs/architecture.md");
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("#", 0) == 0) inSection = line == "### The layer rule as built";
      if (!inSection || line.rfind("| `", 0) != 0) continue;
      const auto cells = Cells(line);
      if (cells.size() < 4) continue;
      Row row;
      row.folder = Quoted(cells[0]).at(0);
      if (row.folder.size() > 2 && row.folder.substr(row.folder.size() - 2) == "/*") {
        row.folder.resize(row.folder.size() - 2);
        row.subfolders = true;
      }
      row.standsOn = Quoted(cells[1]);
      for (const auto& p : kPackages)
        if (cells[2].find(p.name) != std::string::npos) row.packages.insert(p.name);
      const auto ns = Quoted(cells[3]);
      if (!ns.empty()) row.ns = ns[0];
      r.push_back(row);
    }
    return r;
  }();
  return rows;
}

// The tree's roots that hold layered folders (tests, benchmarks and docs stand outside the layers).
const char* const kRoots[] = {"platform",  "foundation", "database",  "nclink",   "model",   "frontend",
                              "optimiser", "setup",      "utilities", "standins", "programs"};

const Row* FindRow(const std::string& folder) {
  for (const Row& r : Layers())
    if (r.folder == folder) return &r;
  return nullptr;
}

// The row a source folder or an included path belongs to: its own, or the nearest parent's that takes
// in its subfolders. Null when it has none.
const Row* RowOf(std::string folder) {
  if (const Row* r = FindRow(folder)) return r;
  for (auto cut = folder.rfind('/'); cut != std::string::npos; cut = folder.rfind('/')) {
    folder.resize(cut);
    if (const Row* r = FindRow(folder)) return r->subfolders ? r : nullptr;
  }
  return nullptr;
}

// Every folder a row reaches down its arrows, itself included.
std::set<std::string> Reach(const Row& row) {
  std::set<std::string> seen;
  std::vector<std::string> todo{row.folder};
  while (!todo.empty()) {
    const std::string f = todo.back();
    todo.pop_back();
    if (!seen.insert(f).second) continue;
    if (const Row* r = FindRow(f))
      for (const std::string& below : r->standsOn) todo.push_back(below);
  }
  return seen;
}

// The packages a folder may use: its own row's only (a package is not inherited from below).
bool MayUsePackage(const Row& row, const std::string& package) { return row.packages.count(package) > 0; }

struct Include {
  bool quoted;
  std::string path;
};

struct SourceFile {
  fs::path path;  // relative to the source root
  bool header;
  std::vector<Include> includes;
  std::string text;
};

SourceFile Read(const fs::path& relative) {
  SourceFile f{relative, relative.extension() == ".h", {}, {}};
  std::ifstream in(kSource / relative);
  std::stringstream all;
  all << in.rdbuf();
  f.text = all.str();
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::istringstream lines(f.text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, include)) f.includes.push_back({m[1] == "\"", m[2]});
  }
  return f;
}

// Every .h and .cpp under the layered roots, by the folder that holds it.
std::map<std::string, std::vector<SourceFile>> Tree() {
  std::map<std::string, std::vector<SourceFile>> tree;
  for (const char* root : kRoots) {
    if (!fs::is_directory(kSource / root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kSource / root)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const fs::path rel = fs::relative(e.path(), kSource);
      tree[rel.parent_path().generic_string()].push_back(Read(rel));
    }
  }
  return tree;
}

// The folder of a project include ("model/core/modelvar.h" is model/core's).
std::string FolderOf(const std::string& include) { return fs::path(include).parent_path().generic_string(); }

std::string PackageOf(const Include& inc) { return inc.quoted ? std::string() : PackageOf(inc.path, false); }

std::string PackageOfTarget(const std::string& target) { return PackageOf(target, true); }

struct Target {
  std::string name, folder;
  std::set<std::string> publicDeps, privateDeps;
};

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> w;
  std::istringstream in(s);
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

// The build's own account of its libraries and programs: "target|folder|public ...|private ...".
std::vector<Target> Targets() {
  std::vector<Target> targets;
  std::ifstream in(PORVEX_LAYERS_FILE);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> parts;
    std::istringstream fields(line);
    for (std::string p; std::getline(fields, p, '|');) parts.push_back(p);
    parts.resize(4);
    Target t{parts[0], parts[1], {}, {}};
    for (const auto& d : Words(parts[2])) t.publicDeps.insert(d);
    for (const auto& d : Words(parts[3])) t.privateDeps.insert(d);
    targets.push_back(t);
  }
  return targets;
}

TEST(Layers, TheTableIsADagOverFoldersItNames) {
  ASSERT_GT(Layers().size(), 20u) << "no layer table in docs/architecture.md";
  for (const Row& r : Layers()) {
    for (const std::string& below : r.standsOn) {
      ASSERT_NE(FindRow(below), nullptr) << r.folder << " stands on " << below << ", which has no row";
      EXPECT_EQ(Reach(*FindRow(below)).count(r.folder), 0u) << r.folder << " and " << below << " form a cycle";
    }
  }
}

TEST(Layers, EveryFolderWithSourcesHasARow) {
  for (const auto& [folder, files] : Tree()) EXPECT_NE(RowOf(folder), nullptr) << folder << " has no row";
}

TEST(Layers, IncludesComeFromTheFolderOrFromBelowIt) {
  for (const auto& [folder, files] : Tree()) {
    const Row* row = RowOf(folder);
    if (row == nullptr) continue;
    const auto reach = Reach(*row);
    for (const SourceFile& f : files) {
      for (const Include& inc : f.includes) {
        if (!inc.quoted) {
          const std::string package = PackageOf(inc);
          if (!package.empty()) {
            EXPECT_TRUE(MayUsePackage(*row, package)) << f.path << " includes " << inc.path << " (" << package << ")";
          }
          continue;
        }
        const Row* target = RowOf(FolderOf(inc.path));
        if (target == nullptr) {
          ADD_FAILURE() << f.path << " includes " << inc.path << ", which lies outside the layers";
          continue;
        }
        EXPECT_TRUE(reach.count(target->folder))
            << f.path << " includes " << inc.path << ": " << row->folder << " does not stand on " << target->folder;
      }
    }
  }
}

TEST(Layers, NoFolderNamesTheNamespaceOfAFolderAboveOrBesideIt) {
  for (const auto& [folder, files] : Tree()) {
    const Row* row = RowOf(folder);
    if (row == nullptr) continue;
    const auto reach = Reach(*row);
    for (const Row& other : Layers()) {
      if (other.ns.empty() || reach.count(other.folder)) continue;
      const std::regex named("(^|[^A-Za-z0-9_:])(" + other.ns + "::|namespace " + other.ns + "\\b)");
      for (const SourceFile& f : files)
        EXPECT_FALSE(std::regex_search(f.text, named)) << f.path << " names " << other.ns << ":: of " << other.folder;
    }
  }
}

TEST(Layers, LibrariesLinkOnlyWhatTheyStandOn) {
  const auto targets = Targets();
  ASSERT_FALSE(targets.empty()) << PORVEX_LAYERS_FILE;
  for (const Target& t : targets) {
    const Row* row = RowOf(t.folder);
    ASSERT_NE(row, nullptr) << t.name << " is built in " << t.folder << ", which has no row";
    const auto reach = Reach(*row);
    std::set<std::string> deps = t.publicDeps;
    deps.insert(t.privateDeps.begin(), t.privateDeps.end());
    for (const std::string& d : deps) {
      const std::string package = PackageOfTarget(d);
      if (!package.empty()) {
        EXPECT_TRUE(MayUsePackage(*row, package)) << t.name << " links " << d;
        continue;
      }
      const Row* below = RowOf(d);
      if (below == nullptr) {
        ADD_FAILURE() << t.name << " links " << d << ", which lies outside the layers";
        continue;
      }
      EXPECT_TRUE(reach.count(below->folder))
          << t.name << " links " << d << ": " << row->folder << " does not stand on " << below->folder;
    }
  }
}

// A folder's build file lists every folder and package its files include: PUBLIC what its headers
// include, so that a user of its headers gets them, and PRIVATE (or PUBLIC) what only its sources do.
TEST(Layers, BuildFilesDeclareWhatTheirFolderIncludes) {
  const auto tree = Tree();
  for (const Target& t : Targets()) {
    auto it = tree.find(t.folder);
    const Row* own = RowOf(t.folder);
    if (it == tree.end() || own == nullptr) continue;  // a folder without a row fails the tests above
    std::set<std::string> all = t.publicDeps;
    all.insert(t.privateDeps.begin(), t.privateDeps.end());
    auto declared = [](const std::set<std::string>& deps, const std::string& folderOrPackage) {
      for (const std::string& d : deps) {
        if (d == folderOrPackage || PackageOfTarget(d) == folderOrPackage) return true;
        // A library of a row written "name/*" declares that row's folder.
        const Row* r = RowOf(d);
        if (r != nullptr && r->subfolders && r->folder == folderOrPackage) return true;
      }
      return false;
    };
    for (const SourceFile& f : it->second) {
      for (const Include& inc : f.includes) {
        std::string used = inc.quoted ? FolderOf(inc.path) : PackageOf(inc);
        if (used.empty() || used == t.folder) continue;
        if (inc.quoted) {
          const Row* r = RowOf(used);
          if (r == nullptr) continue;  // reported by the include test
          used = r->folder;
          if (used == own->folder) continue;
        }
        if (f.header && !own->subfolders) {
          EXPECT_TRUE(declared(t.publicDeps, used))
              << t.name << ": " << f.path << " includes " << inc.path << ", so " << used << " must be PUBLIC";
        } else {
          EXPECT_TRUE(declared(all, used))
              << t.name << ": " << f.path << " includes " << inc.path << ", but " << used << " is not declared";
        }
      }
    }
  }
}

// The variables a text declares extern that can be changed: neither the object nor, for a pointer, the
// pointer itself is const.
std::vector<std::string> MutableExterns(const std::string& text) {
  static const std::regex declaration(R"(^\s*extern\s+(?!"C")([^;(){}=]*?)\b(\w+)\s*(\[[^\]]*\])?\s*;)");
  std::vector<std::string> names;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, declaration)) continue;
    const std::string type = m[1];
    const bool indirect = type.find_first_of("*&") != std::string::npos;
    const bool constant = std::regex_search(type, std::regex(R"(\bconst\s*$)")) ||
                          (!indirect && std::regex_search(type, std::regex(R"(\b(const|constexpr)\b)")));
    if (!constant) names.push_back(m[2]);
  }
  return names;
}

TEST(Layers, MutableExternsAreFoundAndConstantsPassed) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"extern TpxwMainForm* pxwMainForm;", {"pxwMainForm"}},
      {"  extern bool logging;", {"logging"}},
      {"extern const char* kText;", {"kText"}},  // the pointer can be set again
      {"extern const char* const kText;", {}},
      {"extern const std::string kName;", {}},
      {"extern int table[4];", {"table"}},
      {"extern \"C\" int entry(int);", {}},
      {"extern void Run();", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(MutableExterns(text), expected) << text;
}

// The front end's shared state lives in the program's context, handed to the parts: no header of the
// front end declares a variable that any file may change.
TEST(Layers, TheFrontEndsHeadersDeclareNoMutableExternVariable) {
  for (const auto& [folder, files] : Tree()) {
    if (folder.rfind("frontend", 0) != 0) continue;
    for (const SourceFile& f : files)
      if (f.header)
        for (const std::string& name : MutableExterns(f.text)) ADD_FAILURE() << f.path << " declares extern " << name;
  }
}

}  // namespace
