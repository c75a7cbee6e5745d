/*
 * Plays text scripts against a small probe dialog and checks what the scripted back end does with
 * them. A script line stands for one user action, or for a dump of a control's state; the
 * transcript records forms shown and closed, answers to dialogs, and dumps. A line that does not
 * fit the dialog raises ScriptError out of ShowModal, and the message names the line. Most tests
 * hand the script over through ScriptedUi, while the last ones let two environment variables name
 * the script and transcript files.
 */
#include "ScriptedUi.h"
#include "TempDir.h"

#include "backends/script/ScriptBackend.h"
#include "forms/Forms.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

using namespace forms;
using formstest::ScriptedUi;

namespace {

// One control for each situation the scripts need: a button that closes the form by its
// ModalResult, two with handlers, one hidden, one disabled, and an editable grid. The form's
// caption contains double quotes so that the transcript has something to escape.
constexpr std::string_view kProbeDfm = R"(object Probe: TProbe
  Caption = 'Probe "1"'
  object Edt: TEdit
    Text = 'start'
  end
  object Lbl: TLabel
    Caption = '源文件名'
  end
  object OK: TButton
    Caption = '确认'
    ModalResult = 1
  end
  object Browse: TButton
    OnClick = BrowseClick
  end
  object Ask: TButton
    OnClick = AskClick
  end
  object Hidden: TButton
    Visible = False
  end
  object Off: TButton
    Enabled = False
  end
  object Grid: TStringGrid
    ColCount = 3
    RowCount = 2
    Options = [goEditing]
  end
  object Dlg: TOpenDialog
  end
end
)";

class TProbe : public TForm {
public:
    TProbe() : TForm(nullptr) {
        // Controls that the tests reach through the script alone share this throwaway pointer. It
        // is a local, so binding and loading must both be finished when the constructor returns.
        TComponent* unused;
        BindField("Edt", Edt);
        BindField("Lbl", unused);
        BindField("OK", unused);
        BindField("Browse", unused);
        BindField("Ask", unused);
        BindField("Hidden", unused);
        BindField("Off", unused);
        BindField("Grid", Grid);
        BindField("Dlg", Dlg);
        // A cancelled dialog leaves the edit's text as it was.
        BindHandler("BrowseClick", [this](TObject*) {
            if (Dlg->Execute())
                Edt->SetText(Dlg->FileName());
        });
        // A test can put its own code behind the Ask button, such as a nested modal form; without
        // it the button opens the input box and stores the answer in the edit.
        BindHandler("AskClick", [this](TObject*) {
            if (askAction)
                askAction();
            else
                Edt->SetText(InputBox("c", "p", "d"));
        });
        LoadDescription({"probe.dfm", kProbeDfm});
    }
    TEdit* Edt = nullptr;
    TStringGrid* Grid = nullptr;
    TOpenDialog* Dlg = nullptr;
    std::function<void()> askAction;
};

} // namespace

TEST(ScriptBackend, PlaysActionsAndDumpsEveryKindOfControl) {
    // Typing and clicking leave no transcript line of their own; their effect shows in the dumps.
    // Edt ends as 24 because the Ask answer replaces the path from Browse, which had replaced the
    // typed text. The lookup ignores case: "dump lbl" is reported as Lbl.
    ScriptedUi ui("type Edt \"a\\\"b\"\n"
                  "cell Grid 1 1 \"x y\"\n"
                  "click Browse\n"
                  "choose \"/d/in file.sgy\"\n"
                  "click Ask\n"
                  "answer 24\n"
                  "dump Edt\ndump lbl\ndump OK\ndump Grid\ndump Dlg\ndump Probe\n"
                  "click OK\n");
    TProbe form;
    // The first index is the column: h2 comes third in the first row of the dump, where tabs part
    // the cells and a newline parts the rows.
    form.Grid->SetCells(0, 0, "h0");
    form.Grid->SetCells(2, 0, "h2");
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(ui.Error(), "");
    EXPECT_TRUE(ui.AtEnd());
    EXPECT_EQ(ui.Transcript(), "show \"Probe \\\"1\\\"\"\n"
                               "choose \"/d/in file.sgy\"\n"
                               "input \"c\" \"p\" -> \"24\"\n"
                               "dump Edt \"24\"\n"
                               "dump Lbl \"源文件名\"\n"
                               "dump OK \"确认\"\n"
                               "dump Grid \"h0\\t\\th2\\n\\tx y\\t\"\n"
                               "dump Dlg \"/d/in file.sgy\"\n"
                               "dump Probe \"Probe \\\"1\\\"\" 0\n"
                               "closed 1\n");
}

