"""SciPy's yardstick for the band-pass run: lfilter forward, then backward, over the same traces.

Usage: bandpass_scipy.py TRACES.f32 CH DOTS COEFFS.f32 REPEATS OUT.f32
TRACES holds CH x DOTS float32 samples, COEFFS the float32 Gain, A1, A2, A3, A4. Prints the best
time in seconds of REPEATS runs and writes the last result to OUT for comparison.
"""
import sys
import time

import numpy as np
from scipy.signal import lfilter


def main():
    traces_path, ch, dots, coeffs_path, repeats, out_path = sys.argv[1:7]
    x = np.fromfile(traces_path, dtype=np.float32).reshape(int(ch), int(dots))
    gain, a1, a2, a3, a4 = np.fromfile(coeffs_path, dtype=np.float32)
    b = np.array([gain, 0, -2 * gain, 0, gain], dtype=np.float32)
    a = np.array([1, a1, a2, a3, a4], dtype=np.float32)
    best = float("inf")
    for _ in range(int(repeats)):
        start = time.perf_counter()
        y = lfilter(b, a, x, axis=1)
        z = lfilter(b, a, y[:, ::-1], axis=1)[:, ::-1]
        best = min(best, time.perf_counter() - start)
    np.ascontiguousarray(z, dtype=np.float32).tofile(out_path)
    print(best)


if __name__ == "__main__":
    main()
