/*
 * Writes a HostTraces to disk as a SEG-Y file so that the output name leads to the old file or to
 * the finished new one. WriteHostTraces resolves the name, refuses unsuitable targets, and has
 * WriteSegy fill a TemporaryFile through a ChunkWriter before renaming it into place. Failures
 * throw, and until Kept is called the TemporaryFile's destructor removes what was written. The
 * order of sync, close, rename and folder sync is what makes the result last.
 */
#include "host/HostTraceWriter.h"

#include "host/HostFileError.h"
#include "host/UniqueFd.h"
#include "rtl/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <segyio/segy.h>
#include <sys/stat.h>

namespace host {

namespace {

using Kind = HostFileError::Kind;
namespace fs = std::filesystem;

constexpr size_t WriteBytes = 1 << 20;

// An error of 0 leaves the system's reason out of the message, for refusals that no errno value
// explains.
HostFileError WriteFailed(const std::string& path, const std::string& what, int error) {
    return HostFileError(Kind::WriteFailed, path,
                         what + (error ? std::string(": ") + std::strerror(error) : ""));
}

// The file that writing `outPath` replaces: the name itself, or where a symbolic link leads.
fs::path Target(const std::string& outPath) {
    struct stat st {};
    // A name that lstat cannot find is returned as it stands: it may be a new file, and
    // CheckReplaceable reports other errors.
    if (::lstat(outPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return outPath;
    std::error_code ec;
    // Renaming over a link would replace the link and not its file, so the whole chain is resolved
    // here; canonical fails when the final file does not exist.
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
    // Device and inode also match through a hard link, which comparing paths would miss.
    if (identity == traces.Source())
        throw HostFileError(Kind::SameFile, outPath,
                            "the output is the source file itself; choose another output file");
    if (!S_ISREG(st.st_mode))
        throw WriteFailed(outPath, "not a regular file", 0);
    // Asked explicitly because rename needs write permission on the folder, not on the file, and
    // would replace a read-only one.
    if (::access(target.c_str(), W_OK) != 0)
        throw WriteFailed(outPath, "cannot write", errno);
}

fs::path FolderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// A name for mkstemp beside the target, hidden from a plain listing.
std::string TemporaryPattern(const fs::path& target) {
    // For /data/out.sgy this gives /data/.out.sgy.XXXXXX. Sharing the target's folder keeps both
    // names on one file system, which rename requires.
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
    // Must stay declared before fd_: members are initialized in this order, and mkstemp writes the
    // final name into this buffer.
    std::string name_;
    UniqueFd fd_;
    bool kept_ = false;
};

// A new file gets the permissions that creating it would give, not mkstemp's owner-only ones.
mode_t NewFileMode() {
    // The mask can be read only by setting it, so it is cleared and put back at once. It belongs
    // to the whole process, not to a thread. A mask of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The bytes of the file in order, a mebibyte (or one trace) at a time.
class ChunkWriter {
public:
    // The buffer is no larger than the file: 10 traces of 4240 bytes make 3600 + 42400 = 46000
    // bytes, written in one go. Its memory starts uninitialized, so callers must fill all they ask
    // for.
    ChunkWriter(int fd, size_t traceLength, size_t fileSize, const std::string& outPath)
        : fd_(fd), capacity_(std::min(std::max(WriteBytes, traceLength), fileSize)),
          chunk_(std::make_unique_for_overwrite<uint8_t[]>(capacity_)), outPath_(outPath) {}

    // Room for `count` more bytes (at most a trace), written out first if the chunk is full.
    uint8_t* Append(size_t count) {
        // Flushing starts the buffer over, so a pointer from an earlier Append must not be used
        // after the next one.
        if (size_ + count > capacity_)
            Flush();
        size_ += count;
        return chunk_.get() + size_ - count;
    }

    void Flush() {
        // Cleared so that a failure that sets no errno is not reported with an older call's
        // reason.
        errno = 0;
        if (!rtl::WriteAll(fd_, chunk_.get(), size_))
            throw WriteFailed(outPath_, "cannot write", errno);
        size_ = 0;
    }

private:
    int fd_;
    size_t capacity_;
    std::unique_ptr<uint8_t[]> chunk_;
    size_t size_ = 0;
    const std::string& outPath_;
};

void WriteSegy(const HostTraces& traces, int fd, const std::string& outPath) {
    const size_t sampleBytes = static_cast<size_t>(traces.DotCount()) * sizeof(float);
    const size_t traceLength = segy::TraceHeadSize + sampleBytes;
    ChunkWriter out(fd, traceLength,
                    segy::FirstTraceOffset + static_cast<size_t>(traces.ChCount()) * traceLength,
                    outPath);
    std::memcpy(out.Append(segy::TextHeaderSize), traces.TextHeader().data(), segy::TextHeaderSize);
    char* binary = reinterpret_cast<char*>(out.Append(segy::BinHeadSize));
    std::memcpy(binary, traces.BinaryHeader().data(), segy::BinHeadSize);
    // Changes the copy in the chunk; the header held by `traces` keeps the source's code.
    segy_set_bfield(binary, SEGY_BIN_FORMAT, SEGY_IEEE_FLOAT_4_BYTE);
    for (int32_t t = 0; t < traces.ChCount(); ++t) {
        uint8_t* trace = out.Append(traceLength);
        std::memcpy(trace, traces.TraceHeader(t), segy::TraceHeadSize);
        std::memcpy(trace + segy::TraceHeadSize, traces.Trace(t), sampleBytes);
        // Swaps bytes in place, which is why the samples are copied first: those in `traces` stay
        // in machine order.
        segy_from_native(SEGY_IEEE_FLOAT_4_BYTE, traces.DotCount(), trace + segy::TraceHeadSize);
    }
    // The last, partly filled chunk goes out here and must precede the sync.
    out.Flush();
    // Mode and data are settled before the rename, so the final name never shows owner-only
    // permissions, nor contents still waiting to reach the disk.
    if (::fchmod(fd, NewFileMode()) != 0 || ::fsync(fd) != 0)
        throw WriteFailed(outPath, "cannot write", errno);
}

} // namespace

void WriteHostTraces(const HostTraces& traces, const std::string& outPath) {
    if (outPath.empty())
        throw WriteFailed("\"\"", "an empty name names no output file", 0);
    const fs::path target = Target(outPath);
    CheckReplaceable(traces, target, outPath);

    TemporaryFile temporary(target, outPath);
    WriteSegy(traces, temporary.Fd().Get(), outPath);
    // Closed explicitly because close can still report a write error, which the destructor would
    // drop.
    if (temporary.Fd().Reset() != 0)
        throw WriteFailed(outPath, "cannot write", errno);
    if (::rename(temporary.Name().c_str(), target.c_str()) != 0)
        throw WriteFailed(outPath, "cannot put the written file in place", errno);
    // Called after the rename succeeds, so that a failed one still has its temporary file removed.
    temporary.Kept();
    // The rename itself lasts once the folder is on disk.
    UniqueFd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is not checked: the complete file already stands under its name.
    if (folder)
        ::fsync(folder.Get());
}

} // namespace host