TEST(ScriptBackend, StopsAtScriptsThatDoNotFitTheDialog) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"click Nope", "line 1: no control Nope on Probe"},
        {"click Edt", "line 1: Edt is a TEdit: click needs a button or a check box"},
        {"type OK x", "line 1: OK is a TButton: type needs an edit or a combo box"},
        {"cell Edt 1 1 x", "line 1: Edt is a TEdit: cell needs a string grid"},
        {"dump Nope", "line 1: no control Nope on Probe"},
        {"click Hidden", "line 1: Hidden is hidden"},
        {"click Off", "line 1: Off is disabled"},
        {"cell Grid 0 1 x", "line 1: cell 0 1 of Grid does not take typing"},
        {"cell Grid 1 2 x", "line 1: cell 1 2 of Grid does not take typing"},
        {"cell Grid a 1 x", "line 1: cell needs a column and a row number"},
        {"cell Grid -1 1 x", "line 1: cell needs a column and a row number"},
        {"select Edt 0", "line 1: Edt is a TEdit: select needs a combo box"},
        {"arrow Edt left", "line 1: Edt is a TEdit: arrow needs an up-down control"},
        {"choose /x", "line 1: choose: no file dialog or input box is asking"},
        {"answer 3", "line 1: answer: no file dialog or input box is asking"},
        {"cancel", "line 1: cancel: no file dialog or input box is asking"},
        {"click Browse\nclick OK",
         "line 2: the open-file dialog asks for choose or cancel, not click"},
        {"click Browse\nanswer x",
         "line 2: the open-file dialog asks for choose or cancel, not answer"},
        {"click Browse", "end of script: the open-file dialog asks for choose or cancel"},
        {"click Browse\nchoose \"\"", "line 2: choose needs a path"},
        {"click Ask\nchoose x", "line 2: the input box asks for answer or cancel, not choose"},
        {"click Ask", "end of script: the input box asks for answer or cancel"},
        {"# fine\nclick OK\nfrobnicate", "line 3: unknown action 'frobnicate'"},
    };
    for (const Case& c : cases) {
        // Each case needs its own back end, since one that has failed refuses everything
        // afterwards.
        ScriptedUi ui(c.script);
        TProbe form;
        EXPECT_THROW(form.ShowModal(), script::ScriptError) << c.script;
        EXPECT_EQ(ui.Error(), c.error) << c.script;
        // A script error leaves ShowModal without the normal closing, so no "closed" line may
        // appear.
        EXPECT_EQ(ui.Transcript().find("closed"), std::string::npos) << c.script;
    }
}

// Actions that the closed dialog can no longer take are no script that fits it; a modal run
// inside a handler closing leaves them to the form below.
TEST(ScriptBackend, ActionsLeftWhenTheDialogClosesAreAnError) {
    ScriptedUi ui("type Edt x\nclick OK\n\ndump Edt\n");
    TProbe form;
    EXPECT_THROW(form.ShowModal(), script::ScriptError);
    EXPECT_EQ(ui.Error(), "line 4: Probe closed before this action");
    EXPECT_EQ(ui.Transcript(), "show \"Probe \\\"1\\\"\"\nclosed 1\n");
}

TEST(ScriptBackend, StaysFailedAfterAnError) {
    ScriptedUi ui("click Nope\n");
    TProbe form;
    EXPECT_THROW(form.ShowModal(), script::ScriptError);
    // After the first error, a message box and a second modal run raise as well. Neither adds to
    // the transcript, and the error text remains that of the first failure.
    EXPECT_THROW(ShowMessageBox("x"), script::ScriptError);
    EXPECT_THROW(form.ShowModal(), script::ScriptError);
    EXPECT_EQ(ui.Error(), "line 1: no control Nope on Probe");
    EXPECT_EQ(ui.Transcript(), "show \"Probe \\\"1\\\"\"\n");
}

TEST(ScriptBackend, ModalRunsInsideHandlersShareTheScript) {
    // Clicking Ask opens a second probe, which takes the next three lines until its OK closes it.
    // The last dump is back on the outer form, whose edit still says "start" because the two forms
    // share the script but not their controls.
    ScriptedUi ui("click Ask\ntype Edt inner\ndump Edt\nclick OK\ndump Edt\n");
    TProbe outer;
    outer.askAction = [] {
        TProbe inner;
        inner.ShowModal();
    };
    // Running out of lines is no error here, unlike in an open file dialog or input box, which
    // needs an answer before its handler can go on.
    EXPECT_EQ(outer.ShowModal(), mrCancel); // the ended script closes it
    EXPECT_EQ(ui.Transcript(), "show \"Probe \\\"1\\\"\"\nshow \"Probe \\\"1\\\"\"\n"
                               "dump Edt \"inner\"\nclosed 1\ndump Edt \"start\"\nclosed 2\n");
}

