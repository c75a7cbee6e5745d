#pragma once
// The binary header and the trace header as raw bytes, with accessors for the fields the tools
// use. Accessors read and write machine byte order: convert with SwapBinHead / SwapTraceHead
// first. A 16-bit field that is set receives the low 16 bits of the value. Each accessor names
// its field; where the field stands, and how wide it is, comes from HeaderFields.h.

#include "segy/HeaderFields.h"
#include "segy/Layout.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace segy {

static_assert(std::endian::native == std::endian::little, "machine byte order is little-endian");

namespace detail {

template <typename T, size_t N> T Get(const std::array<uint8_t, N>& bytes, int32_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T, size_t N> void Put(std::array<uint8_t, N>& bytes, int32_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

consteval int32_t Bin(std::string_view name, size_t width) {
    return FieldOffset(BinHeadFields, name, width);
}
consteval int32_t Trace(std::string_view name, size_t width) {
    return FieldOffset(TraceHeadFields, name, width);
}

} // namespace detail

struct SegyBinHead {
    std::array<uint8_t, BinHeadSize> bytes{};

    int16_t TracesPerRecord() const {
        return detail::Get<int16_t>(bytes, detail::Bin("TracesPerRecord", 2));
    }
    uint16_t Dt() const { return detail::Get<uint16_t>(bytes, detail::Bin("Dt", 2)); }
    uint16_t DtOrig() const { return detail::Get<uint16_t>(bytes, detail::Bin("DtOrig", 2)); }
    uint16_t Ns() const { return detail::Get<uint16_t>(bytes, detail::Bin("Ns", 2)); }
    uint16_t NsOrig() const { return detail::Get<uint16_t>(bytes, detail::Bin("NsOrig", 2)); }
    int16_t FormatCode() const { return detail::Get<int16_t>(bytes, detail::Bin("FormatCode", 2)); }

    void SetTracesPerRecord(int32_t v) {
        detail::Put(bytes, detail::Bin("TracesPerRecord", 2), static_cast<uint16_t>(v));
    }
    void SetDt(int32_t v) { detail::Put(bytes, detail::Bin("Dt", 2), static_cast<uint16_t>(v)); }
    void SetDtOrig(int32_t v) {
        detail::Put(bytes, detail::Bin("DtOrig", 2), static_cast<uint16_t>(v));
    }
    void SetNs(int32_t v) { detail::Put(bytes, detail::Bin("Ns", 2), static_cast<uint16_t>(v)); }
    void SetNsOrig(int32_t v) {
        detail::Put(bytes, detail::Bin("NsOrig", 2), static_cast<uint16_t>(v));
    }

    int32_t BytesPerSample() const { return segy::BytesPerSample(FormatCode()); }
};

struct SegyTraceHead {
    std::array<uint8_t, TraceHeadSize> bytes{};

    int32_t Ffid() const { return detail::Get<int32_t>(bytes, detail::Trace("Ffid", 4)); }
    uint16_t Ns() const { return detail::Get<uint16_t>(bytes, detail::Trace("Ns", 2)); }
    uint16_t Dt() const { return detail::Get<uint16_t>(bytes, detail::Trace("Dt", 2)); }

    void SetNs(int32_t v) { detail::Put(bytes, detail::Trace("Ns", 2), static_cast<uint16_t>(v)); }
    void SetDt(int32_t v) { detail::Put(bytes, detail::Trace("Dt", 2), static_cast<uint16_t>(v)); }
};

static_assert(sizeof(SegyBinHead) == BinHeadSize);
static_assert(sizeof(SegyTraceHead) == TraceHeadSize);

} // namespace segy
