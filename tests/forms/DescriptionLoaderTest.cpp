/*
 * Tests how a description in text becomes a live form. A form first binds field names to its
 * pointers and handler names to callables, then calls LoadDescription, which creates the objects,
 * fills the bound fields and applies the properties. Binding has to come first, because the loader
 * matches the names it reads against the bindings. Good descriptions are checked through the
 * finished form, bad ones through the error thrown, which carries a file, a line and a detail.
 */
#include "SampleForm.h"
#include "Sample_dfm.h"

#include "forms/Forms.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace forms;
using formstest::TFrmSample;

TEST(EmbeddedDescription, HoldsTheFileAndItsName) {
    // Opened as binary so that line ends are compared byte for byte with the embedded text.
    std::ifstream file(SAMPLE_DFM_PATH, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(file), {});
    // A file that could not be opened leaves the text empty; stopping here gives a clearer failure
    // than the comparison would.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(SampleDfm().Text, text);
    EXPECT_EQ(SampleDfm().FileName, "tests/forms/Sample.dfm");
}

TEST(DescriptionLoader, BuildsTheFormItsControlsAndBindings) {
    TFrmSample form(nullptr);
    EXPECT_EQ(form.Name(), "FrmSample");
    EXPECT_EQ(form.Caption(), "数据抽取");
    EXPECT_EQ(form.ClientWidth(), 383);
    EXPECT_EQ(form.ClientHeight(), 456);
    EXPECT_EQ(form.BorderStyle(), TFormBorderStyle::bsSingle);
    EXPECT_EQ(form.BorderIcons(), TBorderIcons{TBorderIcon::biSystemMenu});
    EXPECT_EQ(form.Position(), TPosition::poMainFormCenter);
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_EQ(form.Font().Name, "MS Sans Serif");
    EXPECT_EQ(form.Font().Height, -11);
    EXPECT_EQ(form.Font().Charset, DEFAULT_CHARSET);
    EXPECT_EQ(form.Font().Color, clWindowText);
    EXPECT_EQ(form.Font().Style, TFontStyles{TFontStyle::fsBold});
    EXPECT_EQ(form.PixelsPerInch(), 96);
    EXPECT_EQ(form.TextHeight(), 13);
    EXPECT_FALSE(form.OldCreateOrder());
    EXPECT_TRUE(form.OnShow);

    // This has to be an assertion that ends the test, since the lines after it go through the
    // pointer.
    ASSERT_NE(form.Label1, nullptr);
    EXPECT_EQ(form.Label1->Caption(), "源文件名");
    EXPECT_FALSE(form.Label1->AutoSize());
    EXPECT_EQ(form.Label1->Width(), 65);

    ASSERT_NE(form.GridTrace, nullptr);
    EXPECT_EQ(form.GridTrace->ColCount(), 4);
    EXPECT_EQ(form.GridTrace->RowCount(), 30);
    EXPECT_EQ(form.GridTrace->FixedCols(), 2);
    EXPECT_EQ(form.GridTrace->FixedRows(), 1);
    EXPECT_TRUE(form.GridTrace->Options().Contains(TGridOption::goEditing));
    EXPECT_FALSE(form.GridTrace->Options().Contains(TGridOption::goRowSelect));
    EXPECT_EQ(form.GridTrace->TabOrder(), 0);

    ASSERT_NE(form.OK, nullptr);
    EXPECT_EQ(form.OK->Caption(), "确认");
    EXPECT_EQ(form.OK->ModalResult(), mrOk);
    EXPECT_TRUE(form.OK->Default());
    EXPECT_TRUE(form.Cancel->Cancel());
    EXPECT_EQ(form.OK->ParentForm(), &form);
    // The event is called directly, without a click. The list then holds this one entry, so
    // loading the form recorded no call of its own.
    form.OK->OnClick(form.OK);
    EXPECT_EQ(form.calls, std::vector<std::string>{"OKClick"});

    ASSERT_NE(form.OpenDlg, nullptr);
    EXPECT_EQ(form.OpenDlg->DefaultExt(), ".sgy");
    EXPECT_EQ(form.OpenDlg->Filter(), "SEGY数据(*.sgy,*.segy)|*.sgy;*.segy");

    // Owned and parented in the order the description creates them.
    ASSERT_EQ(form.Components().size(), 6u);
    EXPECT_EQ(form.Components()[1], form.GridTrace);
    // The lookup ignores case and gives the same object that the bound field points to.
    EXPECT_EQ(form.FindComponent("edtsourcefile"), form.EdtSourceFile);
    EXPECT_EQ(form.Controls().size(), 5u); // the open dialog is not on screen
}

