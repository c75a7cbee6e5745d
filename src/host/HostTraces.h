#pragma once
// Every trace of a SEG-Y file as 32-bit floats, in the form the module's analysis tools take
// them, with the file's headers kept so that the traces can be written back out.

#include "segy/Layout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Which file a name led to: the same device and inode are the same file under any name.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class HostTraces {
public:
    // Reads every trace of the SEG-Y file at `path`: traces of the binary header's sample count
    // and format from byte 3600 on, their samples decoded by the SEG-Y library. Throws
    // HostFileError when the file is not one the host can read.
    static HostTraces Read(const std::string& path);

    // ChCount pointers, each to DotCount samples, owned by this object and valid while it lives.
    float** Traces() { return pointers_.data(); }
    const float* Trace(int32_t trace) const { return pointers_[trace]; }
    int32_t ChCount() const { return static_cast<int32_t>(pointers_.size()); }
    int32_t DotCount() const { return dotCount_; }

    // Seconds between samples: the float nearest to the binary header's interval in
    // microseconds / 10^6, or to the first trace header's when the binary header gives 0.
    float SampleDt() const { return sampleDt_; }

    // The headers as the file holds them (file byte order).
    const std::array<uint8_t, segy::TextHeaderSize>& TextHeader() const { return textHeader_; }
    const std::array<uint8_t, segy::BinHeadSize>& BinaryHeader() const { return binaryHeader_; }
    const uint8_t* TraceHeader(int32_t trace) const {
        return traceHeaders_.get() + static_cast<size_t>(trace) * segy::TraceHeadSize;
    }

    const FileIdentity& Source() const { return source_; }

private:
    HostTraces() = default;

    std::array<uint8_t, segy::TextHeaderSize> textHeader_{};
    std::array<uint8_t, segy::BinHeadSize> binaryHeader_{};
    std::unique_ptr<uint8_t[]> traceHeaders_;
    std::unique_ptr<float[]> samples_;
    std::vector<float*> pointers_;
    int32_t dotCount_ = 0;
    float sampleDt_ = 0;
    FileIdentity source_;
};

} // namespace host
