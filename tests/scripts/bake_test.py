"""Runs scripts/bake on a small sheet, as the build does."""

import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "scripts" / "bake"

BODY = '<g id="body" data-colors="red:#f00"><rect width="50" height="20" fill="currentColor"/></g>'
DOOR = '<g id="door" data-box="0 -50 100 40" data-pivot="10 -20" data-zoom="2" data-slice="1 2 3 4"/>'
THUMB = '<g id="thumb"><use href="#body"/></g>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.sheet = self.root / "content/art/van.svg"
        self.sheet.parent.mkdir(parents=True)

    def bake(self, *groups, prefixes=()):
        self.sheet.write_text("\n".join(['<svg viewBox="-100 -50 200 100" color="#00f">', *groups, "</svg>"]))
        command = [BAKE, "--content", self.root / "content", "--out", self.root / "out", *prefixes]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def pictures(self):
        return {path.stem: path.read_bytes() for path in (self.root / "out/art/van").glob("*.png")}

    def table(self):
        return [line.split("\t") for line in (self.root / "out/pictures.tsv").read_text().splitlines()]

    def test_measures_with_y_up(self):
        self.bake(DOOR)
        self.assertEqual(self.table(), ["van/door 100 40 270 108 10 20 0.1 0.25 1 4 3 2".split()])
        self.assertEqual(struct.unpack(">II", self.pictures()["door"][16:24]), (270, 108))

    def test_colours_and_borrows_pictures(self):
        self.bake(BODY, THUMB)
        pictures = self.pictures()
        self.assertEqual(pictures["thumb"], pictures["body"])
        self.assertNotEqual(pictures["body-red"], pictures["body"])

    def test_bakes_again_only_what_a_change_reaches(self):
        self.bake(BODY, DOOR, THUMB)
        self.assertEqual(self.bake(BODY, DOOR, THUMB).stdout, "")
        self.assertEqual(self.bake(BODY.replace("50", "60"), DOOR, THUMB).stdout, "Baked 3 file(s)\n")

    def test_removes_stale_pictures_within_the_prefix(self):
        self.bake(BODY, DOOR, THUMB)
        self.bake(BODY, prefixes=["van/do"])
        self.assertEqual(set(self.pictures()), {"body", "body-red", "thumb"})
        self.assertEqual([row[0] for row in self.table()], ["van/body", "van/body-red", "van/thumb"])

    def test_a_mistake_is_one_line_with_its_place(self):
        for mistake in [
            "<g/>",
            '<g id="body"/>',
            '<g id="body-red"/>',
            '<g id="../up"/>',
            '<g id="a" data-box="1 2 3"/>',
            '<g id="a" data-zoom="0"/>',
            '<g id="a" fill="url(#missing)"/>',
            "<g id=a/>",
        ]:
            with self.subTest(mistake):
                result = self.bake(BODY, mistake)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"\A\S+van\.svg:3: .+\n\Z")


if __name__ == "__main__":
    unittest.main()
