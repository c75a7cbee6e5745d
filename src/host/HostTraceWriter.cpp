#include "host/HostTraceWriter.h"

#include "host/HostFileError.h"
#include "host/SegyioFile.h"
#include "host/UniqueFd.h"
#include "rtl/FileSizeSignalGuard.h"
#include "rtl/WriteAll.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <segyio/segy.h>
#include <sys/stat.h>
#include <vector>

namespace host {

namespace {

using Kind = HostFileError::Kind;
namespace fs = std::filesystem;

HostFileError WriteFailed(const std::string& path, const std::string& what, int error) {
    return HostFileError(Kind::WriteFailed, path,
                         what + (error ? std::string(": ") + std::strerror(error) : ""));
}

// The file that writing `outPath` replaces: the name itself, or where a symbolic link leads.
fs::path Target(const std::string& outPath) {
    struct stat st {};
    if (::lstat(outPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return outPath;
    std::error_code ec;
    fs::path target = fs::canonical(outPath, ec);
    if (ec)
        throw WriteFailed(outPath, "a symbolic link that leads to no file", 0);
    return target;
}

// Refuses, before anything is written, an output that must not be replaced.
void CheckReplaceable(const HostTraces& traces, const fs::path& target,
                      const std::string& outPath) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            throw WriteFailed(outPath, "cannot write", errno);
        return;
    }
    const FileIdentity identity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    if (identity == traces.Source())
        throw HostFileError(Kind::SameFile, outPath,
                            "the output is the source file itself; choose another output file");
    if (!S_ISREG(st.st_mode))
        throw WriteFailed(outPath, "not a regular file", 0);
    if (::access(target.c_str(), W_OK) != 0)
        throw WriteFailed(outPath, "cannot write", errno);
}

fs::path FolderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// A name for mkstemp beside the target, hidden from a plain listing.
std::string TemporaryPattern(const fs::path& target) {
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    return (FolderOf(target) / name).string();
}

// A temporary file beside the target, removed unless it was put in place.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& target, const std::string& outPath)
        : name_(TemporaryPattern(target)), fd_(::mkstemp(name_.data())) {
        if (!fd_)
            throw WriteFailed(outPath, "cannot create a file in " + FolderOf(target).string(),
                              errno);
    }
    ~TemporaryFile() {
        if (!kept_)
            ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    UniqueFd& Fd() { return fd_; }
    const std::string& Name() const { return name_; }
    void Kept() { kept_ = true; }

private:
    std::string name_;
    UniqueFd fd_;
    bool kept_ = false;
};

// A new file gets the permissions that creating it would give, not mkstemp's owner-only ones.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void WriteSegy(const HostTraces& traces, TemporaryFile& temporary, const std::string& outPath) {
    const int fd = temporary.Fd().Get();
    errno = 0;
    // The library's textual-header routines translate the text and stop at a NUL byte, so the
    // 3200 bytes go out as they are.
    if (!rtl::WriteAll(fd, traces.TextHeader().data(), traces.TextHeader().size()))
        throw WriteFailed(outPath, "cannot write", errno);

    SegyioFile file(segy_open(temporary.Fd().ProcPath().c_str(), "r+b"));
    if (!file)
        throw WriteFailed(outPath, "cannot write", errno);
    std::array<uint8_t, segy::BinHeadSize> binary = traces.BinaryHeader();
    char* binaryBytes = reinterpret_cast<char*>(binary.data());
    segy_set_bfield(binaryBytes, SEGY_BIN_FORMAT, SEGY_IEEE_FLOAT_4_BYTE);
    segy_set_format(file.get(), SEGY_IEEE_FLOAT_4_BYTE);
    if (segy_write_binheader(file.get(), binaryBytes) != SEGY_OK)
        throw WriteFailed(outPath, "cannot write", errno);

    const int32_t dotCount = traces.DotCount();
    const int traceBytes = dotCount * static_cast<int>(sizeof(float));
    std::vector<float> samples(static_cast<size_t>(dotCount));
    for (int32_t t = 0; t < traces.ChCount(); ++t) {
        std::memcpy(samples.data(), traces.Trace(t), static_cast<size_t>(traceBytes));
        segy_from_native(SEGY_IEEE_FLOAT_4_BYTE, dotCount, samples.data());
        if (segy_write_traceheader(file.get(), t,
                                   reinterpret_cast<const char*>(traces.TraceHeader(t)),
                                   segy::FirstTraceOffset, traceBytes) != SEGY_OK ||
            segy_writetrace(file.get(), t, samples.data(), segy::FirstTraceOffset, traceBytes) !=
                SEGY_OK)
            throw WriteFailed(outPath, "cannot write", errno);
    }
    if (segy_close(file.release()) != SEGY_OK)
        throw WriteFailed(outPath, "cannot write", errno);
    if (::fchmod(fd, NewFileMode()) != 0 || ::fsync(fd) != 0 || temporary.Fd().Reset() != 0)
        throw WriteFailed(outPath, "cannot write", errno);
}

} // namespace

void WriteHostTraces(const HostTraces& traces, const std::string& outPath) {
    if (outPath.empty())
        throw WriteFailed("\"\"", "an empty name names no output file", 0);
    const fs::path target = Target(outPath);
    CheckReplaceable(traces, target, outPath);

    TemporaryFile temporary(target, outPath);
    {
        rtl::FileSizeSignalGuard guard;
        WriteSegy(traces, temporary, outPath);
    }
    if (::rename(temporary.Name().c_str(), target.c_str()) != 0)
        throw WriteFailed(outPath, "cannot put the written file in place", errno);
    temporary.Kept();
    // The rename itself lasts once the folder is on disk.
    UniqueFd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.Get());
}

} // namespace host
