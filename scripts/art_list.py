#!/usr/bin/env python3
"""Marks the sprite list of assets/ART.md anew: each row's second column says whether
assets/<path>.svg or .png exists, the rows are sorted by path, and the count line is rewritten.
Usage: scripts/art_list.py [--check]  (--check changes nothing and fails when the list is stale)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
ART = ASSETS / "ART.md"
ROW = re.compile(r"^\| `([^`]+)` \|\s*(yes|no)\s*\|(.*)$")
COUNT = re.compile(r"^\d+ of \d+ paths have their file\.$")


def has_file(path):
    return (ASSETS / (path + ".svg")).is_file() or (ASSETS / (path + ".png")).is_file()


def remark(text):
    lines = text.split("\n")
    out, rows, in_list = [], [], False

    def flush():
        for path, rest in sorted(rows):
            out.append("| `%s` | %s |%s" % (path, "yes" if has_file(path) else "no", rest))
        rows.clear()

    for line in lines:
        if line.startswith("## "):
            flush()
            in_list = line == "## Sprite list"
        match = ROW.match(line) if in_list else None
        if match:
            rows.append((match.group(1), match.group(3)))
            continue
        flush()
        out.append(line)
    flush()
    paths = [m.group(1) for m in map(ROW.match, out) if m]
    drawn = sum(1 for p in paths if has_file(p))
    return "\n".join(
        "%d of %d paths have their file." % (drawn, len(paths)) if COUNT.match(line) else line for line in out
    )


def main():
    text = ART.read_text(encoding="utf-8")
    new = remark(text)
    if "--check" in sys.argv[1:]:
        if new != text:
            sys.exit("assets/ART.md is stale: run scripts/art_list.py")
        return
    ART.write_text(new, encoding="utf-8")
    print(next((l for l in new.split("\n") if COUNT.match(l)), ""))


if __name__ == "__main__":
    main()
