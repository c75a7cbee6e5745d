/*
 * Switches the whole process to the comma locale, proves it through printf, and restores the saved
 * name at the end.
 */
#include "CommaLocale.h"

#include <clocale>
#include <cstdio>

namespace testsupport {

// A null name only queries the locale. The string copies the answer, which later setlocale calls
// may overwrite.
CommaLocale::CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, Name))
        why_ = std::string(Name) + " cannot be set: run scripts/setup.sh to generate it";
    else if (PrintfTwoAndAHalf() != "2,5")
        why_ = std::string(Name) + " writes 2.5 as " + PrintfTwoAndAHalf();
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
}

std::string PrintfTwoAndAHalf() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    return text;
}

} // namespace testsupport
