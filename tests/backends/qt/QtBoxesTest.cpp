// The module's boxes as the Qt back end sets them up, and two of them run for real.

#include "QtUi.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "backends/qt/Boxes.h"
#include "backends/qt/QtBackend.h"
#include "forms/OpenDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using qtbackend::QtBackend;

namespace {

// A back end whose boxes go to runBox.
QtBackend Answering(std::function<int(QDialog&)> runBox) {
    // Qt reads this variable when its application object is created, so it has to be set before
    // then. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return QtBackend({.runBox = std::move(runBox), .onWait = {}});
}

// Runs act on the box once it is up; ends the box with a failure after five seconds.
int ExecWith(QDialog& box, std::function<void(QDialog& box)> act) {
    // The zero timer fires once exec runs its event loop, so act meets a box that is already
    // shown. With the box as the timer's context, the call is dropped if the box goes first.
    QTimer::singleShot(0, &box, [&box, act] { act(box); });
    // Without this, an act that returns early, as after a failed ASSERT, would leave exec waiting
    // for good.
    QTimer::singleShot(5000, &box, [&box] {
        ADD_FAILURE() << "the box is still up";
        box.done(QDialog::Rejected);
    });
    return box.exec();
}

// The module's window icon, and dialog buttons that show their captions, in Qt's Chinese, alone.
void ExpectModuleLook(QDialog& box, const QStringList& captions) {
    EXPECT_FALSE(box.windowIcon().isNull());
    QStringList shown;
    for (QDialogButtonBox* buttons : box.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            // isVisibleTo asks whether the button would show if the box did, so this works on a
            // box that has not been opened yet.
            if (!button->isVisibleTo(&box))
                continue;
            shown << button->text();
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
    }
    // Both lists are sorted because the order of dialog buttons depends on the platform's style; a
    // missing, extra or doubled caption still fails.
    shown.sort();
    QStringList expected = captions;
    expected.sort();
    EXPECT_EQ(shown, expected);
}

// The box's frame, as it will open, in the middle of the screen.
void ExpectCentred(const QWidget& box) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The box need not be shown yet: its position and size are read as they stand. The two pixels
    // allowed are for horizontal and vertical offset added together, which leaves room for the
    // rounding of centres.
    const QPoint offset = QRect(box.pos(), box.size()).center() - screen.center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << " " << offset.y();
}

} // namespace