TEST(ScriptBackendFromEnvironment, IsNoneWithoutAScript) {
    // The test process may have inherited the variable from its own environment.
    unsetenv("SEISTOOLS_UI_SCRIPT");
    EXPECT_EQ(script::BackendFromEnvironment(), nullptr);
    setenv("SEISTOOLS_UI_SCRIPT", "", 1);
    EXPECT_EQ(script::BackendFromEnvironment(), nullptr);
}

namespace {

// The back end that the environment chooses, on the probe form: "FILE: WHAT" of the error it
// raised, or "" when the script fit; the transcript file's text afterwards.
struct EnvironmentRun {
    std::string error;
    std::string transcript;
};

EnvironmentRun RunProbeFromEnvironment(const std::string& transcriptPath) {
    EnvironmentRun run;
    try {
        // Inside the try block, so that an error raised while the back end is being made is
        // reported in the same way as one raised during play.
        InstallBackend(script::BackendFromEnvironment());
        TProbe form;
        form.ShowModal();
    } catch (const script::ScriptError& e) {
        run.error = e.File() + ": " + e.what();
    }
    InstallBackend(nullptr); // closes the transcript file
    // Read after the back end is gone, so that the text it wrote is complete on disk.
    auto bytes = testsupport::ReadBytes(transcriptPath);
    run.transcript.assign(bytes.begin(), bytes.end());
    return run;
}

} // namespace

TEST(ScriptBackendFromEnvironment, WritesTheTranscriptFileAndRaisesErrorsNamingTheScript) {
    testsupport::TempDir dir;
    const std::string scriptPath = dir.File("s.script");
    const std::string transcriptPath = dir.File("t.txt");
    setenv("SEISTOOLS_UI_SCRIPT", scriptPath.c_str(), 1);
    setenv("SEISTOOLS_UI_TRANSCRIPT", transcriptPath.c_str(), 1);
    struct Case {
        const char* script;
        std::string error, transcript;
    } cases[] = {
        {"type Edt x\nclick Nope\n", scriptPath + ": line 2: no control Nope on Probe",
         "show \"Probe \\\"1\\\"\"\n"},
        {"frobnicate\n", scriptPath + ": line 1: unknown action 'frobnicate'", ""},
        {"click OK\n", "", "show \"Probe \\\"1\\\"\"\nclosed 1\n"},
    };
    // The cases share both paths. The second expects an empty transcript where the first left a
    // line, so a run has to start the file afresh.
    for (const Case& c : cases) {
        // The pointer pair spans the script's characters without the terminating null.
        testsupport::WriteBytes(scriptPath, {c.script, c.script + std::strlen(c.script)});
        EnvironmentRun run = RunProbeFromEnvironment(transcriptPath);
        EXPECT_EQ(run.error, c.error) << c.script;
        EXPECT_EQ(run.transcript, c.transcript) << c.script;
    }
    // Later tests in this process would otherwise still find these paths.
    unsetenv("SEISTOOLS_UI_SCRIPT");
    unsetenv("SEISTOOLS_UI_TRANSCRIPT");
}

TEST(ScriptBackendFromEnvironment, FilesThatCannotBeUsedAreScriptErrors) {
    testsupport::TempDir dir;
    testsupport::WriteBytes(dir.File("s.script"), {'c', 'l', 'o', 's', 'e'});
    // The error has to name the file at fault: the script in the first case, the transcript in the
    // second.
    struct Case {
        std::string script, transcript, file, what;
    } cases[] = {
        {dir.File("missing"), "", dir.File("missing"),
         "cannot read the script: No such file or directory"},
        {dir.File("s.script"), dir.File("no/such/folder/t.txt"), dir.File("no/such/folder/t.txt"),
         "cannot write the transcript"},
    };
    for (const Case& c : cases) {
        setenv("SEISTOOLS_UI_SCRIPT", c.script.c_str(), 1);
        setenv("SEISTOOLS_UI_TRANSCRIPT", c.transcript.c_str(), 1);
        try {
            // Both failures come while the back end is being made, before any form exists.
            script::BackendFromEnvironment();
            // Records the failure without leaving the test, so the remaining cases and the
            // clean-up below still run.
            ADD_FAILURE() << c.what << ": nothing raised";
        } catch (const script::ScriptError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(std::string(e.what()), c.what);
        }
    }
    unsetenv("SEISTOOLS_UI_SCRIPT");
    unsetenv("SEISTOOLS_UI_TRANSCRIPT");
}
