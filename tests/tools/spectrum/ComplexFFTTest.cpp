#include "tools/spectrum/ComplexFFT.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

using tools::ComplexFFT;

namespace {

// The textbook loop nest of the transform, one loop at a time, for the bit-for-bit comparison
// with the tuned routine.
void ReferenceFFT(double* XRe, double* XIm, int32_t N, int32_t Bits, double* YRe, double* YIm,
                  int32_t Inverse, int32_t Polar) {
    for (int32_t i = 0; i < N; ++i) {
        int32_t a = i, b = 0;
        for (int32_t n = 0; n < Bits; ++n) {
            b = 2 * b + a % 2;
            a = a / 2;
        }
        YRe[i] = XRe[b];
        YIm[i] = XIm[b];
    }
    XRe[0] = 1.0;
    XIm[0] = 0.0;
    const double theta = 6.283185306 / (N * 1.0);
    XRe[1] = std::cos(theta);
    XIm[1] = -std::sin(theta);
    if (Inverse != 0)
        XIm[1] = -XIm[1];
    for (int32_t k = 2; k <= N - 1; ++k) {
        const double a = XRe[k - 1], b = XIm[k - 1], e = XRe[1], f = XIm[1];
        const double t1 = a * e;
        const double t2 = b * f;
        const double t3 = (a + b) * (e + f);
        XRe[k] = t1 - t2;
        XIm[k] = t3 - t1 - t2;
    }
    for (int32_t k = 0; k < N - 1; k += 2) {
        double p = YRe[k], q = YRe[k + 1];
        YRe[k] = p + q;
        YRe[k + 1] = p - q;
        p = YIm[k], q = YIm[k + 1];
        YIm[k] = p + q;
        YIm[k + 1] = p - q;
    }
    int32_t h = N / 2, L = 2;
    for (int32_t stage = 1; stage <= Bits - 1; ++stage) {
        h = h / 2;
        L = L * 2;
        for (int32_t s = 0; s <= (h - 1) * L; s += L) {
            for (int32_t j = 0; j <= L / 2 - 1; ++j) {
                const double wre = XRe[h * j], wim = XIm[h * j];
                const int32_t u = s + j, v = u + L / 2;
                const double t1 = wre * YRe[v];
                const double t2 = wim * YIm[v];
                const double wsum = wre + wim;
                const double t3 = wsum * (YRe[v] + YIm[v]);
                const double pr = t1 - t2;
                const double pi = t3 - t1 - t2;
                YRe[v] = YRe[u] - pr;
                YIm[v] = YIm[u] - pi;
                YRe[u] = YRe[u] + pr;
                YIm[u] = YIm[u] + pi;
            }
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
            XIm[k] = 0.0;
        else if (std::fabs(re) >= std::fabs(im) * 1e-6)
            XIm[k] = std::atan(im / re) * 360 * 0.1591549431217746;
        else if (im * re > 0)
            XIm[k] = 90.0;
        else
            XIm[k] = -90.0;
    }
}

int32_t Log2(int32_t n) {
    return std::countr_zero(uint32_t(n));
}

// The four arrays of one call.
struct Call {
    std::vector<double> xr, xi, yr, yi;

    Call(std::vector<double> re, std::vector<double> im)
        : xr(std::move(re)), xi(std::move(im)), yr(xr.size(), -7.0), yi(xr.size(), -7.0) {}

    int32_t N() const { return int32_t(xr.size()); }
    void Run(int32_t inverse, int32_t polar) {
        ComplexFFT(xr.data(), xi.data(), N(), Log2(N()), yr.data(), yi.data(), inverse, polar);
    }
    void RunReference(int32_t inverse, int32_t polar) {
        ReferenceFFT(xr.data(), xi.data(), N(), Log2(N()), yr.data(), yi.data(), inverse, polar);
    }
};

Call RandomCall(int32_t n, uint64_t seed, bool real = false) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<double> re(n), im(n);
    for (int32_t i = 0; i < n; ++i) {
        re[i] = d(gen);
        im[i] = real ? 0.0 : d(gen);
    }
    return Call(std::move(re), std::move(im));
}

Call Impulse(int32_t n, int32_t at) {
    std::vector<double> re(n, 0.0), im(n, 0.0);
    re[at] = 1.0;
    return Call(std::move(re), std::move(im));
}

void ExpectSameBits(const std::vector<double>& got, const std::vector<double>& want,
                    const char* what) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k)
        ASSERT_EQ(std::bit_cast<uint64_t>(got[k]), std::bit_cast<uint64_t>(want[k]))
            << what << "[" << k << "] " << got[k] << " vs " << want[k] << " (N " << got.size()
            << ")";
}

} // namespace

TEST(ComplexFFT, LengthTwoRunsOnlyTheFirstStage) {
    Call c({1.0, 2.0}, {0.0, 0.0});
    c.Run(0, 0);
    EXPECT_EQ(c.yr, (std::vector<double>{3.0, -1.0}));
    EXPECT_EQ(c.yi, (std::vector<double>{0.0, 0.0}));

    Call p({1.0, 2.0}, {0.0, 0.0});
    p.Run(0, 1);
    EXPECT_EQ(p.xr, (std::vector<double>{3.0, 1.0}));
    EXPECT_EQ(p.xi[0], 0.0);
    EXPECT_FALSE(std::signbit(p.xi[0]));
    EXPECT_EQ(p.xi[1], 0.0);
    EXPECT_TRUE(std::signbit(p.xi[1])); // -0: the angle of (-1, +0) folded onto its opposite
}