TEST(QtBoxes, MessageBoxAndErrorDisplayShowOneTextWithOKOnly) {
    struct Case {
        // The two calls take the same arguments, so a member pointer lets one loop check both,
        // with the icon as the one difference.
        void (QtBackend::*show)(const std::string&, const std::string&);
        QMessageBox::Icon icon;
    } cases[] = {{&QtBackend::ShowMessageBox, QMessageBox::NoIcon},
                 {&QtBackend::ShowError, QMessageBox::Critical}};
    for (const Case& c : cases) {
        // The checks sit inside the callback, so a back end that opened no box would pass them
        // unnoticed; the count shows that it ran exactly once.
        int ran = 0;
        QtBackend backend = Answering([&](QDialog& box) {
            // A cast to a reference throws if the box is of another class, so a wrong kind of box
            // cannot slip through.
            auto& message = dynamic_cast<QMessageBox&>(box);
            EXPECT_EQ(message.icon(), c.icon);
            EXPECT_EQ(message.windowTitle(), "seistools");
            EXPECT_EQ(message.text(), "数据截取完毕!");
            EXPECT_EQ(message.standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(message.buttons().size(), 1);
            EXPECT_EQ(message.parentWidget(), nullptr);
            ExpectModuleLook(message, {"确定"});
            ++ran;
            // Stands in for the result of exec: the box is set up and examined but not opened.
            return int(QMessageBox::Ok);
        });
        (backend.*c.show)("seistools", "数据截取完毕!");
        EXPECT_EQ(ran, 1);
    }
}

TEST(QtBoxes, TheMessageBoxShowsCentredOnTheScreenWithItsTextAndOKInTheMiddle) {
    // Here the box really runs, because the places of the frame, label and button are settled only
    // when it is shown and laid out.
    QtBackend backend = Answering([](QDialog& box) {
        return ExecWith(box, [](QDialog& shown) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            const QPoint offset = shown.frameGeometry().center() - screen.center();
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << " " << offset.y();
            auto& message = dynamic_cast<QMessageBox&>(shown);
            auto* label = message.findChild<QLabel*>("qt_msgbox_label");
            // A failed ASSERT leaves just this lambda, and the box then stays up until the timer
            // in ExecWith ends it.
            ASSERT_TRUE(label);
            // The text's own extent, wherever the label stands.
            const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
            // The text is taken to be centred in its label. With the label's centre at 100 and a
            // text 60 wide, it starts at 70; in a box 200 wide that leaves 200 - (70 + 60) = 70 on
            // the right, so the two margins agree.
            const int textLeft = label->geometry().center().x() - textWidth / 2;
            const int textRight = shown.width() - (textLeft + textWidth);
            EXPECT_LE(std::abs(textLeft - textRight), 2) << textLeft << " " << textRight;
            QAbstractButton* ok = message.button(QMessageBox::Ok);
            // The button may lie inside a button box, so its centre is mapped to the whole box
            // before it is compared with the middle.
            const QPoint okCentre = ok->mapTo(&shown, ok->rect().center());
            EXPECT_LE(std::abs(okCentre.x() - shown.width() / 2), 1) << okCentre.x();
            // The click also closes the box, which lets exec return.
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    });
    backend.ShowMessageBox("seistools", "数据抽取完毕!");
}

TEST(QtBoxes, EveryBoxOpensInTheMiddleOfTheScreen) {
    // One callback serves the four calls below; rejecting is an answer that message, input and
    // file boxes can all take.
    QtBackend backend = Answering([](QDialog& box) {
        ExpectCentred(box);
        return int(QDialog::Rejected);
    });
    backend.ShowMessageBox("seistools", "数据抽取完毕!");
    backend.ShowError("seistools", "Division by zero.");
    backend.RunInputBox("提示", "输入每炮的道数", "");
    forms::TOpenDialog dialog(nullptr);
    backend.RunOpenDialog(dialog);
}

TEST(QtBoxes, InputBoxGivesTheEditedTextOrNothing) {
    // The text is changed in both rounds, so the second shows that cancelling gives nothing,
    // neither the edited 24 nor the initial 12.
    for (bool accept : {true, false}) {
        QtBackend backend = Answering([accept](QDialog& box) {
            auto& input = dynamic_cast<QInputDialog&>(box);
            EXPECT_EQ(input.windowTitle(), "提示");
            EXPECT_EQ(input.labelText(), "输入每炮的道数");
            EXPECT_EQ(input.textValue(), "12");
            input.setTextValue("24");
            ExpectModuleLook(input, {"确定", "取消"});
            return accept ? QDialog::Accepted : QDialog::Rejected;
        });
        EXPECT_EQ(backend.RunInputBox("提示", "输入每炮的道数", "12"),
                  accept ? std::optional<std::string>("24") : std::nullopt);
    }
}

TEST(QtBoxes, FiltersInQtsForm) {
    struct Case {
        const char* filter;
        // The source form is a description and its patterns by turns, split by bars. Qt wants one
        // string for each pair, with the patterns in brackets and blanks for semicolons: B with
        // *.b;*.c becomes B (*.b *.c). A description without patterns gets *, and an empty filter
        // gives an empty list.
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
    // The path gives both the folder the dialog opens in and the name it shows in its field.
    dialog.SetFileName(dir.File("last.sgy"));
    const std::string typed = dir.File("new-output");
    QtBackend backend = Answering([&](QDialog& box) {
        auto& files = dynamic_cast<QFileDialog&>(box);
        // The test looks up Qt's own child widgets by name, and a native dialog would have none of
        // them.
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(files.nameFilters(), QStringList{"SEGY数据(*.sgy,*.segy) (*.sgy *.segy)"});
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
            // With the old name selected, the typed path replaces it instead of being added to it.
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(typed));
            auto* buttons = shown.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
    });
    // The name comes back as typed: no extension from the filter is added here.
    EXPECT_EQ(backend.RunOpenDialog(dialog), typed);
    // The dialog was given a file name above, yet a cancelled box must give nothing rather than
    // that name.
    QtBackend cancelling = Answering([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(cancelling.RunOpenDialog(dialog), std::nullopt);
}

TEST(QtBoxes, TheOpenDialogShowsItsFilterOnceAndColumnsThatFitWhatTheyShow) {
    testsupport::TempDir dir;
    // Two names match the filter's two patterns and the third matches neither, so the list must
    // end up with two rows.
    for (const char* name : {"line1.sgy", "line2.segy", "notes.txt"})
        testsupport::WriteBytes(dir.File(name), std::vector<uint8_t>(3600, 0));
    forms::TOpenDialog dialog(nullptr);
    dialog.SetFilter("SEGY数据(*.sgy,*.segy)|*.sgy;*.segy");
    dialog.SetFileName(dir.File("line1.sgy"));
    QtBackend backend = Answering([](QDialog& box) {
        // The ampersand marks the shortcut key and is part of what text() returns, so the expected
        // caption has it too.
        ExpectModuleLook(box, {"打开(&O)", "取消"});
        return ExecWith(box, [](QDialog& shown) {
            auto* types = shown.findChild<QComboBox*>("fileTypeCombo");
            ASSERT_TRUE(types);
            EXPECT_EQ(types->count(), 1);
            // The combo box shows the description alone. The filter handed to Qt ends with (*.sgy
            // *.segy) as well, which would list the patterns twice.
            EXPECT_EQ(types->currentText(), "SEGY数据(*.sgy,*.segy)");
            auto* details = shown.findChild<QTreeView*>("treeView");
            ASSERT_TRUE(details);
            // The model covers more of the file system than this folder, so rows are counted and
            // read under the view's root index. It is filled in the background, hence the wait for
            // two rows before any name is read.
            QAbstractItemModel& files = *details->model();
            // The patterns still choose: the text file is not listed.
            ASSERT_TRUE(QTest::qWaitFor([&] { return files.rowCount(details->rootIndex()) == 2; }))
                << files.rowCount(details->rootIndex());
            QStringList names;
            for (int row = 0; row < 2; ++row)
                names << files.index(row, 0, details->rootIndex()).data().toString();
            // The order of the rows is not part of what is tested.
            names.sort();
            EXPECT_EQ(names, (QStringList{"line1.sgy", "line2.segy"}));
            // The sizes and dates come in after the names.
            QTest::qWait(200);
            // Every heading and every text whole in its column.
            const QHeaderView& header = *details->header();
            for (int column = 0; column < header.count(); ++column) {
                const QString heading = files.headerData(column, Qt::Horizontal).toString();
                // The comparison is strict: a heading exactly as wide as its column fails, since a
                // section needs some room around its text.
                EXPECT_LT(header.fontMetrics().horizontalAdvance(heading),
                          header.sectionSize(column))
                    << heading.toStdString();
                for (int row = 0; row < 2; ++row) {
                    const QModelIndex cell = files.index(row, column, details->rootIndex());
                    const QString text = cell.data().toString();
                    // Cells are measured with the view's own font, which need not be that of the
                    // header.
                    EXPECT_LT(details->fontMetrics().horizontalAdvance(text),
                              details->visualRect(cell).width())
                        << text.toStdString();
                }
            }
            shown.reject();
        });
    });
    EXPECT_EQ(backend.RunOpenDialog(dialog), std::nullopt);
}
