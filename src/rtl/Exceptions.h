#pragma once
// The run-time exception family. Every error that the tools or the platform raise derives from
// Exception and carries its user-facing text in Message(); the texts of the platform's own errors
// are fixed and users know them.

#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Text that does not convert to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An integer division by zero (or the one quotient that does not fit).
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

// A heap request that cannot be met.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

} // namespace rtl
