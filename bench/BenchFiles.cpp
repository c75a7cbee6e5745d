/*
 * Generates SEG-Y sources on demand, and runs and times the copies they are compared with. All
 * paths hang off one scratch object, built at the first request and destroyed at normal program
 * exit. A source is written once for each sample count, read through to warm the cache, and then
 * remembered, so later requests cost a map lookup. The map has no lock, so callers must ask from
 * one thread at a time.
 */
#include "BenchFiles.h"

#include "segy/ByteOrder.h"
#include "segy/Headers.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

namespace {

struct Scratch {
    std::filesystem::path dir;
    std::map<int32_t, std::string> sources;
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seistools-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
        // afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        dir = pattern;
    }
    ~Scratch() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

} // namespace

int64_t SourceMegabytes() {
    const char* mb = std::getenv("SEISTOOLS_BENCH_MB");
    // Text that does not begin with a number counts as 0, which gives sources with headers and no
    // traces.
    return mb ? std::atoll(mb) : 1024;
}

std::string ScratchPath(const std::string& name) {
    return (TheScratch().dir / name).string();
}

const std::string& SegySource(int32_t ns) {
    auto& sources = TheScratch().sources;
    auto found = sources.find(ns);
    if (found != sources.end())
        return found->second;
    std::string path = ScratchPath("source-" + std::to_string(ns) + ".sgy");
    const int64_t traceLength = segy::TraceLength(ns, 4);
    // The division drops a partial trace. With 1500 samples a trace takes 6240 bytes, so 1024 MiB
    // gives 172074 traces; the last shot record may be incomplete.
    const int64_t traces = SourceMegabytes() * (1 << 20) / traceLength;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::vector<uint8_t> text(3200, ' ');
    std::fwrite(text.data(), 1, text.size(), f);
    segy::SegyBinHead bin;
    bin.SetTracesPerRecord(48);
    bin.SetDt(1000);
    bin.SetNs(ns);
    bin.SetNsOrig(ns);
    // Zero reads the same in either byte order, so the swap leaves this field alone. The 1 set
    // afterwards in its second byte makes a big-endian 00 01.
    bin.bytes[24] = 0;
    bin.bytes[25] = 0;
    segy::SwapBinHead(bin);
    bin.bytes[25] = 1; // format 1, written in file order
    std::fwrite(bin.bytes.data(), 1, bin.bytes.size(), f);
    std::vector<uint8_t> trace(traceLength);
    for (int64_t t = 0; t < traces; ++t) {
        segy::SegyTraceHead head;
        head.SetNs(ns);
        head.SetDt(1000);
        // Numbers records from 1, in step with the 48 traces per record above: traces 0 to 47 get
        // 1, trace 48 gets 2. It is stored in native order, so it must precede the swap.
        int32_t ffid = static_cast<int32_t>(t / 48 + 1);
        std::memcpy(head.bytes.data() + 8, &ffid, 4);
        segy::SwapTraceHead(head);
        std::memcpy(trace.data(), head.bytes.data(), head.bytes.size());
        // The cast keeps the low 8 bits, so the pattern shifts from trace to trace and repeats
        // after 256 traces.
        for (int64_t i = segy::TraceHeadSize; i < traceLength; ++i)
            trace[i] = static_cast<uint8_t>(i * 7 + t);
        std::fwrite(trace.data(), 1, trace.size(), f);
    }
    std::fclose(f);
    // Comes after fclose, which flushes the last buffered bytes to the file.
    WarmCache(path);
    // Map entries stay put when others are added, so references returned earlier remain valid.
    return sources[ns] = path;
}

void WarmCache(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<char> buffer(1 << 20);
    while (std::fread(buffer.data(), 1, buffer.size(), f) > 0) {
    }
    std::fclose(f);
}

void Cp(const std::string& from, const std::string& to) {
    const char* argv[] = {"cp", from.c_str(), to.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        throw std::runtime_error("cannot run cp");
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal counts as failed too, not just one with a nonzero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cp failed");
}

double CleanSeconds(const std::function<void()>& work) {
    ::sync();
    // The clock starts after the sync, so flushing older data is not charged to work.
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlainCopy(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    // With stdio's own buffering off, the 1 MiB buffer sets the transfer size. This must precede
    // the first read or write on the stream.
    std::setvbuf(in, nullptr, _IONBF, 0);
    std::setvbuf(out, nullptr, _IONBF, 0);
    std::vector<char> buffer(1 << 20);
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
        std::fwrite(buffer.data(), 1, n, out);
    std::fclose(in);
    std::fclose(out);
}

} // namespace bench