TEST(ComplexFFT, ImpulseAtZeroIsFlat) {
    Call c = Impulse(4, 0);
    c.Run(0, 1);
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.yr[k], 1.0) << k;
        EXPECT_EQ(c.yi[k], 0.0) << k;
        EXPECT_EQ(c.xr[k], 1.0) << k;
        EXPECT_EQ(std::bit_cast<uint64_t>(c.xi[k]), std::bit_cast<uint64_t>(0.0)) << k;
    }
}

TEST(ComplexFFT, ImpulseAtOneGivesTheExactPhases) {
    Call c = Impulse(4, 1);
    c.Run(0, 1);
    // Bins 1 and 3 have a real part of about +-2.9e-10 against an imaginary part of -+1: both
    // take the +-90 branch with a negative product.
    EXPECT_GT(c.yr[1], 0.0);
    EXPECT_LT(c.yr[1], 1e-9);
    EXPECT_LT(c.yr[3], 0.0);
    EXPECT_GT(c.yr[3], -1e-9);
    EXPECT_EQ(c.yr[2], -1.0);
    for (int32_t k = 0; k < 4; ++k)
        EXPECT_NEAR(c.xr[k], 1.0, 1e-15) << k;
    EXPECT_EQ(std::bit_cast<uint64_t>(c.xi[0]), std::bit_cast<uint64_t>(0.0));
    EXPECT_EQ(c.xi[1], -90.0);
    EXPECT_EQ(std::bit_cast<uint64_t>(c.xi[2]), std::bit_cast<uint64_t>(-0.0));
    EXPECT_EQ(c.xi[3], -90.0);
}

TEST(ComplexFFT, WithoutPolarTheInputArraysHoldTheTwiddleTable) {
    for (int32_t n : {2, 4, 8, 1024}) {
        const double theta = 6.283185306 / n;
        for (int32_t inverse : {0, 1}) {
            Call c = RandomCall(n, 11);
            c.Run(inverse, 0);
            EXPECT_EQ(c.xr[0], 1.0);
            EXPECT_EQ(std::bit_cast<uint64_t>(c.xi[0]), std::bit_cast<uint64_t>(0.0));
            EXPECT_EQ(c.xr[1], std::cos(theta));
            EXPECT_EQ(c.xi[1], inverse ? std::sin(theta) : -std::sin(theta));
            // Entry k is w^k to within the rounding that the recurrence gathers, about one
            // unit in the last place per step.
            for (int32_t k = 0; k < n; ++k) {
                const double angle = (inverse ? 1.0 : -1.0) * theta * k, tol = 4e-16 * (k + 1);
                EXPECT_NEAR(c.xr[k], std::cos(angle), tol) << n << " " << k;
                EXPECT_NEAR(c.xi[k], std::sin(angle), tol) << n << " " << k;
            }
        }
    }
}

TEST(ComplexFFT, BinZeroOfARealInputHasPhaseZero) {
    for (int32_t n : {2, 16, 4096}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            Call c = RandomCall(n, seed, true);
            c.Run(0, 1);
            EXPECT_EQ(c.yi[0], 0.0) << n;
            ASSERT_NE(c.yr[0], 0.0);
            EXPECT_EQ(c.xi[0], 0.0) << n; // 0 or -0, never +-90
            EXPECT_EQ(c.xr[0], std::fabs(c.yr[0]));
        }
    }
}

TEST(ComplexFFT, ABinWithBothPartsZeroGetsPhaseZero) {
    Call c(std::vector<double>(8, 0.0), std::vector<double>(8, 0.0));
    c.Run(0, 1);
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(c.xr[k], 0.0);
        EXPECT_EQ(std::bit_cast<uint64_t>(c.xi[k]), std::bit_cast<uint64_t>(0.0));
    }
}

TEST(ComplexFFT, PolarOutputFollowsItsBranches) {
    // Input chosen so that Y = (re, im) at bin 0 and bin 1 of an N = 2 transform:
    // Y[0] = x0 + x1, Y[1] = x0 - x1.
    struct Case {
        double re, im, phase;
    };
    const Case cases[] = {
        {1.0, 1.0, 45.0 * 6.283185307179586 / 6.283185306},
        {-1.0, 1.0, -45.0 * 6.283185307179586 / 6.283185306}, // left half-plane folds
        {1e-7, 1.0, 90.0},                                    // |re| < |im| 1e-6, product > 0
        {-1e-7, 1.0, -90.0},
        {-1e-7, -1.0, 90.0},
        {1e-6, 1.0, std::atan(1e6) * 360 * 0.1591549431217746}, // the test is >=
        {0.0, -2.0, -90.0},
        {-0.0, 2.0, -90.0}, // a zero real part gives -90 whatever the signs
    };
    for (const Case& c : cases) {
        Call call({c.re / 2, c.re / 2}, {c.im / 2, c.im / 2});
        call.Run(0, 1);
        ASSERT_EQ(call.yr[0], c.re);
        ASSERT_EQ(call.yi[0], c.im);
        EXPECT_EQ(call.xr[0], std::sqrt(c.re * c.re + c.im * c.im)) << c.re << " " << c.im;
        EXPECT_NEAR(call.xi[0], c.phase, 1e-12) << c.re << " " << c.im;
    }
}

