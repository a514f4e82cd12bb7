"""Runs scripts/bake on small recipes and tunes, and measures what comes out."""

import math
import os
import subprocess
import tempfile
import unittest
from array import array
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "scripts" / "bake"

TUNE = "X:1\nT:Organ\n% loop: 4 beats\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 19\nz2 c2 |\n"


def decibels(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) + 1e-12)


class BakeSoundsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        (self.root / "content/sounds").mkdir(parents=True)

    def bake(self, name, text):
        (self.root / "content/sounds" / name).write_text(text)
        command = [BAKE, "--content", self.root / "content", "--out", self.root / "out", Path(name).stem]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def samples(self, clip):
        command = ["sox", self.root / f"out/sounds/{clip}.ogg", "-t", "f32", "-c", "1", "-"]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def test_levels_effects_and_bakes_again_only_the_changed(self):
        recipes = "loud: a\n hold 12 | 0.5 square 300\nfaint: b\n hold -40 | 0.5 sine 300\n"
        self.bake("ui.sounds", recipes)
        for clip in ["ui/loud", "ui/faint"]:
            samples = self.samples(clip)
            self.assertAlmostEqual(decibels(samples[5000:15000]), -20, delta=0.5)
            self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.002)
        changed = "# Every line moves down.\n" + recipes.replace("sine", "triangle")
        self.assertEqual(self.bake("ui.sounds", changed).stdout, "Baked 1 file(s)\n")

    def test_a_loop_has_no_step_at_its_seam(self):
        # Each layer is at the crest of a wave when the loop ends.
        self.bake("hum.sounds", "bed loop 1: a\n bed 0 | 1.2 sine 100.25\nlate loop 1: b\n hold 0 at .5 | 1 sine 100.5\n")
        self.assertEqual((self.root / "out/sounds.tsv").read_text(), "hum/bed\t1\nhum/late\t1\n")
        for clip in ["hum/bed", "hum/late"]:
            samples = self.samples(clip)
            self.assertGreater(abs(samples[-1]), 0.05)
            self.assertAlmostEqual(samples[0], samples[-1], delta=0.01)

    def test_a_tune_rings_on_over_its_start(self):
        self.bake("organ.abc", TUNE)
        samples = self.samples("organ")
        self.assertEqual(len(samples), 2 * 44100)
        self.assertAlmostEqual(decibels(samples[:1000]), decibels(samples[-1000:]), delta=6)

    def test_a_mistake_is_one_line_with_its_place(self):
        for name, text, line in [
            ("a.sounds", " hold 0 | 1 sine 300", 1),
            ("a.sounds", "../up: a\n hold 0 | 1 sine 300", 1),
            ("a.sounds", "empty: a", 1),
            ("a.sounds", "endless: a\n hold 0 | sine 300", 2),
            ("a.sounds", "unknown: a\n hold 0 | 1 sine 300 | wobble", 2),
            ("a.sounds", "short loop 1: a\n bed 0 | 1 sine 300", 2),
            ("b.abc", TUNE.replace("4 beats", "40 beats"), 1),
            ("b.abc", TUNE + "c3 | c4 |\n", 10),
        ]:
            with self.subTest(text):
                result = self.bake(name, text)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"\A\S+{name}:{line}: .+\n\Z")


if __name__ == "__main__":
    unittest.main()
