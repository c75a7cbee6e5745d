/*
 * Holds four arrays of one length or none: a failure at any array releases the earlier ones, so
 * Allocated() need test only the first.
 */
#include "tools/spectrum/SpectrumWork.h"

#include "tools/spectrum/FFTLength.h"

#include <new>

namespace tools {

bool SpectrumWork::Allocate(int32_t dotCount) {
    Release();
    if (!FFTLengthFits(dotCount))
        return false;
    const int32_t length = FFTLengthFor(dotCount).length;
    for (auto* array : {&bufRe_, &bufIm_, &specRe_, &specIm_}) {
        // With nothrow, lack of memory gives a null pointer instead of std::bad_alloc.
        array->reset(new (std::nothrow) double[size_t(length)]);
        if (*array == nullptr) {
            Release();
            return false;
        }
    }
    fftLen_ = length;
    return true;
}

void SpectrumWork::Release() {
    bufRe_.reset();
    bufIm_.reset();
    specRe_.reset();
    specIm_.reset();
    fftLen_ = 0;
}

} // namespace tools
