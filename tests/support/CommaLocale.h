#pragma once
// The process switched to a locale whose decimal point is a comma (de_DE.UTF-8) for as long as
// one of these lives, and back to what it was afterwards. scripts/setup.sh generates the locale.

#include <string>

namespace testsupport {

class CommaLocale {
public:
    static constexpr const char* Name = "de_DE.UTF-8";

    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether the switch took and the C library now writes "2,5" for 2.5; when not, why not.
    bool Active() const { return why_.empty(); }
    const std::string& WhyNot() const { return why_; }

private:
    std::string saved_;
    std::string why_;
};

// How the C library's printf writes 2.5 under the process locale now.
std::string PrintfTwoAndAHalf();

} // namespace testsupport
