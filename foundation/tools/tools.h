#pragma once
// Tools: the suite's small free routines (powers, range tests, text edits, stripping, numeric text,
// number text, dates, the tokenizer, two Shell sorts, program folders).
//
// Text is bytes: a character is one byte and positions count from 1. Routines taking std::string&
// change the caller's text in place.
//
// Two builds of the unit exist and differ in a few routines. Namespace `tools` is the programs' build,
// used by sidra1, tvlp, porvex-setup, porvex and everything they are built from. Namespace
// `tools::package` holds the package's variants (pwr, IsStrInteger, IsStrFloat, i2s, programdirectory,
// Split, and a package tokenizer through TBuild::Package), which only the package's own units call:
// the ranges table module (foundation/ranges) and the range-checked edit (foundation/qvedit). The
// routines that exist in one build only are all in `tools`; the comments mark them (programs) or
// (package). The package checked ranges, so its routines raise rtl::ERangeError where a position
// outgrows the width it was held in (precedes, package::Split).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tools/sort.h"
#include "foundation/tools/tokenizer.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

namespace tools {

// Raised only by pwr (and Power) for a base and exponent it cannot take.
class EPower : public rtl::EMathError {
public:
  using rtl::EMathError::EMathError;
};

// ---- Arithmetic and tests

// x > 0: x^y. x = 0: 1 for y = 0, else 0. x < 0: (-x)^y, negated for odd y, when y is whole;
// EPower when y has a fractional part.
double pwr(double x, double y);
// The model's name for pwr.
inline double Power(double base, double exponent) { return pwr(base, exponent); }
// x to the whole power n; a negative n gives the reciprocal (0 to a negative power is a division by
// zero, rtl::EMathError).
double ipwr(double x, int n);
double cube(double x);
// x^0.33 (not a third, kept as the model was calibrated with it); 0 gives 0, a negative x is an
// invalid operation (rtl::EMathError).
double cubert(double x);
// The root (-b + sqrt(b^2 - 4ac)) / 2a only. No guards: a negative discriminant or a = 0 raise the
// floating-point error (rtl::EMathError), as any other fault of the model's arithmetic.
double quadratic(double a, double b, double c);
double SafeDivide(double num, double den);  // (programs) 0 when den = 0
int minnz(int a, int b);                    // (package) the smaller when both > 0, else the larger
void swap(int& a, int& b);
bool IsNearer(double x, double y, double target);  // (programs) strictly nearer; a tie is false
bool RealInRange(double lo, double x, double hi);  // (programs) lo <= x <= hi
bool IntInRange(int lo, int x, int hi);            // (programs) lo <= x <= hi

// ---- Text (byte-wise, case-sensitive unless NoCase)

// Characters from..to inclusive; a start below 1 counts as 1, a count past the end stops there.
std::string CopyFT(const std::string& s, int from, int to);
std::string Before(const std::string& sub, const std::string& s);  // empty also when sub is at 1
std::string After(const std::string& sub, const std::string& s);
bool Contains(const std::string& sub, const std::string& s);        // an empty sub never occurs
bool ContainsNoCase(const std::string& sub, const std::string& s);  // (programs)
bool EqualNoCase(const std::string& a, const std::string& b);       // (programs)
// (package) a occurs in s, and b does not or occurs later. Occurrences beyond position 32767 are a
// range error (rtl::ERangeError): the package held them in 16 bits.
bool precedes(const std::string& a, const std::string& b, const std::string& s);
// First occurrence only. Nothing when s is " " or the single byte 0, when oldText == newText, or when
// oldText does not occur.
void Replace(std::string& s, const std::string& oldText, const std::string& newText);
// Every occurrence, searching again from the start after each replacement (so one formed by a
// replacement is replaced too); same guards as Replace. When newText holds oldText that search would
// never end, so then each occurrence is replaced once, left to right.
void ReplaceAll(std::string& s, const std::string& oldText, const std::string& newText);
std::string Remove(const std::string& s, const std::string& sub);
std::string RemoveAll(const std::string& s, const std::string& sub);  // also occurrences it forms
void AppendS(std::string& s, const std::string& t);                   // (package)
bool allblank(const std::string& s);                                  // empty or blanks only; a tab is not blank
// The strip routines never delete the last remaining character: "ccc" stripped of c is "c".
void StripOfLeading(std::string& s, char c);
void StripOfTrailing(std::string& s, char c);
void StripOf(std::string& s, char c);
void StripLeadingWhite(std::string& s);   // blanks and tabs
void StripTrailingWhite(std::string& s);  // blanks and tabs
// Both ends of blanks and tabs; then the single byte 0 becomes one blank.
void Strip(std::string& s);
std::string StripCopy(const std::string& s);  // (programs)
std::string AddrtoHexStr(const void* p);      // (package) "$" and at least 6 upper-case hex digits
// (programs) A message box with label + "=true" or label + "=false".
void ShowBoolMessage(const std::string& label, bool b);
// (programs) The line's delimited fields, as the front end's grid helpers and setup's CSV reading
// split them. A double quote switches quoting from the next character on and stays in the field (a
// doubled quote is no escape); the separator (a blank also matches a tab) ends a field outside
// quotes. With a blank separator empty fields are dropped; with any other every field counts.
std::vector<std::string> SplitDelimited(const std::string& line, char separator);

// ---- Numbers to text, numeric text

// Fixed notation with d decimals (no point when d = 0), right-aligned in w by blanks, never cut.
std::string fmtreal(double x, std::uint8_t w, std::uint8_t d);
inline std::string r2s(double x, std::uint8_t w, std::uint8_t d) { return fmtreal(x, w, d); }
std::string i2s(int i);
// (programs) The general float text cut (not rounded) n digits after the point; n = 0 rounds half
// to even. "0" whenever |x| < 10^-n, so FloatToStrDP(0.7, 0) is "0" on purpose.
std::string FloatToStrDP(double x, std::uint8_t n);
// StrToFloat(FloatToStrDP(x, n)), worked out on the number where that is certain (x scaled by 10^n
// between 2 and 2^52 and not within the text's rounding of a whole number; |x| < 10^-n; a whole x)
// and through the text elsewhere: the value that the cut text stores.
double CutToDecimals(double x, std::uint8_t n);
std::string FloatToStr0DP(double x);  // (programs)
std::string FloatToStr1DP(double x);  // (programs)
std::string FloatToStr2DP(double x);  // (programs)
std::string FloatToStr3DP(double x);  // (programs)
std::string FloatToStr4DP(double x);  // (programs)
std::string FloatToStr7DP(double x);  // (programs)
std::string BoolToStr(bool b);        // (programs) "True" / "False"
// (programs) x to n + 1 significant figures, as the shortest decimal text; 0 stays "0".
std::string RoundedSigStr(int n, double x);
// (programs) Not empty and only + - . 0-9 E (upper-case E only, so "1e5" is not numeric).
bool IsNumericChars(const std::string& s);
// IsNumericChars, not "-" alone, and the integer (float) conversion accepts it.
bool IsStrInteger(const std::string& s);
bool IsStrFloat(const std::string& s);

// ---- Dates (all (package))

enum class TDateOrder { doMDY, doDMY, doYMD };
// The first of D, E, M, Y (any case) in the format decides; none gives doMDY.
TDateOrder GetDateOrder(const std::string& format);
// Change the date (time) part of dt and keep the other; rtl::EConvertError when it cannot be encoded.
void AssignDate(rtl::TDateTime& dt, std::uint16_t year, std::uint16_t month, std::uint16_t day);
void AssignTime(rtl::TDateTime& dt, std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                std::uint16_t millisecond);
void IncDay(rtl::TDateTime& dt);             // next calendar day, same time of day
void IncHour(rtl::TDateTime& dt);            // one hour on, into the next day after 23:xx
rtl::TDateTime datepart(rtl::TDateTime dt);  // midnight of dt's day

// ---- Folders (the folders of database aliases are foundation/aliases/aliases.h)

// The folder of the running program, without a trailing '/' (the root keeps it).
std::string programdirectory();
// dir + name with one '/' between them. An empty dir gives name alone, never a path from the root.
std::string JoinPath(const std::string& dir, const std::string& name);  // (programs)
// The folder of the data the suite ships for its collections (report layouts, reference files):
// share/porvex beside the program's bin folder, where an install puts it; else, for a program run from
// the build tree, the source tree's database folder, which holds the same files. Empty when neither
// is there.
std::string SharedDataFolder();

namespace package {

// As tools::pwr, but a zero base with an exponent below 1 other than 0 raises EPower.
double pwr(double x, double y);
// Only the conversion decides: no character test and no test for "-" alone.
bool IsStrInteger(const std::string& s);
bool IsStrFloat(const std::string& s);
// Right-aligned in w characters by blanks on the left.
std::string i2s(int i, std::uint8_t w);
// The running program's full path up to the first occurrence of name (found ignoring case), the
// trailing '/' included; empty when name does not occur. The path keeps its own letter case.
std::string programdirectory(const std::string& name);

}  // namespace package

}  // namespace tools