namespace {

// Binds OK and OKClick, and loads whatever text a case gives it.
class TProbeForm : public TForm {
public:
    explicit TProbeForm(std::string_view text) : TForm(nullptr) {
        // A bound field is also a demand: a description without an object named OK is refused.
        // That is why the cases below carry one unless its absence or its class is the point.
        BindField("OK", OK);
        // Taking only the sender, this handler fits a button's OnClick but not OnCloseQuery, whose
        // handlers also take a bool by reference.
        BindHandler("OKClick", [](TObject*) {});
        LoadDescription({"probe.dfm", text});
    }
    TButton* OK = nullptr;
};

} // namespace

TEST(DescriptionLoader, RefusesWhatItDoesNotKnowWithFileAndLine) {
    struct Case {
        const char* body; // between "object Probe: TProbe\n" and "end\n", from line 2
        int line;
        const char* detail;
    } cases[] = {
        {"  object OK: TFancyButton\n  end\n", 2, "unknown class TFancyButton"},
        {"  object OK: TButton\n    Flat = True\n  end\n", 3, "unknown property Flat of TButton"},
        {"  Font.Size = 8\n  object OK: TButton\n  end\n", 2,
         "unknown property Font.Size of TProbe"},
        {"  object OK: TButton\n  end\n  object Other: TButton\n  end\n", 4,
         "no field for object Other"},
        {"  object OK: TButton\n    OnClick = Nope\n  end\n", 3,
         "unknown handler 'Nope' for OnClick"},
        {"  OnCloseQuery = OKClick\n  object OK: TButton\n  end\n", 2,
         "handler 'OKClick' does not fit OnCloseQuery"},
        {"  object OK: TLabel\n  end\n", 2, "field OK cannot hold a TLabel"},
        {"", 1, "field OK has no object"},
        {"  object OK: TButton\n  end\n  object ok: TButton\n  end\n", 4,
         "A component named ok already exists"},
        {"  object OK: TButton\n    object Inner: TLabel\n    end\n  end\n", 3,
         "TButton OK cannot hold objects"},
        {"  object OK: TButton\n    Left = 'x'\n  end\n", 3, "Left takes an integer"},
        {"  object OK: TButton\n    Left = 4294967296\n  end\n", 3, "Left out of range"},
        {"  object OK: TButton\n    ModalResult = mrOk\n  end\n", 3,
         "ModalResult takes an integer"},
        {"  object OK: TButton\n    Default = Yes\n  end\n", 3, "Default takes True or False"},
        {"  object OK: TButton\n    Caption = Hello\n  end\n", 3, "Caption takes a string"},
        {"  BorderStyle = bsFancy\n  object OK: TButton\n  end\n", 2,
         "unknown value 'bsFancy' for BorderStyle"},
        {"  BorderIcons = [biClose]\n  object OK: TButton\n  end\n", 2,
         "unknown member 'biClose' in BorderIcons"},
        {"  Color = clPlaid\n  object OK: TButton\n  end\n", 2,
         "unknown value 'clPlaid' for Color"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("object Probe: TProbe\n") + c.body + "end\n";
        try {
            // The constructor is expected to throw halfway. Its finished TForm base is still
            // destroyed then, and takes the components created so far with it.
            TProbeForm form(text);
            ADD_FAILURE() << "accepted:\n" << text;
        } catch (const EFormDescriptionError& e) {
            EXPECT_EQ(e.File(), "probe.dfm");
            EXPECT_EQ(e.Line(), c.line) << text;
            EXPECT_EQ(e.Detail(), c.detail) << text;
        }
    }
}

// Here the grid's own setter refuses the value. RowCount = 3 is already in force when FixedRows =
// 4 is read, and the loader puts the file, the line and the property name in front of the setter's
// message.
TEST(DescriptionLoader, ReportsASetterRefusalAtItsLine) {
    class TGridForm : public TForm {
    public:
        TGridForm() : TForm(nullptr) {
            BindField("G", G);
            LoadDescription({"grid.dfm", "object F: TF\n"
                                         "  object G: TStringGrid\n"
                                         "    RowCount = 3\n"
                                         "    FixedRows = 4\n"
                                         "  end\n"
                                         "end\n"});
        }
        TStringGrid* G = nullptr;
    };
    try {
        TGridForm form;
        ADD_FAILURE();
    } catch (const EFormDescriptionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "grid.dfm:4: FixedRows: Fixed row count must not exceed row count");
    }
}

