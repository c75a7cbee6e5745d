// The modal rules, played through the scripted back end.

#include "ScriptedUi.h"

#include "backends/script/ScriptError.h"
#include "forms/Forms.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace forms;
using formstest::ScriptedUi;

namespace {

// The three buttons cover the three ways a click can act: OK has a handler and a result, Browse a
// handler only, Cancel a result only. Each handler name in this text has a BindHandler call of the
// same name in TProbe.
constexpr std::string_view kProbeDfm = R"(object Probe: TProbe
  Caption = 'Probe'
  OnCloseQuery = FormCloseQuery
  OnShow = FormShow
  object OK: TButton
    Caption = 'OK'
    ModalResult = 1
    OnClick = OKClick
  end
  object Browse: TButton
    Caption = '浏览'
    OnClick = BrowseClick
  end
  object Cancel: TButton
    ModalResult = 2
  end
end
)";

// Records its events in log, in the order they run, while the std::function members let each test
// decide what a click or a close query does. An action left empty only logs.
class TProbe : public TForm {
public:
    TProbe() : TForm(nullptr) {
        BindField("OK", OK);
        BindField("Browse", Browse);
        BindField("Cancel", Cancel);
        BindHandler("OKClick", [this](TObject*) { Run("OKClick", okAction); });
        BindHandler("BrowseClick", [this](TObject*) { Run("BrowseClick", browseAction); });
        BindHandler("FormShow", [this](TObject*) { log += "FormShow;"; });
        BindHandler("FormCloseQuery", [this](TObject*, bool& canClose) {
            log += "FormCloseQuery;";
            // Without a closeQuery, canClose keeps the value it came with, and the form closes.
            if (closeQuery)
                closeQuery(canClose);
        });
        LoadDescription({"probe.dfm", kProbeDfm});
    }
    TButton* OK = nullptr;
    TButton* Browse = nullptr;
    TButton* Cancel = nullptr;
    std::function<void()> okAction, browseAction;
    std::function<void(bool&)> closeQuery;
    std::string log;

private:
    void Run(const char* name, const std::function<void()>& action) {
        // Logged before the action runs, so the entry shows the result the button had already set:
        // OK gives "OKClick(result 1);", Browse "BrowseClick(result 0);". An action that throws
        // still leaves its entry.
        log += std::string(name) + "(result " + std::to_string(ModalResult()) + ");";
        if (action)
            action();
    }
};

void ThrowConversionError() {
    throw rtl::EConvertError("'abc' is not a valid integer value");
}

} // namespace

// The button's result is set before its handler and survives the exception: the error is shown,
// the close query still runs, and the form closes with 1.
TEST(ModalRun, OkClosesAfterItsHandlerEvenWhenTheHandlerThrows) {
    ScriptedUi ui("click OK\n");
    TProbe form;
    form.okAction = ThrowConversionError;
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(ui.Transcript(), "show \"Probe\"\n"
                               "error \"'abc' is not a valid integer value.\"\n"
                               "closed 1\n");
    EXPECT_EQ(form.log, "FormShow;OKClick(result 1);FormCloseQuery;");
    EXPECT_FALSE(form.Modal());
    EXPECT_FALSE(form.Visible());
}

TEST(ModalRun, ButtonWithoutResultStaysOpenAfterAnError) {
    // The dump between the clicks proves that the form is still up after the error, with result 0,
    // so that only Cancel ends the run.
    ScriptedUi ui("click Browse\ndump Probe\nclick Cancel\n");
    TProbe form;
    form.browseAction = ThrowConversionError;
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(ui.Transcript(), "show \"Probe\"\n"
                               "error \"'abc' is not a valid integer value.\"\n"
                               "dump Probe \"Probe\" 0\n"
                               "closed 2\n");
}

TEST(ModalRun, CloseBoxAndTheEndOfTheScriptGiveTheCancelResult) {
    // An empty script leaves the same transcript as a click on the close box, and running out of
    // lines is no script error as long as the form agrees to close.
    for (const char* script : {"close\n", ""}) {
        ScriptedUi ui(script);
        TProbe form;
        EXPECT_EQ(form.ShowModal(), mrCancel) << script;
        EXPECT_EQ(ui.Transcript(), "show \"Probe\"\nclosed 2\n");
        EXPECT_EQ(ui.Error(), "");
    }
}

TEST(ModalRun, RefusedCloseQueryKeepsTheFormUpWithResultZero) {
    ScriptedUi ui("click OK\ndump Probe\nclick OK\n");
    TProbe form;
    int queries = 0;
    // Refuses the first query (1 > 1 is false) and agrees to the second (2 > 1).
    form.closeQuery = [&](bool& canClose) { canClose = ++queries > 1; };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(queries, 2);
    // The 0 in the dump shows that a refusal clears the 1 that OK had set. No "closed" line
    // appears until the second click.
    EXPECT_EQ(ui.Transcript(), "show \"Probe\"\ndump Probe \"Probe\" 0\nclosed 1\n");
}

