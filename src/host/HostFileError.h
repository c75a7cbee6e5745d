#pragma once
// The one way the host's SEG-Y reading and writing fail: an exception whose message names the
// file and says what is wrong with it, ready to print after the program's name.

#include <stdexcept>
#include <string>

namespace host {

class HostFileError : public std::runtime_error {
public:
    enum class Kind {
        NotSegy,           // too short, no traces, or not a whole number of traces
        UnsupportedFormat, // a sample format code the host cannot decode
        TooLarge,          // more traces than the host can count, or than memory holds
        ReadFailed,        // the file could not be opened or read
        SameFile,          // the output is the source itself, under any name
        WriteFailed,       // the output could not be created, written or put in place
    };

    HostFileError(Kind kind, const std::string& path, const std::string& what)
        : std::runtime_error(path + ": " + what), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace host
