"""What the end-to-end tests of the tintwell tool share: running the built
program as a user would and reading what it prints.

Each test script takes the path of the tool as its first argument:
    test_cli.py PATH-TO-TINTWELL [unittest options]
"""
import math
import os
import subprocess
import sys
import unittest

TOOL = None


def run(*args, stdin=None, timeout=60):
    """Exit status, standard output and standard error of one run."""
    p = subprocess.run([TOOL, *args], input=stdin, capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout, p.stderr


def ok(*args, stdin=None):
    rc, out, err = run(*args, stdin=stdin)
    if rc != 0:
        raise AssertionError(f"tintwell {' '.join(args)} exited {rc}: {err}")
    return out


def number(text):
    return float(text)


def table(text):
    """Header and rows of an aligned text table, the rows as lists of floats."""
    lines = text.strip().splitlines()
    return lines[0].split(), [[number(v) for v in line.split()] for line in lines[1:]]


def same(a, b):
    """Equal floats, NaN equal to NaN."""
    return len(a) == len(b) and all(x == y or (math.isnan(x) and math.isnan(y)) for x, y in zip(a, b))


def main():
    global TOOL
    TOOL = os.path.abspath(sys.argv.pop(1))
    unittest.main(module="__main__", verbosity=1)