TEST(ModalRun, CloseBoxAndCloseFromAHandlerBothAskTheCloseQuery) {
    ScriptedUi ui("close\ndump Probe\nclick Browse\n");
    TProbe form;
    int queries = 0;
    form.closeQuery = [&](bool& canClose) { canClose = ++queries > 1; };
    // The script's close is query 1 and is refused, so Browse starts with result 0. Close() inside
    // the handler only sets mrCancel. The count is still 1 there and reaches 2 after the handler
    // returns.
    form.browseAction = [&] {
        form.Close();
        EXPECT_EQ(form.ModalResult(), mrCancel); // the query comes once the handler is done
        EXPECT_EQ(queries, 1);
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(form.log, "FormShow;FormCloseQuery;BrowseClick(result 0);FormCloseQuery;");
    EXPECT_EQ(ui.Transcript(), "show \"Probe\"\ndump Probe \"Probe\" 0\nclosed 2\n");
}

TEST(ModalRun, CloseQueryThatThrowsIsShownAndRefuses) {
    ScriptedUi ui("close\nclose\n");
    TProbe form;
    int queries = 0;
    // canClose is never assigned here: the first query is refused because of the exception alone,
    // and the second closes the form with the value it was given.
    form.closeQuery = [&](bool&) {
        if (++queries == 1)
            throw rtl::EDivByZero();
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(ui.Transcript(), "show \"Probe\"\nerror \"Division by zero.\"\nclosed 2\n");
}

// OK is refused, then the script ends and the close box it falls back on is refused too. With no
// action left that could close the form, ShowModal throws instead of waiting, and the form is no
// longer modal afterwards.
TEST(ModalRun, FormThatNeverClosesEndsWithAScriptError) {
    ScriptedUi ui("click OK\n");
    TProbe form;
    form.closeQuery = [](bool& canClose) { canClose = false; };
    EXPECT_THROW(form.ShowModal(), script::ScriptError);
    EXPECT_EQ(ui.Error(), "end of script: Probe refused the close box and is still up");
    EXPECT_EQ(ui.Transcript(), "show \"Probe\"\n");
    EXPECT_FALSE(form.Modal());
}

// OK has set 1 before its handler puts back mrNone, which keeps the form up for the second line.
// Browse sets no result of its own, so the mrYes from its handler is what closes the form.
TEST(ModalRun, AHandlerCanChangeTheResultThatItsButtonSet) {
    ScriptedUi ui("click OK\nclick Browse\n");
    TProbe form;
    form.okAction = [&] { form.SetModalResult(mrNone); };
    form.browseAction = [&] { form.SetModalResult(mrYes); };
    EXPECT_EQ(form.ShowModal(), mrYes);
}

namespace {

// The constructor logs "body;" as its last step, so the place of "FormCreate;" before or after it
// tells when the create event ran. The event logs before it throws, so a failing one leaves its
// entry too.
class TCreateProbe : public TForm {
public:
    TCreateProbe(bool oldCreateOrder, bool fail) : TForm(nullptr) {
        BindHandler("FormCreate", [this, fail](TObject*) {
            log += "FormCreate;";
            if (fail)
                throw rtl::EDivByZero();
        });
        // With OldCreateOrder True the event runs before this constructor ends, so its handler has
        // to be bound before this call.
        LoadDescription({"create.dfm", std::string("object P: TP\n  OldCreateOrder = ") +
                                           (oldCreateOrder ? "True" : "False") +
                                           "\n  OnCreate = FormCreate\nend\n"});
        log += "body;";
    }
    std::string log;
};

} // namespace

TEST(ModalRun, CreateEventRunsOnceAfterTheConstructorUnlessOldCreateOrder) {
    ScriptedUi ui("");
    EXPECT_EQ(CreateForm<TCreateProbe>(false, false)->log, "body;FormCreate;");
    EXPECT_EQ(CreateForm<TCreateProbe>(true, false)->log, "FormCreate;body;");

    TCreateProbe lazy(false, false); // not through CreateForm: the modal run creates it
    lazy.ShowModal();
    // The second run must not create the form again: the log still holds a single "FormCreate;".
    lazy.ShowModal();
    EXPECT_EQ(lazy.log, "body;FormCreate;");
}

TEST(ModalRun, FailingCreateEventIsShownAndTheFormStillOpens) {
    ScriptedUi ui("");
    auto form = CreateForm<TCreateProbe>(false, true);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // The error stands before "show", so the failure was reported before the form opened, and it
    // did not leave CreateForm as an exception. The shown caption is empty because the description
    // sets none.
    EXPECT_EQ(ui.Transcript(), "error \"Division by zero.\"\nshow \"\"\nclosed 2\n");
}

TEST(ModalRun, ShowingAModalFormAgainFromItsHandlerIsAnError) {
    ScriptedUi ui("click Browse\nclick Cancel\n");
    TProbe form;
    // The inner ShowModal throws within the click handler, so it is shown like any handler's
    // error. The outer run goes on and takes the Cancel click.
    form.browseAction = [&] { form.ShowModal(); };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(ui.Transcript(),
              "show \"Probe\"\nerror \"Cannot make a visible window modal.\"\nclosed 2\n");
}
