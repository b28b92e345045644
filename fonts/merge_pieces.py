#!/usr/bin/env python3
"""Puts the unicode-range pieces of one pinned @fontsource package back together into
the whole face, as one TrueType file.

    merge_pieces.py PACKAGE_FOLDER OUTPUT.ttf

The pieces are the package's regular (400, normal) WOFF files named in its unicode.json:
numbered slices of a CJK face, or latin, latin-ext and vietnamese of a Latin one. Each
piece is a subset of the same face, so the merged face has every character of every
piece once, with the first piece's names and metrics.
"""
import json
import logging
import os
import sys
import tempfile

from fontTools.merge import Merger, Options
from fontTools.ttLib import TTFont

LAYOUT_TABLES = ("GSUB", "GPOS")


def drop_empty_layout(font):
    """Removes layout tables without lookups, which the merger cannot join; the others
    (the script faces' joins, ligatures and kerning, the CJK faces' Latin kerning) stay."""
    for tag in LAYOUT_TABLES:
        if tag in font:
            lookups = font[tag].table.LookupList
            if lookups is None or not lookups.Lookup:
                del font[tag]


def piece_files(package):
    name = os.path.basename(os.path.normpath(package))
    with open(os.path.join(package, "unicode.json"), encoding="utf-8") as ranges:
        keys = [key.strip("[]") for key in json.load(ranges)]
    # Numbered slices in numeric order, named subsets after them in name order: the
    # order only decides which copy of a shared glyph (space, digits) is kept.
    keys.sort(key=lambda k: (0, int(k), "") if k.isdigit() else (1, 0, k))
    files = [os.path.join(package, "files", f"{name}-{key}-400-normal.woff") for key in keys]
    missing = [f for f in files if not os.path.exists(f)]
    if missing:
        sys.exit(f"merge_pieces: missing pieces: {', '.join(missing)}")
    return files


def single_piece(path, output):
    font = TTFont(path, recalcTimestamp=False)
    font.flavor = None
    font.save(output)


def merge(files, output):
    with tempfile.TemporaryDirectory() as scratch:
        plain, stamps = [], None
        for i, path in enumerate(files):
            font = TTFont(path, recalcTimestamp=False)
            font.flavor = None
            drop_empty_layout(font)
            stamps = stamps or (font["head"].created, font["head"].modified)
            plain.append(os.path.join(scratch, f"{i}.ttf"))
            font.save(plain[-1])
        merged = Merger(options=Options()).merge(plain)
    # The merger stamps the face with the current time; the first piece's stamps are
    # kept instead, so the same pieces always give the same bytes.
    merged["head"].created, merged["head"].modified = stamps
    merged.recalcTimestamp = False
    merged.save(output)


def main():
    # Glyphs shared by several pieces (space, A) are kept once per piece; the merger
    # warns of each, although the character map takes the first piece's and the
    # others are never drawn.
    logging.getLogger("fontTools.merge").setLevel(logging.ERROR)
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    package, output = sys.argv[1], sys.argv[2]
    files = piece_files(package)
    temporary = output + ".part"
    if len(files) == 1:
        single_piece(files[0], temporary)
    else:
        merge(files, temporary)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
