"""Cuts the console's font out of Noto Sans CJK: Latin, common symbols and GB2312, a tenth of the whole.

Usage: subset.py NotoSansCJK-Bold.ttc OUTPUT
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SIMPLIFIED_CHINESE_FACE = 2
# A family name of its own keeps an installed Noto Sans CJK, with its other weights, from standing in for it.
NAMES = {1: "Q Console Sans", 3: "Q Console Sans Bold", 4: "Q Console Sans Bold", 6: "QConsoleSans-Bold"}


def characters():
    pairs = (bytes((row, cell)) for row in range(0xA1, 0xF8) for cell in range(0xA1, 0xFF))
    chinese = {ord(c) for pair in pairs for c in pair.decode("gb2312", "ignore")}
    return chinese | set(range(0x20, 0x250)) | set(range(0x2000, 0x2070)) | set(range(0x2190, 0x2300))


def main(source, target):
    font = TTFont(source, fontNumber=SIMPLIFIED_CHINESE_FACE)
    subsetter = subset.Subsetter(subset.Options(layout_features=["kern"], name_IDs=[0, 1, 2, 3, 4, 5, 6, 13, 14]))
    subsetter.populate(unicodes=characters())
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in NAMES:
            record.string = NAMES[record.nameID]
    font.save(target + ".part")
    os.replace(target + ".part", target)


if __name__ == "__main__":
    main(*sys.argv[1:])
