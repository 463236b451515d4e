#pragma once
// What a run reaches beyond the record, in one object the record refers to (mv.Services): the hooks
// the run control wires, the step in hand, the developer's switches and dump set. No unit keeps such
// state of its own; each member below names the units that use it, and a unit's header names the
// members it calls. A record starts with its own empty services: nothing wired, every hook neutral.

#include <functional>
#include <string>

#include "model/core/developer_switches.h"

namespace sidra {

struct TModelVar;
class MessageSink;

// Loads the genotype factors of pig type pt for a sex letter and genotype number.
using TGenotypeLookup = std::function<void(TModelVar& mv, int pt, char sex, int genotypenum)>;
// A pig type's biology of the day.
using TDayBiology = std::function<void(TModelVar& mv)>;

struct TRunServices {
  // stage (the genotype change and change back) and nkbal (the litter's birth). Unset: the factors
  // stay as they are.
  TGenotypeLookup GenotypeLookup;
  // stage (SetDiseaseFactors): the day's sum of effect factor x severity over the diseases, for an
  // effect kind 0..6. Unset: 0.
  std::function<double(const TModelVar& mv, int kind)> DiseaseSeverity;
  // messages: receives the messages-table rows and the log lines. Null: they are dropped.
  MessageSink* Messages = nullptr;
  // The daily loop. Unset: the model's own (ModelDayBiology); tests of the loop put theirs here.
  TDayBiology DayBiology;
  // The run sequence and the daily loop: the step in hand, named in the report of an unexpected
  // exception.
  const char* RunStep = "";
  // csvlog: the item index of the form's "Log file dump set:" list; 0 until a choice is made.
  int LogDumpSet = 0;
  // csvlog: the folder the run's log file is made in, set by the run control for each run (a folder
  // of the run's own under the data folder). Empty only in a bare test: the current folder.
  std::string LogFolder;
  // The progress form's developer check boxes that a step reads directly.
  TDeveloperSwitches Developer;
};

}  // namespace sidra
