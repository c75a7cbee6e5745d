/*
 * Registers the flat controls under their class names. The work sits in a static local's
 * initialiser, which runs once, on the first call, even with several threads.
 */
#include "flat/FlatClasses.h"

#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"
#include "forms/ComponentClasses.h"

namespace flat {

void RegisterFlatClasses() {
    static const bool registered = [] {
        forms::RegisterComponentClass<TFlatEdit>("TFlatEdit");
        forms::RegisterComponentClass<TFlatButton>("TFlatButton");
        forms::RegisterComponentClass<TFlatProgressBar>("TFlatProgressBar");
        return true;
    }();
    (void)registered;
}

} // namespace flat
