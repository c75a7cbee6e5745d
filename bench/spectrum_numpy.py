"""NumPy's yardstick for one spectrum redraw: fft, abs and angle of the same window.

Usage: spectrum_numpy.py WINDOW.f32 NFFT REPEATS OUT.f64
WINDOW holds the window's float32 samples. Prints the best time in seconds of REPEATS runs at
the transform length NFFT (the window zero-filled to it), then the best time of the transform at
the window's own length, and writes the amplitudes of the NFFT run to OUT for comparison.
"""
import sys
import time

import numpy as np


def best_seconds(window, n, repeats):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        y = np.fft.fft(window, n)
        amplitude = np.abs(y)
        np.angle(y)
        best = min(best, time.perf_counter() - start)
    return best, amplitude


def main():
    window_path, nfft, repeats, out_path = sys.argv[1:5]
    window = np.fromfile(window_path, dtype=np.float32)
    padded, amplitude = best_seconds(window, int(nfft), int(repeats))
    own, _ = best_seconds(window, len(window), int(repeats))
    amplitude.astype(np.float64).tofile(out_path)
    print(padded, own)


if __name__ == "__main__":
    main()
