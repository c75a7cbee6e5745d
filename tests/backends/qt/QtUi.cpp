/*
 * Plays the user for a form that runs modally inside the test's own call. The back end calls two
 * hooks: one gets each dialog box, notes it as a line in boxes and answers it from the queue
 * filled beforehand; the other is called when a form waits, and plays the steps given to Run up to
 * the next action. The step builders only make closures, which look their widgets up by name once
 * the window exists. Failures are recorded without stopping the run, so the form still gets closed
 * and the call can return.
 */
#include "QtUi.h"

#include "backends/qt/QtBackend.h"
#include "forms/Backend.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace qttest {

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// The platform is set before the back end is made, because Qt reads it when the QApplication is
// constructed; one already set is kept. The hooks hold this, so the object must stay in place
// while the back end is installed.
QtUi::QtUi() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::InstallBackend(std::make_unique<qtbackend::QtBackend>(
        qtbackend::QtBackend::TestHooks{.runBox = [this](QDialog& box) { return AnswerBox(box); },
                                        .onWait = [this](QWidget& window) { PlaySteps(window); }}));
}

// The back end goes first, as its hooks use this object. An answer left over means that an
// expected box never came.
QtUi::~QtUi() {
    forms::InstallBackend(nullptr);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers left unused\n" << Boxes();
}

bool QtUi::Has(const std::string& line) const {
    return std::find(boxes.begin(), boxes.end(), line) != boxes.end();
}

std::string QtUi::Boxes() const {
    std::string text = "boxes:\n";
    for (const std::string& line : boxes)
        text += "  " + line + "\n";
    return text;
}

const QtUi::BoxAnswer* QtUi::NextAnswer(const std::string& box, BoxAnswer::Kind yes) {
    if (answers_.empty()) {
        ADD_FAILURE() << "no answer for " << box << "\n" << Boxes();
        return nullptr;
    }
    // Copied before the pop, since the queue's element is gone after it; the pointer returned is
    // good until the next call. The answer is used up even when it does not fit.
    current_ = answers_.front();
    answers_.pop_front();
    // Cancel fits both file dialogs and input boxes, so it gives nullptr without a failure.
    if (current_.kind == BoxAnswer::Cancel)
        return nullptr;
    if (current_.kind != yes) {
        ADD_FAILURE() << "the answer " << current_.text << " does not fit " << box;
        return nullptr;
    }
    return &current_;
}

// The result stands for what running the box would have returned. beforeAnswer comes first, so
// anything it changes in the box shows in the recorded line. Message boxes take no answer from the
// queue.
int QtUi::AnswerBox(QDialog& box) {
    if (beforeAnswer)
        beforeAnswer(box);
    const std::string caption = Utf8(box.windowTitle());
    if (auto* message = qobject_cast<QMessageBox*>(&box)) {
        const bool error = message->icon() == QMessageBox::Critical;
        boxes.push_back((error ? "error " : "message ") + caption + " | " + Utf8(message->text()));
        return QMessageBox::Ok;
    }
    if (auto* files = qobject_cast<QFileDialog*>(&box)) {
        // The name shown is the file-name field's, in the folder the dialog shows.
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        // With out.sgy in the field and the folder /tmp this gives /tmp/out.sgy; an empty field
        // gives an empty name, not the folder.
        const QString shown =
            name && !name->text().isEmpty() ? files->directory().filePath(name->text()) : QString();
        const bool save = files->acceptMode() == QFileDialog::AcceptSave;
        boxes.push_back((save ? "save " : "open ") + Utf8(files->nameFilters().join(';')) + " | " +
                        Utf8(shown));
        const BoxAnswer* answer = NextAnswer(boxes.back(), BoxAnswer::Choose);
        if (!answer)
            return QDialog::Rejected;
        files->selectFile(QString::fromStdString(answer->text));
        return QDialog::Accepted;
    }
    if (auto* input = qobject_cast<QInputDialog*>(&box)) {
        boxes.push_back("input " + caption + " | " + Utf8(input->labelText()) + " | " +
                        Utf8(input->textValue()));
        const BoxAnswer* answer = NextAnswer(boxes.back(), BoxAnswer::Text);
        if (!answer)
            return QDialog::Rejected;
        input->setTextValue(QString::fromStdString(answer->text));
        return QDialog::Accepted;
    }
    ADD_FAILURE() << "an unknown box " << caption;
    return QDialog::Rejected;
}

