#pragma once
// Makes the flat-style controls known to form descriptions. A form whose description names one
// calls it before it loads; calling it again changes nothing.

namespace flat {

void RegisterFlatClasses();

} // namespace flat
