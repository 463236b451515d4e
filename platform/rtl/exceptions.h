#pragma once
// The exception kinds the system raises and catches, with the class library's meanings.

#include <exception>
#include <string>

namespace rtl {

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

// Text that is not a number or date of the expected form.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A value outside its allowed range (field minimum and maximum, array bounds).
class ERangeError : public Exception {
public:
  using Exception::Exception;
};

// Arithmetic faults the model's handlers catch (division by zero, invalid operation, overflow).
class EMathError : public Exception {
public:
  using Exception::Exception;
};

// File input and output.
class EInOutError : public Exception {
public:
  EInOutError(std::string message, int errorCode = 0) : Exception(std::move(message)), errorCode_(errorCode) {}
  int ErrorCode() const { return errorCode_; }

private:
  int errorCode_;
};

// A failure of the database engine; ErrorCode is the engine's code (9729 key violation, ...).
class EDatabaseError : public Exception {
public:
  EDatabaseError(std::string message, int errorCode = 0) : Exception(std::move(message)), errorCode_(errorCode) {}
  int ErrorCode() const { return errorCode_; }

private:
  int errorCode_;
};

// Misuse of a string list: an index out of bounds, a duplicate refused, an insert into a sorted list.
class EStringListError : public Exception {
public:
  using Exception::Exception;
};

// The silent exception: ends the action in hand without a message.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
};

[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace rtl
