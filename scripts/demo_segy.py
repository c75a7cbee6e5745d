#!/usr/bin/env python3
"""Demo SEG-Y files for the main job.

  demo_segy.py write FILE   two shot records of 24 traces, 1500 samples of 1 ms, IEEE floats
  demo_segy.py show FILE    what a SEG-Y file holds: its header fields and its traces
  demo_segy.py compare BEFORE AFTER
                            what a tool changed between two files of IEEE-float traces: the
                            headers, and for some traces the RMS, where the largest sample
                            lies, and the amplitude at a few frequencies
"""
import math
import os
import struct
import sys

TEXT, BINARY, TRACE_HEADER = 3200, 400, 240
SHOTS, TRACES_PER_SHOT, NS, DT_US, FORMAT_IEEE = 2, 24, 1500, 1000, 5


def write(path):
    binary = bytearray(BINARY)
    struct.pack_into(">hhHHHHh", binary, 12, TRACES_PER_SHOT, 0, DT_US, DT_US, NS, NS, FORMAT_IEEE)
    with open(path, "wb") as out:
        out.write(b"C" * TEXT)
        out.write(binary)
        for shot in range(SHOTS):
            for trace in range(TRACES_PER_SHOT):
                header = bytearray(TRACE_HEADER)
                struct.pack_into(">i", header, 8, 101 + shot)  # field record number
                struct.pack_into(">HH", header, 114, NS, DT_US)
                # A 30 Hz wavelet arriving later on the farther traces.
                arrival = 0.1 + 0.01 * trace
                samples = [
                    math.exp(-((t * 1e-3 - arrival) / 0.02) ** 2) * math.cos(2 * math.pi * 30 * (t * 1e-3 - arrival))
                    for t in range(NS)
                ]
                out.write(header)
                out.write(struct.pack(">%df" % NS, *samples))
    print("wrote %s: %d shots of %d traces, %d samples of %d us" % (path, SHOTS, TRACES_PER_SHOT, NS, DT_US))


def show(path):
    size = os.path.getsize(path)
    with open(path, "rb") as f:
        f.seek(TEXT)
        binary = f.read(BINARY)
        per_shot, _, dt, _, ns, _, fmt = struct.unpack_from(">hhHHHHh", binary, 12)
        bytes_per_sample = 2 if fmt == 3 else 4
        length = TRACE_HEADER + ns * bytes_per_sample
        traces = (size - TEXT - BINARY) // length if length else 0
        print("%s: %d bytes" % (path, size))
        print("  binary header: samples per trace %d, sample interval %d us, format %d, traces per record %d"
              % (ns, dt, fmt, per_shot))
        print("  %d traces of %d bytes (240 header + %d samples)%s"
              % (traces, length, ns, "" if TEXT + BINARY + traces * length == size else ", and bytes left over"))
        if traces:
            header = f.read(TRACE_HEADER)
            ffid, = struct.unpack_from(">i", header, 8)
            trace_ns, trace_dt = struct.unpack_from(">HH", header, 114)
            print("  first trace: field record %d, %d samples of %d us" % (ffid, trace_ns, trace_dt))


def read_ieee(path):
    """The headers' bytes (textual and binary, then each trace's) and the traces' samples."""
    with open(path, "rb") as f:
        data = f.read()
    ns, = struct.unpack_from(">H", data, TEXT + 20)
    fmt, = struct.unpack_from(">h", data, TEXT + 24)
    if fmt != FORMAT_IEEE:
        sys.exit("%s: format %d, not IEEE floats (5)" % (path, fmt))
    length = TRACE_HEADER + 4 * ns
    traces = (len(data) - TEXT - BINARY) // length if ns else 0
    offsets = [TEXT + BINARY + t * length for t in range(traces)]
    headers = [data[:TEXT + BINARY]] + [data[at:at + TRACE_HEADER] for at in offsets]
    samples = [struct.unpack_from(">%df" % ns, data, at + TRACE_HEADER) for at in offsets]
    return headers, samples


def amplitude(samples, hz, dt):
    """The magnitude of one frequency's term of the trace's discrete Fourier transform."""
    w = 2 * math.pi * hz * dt
    return abs(sum(v * complex(math.cos(w * i), -math.sin(w * i)) for i, v in enumerate(samples)))


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / len(samples)) if samples else 0.0


def peak_ms(samples, dt):
    """When the sample of the largest magnitude comes, in ms."""
    return max(range(len(samples)), key=lambda i: abs(samples[i])) * dt * 1000


def compare(before_path, after_path, frequencies=(5, 30, 60)):
    before_headers, before = read_ieee(before_path)
    after_headers, after = read_ieee(after_path)
    if not before or len(before) != len(after) or len(before[0]) != len(after[0]):
        sys.exit("%s and %s do not hold traces of the same counts and lengths"
                 % (before_path, after_path))
    print("%s -> %s: %d traces of %d samples"
          % (before_path, after_path, len(before), len(before[0])))
    kept = sum(a == b for a, b in zip(before_headers, after_headers))
    print("  headers kept byte for byte: %d of %d (textual and binary, then each trace's)"
          % (kept, len(before_headers)))
    dt = struct.unpack_from(">H", before_headers[0], TEXT + 16)[0] * 1e-6
    print("  trace  RMS before -> after   peak |sample| at    amplitude before -> after at "
          + ", ".join("%g Hz" % hz for hz in frequencies))
    for t in sorted(set(range(0, len(before), 8)) | {len(before) - 1}):
        spectra = ["%.3g -> %.3g" % (amplitude(before[t], hz, dt), amplitude(after[t], hz, dt))
                   for hz in frequencies]
        print("  %5d  %.4f -> %.4f    %4.0f -> %4.0f ms     %s"
              % (t + 1, rms(before[t]), rms(after[t]), peak_ms(before[t], dt),
                 peak_ms(after[t], dt), ", ".join(spectra)))


if __name__ == "__main__":
    commands = {"write": (write, 1), "show": (show, 1), "compare": (compare, 2)}
    command, count = commands.get(sys.argv[1] if len(sys.argv) > 1 else "", (None, -1))
    if len(sys.argv) != 2 + count:
        sys.exit(__doc__)
    command(*sys.argv[2:])
