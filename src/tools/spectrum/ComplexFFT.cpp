// The transform computes every value of the textbook loop nest (bit-reversed copy, twiddle
// recurrence, the butterflies stage by stage, the polar conversion) by the same operations on
// the same operands, in double, so its results are bit-identical to that loop nest run one loop
// at a time (the tests compare the two).
// Only the order of independent work differs, to suit the processor:
//  - the bit-reversed copy does the first stage as it goes;
//  - the twiddle recurrence is a chain of dependent operations, bound by their latency, so it
//    runs inside loops whose other work hides under it: entries 0 .. N/2-1 in the loop of the
//    copy (entry k is written just after input k has been read), entries N/2 .. N-1, which no
//    butterfly reads, in the loop of the last stage;
//  - the stages in between run depth first (each half of a block through all its stages before
//    the block's own stage), so that a block's data stays in cache, two stages to a pass inside
//    the cache, on vectors of four lanes. Their twiddles are first gathered stage by stage into
//    contiguous runs in the table's second half, which holds nothing until the last stage.
#include "tools/spectrum/ComplexFFT.h"

#include <bit>
#include <cmath>

namespace tools {

namespace {

// Blocks of up to this many elements run all their stages one after the other, inside the
// first-level data cache (16 KiB of the output, 16 KiB of gathered twiddles).
constexpr int32_t CacheBlock = 1024;

// Entry k of the twiddle table from entry k-1 by three real multiplications.
struct TwiddleChain {
    double re, im;    // the last entry made
    double e, f, sum; // entry 1, and the sum of its two parts

    void Next() {
        const double t1 = re * e, t2 = im * f, t3 = (re + im) * sum;
        re = t1 - t2;
        im = t3 - t1 - t2;
    }
};

// (u, v) <- (u + w v, u - w v), the product w v by three real multiplications; on doubles, or
// lane by lane on vectors of them.
template <typename T> inline void Butterfly(const T& wr, const T& wi, T& ur, T& ui, T& vr, T& vi) {
    const T ws = wr + wi;
    const T t1 = wr * vr, t2 = wi * vi, t3 = ws * (vr + vi);
    const T pr = t1 - t2, pi = t3 - t1 - t2;
    vr = ur - pr;
    vi = ui - pi;
    ur = ur + pr;
    ui = ui + pi;
}

// Four doubles, one lane each. The functions marked with SEISTOOLS_VECTOR_CLONES are built
// twice, and the one for the processor is chosen when the module loads: on 256-bit registers
// where it has them (x86-64-v3), else on pairs of 128-bit ones; the operations are the same in
// each (never fused: the build forbids contraction), and nothing throws through them. The
// helpers that they call are inlined into each. Defining SEISTOOLS_NO_VECTOR_CLONES builds the
// second alone (the tests run both).
typedef double Vec __attribute__((vector_size(32)));
constexpr int32_t Lanes = 4;
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) &&                             \
    !defined(SEISTOOLS_NO_VECTOR_CLONES)
#define SEISTOOLS_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define SEISTOOLS_VECTOR_CLONES
#endif
#define SEISTOOLS_INLINE inline __attribute__((always_inline))

// Four consecutive complex values, of any alignment.
struct Complex4 {
    Vec re, im;
};
SEISTOOLS_INLINE void Load(Complex4& x, const double* re, const double* im) {
    __builtin_memcpy(&x.re, re, sizeof x.re);
    __builtin_memcpy(&x.im, im, sizeof x.im);
}
SEISTOOLS_INLINE void Store(const Complex4& x, double* re, double* im) {
    __builtin_memcpy(re, &x.re, sizeof x.re);
    __builtin_memcpy(im, &x.im, sizeof x.im);
}
SEISTOOLS_INLINE void Butterfly(const Complex4& w, Complex4& u, Complex4& v) {
    Butterfly(w.re, w.im, u.re, u.im, v.re, v.im);
}

// The gathered twiddles: stage L (blocks of L elements) has its L/2 twiddles at [L/2, L).
struct Gathered {
    const double* re;
    const double* im;
};

// Stage L on one block of L elements, q = L/2 a multiple of Lanes.
SEISTOOLS_INLINE void OneStage(Gathered g, double* re, double* im, int32_t q) {
    for (int32_t j = 0; j < q; j += Lanes) {
        Complex4 w, u, v;
        Load(w, g.re + q + j, g.im + q + j);
        Load(u, re + j, im + j);
        Load(v, re + q + j, im + q + j);
        Butterfly(w, u, v);
        Store(u, re + j, im + j);
        Store(v, re + q + j, im + q + j);
    }
}

// Stages L and 2L on one block of 2L elements, q = L/2 a multiple of Lanes: the quarters
// a, b, c, d go through stage L as (a, b) and (c, d), then through stage 2L as (a, c), (b, d).
SEISTOOLS_INLINE void TwoStages(Gathered g, double* re, double* im, int32_t q) {
    for (int32_t j = 0; j < q; j += Lanes) {
        Complex4 w1, w2a, w2b, a, b, c, d;
        Load(w1, g.re + q + j, g.im + q + j);
        Load(w2a, g.re + 2 * q + j, g.im + 2 * q + j);
        Load(w2b, g.re + 3 * q + j, g.im + 3 * q + j);
        Load(a, re + j, im + j);
        Load(b, re + q + j, im + q + j);
        Load(c, re + 2 * q + j, im + 2 * q + j);
        Load(d, re + 3 * q + j, im + 3 * q + j);
        Butterfly(w1, a, b);
        Butterfly(w1, c, d);
        Butterfly(w2a, a, c);
        Butterfly(w2b, b, d);
        Store(a, re + j, im + j);
        Store(b, re + q + j, im + q + j);
        Store(c, re + 2 * q + j, im + 2 * q + j);
        Store(d, re + 3 * q + j, im + 3 * q + j);
    }
}

// The stages L = 4 .. len on the elements [0, len), len <= CacheBlock, stage after stage:
// 4 on its own, then two at a time.
SEISTOOLS_VECTOR_CLONES
void CachedStages(Gathered g, double* YRe, double* YIm, int32_t len) {
    const double w0r = g.re[2], w0i = g.im[2], w1r = g.re[3], w1i = g.im[3];
    for (int32_t s = 0; s < len; s += 4) {
        Butterfly(w0r, w0i, YRe[s], YIm[s], YRe[s + 2], YIm[s + 2]);
        Butterfly(w1r, w1i, YRe[s + 1], YIm[s + 1], YRe[s + 3], YIm[s + 3]);
    }
    int32_t L = 8;
    for (; 2 * L <= len; L *= 4)
        for (int32_t s = 0; s < len; s += 2 * L)
            TwoStages(g, YRe + s, YIm + s, L / 2);
    if (L <= len)
        for (int32_t s = 0; s < len; s += L)
            OneStage(g, YRe + s, YIm + s, L / 2);
}

SEISTOOLS_VECTOR_CLONES
void BlockStage(Gathered g, double* YRe, double* YIm, int32_t len) {
    OneStage(g, YRe, YIm, len / 2);
}

// The stages L = 4 .. len on the elements [0, len), depth first.
void Stages(Gathered g, double* YRe, double* YIm, int32_t len) {
    if (len <= CacheBlock) {
        CachedStages(g, YRe, YIm, len);
        return;
    }
    Stages(g, YRe, YIm, len / 2);
    Stages(g, YRe + len / 2, YIm + len / 2, len / 2);
    BlockStage(g, YRe, YIm, len);
}

} // namespace

