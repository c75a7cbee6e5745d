// The module's boxes as the Qt back end sets them up, and two of them run for real.

#include "QtUi.h"
#include "TempDir.h"
#include "backends/qt/Boxes.h"
#include "backends/qt/QtBackend.h"
#include "forms/OpenDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using qtbackend::QtBackend;

namespace {

// A back end whose boxes go to runBox.
QtBackend Answering(std::function<int(QDialog&)> runBox) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return QtBackend({.runBox = std::move(runBox), .onWait = {}});
}

// Runs act on the box once it is up; ends the box with a failure after five seconds.
int ExecWith(QDialog& box, std::function<void(QDialog& box)> act) {
    QTimer::singleShot(0, &box, [&box, act] { act(box); });
    QTimer::singleShot(5000, &box, [&box] {
        ADD_FAILURE() << "the box is still up";
        box.done(QDialog::Rejected);
    });
    return box.exec();
}

} // namespace

TEST(QtBoxes, MessageBoxAndErrorDisplayShowOneTextWithOKOnly) {
    struct Case {
        void (QtBackend::*show)(const std::string&, const std::string&);
        QMessageBox::Icon icon;
    } cases[] = {{&QtBackend::ShowMessageBox, QMessageBox::NoIcon},
                 {&QtBackend::ShowError, QMessageBox::Critical}};
    for (const Case& c : cases) {
        int ran = 0;
        QtBackend backend = Answering([&](QDialog& box) {
            auto& message = dynamic_cast<QMessageBox&>(box);
            EXPECT_EQ(message.icon(), c.icon);
            EXPECT_EQ(message.windowTitle(), "seistools");
            EXPECT_EQ(message.text(), "数据截取完毕!");
            EXPECT_EQ(message.standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(message.buttons().size(), 1);
            EXPECT_EQ(message.parentWidget(), nullptr);
            ++ran;
            return int(QMessageBox::Ok);
        });
        (backend.*c.show)("seistools", "数据截取完毕!");
        EXPECT_EQ(ran, 1);
    }
}

TEST(QtBoxes, TheMessageBoxShowsCentredOnTheScreenUntilOKIsPressed) {
    QtBackend backend = Answering([](QDialog& box) {
        return ExecWith(box, [](QDialog& shown) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            const QPoint offset = shown.frameGeometry().center() - screen.center();
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << " " << offset.y();
            QTest::mouseClick(dynamic_cast<QMessageBox&>(shown).button(QMessageBox::Ok),
                              Qt::LeftButton);
        });
    });
    backend.ShowMessageBox("seistools", "数据抽取完毕!");
}

TEST(QtBoxes, InputBoxGivesTheEditedTextOrNothing) {
    for (bool accept : {true, false}) {
        QtBackend backend = Answering([accept](QDialog& box) {
            auto& input = dynamic_cast<QInputDialog&>(box);
            EXPECT_EQ(input.windowTitle(), "提示");
            EXPECT_EQ(input.labelText(), "输入每炮的道数");
            EXPECT_EQ(input.textValue(), "12");
            input.setTextValue("24");
            return accept ? QDialog::Accepted : QDialog::Rejected;
        });
        EXPECT_EQ(backend.RunInputBox("提示", "输入每炮的道数", "12"),
                  accept ? std::optional<std::string>("24") : std::nullopt);
    }
}

TEST(QtBoxes, FiltersInQtsForm) {
    struct Case {
        const char* filter;
        QStringList qt;
    } cases[] = {
        {"SEGY数据(*.sgy,*.segy)|*.sgy;*.segy", {"SEGY数据(*.sgy,*.segy) (*.sgy *.segy)"}},
        {"A|*.a|B|*.b;*.c", {"A (*.a)", "B (*.b *.c)"}},
        {"Every file", {"Every file (*)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        forms::TOpenDialog dialog(nullptr);
        dialog.SetFilter(c.filter);
        EXPECT_EQ(qtbackend::QtNameFilters(dialog.FilterEntries()), c.qt) << c.filter;
    }
}

TEST(QtBoxes, TheOpenDialogShowsTheLastNameAndTakesATypedNewOne) {
    testsupport::TempDir dir;
    forms::TOpenDialog dialog(nullptr);
    dialog.SetFilter("SEGY数据(*.sgy,*.segy)|*.sgy;*.segy");
    dialog.SetFileName(dir.File("last.sgy"));
    const std::string typed = dir.File("new-output");
    QtBackend backend = Answering([&](QDialog& box) {
        auto& files = dynamic_cast<QFileDialog&>(box);
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(files.selectedNameFilter(), "SEGY数据(*.sgy,*.segy) (*.sgy *.segy)");
        EXPECT_EQ(files.directory().absolutePath().toStdString(), dir.Path().string());
        // A user types a name that does not exist yet and presses Open.
        return ExecWith(box, [&typed](QDialog& shown) {
            auto* name = shown.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), "last.sgy");
            // The dialog follows the typing only in the field that has the focus.
            shown.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(typed));
            auto* buttons = shown.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
    });
    EXPECT_EQ(backend.RunOpenDialog(dialog), typed);
    QtBackend cancelling = Answering([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(cancelling.RunOpenDialog(dialog), std::nullopt);
}
