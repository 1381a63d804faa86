#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The peer of `huevane-cli demo-batch`: the same demo pictures made with
Pillow, for measuring the two side by side (bench/peer/run).

    pillow_demo.py [--png] [--old-portrait] SCRIPT OUTDIR SHEET...

It does the work a demo does, the way a Pillow user would write it: decode
the sheet; for every sprite palette in use recolour it (the palette nibble of
each pixel byte, the portrait block's in the portrait palette), copy the
script's blocks enlarged by nearest neighbour with colour 0 of a black-zero
palette transparent, draw the portrait turned upright, all on the background
colour; encode the picture as BMP, or as PNG at zlib's fastest level. It reads
the scripts that the samples use (no error handling: a bad script is not its
business).
"""

import os
import re
import sys

from PIL import Image

KEY = (30, 11, 176)  # red, green, blue of the transparent key colour
WHITE = (255, 255, 255)
PORTRAIT_BOX = (80, 456, 128, 488)  # the block of the new layout, x 80..127, y 456..487
OLD_PORTRAIT_TOP = 256


def parse(path):
    settings = {"Col": 1, "XPadding": 2, "YPadding": 2, "Background": 0, "Palettes": 10}
    commands = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.replace(" ", "").rstrip("\r\n")
            if line.startswith("//"):
                continue
            m = re.match(r"(Portrait|Copy|Col|XPadding|YPadding|Background|Palettes)\(([^)]*)\)",
                         line)
            if not m:
                continue
            word, argument = m.groups()
            if word in ("Copy", "Portrait"):
                commands.append((word, [int(v) for v in argument.split(",")]))
            elif word == "Background":
                settings[word] = int(argument, 16)
            else:
                settings[word] = int(argument)
    settings["Col"] %= 256
    settings["Palettes"] %= 8
    return settings, commands


def extents(commands):
    x = y = 0
    for word, v in commands:
        if word == "Copy":
            x = max(x, v[4] + v[2] * v[6])
            y = max(y, v[5] + v[3] * v[6])
        else:
            x = max(x, v[0] + 32 * v[2])
            y = max(y, v[1] + 48 * v[2])
    return x, y


def colourize(indices, palette, mode):
    """The "L" picture of colour indices in the colours of a flat palette."""
    picture = indices.copy()
    picture.putpalette(palette)
    return picture.convert(mode)


def overlap(a, b):
    box = (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))
    return box if box[0] < box[2] and box[1] < box[3] else None


def demo(sheet_path, settings, commands, old_portrait):
    sheet = Image.open(sheet_path)
    sheet.load()
    # The pixel bytes as an "L" picture of colour indices.
    indices = Image.frombytes("L", sheet.size, sheet.tobytes())
    table = sheet.getpalette()[:768]
    table += [0] * (768 - len(table))
    original = [tuple(table[3 * i:3 * i + 3]) for i in range(256)]
    # Colour 0 of every palette that is black becomes the key.
    colours = [KEY if i % 16 == 0 and sum(original[i]) == 0 else original[i] for i in range(256)]
    used = [p for p in range(8)
            if any(sum(original[16 * q + k]) for q in (p, p + 8) for k in range(16))]
    used = used[:max(settings["Palettes"], 0)]

    ex, ey = extents(commands)
    columns = settings["Col"]
    pitch_x, pitch_y = ex + settings["XPadding"], ey + settings["YPadding"]
    width = pitch_x * min(columns, len(used)) - settings["XPadding"]
    height = ((len(used) - 1) // columns) * pitch_y + ey
    bg = settings["Background"]
    canvas = Image.new("RGB", (width, height), (bg >> 16 & 255, bg >> 8 & 255, bg & 255))

    w, h = sheet.size
    block_top = OLD_PORTRAIT_TOP if old_portrait else PORTRAIT_BOX[1]
    block_box = (PORTRAIT_BOX[0], block_top, PORTRAIT_BOX[2], block_top + 32)
    # The palette-bank rewrite as palettes: a byte of the pass's bank shows
    # its low nibble's colour of that bank, so a bank's palette is its 16
    # colours 16 times over. Each bank's colours, its mask (0 for the key) and
    # its colours with the key white, for the portrait.
    banks = []
    for bank in range(16):
        rgb = colours[16 * bank:16 * bank + 16]
        banks.append((
            bytes(c for colour in rgb for c in colour) * 16,
            bytes(m for colour in rgb for m in ((0,) * 3 if colour == KEY else (255,) * 3)) * 16,
            bytes(c for colour in rgb for c in (WHITE if colour == KEY else colour)) * 16,
        ))
    for cell, p in enumerate(used):
        passes = {"sprite": banks[p], "portrait": banks[p + 8]}
        ox = (cell % columns) * pitch_x
        oy = (cell // columns) * pitch_y
        for word, v in commands:
            if word == "Copy":
                sx, sy, cw, ch, dx, dy, scale = v
                # Only the part inside the sheet is drawn.
                box = overlap((sx, sy, sx + cw, sy + ch), (0, 0, w, h))
                if scale <= 0 or box is None:
                    continue
                size = ((box[2] - box[0]) * scale, (box[3] - box[1]) * scale)
                part = indices.crop(box).resize(size, Image.Resampling.NEAREST)
                rgb, alpha, _ = passes["sprite"]
                picture = colourize(part, rgb, "RGB")
                mask = colourize(part, alpha, "L")
                inner = overlap(box, block_box)
                if inner is not None:
                    at = ((inner[0] - box[0]) * scale, (inner[1] - box[1]) * scale)
                    size = ((inner[2] - inner[0]) * scale, (inner[3] - inner[1]) * scale)
                    piece = indices.crop(inner).resize(size, Image.Resampling.NEAREST)
                    rgb, alpha, _ = passes["portrait"]
                    picture.paste(colourize(piece, rgb, "RGB"), at)
                    mask.paste(colourize(piece, alpha, "L"), at)
                at = (ox + dx + (box[0] - sx) * scale, oy + dy + (box[1] - sy) * scale)
                canvas.paste(picture, at, mask)
            else:
                dx, dy, scale = v[:3]
                if scale <= 0:
                    continue
                # The block is read at the new layout's place, where the pass
                # put the portrait palette unless the old layout has it.
                _, _, white_key = passes["sprite" if old_portrait else "portrait"]
                upright = indices.crop(PORTRAIT_BOX).transpose(Image.Transpose.ROTATE_90)
                upright = upright.resize((32 * scale, 48 * scale), Image.Resampling.NEAREST)
                canvas.paste(colourize(upright, white_key, "RGB"), (ox + dx, oy + dy))
    return canvas


def main(argv):
    png = "--png" in argv
    old_portrait = "--old-portrait" in argv
    words = [a for a in argv if not a.startswith("--")]
    script, outdir, sheets = words[0], words[1], words[2:]
    settings, commands = parse(script)
    extension = ".png" if png else ".bmp"
    for sheet in sheets:
        picture = demo(sheet, settings, commands, old_portrait)
        name = os.path.splitext(os.path.basename(sheet))[0] + extension
        target = os.path.join(outdir, name)
        if png:
            picture.save(target, "PNG", compress_level=1, dpi=(72, 72))
        else:
            picture.save(target, "BMP", dpi=(72, 72))


if __name__ == "__main__":
    main(sys.argv[1:])
