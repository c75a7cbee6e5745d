#pragma once
// The module's discrete Fourier transform: an iterative radix-2 decimation-in-time transform of
// a complex sequence whose length is a power of two, forward or inverse, optionally turned into
// amplitude and phase.

#include <cstdint>

namespace tools {

// The angle constant of the transform (slightly less than 2*pi) and the reciprocal that the
// phase conversion uses.
inline constexpr double FFTAngle = 6.283185306;
inline constexpr double FFTInvAngle = 0.1591549431217746;

// Transforms x = (XRe, XIm) into Y = (YRe, YIm):
//   forward (Inverse == 0):  Y[k] = sum_t x[t] (cos(P t k / N) - i sin(P t k / N)), unscaled;
//   inverse (Inverse != 0):  Y[k] = (1/N) sum_t x[t] (cos(P t k / N) + i sin(P t k / N));
// with P = FFTAngle, up to the rounding of the twiddle recurrence.
//
// The input is consumed: on return XRe/XIm hold the twiddle table (entry k = w^k, where
// w = cos(P/N) -/+ i sin(P/N) for a forward/inverse call) when Polar == 0, and otherwise the
// amplitude sqrt(re^2 + im^2) and the phase in degrees (within +-90, a bin in the left
// half-plane taking the angle of its opposite) of each bin of Y. A bin whose two parts are both
// zero gets the phase 0.
//
// The routine checks nothing. The caller must hold: N == 2^Bits with Bits >= 1 (so N >= 2, and
// N <= 2^30); XRe, XIm, YRe and YIm are four distinct, non-overlapping arrays of at least N
// doubles each. It allocates nothing and keeps no state.
void ComplexFFT(double* XRe, double* XIm, int32_t N, int32_t Bits, double* YRe, double* YIm,
                int32_t Inverse, int32_t Polar);

} // namespace tools
