#pragma once
// A form: a window built from its stored description and run modally. The modal rules live
// here, so every back end shares them; a back end presents the form and feeds the user's
// actions through RunUserAction and the controls' own entry points.

#include "forms/Control.h"
#include "forms/FormDescription.h"
#include "forms/Graphics.h"
#include "forms/ModalResults.h"
#include "forms/PropertyReader.h"
#include "forms/Set.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace forms {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon>;
enum class TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    std::string_view ClassName() const override { return "TForm"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }

    // The outer size and the client size follow each other through a fixed frame allowance
    // (none for bsNone), whichever of the two was set last.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    void SetBounds(int left, int top, int width, int height) override;
    TRect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle v);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons v) { borderIcons_ = v; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition v) { position_ = v; }
    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }
    const TFont& Font() const { return font_; }
    TFont& Font() { return font_; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int v) { pixelsPerInch_ = v; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int v) { textHeight_ = v; }
    // False: OnCreate runs after the constructor's own body (AfterConstruction); true: at the
    // end of LoadDescription.
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }

    // Where the form shows on a screen of that size: its stored place for poDesigned (and the
    // default rules), else centred. There is never a main or owner form to centre on.
    TRect ShownBounds(const TRect& screen) const;

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int v) { modalResult_ = v; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate once, unless OldCreateOrder ran it already. CreateForm and ShowModal call it.
    void AfterConstruction();

    // Shows the form and runs the user's actions until ModalDone; returns the modal result.
    // Throws rtl::Exception when the form is already showing modally.
    int ShowModal();
    bool Modal() const { return modal_; }
    // On a modal form: ModalResult 2 (the close box does the same). Otherwise, if the close
    // query allows it, the form is hidden.
    void Close();
    // Runs one user action (a click, a typed text, the close box): an rtl::Exception (or an
    // exhausted heap) that escapes it is shown through the application's error display.
    void RunUserAction(const std::function<void()>& action);
    // After each action: the run is over when ModalResult is non-zero and the close query
    // allows the close; a refused close sets ModalResult back to 0.
    bool ModalDone();
    // Runs OnCloseQuery; true when it leaves the close allowed. An error it raises is shown and
    // counts as a refusal.
    bool CloseQuery();

    bool ReadProperty(const PropertyReader& property) override;
    bool AcceptsChildren() const override { return true; }
    void Loaded() override { AlignControls(); }

protected:
    // Binding, before LoadDescription: each object of the description must have a bound field
    // of its name whose type the created class derives from, each bound field an object, and
    // each OnXxx = Name a handler registered under Name.
    template <class T> void BindField(const std::string& name, T*& field) {
        static_assert(std::is_base_of_v<TComponent, T>);
        AddFieldBinding(name, [&field](TComponent* created) {
            T* typed = dynamic_cast<T*>(created);
            if (typed)
                field = typed;
            return typed != nullptr;
        });
    }
    void BindHandler(const std::string& name, TNotifyEvent handler) {
        BindEvent<TNotifyEvent>(name, std::move(handler));
    }
    void BindHandler(const std::string& name, TCloseQueryEvent handler) {
        BindEvent<TCloseQueryEvent>(name, std::move(handler));
    }
    void BindHandler(const std::string& name, TUDClickEvent handler) {
        BindEvent<TUDClickEvent>(name, std::move(handler));
    }
    // For the other event types: PropertyReader::Handler<Event> finds it.
    template <class Event> void BindEvent(const std::string& name, Event handler) {
        handlers_[name] = std::move(handler);
    }

    // Parses the description, names and sets up this form from its root object, creates the
    // components of the nested objects (owned by this form) and binds them. Throws
    // EFormDescriptionError naming the file and line.
    void LoadDescription(const FormDescription& description);

private:
    friend class DescriptionLoader;
    using FieldBinder = std::function<bool(TComponent*)>;
    void AddFieldBinding(const std::string& name, FieldBinder binder);
    int FrameWidth() const;
    int FrameHeight() const;

    std::string caption_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool clientWidthSet_ = false;
    bool clientHeightSet_ = false;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize,
                              TBorderIcon::biMaximize};
    TPosition position_ = TPosition::poDesigned;
    TColor color_ = clBtnFace;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool oldCreateOrder_ = false;
    int modalResult_ = mrNone;
    bool modal_ = false;
    bool created_ = false;
    std::vector<std::pair<std::string, FieldBinder>> fields_;
    HandlerTable handlers_;
};

// Constructs a form and runs its AfterConstruction, as the platform's creation does.
template <class T, class... Args> std::unique_ptr<T> CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->AfterConstruction();
    return form;
}

} // namespace forms
