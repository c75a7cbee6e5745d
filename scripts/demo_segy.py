#!/usr/bin/env python3
"""Demo SEG-Y files for the main job.

  demo_segy.py write FILE   two shot records of 24 traces, 1500 samples of 1 ms, IEEE floats
  demo_segy.py show FILE    what a SEG-Y file holds: its header fields and its traces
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


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("write", "show"):
        sys.exit(__doc__)
    (write if sys.argv[1] == "write" else show)(sys.argv[2])
