// The string grid from the keyboard, through the real table offscreen: where typing lands, how
// Tab, Shift+Tab, the arrows, Enter and F2 move and edit, and a whole extraction without a mouse.

#include "QtUi.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"
#include "module/Exports.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace qttest;
using namespace testsupport;

namespace {

// A key pressed on whatever widget of the window has the focus. acts: the key ends in something
// the form runs (a committed cell, a click), so the next step comes at the form's next wait.
QtUi::Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool acts = false) {
    return {[=](QWidget& window) {
                QWidget* focus = window.focusWidget();
                ASSERT_TRUE(focus) << "nothing has the focus";
                QTest::keyClick(focus, key, modifiers);
            },
            acts};
}
QtUi::Step Commit(Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = {}) {
    return Key(key, modifiers, true);
}
QtUi::Step Keys(const char* text) {
    return Check([text](QWidget& window) {
        QWidget* focus = window.focusWidget();
        ASSERT_TRUE(focus) << "nothing has the focus";
        QTest::keyClicks(focus, QString::fromUtf8(text));
    });
}

QtUi::Step Focused(const char* name) {
    return Check([name](QWidget& window) {
        QWidget* focus = window.focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->objectName().toStdString(), name);
    });
}

// The table's current cell, as a table line from 1 and a grid column.
QtUi::Step CurrentCell(const char* grid, int column, int line) {
    return Check([=](QWidget& window) {
        auto* view = Find<QTableView>(window, grid);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->currentIndex().column(), column);
        EXPECT_EQ(view->currentIndex().row() + 1, line);
    });
}

QtUi::Step Editing(const char* grid, bool editing) {
    return Check([=](QWidget& window) {
        auto* view = Find<QTableView>(window, grid);
        ASSERT_TRUE(view);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
        EXPECT_EQ(editor != nullptr, editing);
        if (editor) {
            EXPECT_EQ(window.focusWidget(), editor);
        }
    });
}

QtUi::Step Holds(const char* grid, int column, int line, const std::string& text) {
    return Check([=](QWidget& window) { EXPECT_EQ(CellText(window, grid, column, line), text); });
}

} // namespace

TEST(QtGridKeys, TypingStartsInTheFirstEditableCellAndTabLeavesTheGrid) {
    QtUi ui;
    ui.Run(ExtractData, {
                            Focused("GridTrace"),
                            CurrentCell("GridTrace", 2, 1),
                            Keys("7"),
                            Editing("GridTrace", true),
                            Commit(),
                            Holds("GridTrace", 2, 1, "7"),
                            Editing("GridTrace", false),
                            // The arrows never reach the fixed columns.
                            Key(Qt::Key_Right),
                            CurrentCell("GridTrace", 3, 1),
                            Key(Qt::Key_Left),
                            Key(Qt::Key_Left),
                            CurrentCell("GridTrace", 2, 1),
                            Key(Qt::Key_Home),
                            CurrentCell("GridTrace", 2, 1),
                            Key(Qt::Key_Down),
                            CurrentCell("GridTrace", 2, 2),
                            // F2 edits the cell; Tab keeps the text and goes to the next control.
                            Key(Qt::Key_F2),
                            Editing("GridTrace", true),
                            Keys("9"),
                            Commit(Qt::Key_Tab),
                            Holds("GridTrace", 2, 2, "9"),
                            Focused("EdtSourceFile"),
                            Key(Qt::Key_Backtab, Qt::ShiftModifier),
                            Focused("GridTrace"),
                            CurrentCell("GridTrace", 2, 2),
                            Key(Qt::Key_Backtab, Qt::ShiftModifier),
                            Focused("Help"),
                            Key(Qt::Key_Tab),
                            Focused("GridTrace"),
                            // Enter opens the editor on the cell's text and closes it again.
                            Key(Qt::Key_Return),
                            Editing("GridTrace", true),
                            Key(Qt::Key_End),
                            Keys("1"),
                            Commit(Qt::Key_Backtab, Qt::ShiftModifier),
                            Holds("GridTrace", 2, 2, "91"),
                            Focused("Help"),
                            // Typing replaces the text; Down keeps it and moves on, Esc drops it.
                            Key(Qt::Key_Tab),
                            Keys("3"),
                            Commit(Qt::Key_Down),
                            Holds("GridTrace", 2, 2, "3"),
                            CurrentCell("GridTrace", 2, 3),
                            Keys("8"),
                            Key(Qt::Key_Escape),
                            Editing("GridTrace", false),
                            Holds("GridTrace", 2, 3, ""),
                            Click("Cancel"),
                        });
}

