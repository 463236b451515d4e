#pragma once
// The data set's values as the readers take them. A value the run cannot take raises EInputValue,
// which names the table and the field: not a finite number, a whole number beyond 32 bits or beyond
// its field's kind (the engine's range error), and, by the field's sense, a negative amount, a
// percentage outside 0..100, an age or weight of 0 or less that the model divides by, or a date
// left empty. readdataset ends the run on it with a fatal input message.

#include <cstdint>
#include <string>

#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

namespace db {
class Dataset;
}

namespace sidra {

class EInputValue : public rtl::Exception {
public:
  using Exception::Exception;
};

// What a field's values must be to make physical sense.
enum class TSense {
  Any,          // any finite number
  NotNegative,  // amounts, counts, costs, factors
  Positive,     // ages and weights the model divides by
  Percent,      // 0 to 100
};

double InputReal(const db::Dataset& t, const std::string& field, TSense sense = TSense::Any);
int32_t InputWhole(const db::Dataset& t, const std::string& field, TSense sense = TSense::Any);
// A reading that must be there and lie between lo and hi (unit names them in the message).
double InputReading(const db::Dataset& t, const std::string& field, double lo, double hi, const char* unit);
// A date that must be there.
rtl::TDateTime InputDate(const db::Dataset& t, const std::string& field);

}  // namespace sidra
