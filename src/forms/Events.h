#pragma once
// The root class and the event types that handlers bind to.

#include <functional>

namespace forms {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

// Which way an up-down control's position moved: btNext (0) up, btPrev (1) down.
enum class TUDBtnType { btNext = 0, btPrev = 1 };
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

} // namespace forms
