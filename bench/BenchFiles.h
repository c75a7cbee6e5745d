#pragma once
// Page-cached SEG-Y sources for the file benchmarks, made once per run in a scratch folder.

#include <cstdint>
#include <functional>
#include <string>

namespace bench {

// Size of the benchmark sources in MiB: SEISTOOLS_BENCH_MB, 1024 when unset.
int64_t SourceMegabytes();

// A SEG-Y file of whole traces (240 + ns * 4 bytes, format 1) of about SourceMegabytes(),
// created on first use and removed at exit. Its traces hold varying bytes.
const std::string& SegySource(int32_t ns);

// A path in the scratch folder for an output.
std::string ScratchPath(const std::string& name);

// Reads a whole file through one 1 MiB buffer, so that it sits in the page cache.
void WarmCache(const std::string& path);

// `cp FROM TO` as a child process: the yardstick the file tools are measured against.
void Cp(const std::string& from, const std::string& to);

// Seconds that work takes, after a sync: dirty pages left by the work before would throttle
// this one's writes to the disk's speed.
double CleanSeconds(const std::function<void()>& work);

// Plain copy through one 1 MiB buffer: the yardstick the tool runs are measured against.
void PlainCopy(const std::string& from, const std::string& to);

} // namespace bench