namespace {

constexpr std::string_view kControlsDfm = R"(object FrmControls: TFrmControls
  BorderIcons = [biSystemMenu]
  Caption = 'Controls'
  ClientHeight = 453
  ClientWidth = 759
  OnCloseQuery = FormCloseQuery
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 193
    Height = 10
    Align = alLeft
    BevelInner = bvLowered
    BevelWidth = 2
    Caption = 'Panel1'
    Color = clWhite
    TabOrder = 0
    object UpDownChNo: TUpDown
      Left = 152
      Top = 32
      Width = 17
      Height = 17
      Max = 70000
      Min = -3
      Orientation = udHorizontal
      Position = 2
      TabOrder = 1
      Wrap = True
      OnClick = UpDownChNoClick
    end
    object CbxFreqType: TComboBox
      Left = 96
      Top = 192
      ItemHeight = 13
      ItemIndex = 1
      Style = csDropDown
      Text = 'ignored: the item shows'
      OnChange = CbxFreqTypeChange
      Items.Strings = (
        '振幅谱'
        '功率谱')
    end
    object ChkYaxisDB: TCheckBox
      Caption = '纵坐标DB表示'
      Checked = True
      OnClick = ChkYaxisDBClick
    end
  end
  object Panel2: TPanel
    Align = alClient
    BevelOuter = bvNone
  end
  object SavePictureDialog1: TSavePictureDialog
    Left = 8
    Top = 8
  end
end
)";

// Binds a field for each object in the text above, and handlers that append to one log, so a
// single string shows which events ran and in what order. Each handler's parameters have to match
// its event: the up-down also passes the button, and the close query a bool by reference.
class TFrmControls : public TForm {
public:
    TFrmControls() : TForm(nullptr) {
        BindField("Panel1", Panel1);
        BindField("Panel2", Panel2);
        BindField("UpDownChNo", UpDownChNo);
        BindField("CbxFreqType", CbxFreqType);
        BindField("ChkYaxisDB", ChkYaxisDB);
        BindField("SavePictureDialog1", SavePictureDialog1);
        BindHandler("UpDownChNoClick", [this](TObject*, TUDBtnType b) {
            log += "UpDown " + std::to_string(static_cast<int>(b)) + ";";
        });
        BindHandler("CbxFreqTypeChange", [this](TObject*) { log += "Change;"; });
        BindHandler("ChkYaxisDBClick", [this](TObject*) { log += "Click;"; });
        BindHandler("FormCloseQuery", [this](TObject*, bool&) { log += "CloseQuery;"; });
        LoadDescription({"controls.dfm", kControlsDfm});
    }
    // These initialisers run before the constructor's body, so they cannot wipe out the pointers
    // that the loader stores.
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TUpDown* UpDownChNo = nullptr;
    TComboBox* CbxFreqType = nullptr;
    TCheckBox* ChkYaxisDB = nullptr;
    TSavePictureDialog* SavePictureDialog1 = nullptr;
    std::string log;
};

} // namespace

TEST(DescriptionLoader, ReadsPanelsAndTheInputControls) {
    TFrmControls form;
    EXPECT_EQ(form.log, ""); // reading a setting runs no event
    EXPECT_EQ(form.Panel1->Align(), TAlign::alLeft);
    // The description says 10, but alLeft stretches the panel to the form's client height of 453.
    EXPECT_EQ(form.Panel1->Height(), 453); // docked as it was read
    EXPECT_EQ(form.Panel1->BevelInner(), TBevelCut::bvLowered);
    EXPECT_EQ(form.Panel1->BevelWidth(), 2);
    EXPECT_EQ(form.Panel1->Caption(), "Panel1");
    EXPECT_EQ(form.Panel1->Color(), clWhite);
    // A panel aligned alClient takes what the docked one leaves: it starts at 193 and is 759 - 193
    // = 566 wide.
    EXPECT_EQ(form.Panel2->Left(), 193);
    EXPECT_EQ(form.Panel2->Width(), 759 - 193);
    EXPECT_EQ(form.Panel2->BevelOuter(), TBevelCut::bvNone);

    TUpDown& upDown = *form.UpDownChNo;
    EXPECT_EQ(upDown.Parent(), form.Panel1);
    EXPECT_EQ(upDown.Left(), 152);
    // The limit is kept in 16 bits, so 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(upDown.Max(), 4464);
    EXPECT_EQ(upDown.Min(), -3);
    EXPECT_EQ(upDown.Position(), 2);
    EXPECT_TRUE(upDown.Wrap());
    EXPECT_EQ(upDown.Orientation(), TUDOrientation::udHorizontal);
    // This acts as the user would, so OnClick runs; the log shows the button by its number, 1 for
    // btPrev.
    upDown.ClickArrow(TUDBtnType::btPrev);

    TComboBox& combo = *form.CbxFreqType;
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"振幅谱", "功率谱"}));
    // While the list is still empty, index 1 fits no item, so it has to survive until
    // Items.Strings is read.
    EXPECT_EQ(combo.ItemIndex(), 1); // written before the items it selects
    EXPECT_EQ(combo.Text(), "功率谱");
    // Typing runs OnChange, although setting Text and ItemIndex from the description did not.
    combo.TypeText("x");

    EXPECT_TRUE(form.ChkYaxisDB->Checked());
    EXPECT_EQ(form.ChkYaxisDB->Caption(), "纵坐标DB表示");
    form.ChkYaxisDB->Toggle();
    // The handler takes this by reference, so the call needs a variable and not a literal.
    bool canClose = true;
    form.OnCloseQuery(&form, canClose);
    EXPECT_EQ(form.log, "UpDown 1;Change;Click;CloseQuery;");
    // The description sets no filter, so the dialog still has the one for graphic files that it
    // starts with.
    EXPECT_EQ(form.SavePictureDialog1->Filter(), GraphicFilter());
}

