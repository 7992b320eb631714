#!/usr/bin/env python3
"""Fails on an #include that crosses the layers: engine/ includes nothing of platform/ or game/,
platform/ nothing of game/, and a game folder only itself and the folders game/README.md allows it.
Also fails when the links of CMakeLists.txt (one ravelwick_game_folder call per folder) differ from
that graph.

Usage: check-layers.py [TREE]   (TREE: the source tree, by default the one holding this script)
Prints each offending file:line and exits 1; exits 2 when the graph cannot be read."""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
GRAPH_BLOCK = re.compile(r"^```layers\n(.*?)^```", re.M | re.S)
CMAKE_FOLDER = re.compile(r"^\s*ravelwick_game_folder\(([^)]*)\)", re.M)
SOURCES = ("*.h", "*.cpp")


def read_graph(readme):
    """The allowed folders of each game folder, from the one ```layers block of game/README.md."""
    blocks = GRAPH_BLOCK.findall(readme.read_text(encoding="utf-8"))
    if len(blocks) != 1:
        raise ValueError(f"{readme}: expected one ```layers block, found {len(blocks)}")
    graph = {}
    for number, line in enumerate(blocks[0].splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, colon, allowed = line.partition(":")
        folder = folder.strip()
        if not colon or not folder or folder in graph:
            raise ValueError(f"{readme}: layers line {number} is not 'folder: allowed folders' once per folder")
        graph[folder] = set(allowed.split())
    for folder, allowed in graph.items():
        unknown = allowed - graph.keys()
        if unknown:
            raise ValueError(f"{readme}: {folder} allows unknown folders {sorted(unknown)}")
    return graph


def link_faults(cmake, graph):
    """The differences between the folders' links in CMake and the graph."""
    links = {}
    for match in CMAKE_FOLDER.finditer(cmake.read_text(encoding="utf-8")):
        folder, *used = match.group(1).split()
        links[folder] = set(used)
    faults = []
    for folder in sorted(graph.keys() | links.keys()):
        if links.get(folder) != graph.get(folder):
            faults.append(
                f"{cmake.name}: game/{folder} links {sorted(links.get(folder, []))} in CMake "
                f"but game/README.md allows {sorted(graph.get(folder, []))}"
            )
    return faults


def sources(folder):
    for pattern in SOURCES:
        yield from sorted(folder.rglob(pattern))


def allowed_for(tree, path, graph):
    """(allowed top folders, allowed game folders) for a source file, or None when it is not checked."""
    parts = path.relative_to(tree).parts
    if parts[0] == "engine":
        return {"engine"}, set()
    if parts[0] == "platform":
        return {"engine", "platform"}, set()
    if parts[0] == "game" and len(parts) > 2:
        folder = parts[1]
        if folder not in graph:
            return {"engine", "platform", "game"}, None  # an undeclared folder: reported by the caller
        return {"engine", "platform", "game"}, graph[folder] | {folder}
    return None


def check(tree):
    graph = read_graph(tree / "game" / "README.md")
    cmake = tree / "CMakeLists.txt"
    faults = link_faults(cmake, graph) if cmake.exists() else []
    for top in ("engine", "platform", "game"):
        for path in sources(tree / top):
            rule = allowed_for(tree, path, graph)
            if rule is None:
                continue
            tops, folders = rule
            name = path.relative_to(tree)
            if folders is None:
                faults.append(f"{name}:1: folder game/{name.parts[1]} is not in the layers of game/README.md")
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1).split("/")
                if len(target) < 2 or target[0] not in ("engine", "platform", "game"):
                    continue  # a library's or a test's own header
                if target[0] not in tops:
                    faults.append(f"{name}:{number}: includes {match.group(1)} ({top}/ may not use {target[0]}/)")
                elif target[0] == "game" and target[1] not in folders:
                    faults.append(
                        f"{name}:{number}: includes {match.group(1)} "
                        f"(game/{name.parts[1]} may not use game/{target[1]})"
                    )
    return faults


def main(argv):
    tree = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    try:
        faults = check(tree)
    except (OSError, ValueError) as error:
        print(f"check-layers: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} fault(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
