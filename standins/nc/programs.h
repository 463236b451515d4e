#pragma once
// The NC programs the stand-in plays, each a set of areas with their commands:
//   smedit (nutrient editor)   NE: XEXP exports the nutrient names (NUTNAMES.TRF)
//   expimp (import/export)     FM, PR: EAME gives a formula or product its nutrient template;
//                              XEXP exports names (FMNAMES.PRO) or nutrient contents (FMNUTS.PRO)
//   sglmix (main program)      NT: EDEL, EDUP, EADD delete, duplicate and add nutrient templates;
//                              XIMP imports a template transfer file
// A program is started as "<program> @<macro file>" in the plant folder. A further program or command
// is one more entry of the table in programs.cpp.

#include <ostream>
#include <string>
#include <vector>

namespace ncstandin {

// Runs the program on its arguments: 0 when the macro ran to its end, 1 when NC failed (the message
// on err), 2 when the macro or the arguments are not understood.
int RunProgram(const std::string& program, const std::vector<std::string>& args, std::ostream& err);

}  // namespace ncstandin
