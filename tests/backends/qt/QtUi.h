#pragma once
// Runs a module export in-process under the Qt back end (offscreen) and plays the user's side
// through the real widgets: steps click buttons, type into edits and grid cells. The boxes are
// set up by the back end as for a user and then answered here, in the order they come.

#include <QModelIndex>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QTableView;

namespace qttest {

class QtUi {
public:
    // Installs the Qt back end (making the QApplication, offscreen unless a platform is set);
    // the destructor removes it.
    QtUi();
    ~QtUi();
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;

    // Answers for the next file dialog or input box.
    void Choose(const std::string& path) { answers_.push_back({BoxAnswer::Choose, path}); }
    void Answer(const std::string& text) { answers_.push_back({BoxAnswer::Text, text}); }
    void Cancel() { answers_.push_back({BoxAnswer::Cancel, {}}); }
    // Runs with each box before it is answered.
    std::function<void(QDialog& box)> beforeAnswer;

    // One line per box: "message CAPTION | TEXT", "error CAPTION | TEXT",
    // "open FILTER;FILTER | SHOWN NAME" ("save ..." for a save dialog),
    // "input CAPTION | PROMPT | DEFAULT".
    std::vector<std::string> boxes;
    bool Has(const std::string& line) const;
    std::string Boxes() const; // for failure output

    // A step on the running form's window. Each wait of the form for the user plays the checks
    // up to the next action, and that action: so a step always sees the controls' state after
    // every earlier action has run.
    struct Step {
        std::function<void(QWidget& window)> play;
        bool acts = true; // false for a check, which does nothing the form waits for
    };
    // Calls the export, playing the steps. Fails the test, and gives the form the close box, when
    // the form is still up after the last step or after ten seconds.
    void Run(const std::function<void()>& exportCall, const std::vector<Step>& steps);

private:
    struct BoxAnswer {
        enum Kind { Choose, Text, Cancel } kind;
        std::string text;
    };
    int AnswerBox(QDialog& box);
    void PlaySteps(QWidget& window);
    // The answer for the box, popped; nullptr (and a failure) when the next answer is none for it.
    const BoxAnswer* NextAnswer(const std::string& box, BoxAnswer::Kind yes);

    std::deque<BoxAnswer> answers_;
    const std::vector<Step>* steps_ = nullptr;
    size_t next_ = 0;
    bool gaveUp_ = false;
    BoxAnswer current_{};
    bool deadlineStarted_ = false;
};

void ReportMissing(QWidget& window, const char* name);

// The window's child of that name and type; fails the test and gives nullptr when there is none.
template <class T> T* Find(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        ReportMissing(window, name);
    return found;
}

// Steps.
QtUi::Step Click(const char* button);
// Selects the edit's text and types over it, key by key.
QtUi::Step Type(const char* edit, const std::string& text);
// Double-clicks a cell of a string grid's table, types into the editor that opens and presses
// Return. line counts the table's lines below its headings from 1, so it is the grid row for a
// grid of one fixed row.
QtUi::Step EditCell(const char* grid, int column, int line, const std::string& text);
QtUi::Step CloseBox();
QtUi::Step Check(std::function<void(QWidget& window)> check);
void DoubleClick(QTableView& view, const QModelIndex& index);
// A text shown in a table cell (same coordinates as EditCell).
std::string CellText(QWidget& window, const char* grid, int column, int line);

} // namespace qttest
