#!/usr/bin/env python3
"""The distinctness check fails on pictures drawn alike and passes pictures of their own: species
drawn again in other colours, copies of an egg, grades of one shape, and the element codes an egg
is coloured by."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import bodyplans  # noqa: E402
from distinct import alike, series_alike  # noqa: E402
from itempictures import egg_png, gem  # noqa: E402
from petpictures import figure_png  # noqa: E402


def row(id_, name, attributes):
    return {"id": str(id_), "img_name": "%d_zumbra" % id_, "name": name, "attributes": attributes, "category": "2"}


class SpeciesApart(unittest.TestCase):
    def test_pairs(self):
        # (first, second, plans forced, rank of each, alike?)
        cases = [
            # One drawing in other colours: the same plan and features, other elements.
            (row(1, "兽", "e"), row(2, "兽", "f,w"), "beast", (0, 0), True),
            (row(1, "龟", "w,e"), row(2, "龟", "d,l"), "turtle", (3, 3), True),
            # One plan, each its own ears, tail and marks.
            (row(1, "兽", "e"), row(2, "兽", "e"), "beast", (0, 4), False),
            # Two plans.
            (row(1, "鹰", "e"), row(2, "鱼", "e"), None, (0, 0), False),
        ]
        for a, b, plan, (ra, rb), expected in cases:
            with self.subTest(a=a["name"], b=b["name"], ranks=(ra, rb)):
                la, lb = bodyplans.Look(a, plan, ra), bodyplans.Look(b, plan, rb)
                pictures = {(a["img_name"], la.plan): figure_png(la, 4, mono=True),
                            (b["img_name"], lb.plan): figure_png(lb, 4, mono=True)}
                self.assertEqual(bool(alike(pictures)), expected)

    def test_plans_have_their_own_silhouettes(self):
        # One species drawn in every plan: no two plans cover the same cells.
        pictures = {(plan, plan): figure_png(bodyplans.Look(row(1, "兽", "e"), plan, 0), 4, mono=True)
                    for plan in bodyplans.PLANS}
        self.assertEqual(alike(pictures), [])

    def test_copied_egg_fails(self):
        look = bodyplans.Look(row(1, "兽", "e,f"), "beast", 0)
        self.assertTrue(alike({("a", None): egg_png(look, mono=True), ("b", None): egg_png(look, mono=True)}))


class EggColours(unittest.TestCase):
    def test_element_codes(self):
        for attributes, codes in (("e", ["e"]), ("e,f", ["e", "f"]), ("le", ["le"]), ("le,f", ["le", "f"]),
                                  ("", ["c"]), (None, ["c"]), ("w,", ["w"])):
            with self.subTest(attributes=attributes):
                self.assertEqual(bodyplans.element_codes(attributes), codes)

    def test_second_element_marks_the_egg(self):
        # Earth with fire and earth with water: one shape, the marks of the second element.
        a = egg_png(bodyplans.Look(row(1, "兽", "e,f"), "beast", 0))
        b = egg_png(bodyplans.Look(row(1, "兽", "e,w"), "beast", 0))
        self.assertNotEqual(a, b)
        self.assertEqual(bodyplans.Look(row(1, "兽", "e,f")).mark, bodyplans.ELEMENTS["f"])


class GradesApart(unittest.TestCase):
    def test_series(self):
        colour = (60, 190, 90)
        cases = [
            ("one gem with the grade ticked only", {"s_%d" % g: gem(colour, 1).png() for g in (1, 2, 3)}, True),
            ("a cut and size a grade", {"s_%d" % g: gem(colour, g).png() for g in range(1, 8)}, False),
        ]
        for title, pictures, expected in cases:
            with self.subTest(title):
                if expected:
                    # Pixels apart, yet one shape: a tick under the gem per grade.
                    pictures = {name: gem_with_ticks(colour, g + 1) for g, name in enumerate(sorted(pictures))}
                self.assertEqual(bool(series_alike(title, pictures, [sorted(pictures)])), expected)

    def test_one_picture_twice_fails(self):
        data = gem((60, 190, 90), 2).png()
        self.assertTrue(series_alike("cards", {"a": data, "b": data}, []))


def gem_with_ticks(colour, ticks):
    c = gem(colour, 1)
    for i in range(ticks):
        c.rect(20 + i * 6, 60, 3, 3, (0, 0, 0, 255))
    return c.png()


if __name__ == "__main__":
    unittest.main()