TEST(QtGridKeys, AWholeExtractionFromTheKeyboardTakesTheCellStillBeingEdited) {
    TempDir dir;
    const std::string source = dir.File("in.sgy");
    WriteBytes(source, MakeSegy({.ns = 10, .tracesPerRecord = 2, .traces = 4}));
    QtUi ui;
    ui.Choose(source);
    ui.Choose(dir.File("out.sgy"));
    ui.Run(ExtractData, {
                            Key(Qt::Key_Tab),
                            Key(Qt::Key_Tab),
                            Focused("Button1"),
                            Commit(Qt::Key_Space),
                            Key(Qt::Key_Tab),
                            Key(Qt::Key_Tab),
                            Focused("Button2"),
                            Commit(Qt::Key_Space),
                            Key(Qt::Key_Tab),
                            Key(Qt::Key_Tab),
                            Key(Qt::Key_Tab),
                            Key(Qt::Key_Tab),
                            Focused("GridTrace"),
                            Keys("1"),
                            Commit(),
                            Key(Qt::Key_Right),
                            Keys("2"),
                            Commit(),
                            Key(Qt::Key_Down),
                            Key(Qt::Key_Left),
                            Keys("2"),
                            Commit(),
                            Key(Qt::Key_Right),
                            Keys("2"),
                            // OK while the last cell is still being edited.
                            Click("OK"),
                        });
    EXPECT_TRUE(ui.Has("message " + forms::Application().Title() + " | 数据抽取完毕!"))
        << ui.Boxes();
    // Shot 1's traces 1 and 2, shot 2's trace 2.
    EXPECT_EQ(ReadBytes(dir.File("out.sgy")).size(), 3600u + 3 * (240 + 10 * 4));
}

TEST(QtGridKeys, TheCloseBoxWhileACellIsBeingEditedEndsTheRunWithoutTheEdit) {
    // The editor hands in its text as the window goes: it must find the run still there.
    QtUi ui;
    ui.Run(ExtractData, {Keys("5"), Editing("GridTrace", true), CloseBox()});
}

TEST(QtGridKeys, WithGoTabsTabWalksTheCells) {
    forms::TForm form(nullptr);
    form.SetName("GridForm");
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    auto* grid = new forms::TStringGrid(&form);
    grid->SetName("Grid");
    grid->SetParent(&form);
    grid->SetBounds(10, 10, 280, 150);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    using enum forms::TGridOption;
    grid->SetOptions({goEditing, goTabs});
    QtUi ui;
    ui.Run([&form] { form.ShowModal(); }, {
                                              CurrentCell("Grid", 1, 1),
                                              Key(Qt::Key_Tab),
                                              CurrentCell("Grid", 2, 1),
                                              Key(Qt::Key_Tab),
                                              CurrentCell("Grid", 1, 2),
                                              Key(Qt::Key_Backtab, Qt::ShiftModifier),
                                              CurrentCell("Grid", 2, 1),
                                              // From the editor too.
                                              Keys("4"),
                                              Commit(Qt::Key_Tab),
                                              Holds("Grid", 2, 1, "4"),
                                              CurrentCell("Grid", 1, 2),
                                              Editing("Grid", true), // the next cell's editor opens
                                              CloseBox(),
                                          });
}
