#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz harness (fuzz/corpus): one input for
each function with ordinary arguments, and a matrix lifecycle. The format is
read by fuzz_colour.cpp: an operation byte (37 operations), then its
arguments; a real number is a selector byte, here 0x80 followed by a 16-bit
two's-complement value in 1/256 steps."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def real(v):
    return bytes([0x80]) + struct.pack(">h", round(v * 256))


def reals(*vs):
    return b"".join(real(v) for v in vs)


def idx(i):
    return bytes([i + 2])  # index(): byte % 16 - 2


SAMPLE = reals(0.4124, 0.2126, 0.0193)
SAMPLE2 = reals(0.18, 0.19, 0.2)
WHITE = reals(0.95047, 1.0, 1.08883)
YXY = reals(0.5, 0.3127, 0.329)  # Y, x, y
XY = reals(0.3127, 0.329)
CAM_SAMPLE = reals(19.31, 23.93, 10.14)
CAM_WHITE = reals(98.88, 90.0, 32.03)
OUT = b"\x01"  # a non-null output for the direct-style functions

SEEDS = {
    "xyz2xy": b"\x00" + SAMPLE,
    "xyz2yxy_onestruct": b"\x01" + SAMPLE,
    "yxy2xz": b"\x02" + YXY,
    "yxy2xyz": b"\x03" + YXY,
    "yxy2xyz_onestruct": b"\x04" + YXY,
    "juddvos": b"\x05" + XY,
    "xyz2lab": b"\x06" + SAMPLE + WHITE,
    "lab2xyz": b"\x07" + reals(53.2, 80.1, 67.2) + WHITE,
    "xy2uv": b"\x08" + XY + OUT,
    "xyz2uv": b"\x09" + SAMPLE + OUT,
    "uv2xy": b"\x0a" + reals(0.1978, 0.4683) + OUT,
    "xyz2luv": b"\x0b" + SAMPLE + WHITE + OUT,
    "yxy2luv": b"\x0c" + YXY + WHITE + OUT,
    "luv2xyz": b"\x0d" + reals(53.2, 100.0, 37.75) + WHITE + OUT,
    "luv2yxy": b"\x0e" + reals(53.2, 100.0, 37.75) + WHITE + OUT,
    "xyz2jch": b"\x0f" + CAM_SAMPLE + reals(0, 0, 0) + CAM_WHITE + reals(18, 100) + idx(0),
    "jch2xyz": b"\x10" + reals(48.0, 38.8, 100.0) + CAM_WHITE + reals(18, 100) + idx(1),
    "xyz2jchqmsh": b"\x11" + CAM_SAMPLE + reals(0, 0, 0) + CAM_WHITE + reals(18, 100) + idx(2),
    "deltae": b"\x12" + SAMPLE + SAMPLE2 + WHITE,
    "deltae94": b"\x13" + SAMPLE + SAMPLE2 + WHITE + reals(1, 1, 1),
    "deltae2000": b"\x14" + SAMPLE + SAMPLE2 + WHITE,
    "deltaeuv": b"\x15" + SAMPLE + SAMPLE2 + WHITE + OUT,
    # tmp: a selector byte >= 64, then a 32-bit value taken modulo 30000
    "tmp2xy_planck": b"\x16" + b"\x80" + struct.pack(">I", 2856),
    "tmp2xy_daylight": b"\x16" + b"\x80" + struct.pack(">I", 6504),
    "xy2tmp": b"\x17" + XY,
    "standard_rgbw": b"\x1f" + idx(1) + OUT,
    "standard_white": b"\x20" + idx(8) + OUT,
    "standard_lut_value": b"\x21" + idx(1) + b"\x00" + reals(0, 0) + OUT,
    "standard_lut_1024": b"\x22" + idx(10) + b"\x80" + reals(0, 0) + OUT,
    "lstar_lut_value": b"\x23" + idx(0) + b"\x00" + reals(100, 0.5) + OUT,
    "lstar_lut_1024": b"\x24" + idx(0) + b"\x80" + reals(120, 0.1) + OUT,
}

# Every standard index for each standard-data function and table size: the
# optimised build selects tables through lookups that give the fuzzer no
# coverage signal of their own.
for std in range(-1, 13):
    SEEDS["standards_%d" % std] = (
        b"\x1f" + idx(std) + OUT
        + b"\x20" + idx(std) + OUT
        + b"\x21" + idx(std) + b"\x00" + reals(0, 0) + OUT
        + b"\x22" + idx(std) + b"\x00" + reals(0, 0) + OUT
        + b"\x22" + idx(std) + b"\x80" + reals(0, 0) + OUT
    )

# Build sRGB into slot 0 and its inverse into slot 1, combine them into slot
# 2, read, apply, normalise both ways, then release everything.
NO_FAULT = b"\xff"
SRGB = reals(0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.329)
LIFECYCLE = (
    b"\x18\x00" + idx(0) + SRGB + NO_FAULT
    + b"\x18\x01" + idx(1) + SRGB + NO_FAULT
    + b"\x19\x02\x00\x01" + NO_FAULT
    + b"\x1a\x00" + idx(2) + idx(1)
    + b"\x1e\x00" + reals(1, 1, 1)
    + b"\x1b\x00" + b"\x1c\x01"
    + b"\x1d\x00" + b"\x1d\x01" + b"\x1d\x02"
)
SEEDS["matrix_lifecycle"] = LIFECYCLE
# The same with the second allocation of each build failing.
SEEDS["matrix_alloc_failure"] = (
    b"\x18\x00" + idx(0) + SRGB + b"\x01" + b"\x18\x01" + idx(0) + SRGB + NO_FAULT
    + b"\x19\x02\x01\x01" + b"\x05"
)

if __name__ == "__main__":
    out = os.path.join(HERE, "corpus")
    os.makedirs(out, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
