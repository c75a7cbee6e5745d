/*
 * Checks the text rules of the application object: how a title is cut from a module path and how
 * an error message gets its full stop. The last case sends a message and an exception through a
 * scripted back end and compares its transcript.
 */
#include "ScriptedUi.h"

#include "forms/Forms.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(Application, TitleIsTheModuleNameUpToItsFirstPeriod) {
    struct Case {
        const char* path;
        const char* title;
    } cases[] = {
        {"/opt/host/seistools.so", "seistools"},
        {"/opt/host/SeisTools.so", "Seistools"},
        {"SEISTOOLS.DLL", "Seistools"},
        {"/a.b/libseis.so.1.0", "libseis"},
        {"/opt/.hidden", ""},
        {"/opt/", ""},
        {"", ""},
        {"/x/Ä测试ABC.so", "Ä测试abc"}, // the first character stays whole
    };
    // The directory is dropped before the period is looked for, so /a.b/libseis.so.1.0 gives
    // libseis. After the first character, ASCII capitals become small.
    for (const Case& c : cases)
        EXPECT_EQ(TitleFromModulePath(c.path), c.title) << c.path;
    EXPECT_EQ(Application().Title(), "forms_tests");
    EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST(Application, ErrorDisplayAddsAFullStopAfterTextThatSortsAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Division by zero", "Division by zero."},
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"'x'", "'x'"}, // a quote sorts before "."
        {"Done.", "Done."},
        {"源数据打不开!", "源数据打不开!"},
        {"100%", "100%"},
        {"a-", "a-"},
        {"3/", "3/."},
        {"错误", "错误."}, // the last byte of a multibyte character sorts after "."
        {"", ""},
    };
    // The last byte decides: "/" is 0x2F, just above "." at 0x2E, and gets a stop, while "-" is
    // 0x2D and does not.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
}

TEST(Application, BoxesGoThroughTheBackEndCaptionedWithTheTitle) {
    formstest::ScriptedUi ui("");
    ShowMessageBox("数据截取完毕!");
    Application().ShowException(rtl::EDivByZero());
    EXPECT_EQ(ui.Transcript(), "message \"数据截取完毕!\"\nerror \"Division by zero.\"\n");
}
