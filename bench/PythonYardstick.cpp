/*
 * Runs a Python script as a child process and collects the numbers it prints, while bulk data
 * travels as raw bytes through files in a temporary folder. The caller binds the processor first,
 * writes the inputs, runs the script, and reads its output file before the folder goes out of
 * scope.
 */
#include "PythonYardstick.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sched.h>
#include <string>

namespace bench {

int PinToThisProcessor() {
    const int cpu = sched_getcpu();
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    // Process id 0 means the caller itself.
    return sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

ScratchFolder::ScratchFolder(const char* prefix) {
    std::string pattern = std::string("/tmp/") + prefix + ".XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::filesystem::path& path, const void* data, size_t bytes) {
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(data), std::streamsize(bytes));
}

void ReadBytes(const std::filesystem::path& path, void* data, size_t bytes) {
    std::ifstream(path, std::ios::binary).read(static_cast<char*>(data), std::streamsize(bytes));
}

std::vector<double> RunPython(const std::string& script, const std::vector<std::string>& args,
                              size_t count) {
    // Single quotes keep the shell from splitting or expanding an argument, provided it contains
    // no single quote.
    std::string command = "/usr/bin/python3 '" + script + "'";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<double> numbers(count);
    size_t read = 0;
    // Stops at count numbers or at the first text that is not one.
    while (pipe != nullptr && read < count && std::fscanf(pipe, "%lf", &numbers[read]) == 1)
        ++read;
    // pclose waits for the child and gives its status, so a script that printed enough but exited
    // with an error still fails.
    if (pipe == nullptr || pclose(pipe) != 0 || read < count) {
        std::fprintf(stderr, "Python run failed: %s\n", command.c_str());
        std::exit(1);
    }
    return numbers;
}

} // namespace bench
