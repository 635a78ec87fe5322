#!/usr/bin/env python3
"""The building check fails on levels or kinds drawn alike and passes the committed drawings' own
kind of differences: a tower added, a whole other building."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import buildgen  # noqa: E402
from canvas import Iso, MonoCanvas  # noqa: E402


def hut(tower=False, spots=0):
    c = MonoCanvas(256, 256)
    Iso(c).ground(128, 255, 128, (200, 200, 200))
    Iso(c).box(128, 220, 60, 50, (180, 120, 60))
    for i in range(spots):
        c.ellipse(100 + i * 12, 180, 3, 3, (250, 0, 0))
    if tower:
        buildgen.tower(c, 200, 200, 16, 90, (200, 200, 200), (200, 60, 40))
    return c.png()


def draw(img, **row):
    return buildgen.draw_building(dict(row, img_name=img), 0, mono=True).png()


class LevelsAndKindsApart(unittest.TestCase):
    def test_cases(self):
        market = draw("1022_building_market_1", groupType="BUILDING", subcategoryId="305", width="4")
        tavern = draw("1023_building_pub_1", groupType="BUILDING", subcategoryId="305", width="4")
        cases = [
            ("a level that only adds spots", {("hut", False, "1_hut_1"): hut(), ("hut", False, "2_hut_2"): hut(spots=3)},
             True),
            ("a level that adds a tower", {("hut", False, "1_hut_1"): hut(), ("hut", False, "2_hut_2"): hut(tower=True)},
             False),
            ("one picture for two kinds", {("market", False, "a"): market, ("herb", False, "b"): market}, True),
            ("two kinds", {("market", False, "a"): market, ("pub", False, "b"): tavern}, False),
            # Habitats are one kind in their elements' colours: only their levels are compared.
            ("habitats of two elements", {("habitat_e", True, "a"): market, ("habitat_f", True, "b"): market}, False),
        ]
        for title, pictures, expected in cases:
            with self.subTest(title):
                self.assertEqual(bool(buildgen.looks_alike(pictures)), expected)

    def test_kind_of(self):
        for img, kind in (("1003_building_hatcher_3", "building_hatcher"), ("1007_farm_1", "farm"),
                          ("1012_habitat_f_1", "habitat_f"), ("1041_obstacle_01", "obstacle")):
            with self.subTest(img):
                self.assertEqual(buildgen.kind_of(img), kind)


if __name__ == "__main__":
    unittest.main()
