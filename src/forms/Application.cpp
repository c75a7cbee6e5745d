/*
 * Supplies the application's title and shows errors under it through the back end. The title is
 * worked out from the module's file name when first asked for, unless one was set before.
 */
#include "forms/Application.h"

#include "forms/Backend.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace forms {

namespace {

// The file of the module this code is linked into: the loadable module, or the program.
std::string ModulePath() {
    // The address of this very function tells dladdr which loaded file to name. The running
    // program's link is the fallback, and an empty path results if that cannot be read.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) != 0 && info.dli_fname &&
        *info.dli_fname)
        return info.dli_fname;
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

} // namespace

// Cuts at the name's first dot, not its last: /opt/MyTool.v2.so gives Mytool. Only ASCII letters
// are lowered.
std::string TitleFromModulePath(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    // The first character stays as it is, whole: it may take several bytes.
    size_t first = title.empty() ? 0 : 1;
    while (first < title.size() && (static_cast<unsigned char>(title[first]) & 0xC0) == 0x80)
        ++first;
    for (size_t i = first; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

std::string ErrorDisplayText(std::string_view message) {
    std::string text(message);
    // Compared as unsigned, so a last byte of a multi-byte character also gets the full stop. A
    // letter gets one; a closing bracket, which sorts below it, does not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

const std::string& TApplication::Title() {
    if (!titleKnown_) {
        title_ = TitleFromModulePath(ModulePath());
        titleKnown_ = true;
    }
    return title_;
}

void TApplication::SetTitle(std::string title) {
    title_ = std::move(title);
    // A separate flag lets an empty title count as set.
    titleKnown_ = true;
}

void TApplication::ShowException(const rtl::Exception& error) {
    BackendForBox().ShowError(Title(), ErrorDisplayText(error.Message()));
}

TApplication& Application() {
    static TApplication application;
    return application;
}

} // namespace forms
