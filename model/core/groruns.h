#pragma once
// The rule runs: 171 kinds of spell of consecutive days on which a condition holds for the animal
// worked (an intake limit, a mineral deficiency, a cold pen, a sow short of energy ...). A run starts
// on the first day its condition holds, goes on while it holds and the animal stays in the same
// situation (diet, pen, parity and stage), and when it ends, or the simulation ends while it is going
// on, a run that lasted long enough is one row of the table "runs" for the expert system.
//
// EvalGroRuns
// Reads: anstat, pigtypeindex, rrnday, simnum, trmnat, lwt [kg], currentdiet, rpencod, parity,
//   premday, pday, lday, aged [d], wean, pglded, mday, limflg, dmio, pdmipg, pdmips, ldmi, pdmipp,
//   pdmipc, pdmiph, pdmipd, pdmipphos [kg/d], the diet's mineral suitabilities and limit markers,
//   bonestrengthpcmax, capratio, dietphos, dietphytatep, diettanninpc, diettiapc, tannindigyfacpc,
//   trypsininhdigyfacpc, simtannin, simtia, the reporting percentages (meratg_percent,
//   meratl_percent, mety_percent, bv2_percent, aaadqc_ol_percent), cwtrat, mlkrat, lcthrs, dmidif,
//   scadv, ecthrs
// Writes: the run lists (mv.GroRuns) and the rows of DataModules.runstable.
// Nothing here stops the simulation; its messages are shown in message boxes.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sidra {

struct TModelVar;

inline constexpr int kRunTypes = 171;

// The run-type names, by code 0..170.
extern const std::array<const char*, kRunTypes> RunNames;

// One row of the runs table; the columns a run class leaves out stay null.
struct TRunRow {
  int Simnum = 0;
  int RunType = 0;
  std::string Tag;
  int Row1 = 0, Row2 = 0;
  std::optional<double> Lwt1, Lwt2;
  std::optional<std::string> Diet1, Diet2, Pen1, Pen2;
  std::optional<std::string> AnimalType, Status1;
  std::optional<int> Parity1, Stage1, Stage2;
};

// The runs table as the biology sees it; the output layer's report module implements it.
class TModelRunsTable {
public:
  virtual ~TModelRunsTable() = default;
  // Appends one row; a failure is reported and the run goes on.
  virtual void WriteRun(const TRunRow& row) = 0;
};

// A spell of days; the run type's class says what it keeps and what counts as the same situation.
class TRun {
public:
  virtual ~TRun() = default;
  virtual int minrunlength() const { return 10; }
  virtual int maxrunlength() const { return 0; }  // 0: none
  bool hasmaxrunlength() const { return maxrunlength() != 0; }
  // Whether the condition holds today (a running run also has to be within its scope).
  virtual bool conditionapplies(TModelVar& mv) = 0;
  // Whether a running run is still in the situation it started in; an idle run always is.
  virtual bool withinscope(const TModelVar& mv) const = 0;
  void startrun(TModelVar& mv);
  // The run's row; Simnum comes from the state record.
  virtual void writerun(TModelVar& mv) = 0;
  virtual void resetrun();
  virtual void savestartdata(const TModelVar& mv);
  virtual void saveenddata(const TModelVar& mv);

  int startday = 0;  // rrnday of the first day
  int endday = 0;    // rrnday of the last day saved
  bool running = false;
  int daycount = 0;
};

class TGroRun : public TRun {
public:
  explicit TGroRun(std::uint8_t type) : runtype(type) {}
  std::string runname() const { return RunNames[runtype]; }
  void writerun(TModelVar& mv) override;
  std::uint8_t runtype;

protected:
  virtual void AddColumns(const TModelVar& mv, TRunRow& row) const;
  bool DietConditions(TModelVar& mv) const;  // codes 0 to 86 and 170
};

class TDietRun : public TGroRun {
public:
  using TGroRun::TGroRun;
  bool conditionapplies(TModelVar& mv) override;
  bool withinscope(const TModelVar& mv) const override;
  void resetrun() override;
  void savestartdata(const TModelVar& mv) override;
  void saveenddata(const TModelVar& mv) override;

  double startlwt = 0, endlwt = 0;
  std::string startdiet, enddiet;

protected:
  void AddColumns(const TModelVar& mv, TRunRow& row) const override;
};

class TSowDietRun : public TDietRun {
public:
  using TDietRun::TDietRun;
  int minrunlength() const override;
  bool conditionapplies(TModelVar& mv) override;
  bool withinscope(const TModelVar& mv) const override;
  void writerun(TModelVar& mv) override;
  void resetrun() override;
  void savestartdata(const TModelVar& mv) override;
  void saveenddata(const TModelVar& mv) override;

  std::uint8_t startparity = 0;
  std::string startstage;  // "PRE-MATING", "PREGNANT", "LACTATING" or "PIGLET"
  int startstageday = 0, endstageday = 0;
  std::int16_t startlimflg = 0;

protected:
  void AddColumns(const TModelVar& mv, TRunRow& row) const override;
};

class TPenRun : public TGroRun {
public:
  using TGroRun::TGroRun;
  int minrunlength() const override;
  int maxrunlength() const override;
  bool conditionapplies(TModelVar& mv) override;
  bool withinscope(const TModelVar& mv) const override;
  void resetrun() override;
  void savestartdata(const TModelVar& mv) override;
  void saveenddata(const TModelVar& mv) override;

  double startlwt = 0, endlwt = 0;
  std::string startpen, endpen;

protected:
  void AddColumns(const TModelVar& mv, TRunRow& row) const override;
};

// The runs of one run type: one, of the class its code selects.
class TGroRuns {
public:
  explicit TGroRuns(std::uint8_t type) : runtype(type) {}
  // Appends a run of the list's type (a differing type is reported and the list's taken).
  void AddGroRun(std::uint8_t type);
  // Evaluates the first run of the list.
  void evalruns(TModelVar& mv);
  std::string getrunname() const { return std::string(RunNames[runtype]).substr(0, 50); }

  std::uint8_t runtype;
  std::vector<std::unique_ptr<TRun>> runarray;
};

// The run's lists, one per run type in code order (mv.GroRuns).
struct TGroRunLists {
  std::vector<TGroRuns> lists;
};

// The group that evaluates a run type.
enum class TRunGroup { Grower, Sow, Piglet };
TRunGroup RunGroup(int code);

// The day's evaluation of one run (for tests of a single run).
void evalrun(TRun& run, TModelVar& mv);

// The 171 lists of a run (mv.GroRuns): made after the output tables are set up, freed at the end.
void CreateGroRuns(TModelVar& mv);
void FreeGroRuns(TModelVar& mv);
// The day's evaluation, for the pig type in hand, after the pre-run: the lists of the animal's group.
void EvalGroRuns(TModelVar& mv);

}  // namespace sidra
