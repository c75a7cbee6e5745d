// How the Qt back end presents the forms and runs them modally.

#include "QtUi.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "backends/qt/FormWindow.h"
#include "forms/Forms.h"
#include "module/Exports.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace qttest;
using namespace testsupport;

namespace {

struct Presentation {
    const char* name;
    void (*exportCall)();
    const char* caption;
    bool centred; // else at the place its description gives
    bool fixedSize;
    bool minMaxBoxes;
};

// Every control of the form has a widget of its name at the control's bounds.
void ExpectControlsAtTheirBounds(QWidget& window, const forms::TForm& form) {
    int controls = 0;
    for (const forms::TComponent* component : form.Components()) {
        const auto* control = dynamic_cast<const forms::TControl*>(component);
        if (!control)
            continue;
        ++controls;
        const QWidget* widget = Find<QWidget>(window, control->Name().c_str());
        if (!widget)
            continue;
        EXPECT_EQ(widget->geometry(),
                  QRect(control->Left(), control->Top(), control->Width(), control->Height()))
            << control->Name();
        EXPECT_EQ(widget->isVisibleTo(&window), control->Visible()) << control->Name();
    }
    EXPECT_GT(controls, 0);
}

} // namespace

TEST(QtWindows, EachDialogShowsAsItsDescriptionSays) {
    const Presentation dialogs[] = {
        {"FrmDataCut", DataCut, "FrmDataCut", false, false, true},
        {"FrmReSample", ReSample, "数据重新采样", true, false, true},
        {"FrmDataExtract", ExtractData, "数据抽取", true, true, false},
    };
    for (const Presentation& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        QtUi ui;
        auto shown = Check([&dialog](QWidget& window) {
            auto* formWindow = dynamic_cast<qtbackend::FormWindow*>(&window);
            ASSERT_TRUE(formWindow);
            const forms::TForm& form = formWindow->Form();
            EXPECT_EQ(window.objectName(), dialog.name);
            EXPECT_EQ(window.windowTitle(), QString::fromUtf8(dialog.caption));
            EXPECT_EQ(window.size(), QSize(form.ClientWidth(), form.ClientHeight()));
            EXPECT_EQ(window.minimumSize() == window.maximumSize(), dialog.fixedSize);
            EXPECT_TRUE(window.isModal());
            EXPECT_FALSE(window.windowIcon().isNull());
            const Qt::WindowFlags flags = window.windowFlags();
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), dialog.minMaxBoxes);
            EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), dialog.minMaxBoxes);
            // The frame's place: the form's outer size holds the frame.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            const QSize outer(form.Width(), form.Height());
            const QPoint place = dialog.centred ? QPoint((screen.width() - outer.width()) / 2,
                                                         (screen.height() - outer.height()) / 2)
                                                : QPoint(form.Left(), form.Top());
            EXPECT_EQ(window.frameGeometry().topLeft(), place);
            // The Chinese captions draw in a font that has their glyphs.
            const QFontInfo font(window.font());
            EXPECT_EQ(font.family(), "WenQuanYi Micro Hei");
            EXPECT_EQ(font.pixelSize(), 11);
            auto* label = Find<QLabel>(window, "Label1");
            ASSERT_TRUE(label);
            for (QChar c : label->text())
                EXPECT_TRUE(QFontMetrics(label->font()).inFont(c)) << int(c.unicode());
            ExpectControlsAtTheirBounds(window, form);
            auto* ok = Find<QPushButton>(window, "OK");
            ASSERT_TRUE(ok);
            EXPECT_EQ(ok->text(), "确认");
        });
        ui.Run(dialog.exportCall, {shown, CloseBox()});
        // The application made for the call went with it.
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
    }
}

TEST(QtWindows, TheRunBlocksTheHostsOtherWindowsUntilItEnds) {
    QtUi ui;
    int argc = 1;
    char name[] = "host";
    char* argv[] = {name, nullptr};
    QApplication hostApplication(argc, argv);
    QWidget host;
    auto* button = new QPushButton("host", &host);
    button->setGeometry(10, 10, 80, 30);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Through the window system, as a user's click comes.
    auto clickHost = [&] {
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    };
    ui.Run(DataCut, {Check([&](QWidget&) { clickHost(); }), CloseBox()});
    EXPECT_EQ(clicks, 0);
    clickHost();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QCoreApplication::instance(), &hostApplication);
}

