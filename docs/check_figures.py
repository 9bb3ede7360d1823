#!/usr/bin/python3
"""Checks that the guide pages quote what the measurement programs print.

A page quotes a measurement as a fenced block whose first line is the command:

    ```text
    $ tintwell_measure cielab
    ...the lines it prints...
    ```

The commands are `tintwell_measure NAME` (docs/measure/measure.cpp) and
`peers.py NAME` (docs/measure/peers.py). Each block is run again and compared
with its quote: the words must be the same, and each number must agree to the
last digit quoted, within one unit of it (a libm that differs in the last bit
may round a printed figure the other way).

Usage: check_figures.py --measure BIN --lib LIBTINTWELL [--update] PAGE...
       --update rewrites the blocks with what the programs print now.
"""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BLOCK = re.compile(r"^```text\n\$ (tintwell_measure|peers\.py) (\S+)\n(.*?)^```$", re.M | re.S)
NUMBER = re.compile(r"[-+]?\d+(?:\.\d+)?(?:e[-+]?\d+)?")


def run(program, name, args):
    if program == "tintwell_measure":
        cmd = [args.measure, name, os.path.join(ROOT, "data")]
    else:
        cmd = ["/usr/bin/python3", os.path.join(HERE, "measure", "peers.py"), name, "--lib",
               args.lib]
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def unit(quoted):
    """One unit in the last digit of a quoted number."""
    mantissa, _, exponent = quoted.lower().partition("e")
    decimals = len(mantissa.partition(".")[2])
    return 10.0 ** (int(exponent or 0) - decimals)


def agree(quoted, measured):
    q, m = NUMBER.split(quoted), NUMBER.split(measured)
    qn, mn = NUMBER.findall(quoted), NUMBER.findall(measured)
    if q != m or len(qn) != len(mn):
        return False
    for a, b in zip(qn, mn):
        exact = not re.search(r"[.e]", a.lower())
        if exact and a != b:
            return False
        if abs(float(a) - float(b)) > unit(a) * (1 + 1e-9):
            return False
    return True


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--measure", required=True)
    p.add_argument("--lib", required=True)
    p.add_argument("--update", action="store_true")
    p.add_argument("pages", nargs="+")
    args = p.parse_args()
    stale = checked = 0
    for page in args.pages:
        with open(page, encoding="utf-8") as f:
            text = f.read()

        def check(m):
            nonlocal stale, checked
            checked += 1
            measured = run(m.group(1), m.group(2), args)
            if not agree(m.group(3), measured):
                stale += 1
                if not args.update:
                    print(f"{os.path.basename(page)}: `{m.group(1)} {m.group(2)}` now prints:\n"
                          f"{measured}instead of the quoted:\n{m.group(3)}")
                return f"```text\n$ {m.group(1)} {m.group(2)}\n{measured}```"
            return m.group(0)

        new = BLOCK.sub(check, text)
        if args.update and new != text:
            with open(page, "w", encoding="utf-8") as f:
                f.write(new)
    if checked == 0:
        print("no measured figures found")
        return 1
    if stale and not args.update:
        print(f"{stale} of {checked} quoted measurements are stale; "
              "docs/check_figures.py --update rewrites them")
        return 1
    print(f"figures: {checked} quoted measurements agree with what the programs print")
    return 0


if __name__ == "__main__":
    sys.exit(main())
