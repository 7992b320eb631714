#!/usr/bin/env python3
"""The layer check on small trees: each planted wrong include is reported at its file:line and fails
the check; allowed includes pass. Run by ctest (see tests/CMakeLists.txt)."""

import contextlib
import importlib.util
import io
import pathlib
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"
_spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_layers)

README = """# game/

```layers
foundation:
simulation: foundation
widgets: foundation simulation
progression: foundation simulation widgets
```
"""

# A tree whose every include is allowed.
CLEAN = {
    "engine/core/A.h": '#include "engine/core/B.h"\n#include <vector>\n',
    "platform/net/P.h": '#include "engine/core/A.h"\n',
    "game/foundation/F.h": '#include "platform/net/P.h"\n#include "game/foundation/G.h"\n',
    "game/simulation/S.cpp": '#include "game/foundation/F.h"\n',
    "game/widgets/W.h": '#include "game/simulation/S.h"\n',
    "game/progression/X.cpp": '#include "game/widgets/W.h"\n#include "game/foundation/F.h"\n#include "support/T.h"\n',
}


def run(files, readme=README):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in {"game/README.md": readme, **files}.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
            code = check_layers.main(["check-layers.py", str(root)])
        return code, out.getvalue()


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        self.assertEqual(run(CLEAN), (0, ""))

    def test_each_planted_wrong_include_is_reported_at_its_line(self):
        cases = [
            # (file, its text, the expected line's start)
            ("game/foundation/F.h", '#pragma once\n#include "game/simulation/S.h"\n', "game/foundation/F.h:2: "),
            ("game/widgets/W.cpp", '#include "game/progression/X.h"\n', "game/widgets/W.cpp:1: "),
            ("game/simulation/S.h", '  #  include "game/widgets/W.h"\n', "game/simulation/S.h:1: "),
            ("engine/core/A.cpp", '#include "engine/core/A.h"\n#include "platform/net/P.h"\n', "engine/core/A.cpp:2: "),
            ("engine/ui/U.h", '#include "game/foundation/F.h"\n', "engine/ui/U.h:1: "),
            ("platform/json/J.cpp", '#include "game/foundation/F.h"\n', "platform/json/J.cpp:1: "),
            ("game/shop/Sh.cpp", '#include "game/foundation/F.h"\n', "game/shop/Sh.cpp:1: "),  # undeclared folder
        ]
        for name, text, line in cases:
            with self.subTest(name=name):
                code, out = run({**CLEAN, name: text})
                self.assertEqual(code, 1, out)
                self.assertEqual(len(out.splitlines()), 1, out)
                self.assertTrue(out.startswith(line), out)

    def test_the_links_in_cmake_must_be_the_graph(self):
        links = [
            "ravelwick_game_folder(foundation)",
            "ravelwick_game_folder(simulation foundation)",
            "ravelwick_game_folder(widgets foundation simulation)",
            "ravelwick_game_folder(progression foundation simulation widgets)",
        ]
        self.assertEqual(run({**CLEAN, "CMakeLists.txt": "\n".join(links)}), (0, ""))
        wider = links[:3] + ["ravelwick_game_folder(progression foundation simulation widgets interface)"]
        for cmake in [links[:3], wider]:
            with self.subTest(cmake=cmake[-1]):
                code, out = run({**CLEAN, "CMakeLists.txt": "\n".join(cmake)})
                self.assertEqual(code, 1, out)
                self.assertTrue(out.startswith("CMakeLists.txt: game/progression links"), out)

    def test_a_graph_that_cannot_be_read_stops_the_check(self):
        for readme in ["# no graph\n", README + README, README.replace("widgets: foundation", "widgets: nowhere")]:
            with self.subTest(readme=readme[:40]):
                self.assertEqual(run(CLEAN, readme)[0], 2)


if __name__ == "__main__":
    unittest.main()
