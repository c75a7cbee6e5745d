/*
 * Keeps a form's outer and client sizes in step, runs its modal loop and applies description
 * properties to it. A flag per axis tells whether the client size was set last, and the getters,
 * SetBounds and SetBorderStyle depend on it. ShowModal runs OnCreate if it is still due, then
 * alternates between the back end's wait and ModalDone, which asks CloseQuery before a result may
 * end the loop. The form's own events run through RunUserAction, so an rtl::Exception from a
 * handler is displayed and does not unwind the loop.
 */
#include "forms/Form.h"

#include "forms/Application.h"
#include "forms/Backend.h"
#include "forms/GraphicsProperties.h"
#include "forms/PropertyReader.h"
#include "rtl/Exceptions.h"

#include <new>
#include <stdexcept>

namespace forms {

namespace {

// What the window frame adds to the client area: borders, and the caption bar.
constexpr int kBorders = 8;
constexpr int kCaption = 19;
constexpr int kToolCaption = 16;

} // namespace

TForm::TForm(TComponent* owner) : TControl(owner) {
    // ShowModal refuses a visible form, so a form has to start hidden.
    SetVisible(false);
}

TForm::~TForm() = default;

int TForm::FrameWidth() const {
    return borderStyle_ == TFormBorderStyle::bsNone ? 0 : kBorders;
}

// A client height of 200 gives an outer height of 227 with the normal caption, 224 with a tool
// window caption and 200 with bsNone.
int TForm::FrameHeight() const {
    switch (borderStyle_) {
    case TFormBorderStyle::bsNone:
        return 0;
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin:
        return kBorders + kToolCaption;
    default:
        return kBorders + kCaption;
    }
}

// A client width that was set is returned as stored; otherwise it is derived from the outer width
// on each call.
int TForm::ClientWidth() const {
    return clientWidthSet_ ? clientWidth_ : Width() - FrameWidth();
}

int TForm::ClientHeight() const {
    return clientHeightSet_ ? clientHeight_ : Height() - FrameHeight();
}

void TForm::SetClientWidth(int v) {
    clientWidth_ = v;
    clientWidthSet_ = true;
    // The base version is called by name because TForm::SetBounds would see a new outer width and
    // clear the flag just set.
    TControl::SetBounds(Left(), Top(), v + FrameWidth(), Height());
}

void TForm::SetClientHeight(int v) {
    clientHeight_ = v;
    clientHeightSet_ = true;
    TControl::SetBounds(Left(), Top(), Width(), v + FrameHeight());
}

void TForm::SetBounds(int left, int top, int width, int height) {
    // A new outer size makes the client size follow it from now on.
    if (width != Width())
        clientWidthSet_ = false;
    // Each axis is judged alone, so a plain move or a change of width leaves a set client height
    // in force.
    if (height != Height())
        clientHeightSet_ = false;
    TControl::SetBounds(left, top, width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle v) {
    borderStyle_ = v;
    // A client size that was set is kept and the outer size is recomputed for the new frame:
    // client width 300 goes from outer 308 to 300 when the style becomes bsNone.
    if (clientWidthSet_)
        SetClientWidth(clientWidth_);
    if (clientHeightSet_)
        SetClientHeight(clientHeight_);
    AlignControls(); // a client size that follows the outer size changes with the frame
}

TRect TForm::ShownBounds(const TRect& screen) const {
    TRect bounds{Left(), Top(), Width(), Height()};
    switch (position_) {
    case TPosition::poScreenCenter:
    case TPosition::poDesktopCenter:
    case TPosition::poMainFormCenter:  // no main form: the screen
    case TPosition::poOwnerFormCenter: // forms have no owner form either
        // On a screen 1024 wide starting at 0, a form 308 wide gets Left (1024 - 308) / 2 = 358. A
        // form wider than the screen starts left of its edge.
        bounds.Left = screen.Left + (screen.Width - bounds.Width) / 2;
        bounds.Top = screen.Top + (screen.Height - bounds.Height) / 2;
        break;
    default:
        break;
    }
    return bounds;
}

void TForm::AfterConstruction() {
    if (created_)
        return;
    // Set before the handler runs, so OnCreate is not run again if it fails or leads back here,
    // for example by calling ShowModal.
    created_ = true;
    if (OnCreate)
        RunUserAction([this] { OnCreate(this); });
}

// Exceptions other than these two kinds pass through to the caller; in ShowModal they end the
// modal run.
void TForm::RunUserAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const rtl::Exception& e) {
        Application().ShowException(e);
    } catch (const std::bad_alloc&) {
        Application().ShowException(rtl::EOutOfMemory());
    }
}