TEST(QtWindows, WhatTheUserDoesWhileAHandlerRunsWaitsAndEndsWithTheForm) {
    QtUi ui;
    // OK without a source: its handler shows a message, during which the user clicks browse.
    ui.beforeAnswer = [](QDialog&) {
        if (QWidget* window = QApplication::activeModalWidget())
            if (auto* browse = Find<QPushButton>(*window, "Button1"))
                QTest::mouseClick(browse, Qt::LeftButton);
    };
    ui.Run(DataCut, {Type("EdtNewNs", "10"), Click("OK")});
    // The browse never ran: no open-file dialog came, OK's result closed the form.
    ASSERT_EQ(ui.boxes.size(), 1u) << ui.Boxes();
    EXPECT_TRUE(ui.boxes[0].starts_with("message ")) << ui.Boxes();
}

namespace {

// The form's window under the box that is up.
QWidget* FormUnderBox(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    ADD_FAILURE() << "no window " << name << " under the box";
    return nullptr;
}

// What an edit of the form shows while a box is up.
struct Shown {
    const char* edit;
    std::string text;
};

} // namespace

TEST(QtWindows, EveryBoxStandsOverTheFormAsTheHandlerLeftIt) {
    TempDir dir;
    const std::string good = dir.File("good.sgy");
    const std::string missing = dir.File("missing.sgy");
    const std::string unknownShots = dir.File("unknown-shots.sgy");
    const std::string existing = dir.File("existing.sgy");
    WriteBytes(good, MakeSegy({.ns = 10, .tracesPerRecord = 2, .traces = 4}));
    WriteBytes(unknownShots, MakeSegy({.ns = 10, .tracesPerRecord = 0, .traces = 5}));
    WriteBytes(existing, {});
    struct Case {
        const char* form;
        void (*exportCall)();
        std::vector<std::string> choices; // file dialogs' answers; "answer:" for the input box
        std::vector<QtUi::Step> steps;
        std::vector<Shown> atEachBox; // the boxes other than file dialogs, in order
    } cases[] = {
        // The failed load names the new source, not the one loaded before.
        {"FrmDataCut",
         DataCut,
         {good, missing},
         {Click("Button1"), Click("Button1"), Click("Cancel")},
         {{"EdtSourceFile", missing}}},
        // The input box and the irregular-gather message that follows it.
        {"FrmDataExtract",
         ExtractData,
         {unknownShots, "answer:2"},
         {Click("Button1"), Click("Cancel")},
         {{"EdtSourceFile", unknownShots}, {"EdtSourceFile", unknownShots}}},
        // The existence warning.
        {"FrmDataExtract",
         ExtractData,
         {existing},
         {Click("Button2"), Click("Cancel")},
         {{"EdtOutputFile", existing}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form + std::string(" ") + c.choices.back());
        QtUi ui;
        for (const std::string& choice : c.choices) {
            if (choice.starts_with("answer:"))
                ui.Answer(choice.substr(7));
            else
                ui.Choose(choice);
        }
        size_t box = 0;
        ui.beforeAnswer = [&](QDialog& dialog) {
            if (qobject_cast<QFileDialog*>(&dialog))
                return;
            ASSERT_LT(box, c.atEachBox.size()) << ui.Boxes();
            const Shown& shown = c.atEachBox[box++];
            QWidget* form = FormUnderBox(c.form);
            ASSERT_TRUE(form);
            auto* edit = Find<QLineEdit>(*form, shown.edit);
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->text().toStdString(), shown.text) << shown.edit;
            // What the window draws under the box is the edit as it now stands.
            QLineEdit drawn(QString::fromStdString(shown.text));
            drawn.setFont(edit->font());
            drawn.resize(edit->size());
            drawn.setCursorPosition(edit->cursorPosition());
            auto pixels = [](QWidget& widget) {
                return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
            };
            EXPECT_EQ(pixels(*edit), pixels(drawn)) << shown.edit;
        };
        ui.Run(c.exportCall, c.steps);
        EXPECT_EQ(box, c.atEachBox.size()) << ui.Boxes();
    }
}
