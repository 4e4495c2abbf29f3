#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Regenerates the window's pictures in assets/pictures/ (and at twice the size, for screens at
150 % and 200 %, in assets/pictures/2x/), the contact sheet docs/pictures.png and the program's
icon in assets/icons/.

The cartoons are OpenMoji emoji (npm package openmoji, CC BY-SA 4.0), fetched from the npm
registry at a pinned version, checked against its published digest, rendered with rsvg-convert
onto the window's green and fitted into 100 x 100. Digits, keys, keypad cover, result marks and
hole frame are drawn here with Pillow and the DejaVu Sans Bold face.

Needs Debian's python3-pil, librsvg2-bin, fonts-dejavu-core and npm. Two runs write the same
bytes. Run from anywhere: tools/make-pictures.py
"""

import base64
import hashlib
import io
import pathlib
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

from PIL import Image, ImageDraw, ImageFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
PICTURES = ROOT / "assets" / "pictures"
PICTURES_2X = PICTURES / "2x"
ICONS = ROOT / "assets" / "icons"
ICON_NAME = "io.github.velmora.Velmora"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
SHEET = ROOT / "docs" / "pictures.png"

OPENMOJI = "openmoji@17.0.0"
OPENMOJI_INTEGRITY = (
    "sha512-EBnYrNGdcdw+OSXmENeNE1yBNRu6tOraTmoOyUbJkTmvT/+XETp8RZLSJFzD3lrPc5N9CzsyPnRTk0Vp4UaI9w=="
)
FONT = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")

GREEN = (0, 128, 0)          # the window's green: every background
KEY_LIGHT = (110, 196, 110)  # lit edges of a raised key
KEY_DARK = (0, 62, 0)        # shaded edges
COVER_FACE = (0, 104, 0)     # dimmed, flat keys of the keypad cover
COVER_EDGE = (0, 88, 0)
COVER_DIGIT = (60, 158, 60)  # faint digits on the cover
SCALE = 4                    # drawings are made this much larger, then reduced: smooth edges

# Reward pictures by the number the drill draws, then the mouse face: the file's name (what it
# shows), OpenMoji emoji (None for our own drawing), what it shows in a few more words.
CARTOONS = [
    ("sunflower", "1F33B", "sunflower"),
    ("tomato", "1F345", "tomato"),
    ("mandarin-orange", "1F34A", "mandarin orange"),
    ("red-apple", "1F34E", "red apple"),
    ("peach", "1F351", "peach"),
    ("grapes", "1F347", "grapes"),
    ("chestnut", "1F330", "chestnut"),
    ("girl", "1F467-1F3FB", "girl with black pigtails"),
    ("white-rabbit", "1F430", "white rabbit's head"),
    ("bear", "1F43B", "bear's head"),
    ("giraffe", None, "giraffe's head"),
    ("mushrooms", "1F344", "two mushrooms"),
    ("crab", "1F980", "red crab"),
    ("horse", "1F434", "horse's head"),
    ("cow", "1F42E", "cow's head"),
    ("lion", "1F981", "lion's head"),
    ("chick", "1F423", "chick hatching"),
    ("monkey", "1F435", "monkey's face"),
    ("boy", "1F466-1F3FB", "boy with black hair"),
    ("mouse", "1F42D", "mouse face"),
]

DIGITS = {digit: f"digit-{digit}" for digit in range(10)}
BLANK = "blank"  # what every slot of the problem row starts with
# Key: (normal picture, pressed picture).
KEYS = {label: (f"key-{name}", f"key-{name}-pressed")
        for label, name in [(str(d), str(d)) for d in range(10)] + [("C", "clear")]}
KEY_SIZE = (73, 65)
CLEAR_KEY_SIZE = (154, 65)
# Keys on the cover, by their top-left corner relative to the keypad's (560, 152).
COVER_KEYS = [("7", 0, 0), ("8", 80, 0), ("9", 160, 0),
              ("4", 0, 72), ("5", 80, 72), ("6", 160, 72),
              ("1", 0, 144), ("2", 80, 144), ("3", 160, 144),
              ("0", 0, 216), ("C", 80, 216)]


# OpenMoji's giraffe is a whole animal whose head is too small to read at this size: the giraffe's
# head is our own drawing in the same style, beside this script.
GIRAFFE_HEAD = (pathlib.Path(__file__).resolve().parent / "giraffe-head.svg").read_text()


# The program's icon: one of the keypad's raised green keys, with 9 × 9 drawn in the digits' even
# white stroke.
ICON_SVG = """\
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="40" fill="#003e00"/>
  <rect x="8" y="8" width="230" height="230" rx="36" fill="#6ec46e"/>
  <rect x="20" y="20" width="216" height="216" rx="30" fill="#008000"/>
  <g fill="none" stroke="#ffffff" stroke-width="17" stroke-linecap="round" stroke-linejoin="round">
    <circle cx="68" cy="104" r="25"/>
    <path d="M93 104 V146 Q93 176 64 176"/>
    <path d="M114 116 L142 144 M142 116 L114 144" stroke-width="13"/>
    <circle cx="188" cy="104" r="25"/>
    <path d="M213 104 V146 Q213 176 184 176"/>
  </g>
