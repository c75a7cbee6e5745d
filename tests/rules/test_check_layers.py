#!/usr/bin/env python3
"""The layer check on small trees made for each case: it must refuse what points the wrong way,
naming file and line, and let through what points down."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# (file under src, the included path, refused?)
CASES = [
    ("rtl/Convert.cpp", "rtl/Exceptions.h", False),
    ("rtl/Convert.cpp", "segy/Layout.h", True),
    ("segy/Headers.h", "rtl/Exceptions.h", False),
    ("segy/Headers.h", "forms/Form.h", True),
    ("forms/Form.cpp", "rtl/Paths.h", False),
    ("forms/Form.cpp", "segy/Layout.h", True),
    ("forms/Form.cpp", "chart/Chart.h", True),
    ("forms/Form.cpp", "tools/datacut/DataCut.h", True),
    ("forms/Backend.h", "backends/qt/QtBackend.h", True),
    ("chart/Chart.cpp", "forms/Control.h", False),
    ("chart/Chart.cpp", "flat/FlatEdit.h", True),
    ("flat/FlatEdit.cpp", "backends/qt/ControlViews.h", True),
    ("backends/qt/FormWindow.cpp", "backends/qt/ControlViews.h", False),
    ("backends/qt/FormWindow.cpp", "chart/Chart.h", False),
    ("backends/qt/FormWindow.cpp", "backends/script/ScriptError.h", True),
    ("backends/script/ScriptBackend.cpp", "tools/datacut/DataCut.h", True),
    ("backends/script/ScriptBackend.cpp", "segy/Layout.h", True),
    ("tools/datacut/DataCut.cpp", "tools/datacut/CutSamples.h", False),
    ("tools/datacut/DataCut.cpp", "tools/filetool/TraceFileRun.h", False),
    ("tools/datacut/DataCut.cpp", "segy/Layout.h", False),
    ("tools/datacut/DataCut.cpp", "flat/FlatButton.h", False),
    ("tools/datacut/DataCut.cpp", "tools/resample/ReSampleTraces.h", True),
    ("tools/datacut/DataCut.cpp", "backends/script/ScriptBackend.h", True),
    ("tools/filetool/FileToolForm.cpp", "tools/datacut/DataCut.h", True),
    ("tools/spectrum/subFFT.cpp", "module/Exports.h", True),
    ("module/Exports.cpp", "tools/datacut/DataCut.h", False),
    ("module/BackendChoice.cpp", "backends/qt/QtBackend.h", False),
    ("module/BackendChoice.cpp", "backends/script/ScriptBackend.h", False),
    ("host/seishost.cpp", "module/Exports.h", False),
    ("host/seishost.cpp", "forms/Form.h", True),
    ("host/seishost.cpp", "backends/qt/QtBackend.h", True),
]


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


class LayerCheck(unittest.TestCase):
    def test_each_direction(self):
        for source, include, refused in CASES:
            with self.subTest(source=source, include=include), \
                    tempfile.TemporaryDirectory() as src:
                make_tree(src, {source: f'// one\n#include <vector>\n#include "{include}"\n'})
                problems = check_layers.check(src)
                if refused:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertTrue(
                        problems[0].startswith(f'{os.path.join(src, source)}:3: #include "{include}"'),
                        problems[0])
                else:
                    self.assertEqual(problems, [])

    def test_headers_beside_the_file_and_outside_the_tree_pass(self):
        with tempfile.TemporaryDirectory() as src:
            make_tree(src, {"forms/Form.cpp": '#include "Form_dfm.h"\n#include "gtest/gtest.h"\n'})
            self.assertEqual(check_layers.check(src), [])

    def test_a_folder_without_a_rule_is_reported(self):
        with tempfile.TemporaryDirectory() as src:
            make_tree(src, {"plots/Plot.cpp": '#include "rtl/Paths.h"\n'})
            problems = check_layers.check(src)
            self.assertEqual(len(problems), 1, problems)
            self.assertIn("plots", problems[0])

    def test_the_exit_code_says_whether_all_passed(self):
        with tempfile.TemporaryDirectory() as src:
            make_tree(src, {"segy/Headers.h": '#include "rtl/Exceptions.h"\n'})
            self.assertEqual(check_layers.main(["check_layers.py", src]), 0)
            make_tree(src, {"rtl/Paths.cpp": '  #  include "forms/Form.h"\n'})
            self.assertEqual(check_layers.main(["check_layers.py", src]), 1)


if __name__ == "__main__":
    unittest.main()