// For the steps check, click, check, the first wait plays the check and the click, and the second
// plays the last check, then finds no step left, fails and closes the window. Waits outside Run
// are ignored.
void QtUi::PlaySteps(QWidget& window) {
    if (!steps_)
        return;
    // Started at the first wait, since before it there may be no application to run a timer;
    // the window owns it, so it goes with the window.
    if (!deadlineStarted_) {
        deadlineStarted_ = true;
        auto* deadline = new QTimer(&window);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, [this] {
            ADD_FAILURE() << "still up after ten seconds, at step " << next_ << "\n" << Boxes();
            gaveUp_ = true;
            // The modal window up by now may be another than the one owning the timer.
            if (QWidget* up = QApplication::activeModalWidget())
                up->close();
        });
        deadline->start(10000);
    }
    while (!gaveUp_ && next_ < steps_->size()) {
        // next_ moves on before the step plays, so a wait reached from inside play goes on with
        // the following step and does not repeat this one.
        const Step& step = (*steps_)[next_++];
        step.play(window);
        if (step.acts)
            return;
    }
    if (!gaveUp_)
        ADD_FAILURE() << Utf8(window.objectName()) << " still up after the last step\n" << Boxes();
    // Set before closing, so a further wait closes the window again without a second failure.
    gaveUp_ = true;
    window.close();
}

// Keeps only a pointer to the caller's steps, cleared once the call returns. Position and deadline
// start afresh each time, while boxes and unused answers carry over to the next run.
void QtUi::Run(const std::function<void()>& exportCall, const std::vector<Step>& steps) {
    steps_ = &steps;
    next_ = 0;
    gaveUp_ = false;
    deadlineStarted_ = false;
    exportCall();
    steps_ = nullptr;
    EXPECT_EQ(next_, steps.size()) << "the form closed before step " << next_ << "\n" << Boxes();
}

void ReportMissing(QWidget& window, const char* name) {
    ADD_FAILURE() << Utf8(window.objectName()) << " has no widget " << name;
}

// Only the pointer to the name is captured, so it must outlive the step, as a string literal does.
QtUi::Step Click(const char* button) {
    return {[button](QWidget& window) {
        if (auto* widget = Find<QPushButton>(window, button))
            QTest::mouseClick(widget, Qt::LeftButton);
    }};
}

QtUi::Step Type(const char* edit, const std::string& text) {
    return {[edit, text](QWidget& window) {
        if (auto* widget = Find<QLineEdit>(window, edit)) {
            widget->selectAll();
            QTest::keyClicks(widget, QString::fromStdString(text));
        }
    }};
}

namespace {

QModelIndex Cell(QTableView& view, int column, int line) {
    return view.model()->index(line - 1, column);
}

} // namespace

void DoubleClick(QTableView& view, const QModelIndex& index) {
    // As a mouse gives it: a click, then the second press as a double click, then its release.
    const QPoint at = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
}

QtUi::Step EditCell(const char* grid, int column, int line, const std::string& text) {
    return {[=](QWidget& window) {
        auto* view = Find<QTableView>(window, grid);
        if (!view)
            return;
        const QModelIndex index = Cell(*view, column, line);
        // A cell scrolled out of view has no place in the viewport where the clicks could reach
        // it.
        view->scrollTo(index);
        DoubleClick(*view, index);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
        if (!editor) {
            ADD_FAILURE() << "no editor opened on cell " << column << " " << line << " of " << grid;
            return;
        }
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromStdString(text));
        QTest::keyClick(editor, Qt::Key_Return);
    }};
}

QtUi::Step CloseBox() {
    return {[](QWidget& window) { window.close(); }};
}

// With acts false, the step after it plays within the same wait.
QtUi::Step Check(std::function<void(QWidget& window)> check) {
    return {std::move(check), false};
}

std::string CellText(QWidget& window, const char* grid, int column, int line) {
    auto* view = Find<QTableView>(window, grid);
    return view ? Utf8(Cell(*view, column, line).data().toString()) : std::string();
}

} // namespace qttest