TEST(DescriptionLoader, RefusesWhatTheNewControlsDoNotKnow) {
    struct Case {
        const char* object; // one object, lines 2 on
        int line;
        const char* detail;
    } cases[] = {
        {"object P: TPanel\n  Align = alTop\nend\n", 3, "unknown value 'alTop' for Align"},
        {"object P: TPanel\n  BevelOuter = bvDeep\nend\n", 3,
         "unknown value 'bvDeep' for BevelOuter"},
        {"object P: TComboBox\n  Style = csSimple\nend\n", 3, "unknown value 'csSimple' for Style"},
        {"object P: TComboBox\n  Items.Count = 2\nend\n", 3,
         "unknown property Items.Count of TComboBox"},
        {"object P: TComboBox\n  Items.Strings = (1 2)\nend\n", 3,
         "Items.Strings takes a list of strings"},
        {"object P: TUpDown\n  Orientation = udDiagonal\nend\n", 3,
         "unknown value 'udDiagonal' for Orientation"},
        {"object P: TUpDown\n  OnClick = OKClick\nend\n", 3,
         "handler 'OKClick' does not fit OnClick"},
        {"object P: TCheckBox\n  State = cbGrayed\nend\n", 3,
         "unknown property State of TCheckBox"},
        {"object P: TUpDown\n  object Q: TEdit\n  end\nend\n", 3, "TUpDown P cannot hold objects"},
    };
    for (const Case& c : cases) {
        const std::string text =
            "object Probe: TProbe\n  object OK: TButton\n  end\n" + std::string(c.object) + "end\n";
        class TOne : public TForm {
        public:
            explicit TOne(std::string_view t) : TForm(nullptr) {
                // A pointer to the base class lets one variable stand for the three fields,
                // whatever the class of the object. The checks are on the error alone, so its
                // value is not read.
                TComponent* any;
                BindField("OK", any);
                BindField("P", any);
                // Only the last case has an object Q. The others are refused while the text is
                // being read, before a field without an object is reported.
                BindField("Q", any);
                BindHandler("OKClick", [](TObject*) {});
                LoadDescription({"one.dfm", t});
            }
        };
        try {
            TOne form(text);
            ADD_FAILURE() << "accepted:\n" << text;
        } catch (const EFormDescriptionError& e) {
            EXPECT_EQ(e.Line(), c.line + 2) << text;
            EXPECT_EQ(e.Detail(), c.detail) << text;
        }
    }
}

TEST(DescriptionLoader, CreatesRegisteredClassesAndChecksTheFieldType) {
    // Within this test the name hides forms::TPanel. Descriptions know the class by the name it is
    // registered under, which need not be its C++ name.
    class TPanel : public TControl {
    public:
        using TControl::TControl;
        // The nested edit depends on this: an object whose class takes no children is refused with
        // "cannot hold objects".
        bool AcceptsChildren() const override { return true; }
    };
    // This has to come before the form is built, because the loader refuses a class name it does
    // not know.
    RegisterComponentClass<TPanel>("TTestPanel");
    class TPanelForm : public TForm {
    public:
        TPanelForm() : TForm(nullptr) {
            BindField("Panel1", Panel1);
            BindField("Inner", Inner);
            LoadDescription({"panel.dfm", "object F: TF\n"
                                          "  object Panel1: TTestPanel\n"
                                          "    object Inner: TEdit\n"
                                          "    end\n"
                                          "  end\n"
                                          "end\n"});
        }
        TControl* Panel1 = nullptr; // a base class of the created one will do
        TEdit* Inner = nullptr;
    };
    TPanelForm form;
    ASSERT_NE(form.Panel1, nullptr);
    // The parent is the object that encloses the edit in the text, but the owner is the form,
    // however deep the nesting.
    EXPECT_EQ(form.Inner->Parent(), form.Panel1);
    EXPECT_EQ(form.Inner->Owner(), &form);
    EXPECT_EQ(form.Inner->ParentForm(), &form);
}
