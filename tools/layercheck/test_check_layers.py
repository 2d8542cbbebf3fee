"""The include check on small src/ trees made for each case."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

TABLE = """\
# lowest first
layer engine: engine/** uses <SDL>
layer outside: outside/** uses engine/log
layer game_low: game/low uses engine outside
layer game_high: game game/high uses game_low engine outside
"""

# A tree in order: every include goes down the table.
CLEAN = {
    "engine/log/Log.h": "",
    "engine/render/Renderer.h": '#include <SDL.h>\n#include "engine/log/Log.h"\n',
    "outside/Sink.cpp": '#include "engine/log/Log.h"\n',
    "game/low/Types.h": '#include "engine/render/Renderer.h"\n#include "outside/Sink.cpp"\n#include <vector>\n',
    "game/high/Manager.cpp": '#include "game/low/Types.h"\n#include "game/high/Manager.h"\n',
    "game/high/Manager.h": "",
    "game/Game.cpp": '#include "game/high/Manager.h"\n#include "Local.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def run_check(self, changes, table=TABLE):
        files = dict(CLEAN)
        files.update(changes)
        with tempfile.TemporaryDirectory() as src:
            with open(os.path.join(src, "layers.txt"), "w") as f:
                f.write(table)
            for rel, text in files.items():
                path = os.path.join(src, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            return check_layers.check(src)

    def test_a_tree_whose_includes_go_down_passes(self):
        self.assertEqual(self.run_check({}), [])

    def test_each_wrong_include_is_named_with_its_file_and_line(self):
        cases = [
            ("a lower game layer includes an upper one",
             {"game/low/Types.h": '#include <vector>\n#include "game/high/Manager.h"\n'},
             "src/game/low/Types.h:2: includes game/high/Manager.h (game_high), which game_low may not use"),
            ("the engine includes the game",
             {"engine/render/Renderer.h": '#include "game/low/Types.h"\n'},
             "src/engine/render/Renderer.h:1: includes game/low/Types.h (game_low), which engine may not use"),
            ("outside includes more of the engine than its log",
             {"outside/Sink.cpp": '#include "engine/render/Renderer.h"\n'},
             "src/outside/Sink.cpp:1: includes engine/render/Renderer.h (engine), which outside may not use"),
            ("the game includes SDL",
             {"game/high/Manager.h": '#include <SDL.h>\n'},
             "src/game/high/Manager.h:1: includes <SDL.h>; game_high reaches SDL only through the engine"),
            ("a file sits in a folder of no layer",
             {"game/other/Stray.cpp": ""},
             "src/game/other/Stray.cpp: its folder is in no layer of src/layers.txt"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.run_check(changes), [expected])

    def test_what_a_layer_uses_is_not_passed_on(self):
        # game_low may use the engine; game_high, listing only game_low, may not.
        table = TABLE.replace("uses game_low engine outside", "uses game_low")
        problems = self.run_check({"game/high/Direct.cpp": '#include "engine/log/Log.h"\n'}, table)
        self.assertEqual(problems, [
            "src/game/high/Direct.cpp:1: includes engine/log/Log.h (engine), which game_high may not use"])

    def test_a_broken_table_is_reported(self):
        cases = [
            ("a line that is no layer", "layer engine: engine/**\nfolders game\n", "expected 'layer NAME"),
            ("a folder in two layers", "layer a: game\nlayer b: game\n", "game is in a already"),
            ("a use of nothing", "layer a: game uses nowhere\n", "uses nowhere, which is neither"),
            ("a layer without folders", "layer a: uses engine\n", "layer a has no folder"),
        ]
        for name, table, expected in cases:
            with self.subTest(name):
                with self.assertRaises(check_layers.TableError) as raised:
                    self.run_check({}, table)
                self.assertIn(expected, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
