#pragma once
// What the benchmarks measured against a Python library share: one processor for both sides,
// and the data handed over through files in a scratch folder.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Binds this process, and so the Python child, to the processor it runs on now, so that a busy
// neighbour core weighs on both sides alike. Returns that processor, or -1.
int PinToThisProcessor();

// A fresh folder under /tmp, removed with its contents at the end of its scope.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, const void* data, size_t bytes);
void ReadBytes(const std::filesystem::path& path, void* data, size_t bytes);

// Runs Debian's /usr/bin/python3 on the script with the arguments and returns the count numbers
// it prints; ends the benchmark with a message when the run fails or prints fewer.
std::vector<double> RunPython(const std::string& script, const std::vector<std::string>& args,
                              size_t count);

} // namespace bench