</svg>
"""


def fail(message):
    sys.exit(f"make-pictures: {message}")


def check_tools():
    missing = [pkg for tool, pkg in [("rsvg-convert", "librsvg2-bin"), ("npm", "npm")]
               if shutil.which(tool) is None]
    if not FONT.exists():
        missing.append("fonts-dejavu-core")
    if missing:
        fail("missing tools; install them with: sudo apt-get install " + " ".join(missing))


def fetch_openmoji(workdir):
    """The package tarball from the npm registry, checked against its pinned digest."""
    out = subprocess.run(["npm", "pack", OPENMOJI, "--silent", "--pack-destination", str(workdir)],
                         check=True, capture_output=True, text=True).stdout.strip().splitlines()[-1]
    data = (workdir / out).read_bytes()
    digest = "sha512-" + base64.b64encode(hashlib.sha512(data).digest()).decode()
    if digest != OPENMOJI_INTEGRITY:
        fail(f"{OPENMOJI} does not match its pinned digest")
    return tarfile.open(fileobj=io.BytesIO(data))


def emoji_svg(package, code):
    return package.extractfile(f"package/color/svg/{code}.svg").read().decode()


def svg_body(svg):
    return re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S).group(1)


def adapt(code, svg):
    """Recolours or recomposes an emoji where the picture asks for more than the emoji shows."""
    if code == "1F430":  # the rabbit is grey and white: make it a white rabbit
        return svg.replace("#3f3f3f", "#f4f4f4")
    if code in ("1F466-1F3FB", "1F467-1F3FB"):  # black hair
        svg = svg.replace("#a57939", "#262626")
    if code == "1F467-1F3FB":  # two pigtails with pink ties, behind the head
        pigtails = ('<g id="pigtails" stroke="#000" stroke-width="2" stroke-linejoin="round">'
                    '<ellipse cx="13.5" cy="37" rx="5" ry="9" fill="#262626"/>'
                    '<ellipse cx="58.5" cy="37" rx="5" ry="9" fill="#262626"/>'
                    '<circle cx="18" cy="28" r="3" fill="#f06292"/>'
                    '<circle cx="54" cy="28" r="3" fill="#f06292"/></g>')
        svg = re.sub(r"(<svg[^>]*>)", r"\1" + pigtails, svg, count=1)
    if code == "1F344":  # two mushrooms, a large one and a small one beside it
        body = svg_body(svg)
        svg = ('<svg viewBox="0 0 72 72" xmlns="http://www.w3.org/2000/svg">'
               f'<g transform="translate(30 24) scale(0.62)">{body}</g>'
               f'<g transform="translate(-2 4) scale(0.82)">{body}</g></svg>')
    return svg


def render_svg(svg, workdir, size):
    source = workdir / "emoji.svg"
    source.write_text(svg)
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-b", "#008000",
                          str(source)], check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def reduce(big, size):
    return big.resize(size, Image.LANCZOS)


def font(pixels):
    return ImageFont.truetype(str(FONT), pixels)


def times(size, out):
    return tuple(n * out for n in size)


# Every picture is drawn large and reduced to its size times `out`: 1 for the window's pixels, 2
# for the pictures of screens at 200 %.
def digit_picture(text, out=1):
    big = Image.new("RGB", (54 * SCALE, 72 * SCALE), GREEN)
    if text:
        draw = ImageDraw.Draw(big)
        draw.text((27 * SCALE, 37 * SCALE), text, font=font(68 * SCALE), fill="white", anchor="mm")
    return reduce(big, times((54, 72), out))


def key_picture(label, size, pressed, out=1):
    w, h = size[0] * SCALE, size[1] * SCALE
    b = 4 * SCALE        # edge width
    r = 9 * SCALE        # corner radius
    big = Image.new("RGB", (w, h), GREEN)
    shape = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shape).rounded_rectangle((0, 0, w - 1, h - 1), r, fill=255)
    lit, shaded = (KEY_DARK, KEY_LIGHT) if pressed else (KEY_LIGHT, KEY_DARK)
    edges = Image.new("RGB", (w, h), shaded)
    ImageDraw.Draw(edges).polygon([(0, 0), (w, 0), (w - b, b), (b, b), (b, h - b), (0, h)], fill=lit)
    ImageDraw.Draw(edges).rounded_rectangle((b, b, w - 1 - b, h - 1 - b), r - b, fill=GREEN)
    big.paste(edges, (0, 0), shape)
    shift = 2 * SCALE if pressed else 0
    ImageDraw.Draw(big).text((w // 2 + shift, h // 2 + shift), label, font=font(44 * SCALE),
                             fill="white", anchor="mm")
    return reduce(big, times(size, out))


def cover_picture(out=1):
    w, h = 233 * SCALE, 281 * SCALE
    big = Image.new("RGB", (w, h), GREEN)
    draw = ImageDraw.Draw(big)
    for label, x, y in COVER_KEYS:
        kw, kh = (153 if label == "C" else 73) * SCALE, 65 * SCALE
        x, y = x * SCALE, y * SCALE
        draw.rounded_rectangle((x, y, x + kw - 1, y + kh - 1), 9 * SCALE, fill=COVER_FACE,
                               outline=COVER_EDGE, width=2 * SCALE)
        draw.text((x + kw // 2, y + kh // 2), label, font=font(44 * SCALE), fill=COVER_DIGIT,
                  anchor="mm")
    return reduce(big, times((233, 281), out))


def ball_picture(colour, highlight, out=1):
    big = Image.new("RGB", (9 * 16, 9 * 16), GREEN)
    draw = ImageDraw.Draw(big)
    draw.ellipse((8, 8, 135, 135), fill=(0, 0, 0))
    draw.ellipse((18, 18, 125, 125), fill=colour)
    draw.ellipse((38, 34, 74, 66), fill=highlight)
    return big.resize(times((9, 9), out), Image.LANCZOS)


def hole_frame(out=1):
    """40 x 40 (times `out`), 8 bits per pixel: a green square with a sunken edge inside a green
    border."""
    palette = [GREEN, KEY_DARK, KEY_LIGHT] + [(0, 0, 0)] * 253
    frame = Image.new("P", times((40, 40), out), 0)
    frame.putpalette([c for rgb in palette for c in rgb])
    draw = ImageDraw.Draw(frame)

    def box(left, top, right, bottom, colour):
        draw.rectangle((left * out, top * out, (right + 1) * out - 1, (bottom + 1) * out - 1), fill=colour)

    box(1, 1, 38, 38, 2)  # light: bottom and right
    box(1, 1, 38, 2, 1)   # dark: top
    box(1, 1, 2, 37, 1)   # dark: left
    box(3, 3, 36, 36, 0)
    return frame


def save_jpeg(image, name, folder=PICTURES):
    image.save(folder / f"{name}.jpg", "JPEG", quality=95, subsampling=0, progressive=False,
               optimize=False)


def contact_sheet(pictures):
    label_font = ImageFont.truetype(str(FONT), 13)
    margin, gap, width = 16, 18, 1500
    cells, x, y, row_height = [], margin, margin, 0
    for name, image in pictures:
        # As wide as the picture or its name, whichever is wider: no name runs into the next.
        w, h = max(image.width, 72, int(label_font.getlength(name)) + 4), image.height + 20
        if x + w > width - margin:
            x, y, row_height = margin, y + row_height + gap, 0
        cells.append((name, image, x, y))
        x += w + gap
        row_height = max(row_height, h)
    sheet = Image.new("RGB", (width, y + row_height + margin), (40, 40, 40))
    draw = ImageDraw.Draw(sheet)
    for name, image, x, y in cells:
        sheet.paste(image.convert("RGB"), (x, y))
        draw.text((x, y + image.height + 4), name, font=label_font, fill=(230, 230, 230))
    SHEET.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(SHEET, "PNG", optimize=False)


def write_icons():
    """The scalable icon and its PNG renderings in the usual hicolor sizes."""
    ICONS.mkdir(parents=True, exist_ok=True)
    svg = ICONS / f"{ICON_NAME}.svg"
    svg.write_text(ICON_SVG)
    for size in ICON_SIZES:
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)],
                             check=True, capture_output=True).stdout
        (ICONS / f"{ICON_NAME}-{size}.png").write_bytes(png)


def main():
    check_tools()
    PICTURES.mkdir(parents=True, exist_ok=True)
    PICTURES_2X.mkdir(parents=True, exist_ok=True)
    sheet = []

    def keep(name, draw):
        """Saves a picture drawn by draw(out) at its size and at twice it."""
        image = draw(1)
        sheet.append((name, image))
        save_jpeg(image, name)
        save_jpeg(draw(2), name, PICTURES_2X)

    for digit, name in sorted(DIGITS.items()):
        keep(name, lambda out, d=digit: digit_picture(str(d), out))
    keep(BLANK, lambda out: digit_picture("", out))

    with tempfile.TemporaryDirectory() as tmp:
        workdir = pathlib.Path(tmp)
        package = fetch_openmoji(workdir)
        for name, code, _ in CARTOONS:
            svg = adapt(code, emoji_svg(package, code)) if code else GIRAFFE_HEAD
            keep(name, lambda out, svg=svg: render_svg(svg, workdir, 100 * out))

    keep("red-ball", lambda out: ball_picture((226, 32, 32), (255, 170, 170), out))   # first try: red
    keep("yellow-ball", lambda out: ball_picture((250, 218, 20), (255, 250, 200), out))  # missed: yellow
    for label, (normal, pressed) in KEYS.items():
        size = CLEAR_KEY_SIZE if label == "C" else KEY_SIZE
        keep(normal, lambda out, label=label, size=size: key_picture(label, size, False, out))
        keep(pressed, lambda out, label=label, size=size: key_picture(label, size, True, out))
    keep("keypad-cover", cover_picture)

    frame = hole_frame()
    frame.save(PICTURES / "hole-frame.bmp", "BMP")
    hole_frame(2).save(PICTURES_2X / "hole-frame.bmp", "BMP")
    sheet.append(("hole-frame", frame.resize((64, 83), Image.NEAREST)))

    contact_sheet(sheet)
    write_icons()
    print(f"wrote {len(sheet)} pictures to {PICTURES.relative_to(ROOT)} and "
          f"{PICTURES_2X.relative_to(ROOT)}, {SHEET.relative_to(ROOT)} and the icons in "
          f"{ICONS.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