// Relative RMS error of Y against a long double direct sum with the transform's angle constant
// P in place of 2 pi. The butterflies' subtraction stands for the factor w^(N/2) = -1 exactly,
// which P makes only nearly true, so the transform's factor for input t at bin k follows the
// exponent t k mod N; the reference reduces the exponent the same way (unreduced, the sum drifts
// from the transform by up to N (2 pi - P), 8e-5 at N = 65536). What remains is the rounding of
// the recurrence and of the stages, and a shift of about pi - P/2 = 5.9e-10 per stage, hence a
// bound that grows with Bits.
TEST(ComplexFFT, MatchesTheDirectSumAtEveryLength) {
    constexpr long double P = 6.283185306L;
    for (int32_t bits = 1; bits <= 16; ++bits) {
        const int32_t n = int32_t{1} << bits;
        for (int32_t inverse : {0, 1}) {
            Call c = RandomCall(n, 100 + bits);
            const std::vector<double> xr = c.xr, xi = c.xi;
            c.Run(inverse, 0);

            std::vector<long double> cosTab(n), sinTab(n);
            for (int32_t r = 0; r < n; ++r) {
                cosTab[r] = std::cos(P * r / n);
                sinTab[r] = (inverse ? 1 : -1) * std::sin(P * r / n);
            }
            // Every bin up to 1024; beyond that bins 0, 1, N/2, N-1 and a spread of others.
            std::vector<int32_t> bins;
            if (n <= 1024) {
                for (int32_t k = 0; k < n; ++k)
                    bins.push_back(k);
            } else {
                bins = {0, 1, n / 2 - 1, n / 2, n / 2 + 1, n - 1};
                std::mt19937 gen(bits);
                for (int32_t i = 0; i < 58; ++i)
                    bins.push_back(int32_t(gen() % uint32_t(n)));
            }
            long double err = 0, norm = 0;
            for (int32_t k : bins) {
                long double sr = 0, si = 0;
                for (int32_t t = 0; t < n; ++t) {
                    const int32_t r = int32_t((int64_t(t) * k) % n);
                    sr += xr[t] * cosTab[r] - xi[t] * sinTab[r];
                    si += xr[t] * sinTab[r] + xi[t] * cosTab[r];
                }
                if (inverse) {
                    sr /= n;
                    si /= n;
                }
                err += (c.yr[k] - sr) * (c.yr[k] - sr) + (c.yi[k] - si) * (c.yi[k] - si);
                norm += sr * sr + si * si;
            }
            const double rms = double(std::sqrt(err / norm));
            EXPECT_LT(rms, 2e-10 * (bits + 1)) << "N " << n << " inverse " << inverse;
        }
    }
}

TEST(ComplexFFT, ForwardThenInverseReturnsTheInput) {
    for (int32_t n : {2, 4, 64, 1024, 65536}) {
        Call fwd = RandomCall(n, 7);
        const std::vector<double> xr = fwd.xr, xi = fwd.xi;
        fwd.Run(0, 0);
        Call inv(fwd.yr, fwd.yi);
        inv.Run(1, 0);
        double worst = 0;
        for (int32_t t = 0; t < n; ++t)
            worst = std::max({worst, std::fabs(inv.yr[t] - xr[t]), std::fabs(inv.yi[t] - xi[t])});
        EXPECT_LT(worst, 2e-15 * n) << n;
    }
}

// The tuned routine against the textbook loop nest: every bit of all four arrays, for every length,
// both directions, both outputs, on random data and on inputs with exact zeros and cancellations.
TEST(ComplexFFT, BitIdenticalToTheTextbookLoopNest) {
    for (int32_t bits = 1; bits <= 17; ++bits) {
        const int32_t n = int32_t{1} << bits;
        std::vector<Call> inputs = {RandomCall(n, bits), RandomCall(n, 50 + bits, true),
                                    Impulse(n, n - 1),
                                    Call(std::vector<double>(n, 1.0), std::vector<double>(n, 0.0))};
        for (const Call& input : inputs) {
            for (int32_t inverse : {0, 1, -3}) {
                for (int32_t polar : {0, 1, 2}) {
                    Call got = input, want = input;
                    got.Run(inverse, polar);
                    want.RunReference(inverse, polar);
                    ExpectSameBits(got.yr, want.yr, "YRe");
                    ExpectSameBits(got.yi, want.yi, "YIm");
                    ExpectSameBits(got.xr, want.xr, "XRe");
                    ExpectSameBits(got.xi, want.xi, "XIm");
                }
            }
        }
    }
}
