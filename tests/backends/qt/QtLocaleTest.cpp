// Making the QApplication leaves the process locale as the host had it: Qt would set it from the
// environment, and a comma decimal point would then reach every printf and strtod of the host.

#include "CommaLocale.h"
#include "backends/qt/QtApplication.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// The environment's LC_ALL for one scope.
class LcAllVariable {
public:
    explicit LcAllVariable(const char* value) {
        if (const char* old = std::getenv("LC_ALL"))
            saved_ = old, had_ = true;
        ::setenv("LC_ALL", value, 1);
    }
    ~LcAllVariable() { had_ ? ::setenv("LC_ALL", saved_.c_str(), 1) : ::unsetenv("LC_ALL"); }

private:
    std::string saved_;
    bool had_ = false;
};

} // namespace

TEST(QtApplication, LeavesTheProcessLocaleAsItWas) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        testsupport::CommaLocale comma;
        ASSERT_TRUE(comma.Active()) << comma.WhyNot();
    }
    struct Case {
        const char* environment; // what Qt would set
        const char* process;     // what the host has set
        const char* printed;     // 2.5 under the host's locale
    } cases[] = {{testsupport::CommaLocale::Name, "C", "2.5"},
                 {"C", testsupport::CommaLocale::Name, "2,5"}};
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const Case& c : cases) {
        LcAllVariable variable(c.environment);
        ASSERT_NE(std::setlocale(LC_ALL, c.process), nullptr) << c.process;
        {
            qtbackend::ApplicationUse use;
            ASSERT_NE(QCoreApplication::instance(), nullptr);
            EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), c.process) << c.environment;
            EXPECT_EQ(testsupport::PrintfTwoAndAHalf(), c.printed) << c.environment;
        }
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
    }
    std::setlocale(LC_ALL, before.c_str());
}
