"""Sections of bench/RESULTS.md written by the benchmarks other than bench/run.sh.

Each stands between "<!-- NAME: written by SCRIPT -->" and "<!-- /NAME -->": a
new run of its benchmark replaces it whole, and bench/report.py, which writes
the rest of the file, keeps every such section as it is.
"""
import os
import re

ANY_SECTION = re.compile(r"<!-- ([a-z-]+): .*?-->.*?<!-- /\1 -->\n?", re.S)


def kept_sections(path):
    """Every marked section of the file, in order, as one string."""
    if not os.path.exists(path):
        return ""
    return "\n".join(m.group(0) for m in ANY_SECTION.finditer(open(path).read()))


def write_section(path, name, script, body):
    """Replaces the section NAME of the file with BODY, or appends it."""
    block = f"<!-- {name}: written by {script} -->\n\n{body.strip()}\n\n<!-- /{name} -->\n"
    text = open(path).read() if os.path.exists(path) else ""
    own = re.compile(rf"<!-- {re.escape(name)}: .*?-->.*?<!-- /{re.escape(name)} -->\n?", re.S)
    if own.search(text):
        text = own.sub(lambda _: block, text, count=1)
    else:
        text = text.rstrip("\n") + "\n\n" + block
    with open(path, "w") as f:
        f.write(text)
