#pragma once
// A stored form description: the text of a .dfm file and the name it is reported under.
// seistools_embed_dfm (cmake/EmbedDfm.cmake) generates one function per file returning this.

#include <string_view>

namespace forms {

struct FormDescription {
    std::string_view FileName;
    std::string_view Text;
};

} // namespace forms