// Bits is not read: N = 2^Bits by contract, and the loops count with N.
void ComplexFFT(double* XRe, double* XIm, int32_t N, [[maybe_unused]] int32_t Bits, double* YRe,
                double* YIm, int32_t Inverse, int32_t Polar) {
    const int32_t half = N / 2;
    const double theta = FFTAngle / (N * 1.0);
    TwiddleChain chain{1.0, 0.0, std::cos(theta), -std::sin(theta), 0.0};
    if (Inverse != 0)
        chain.f = -chain.f;
    chain.sum = chain.e + chain.f;

    // Bit-reversed copy with the first stage, and the table's first half: inputs m and
    // m + N/2 go to the pair (r, r + 1), r the reversal of the low Bits bits of m.
    for (int32_t m = 0, r = 0; m < half; ++m) {
        const double pr = XRe[m], qr = XRe[m + half];
        const double pi = XIm[m], qi = XIm[m + half];
        YRe[r] = pr + qr;
        YRe[r + 1] = pr - qr;
        YIm[r] = pi + qi;
        YIm[r + 1] = pi - qi;
        if (m >= 2)
            chain.Next();
        else if (m == 1)
            chain.re = chain.e, chain.im = chain.f;
        XRe[m] = chain.re;
        XIm[m] = chain.im;
        // r <- the reversal of m + 1: the bits that the increment flips, reversed, are the top
        // countr_zero(m + 1) + 1 of the Bits bits.
        r ^= N - (N >> (std::countr_zero(uint32_t(m + 1)) + 1));
    }
    if (N == 2) {
        XRe[1] = chain.e;
        XIm[1] = chain.f;
    }

    if (N >= 8) {
        // The twiddles of the stages L = 4 .. N/2, w^(N/L j) for j < L/2: stage N/2 takes the
        // even entries of the table, every smaller stage the even ones of the next.
        double* const gr = XRe + half;
        double* const gi = XIm + half;
        for (int32_t j = 0; j < N / 4; ++j) {
            gr[N / 4 + j] = XRe[2 * j];
            gi[N / 4 + j] = XIm[2 * j];
        }
        for (int32_t L = N / 4; L >= 4; L /= 2) {
            for (int32_t j = 0; j < L / 2; ++j) {
                gr[L / 2 + j] = gr[L + 2 * j];
                gi[L / 2 + j] = gi[L + 2 * j];
            }
        }
        Stages({gr, gi}, YRe, YIm, half);
        Stages({gr, gi}, YRe + half, YIm + half, half);
    }
    if (N >= 4) {
        // The last stage, one block of N with w^j straight from the table, and the table's
        // second half over the gathered twiddles.
        for (int32_t j = 0; j < half; ++j) {
            Butterfly(XRe[j], XIm[j], YRe[j], YIm[j], YRe[j + half], YIm[j + half]);
            chain.Next();
            XRe[j + half] = chain.re;
            XIm[j + half] = chain.im;
        }
    }

    if (Inverse != 0) {
        for (int32_t k = 0; k < N; ++k) {
            YRe[k] = YRe[k] / (N * 1.0);
            YIm[k] = YIm[k] / (N * 1.0);
        }
    }
    if (Polar == 0)
        return;
    for (int32_t k = 0; k < N; ++k) {
        const double re = YRe[k], im = YIm[k];
        XRe[k] = std::sqrt(re * re + im * im);
        if (re == 0.0 && im == 0.0)
            XIm[k] = 0.0; // no defined phase: 0 by choice
        else if (std::fabs(re) >= std::fabs(im) * 1e-6)
            XIm[k] = std::atan(im / re) * 360 * FFTInvAngle;
        else
            XIm[k] = im * re > 0 ? 90.0 : -90.0;
    }
}

} // namespace tools