bool TForm::CloseQuery() {
    bool canClose = true;
    // With no handler there is nothing to fail. With one, ran turns true only after the handler
    // returns, so an error swallowed by RunUserAction counts as a refusal even if canClose is
    // still true.
    bool ran = !OnCloseQuery;
    if (OnCloseQuery)
        RunUserAction([&] {
            OnCloseQuery(this, canClose);
            ran = true;
        });
    return ran && canClose;
}

bool TForm::ModalDone() {
    if (modalResult_ == mrNone)
        return false;
    if (CloseQuery())
        return true;
    // Without this reset the refused result would stay pending, and the close query would be asked
    // again after every later action.
    modalResult_ = mrNone;
    return false;
}

void TForm::Close() {
    if (modal_) {
        // Only the result is set here; ModalDone asks the close query afterwards, so the user is
        // not asked twice.
        modalResult_ = mrCancel;
        return;
    }
    if (CloseQuery())
        SetVisible(false);
}

int TForm::ShowModal() {
    if (modal_ || Visible())
        throw rtl::Exception("Cannot make a visible window modal");
    AfterConstruction();
    Backend& backend = CurrentBackend();
    // Clears a result left by an earlier run or set during OnCreate, which would otherwise end
    // this run at once.
    modalResult_ = mrNone;
    modal_ = true;
    SetVisible(true);
    // Shared by the normal and the failing exit, so the form is hidden and no longer modal either
    // way and can be shown again.
    auto finish = [&] {
        modal_ = false;
        SetVisible(false);
        backend.EndModal(*this);
    };
    try {
        // Inside the try, so EndModal is also called when BeginModal itself throws.
        backend.BeginModal(*this);
        if (OnShow)
            RunUserAction([this] { OnShow(this); });
        // Tested before the first wait: a ModalResult set in OnShow can end the run without any
        // user action.
        while (!ModalDone())
            backend.WaitUserAction(*this);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return modalResult_;
}

void TForm::AddFieldBinding(const std::string& name, FieldBinder binder) {
    // The check comes before the append, so a rejected duplicate leaves the existing bindings
    // unchanged.
    for (const auto& field : fields_)
        if (SameText(field.first, name))
            throw std::logic_error("field " + name + " bound twice");
    fields_.emplace_back(name, std::move(binder));
}

bool TForm::ReadProperty(const PropertyReader& p) {
    using enum TFormBorderStyle;
    using enum TBorderIcon;
    using enum TPosition;
    // The order of properties in the description matters little for size: a BorderStyle read after
    // ClientWidth reapplies that width. The font branch has an empty body because ReadFontProperty
    // stores the value while it is being tested; names matched nowhere go to TControl.
    std::string_view name = p.Name();
    if (name == "Caption")
        SetCaption(p.String());
    else if (name == "ClientWidth")
        SetClientWidth(p.Int());
    else if (name == "ClientHeight")
        SetClientHeight(p.Int());
    else if (name == "BorderStyle")
        SetBorderStyle(p.Enum<TFormBorderStyle>({{"bsNone", bsNone},
                                                 {"bsSingle", bsSingle},
                                                 {"bsSizeable", bsSizeable},
                                                 {"bsDialog", bsDialog},
                                                 {"bsToolWindow", bsToolWindow},
                                                 {"bsSizeToolWin", bsSizeToolWin}}));
    else if (name == "BorderIcons")
        SetBorderIcons(p.SetOf<TBorderIcons, TBorderIcon>({{"biSystemMenu", biSystemMenu},
                                                           {"biMinimize", biMinimize},
                                                           {"biMaximize", biMaximize},
                                                           {"biHelp", biHelp}}));
    else if (name == "Position")
        SetPosition(p.Enum<TPosition>({{"poDesigned", poDesigned},
                                       {"poDefault", poDefault},
                                       {"poDefaultPosOnly", poDefaultPosOnly},
                                       {"poDefaultSizeOnly", poDefaultSizeOnly},
                                       {"poScreenCenter", poScreenCenter},
                                       {"poDesktopCenter", poDesktopCenter},
                                       {"poMainFormCenter", poMainFormCenter},
                                       {"poOwnerFormCenter", poOwnerFormCenter}}));
    else if (name == "Color")
        SetColor(ReadColor(p));
    else if (ReadFontProperty(font_, "Font", p))
        ;
    else if (name == "PixelsPerInch")
        SetPixelsPerInch(p.Int());
    else if (name == "TextHeight")
        SetTextHeight(p.Int());
    else if (name == "OldCreateOrder")
        SetOldCreateOrder(p.Bool());
    else if (name == "OnCreate")
        OnCreate = p.Handler<TNotifyEvent>();
    else if (name == "OnShow")
        OnShow = p.Handler<TNotifyEvent>();
    else if (name == "OnCloseQuery")
        OnCloseQuery = p.Handler<TCloseQueryEvent>();
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
