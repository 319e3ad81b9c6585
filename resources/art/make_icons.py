#!/usr/bin/env python3
"""Writes the program's icon sources (SVG) into resources/art/icons and renders
them into resources/images with rsvg-convert. Run from the repository root:
    python3 resources/art/make_icons.py
"""
import os
import re
import shutil
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "art", "icons")
TRANSPARENT = os.path.join(ROOT, "images", "transparent icons")
COLOR = os.path.join(ROOT, "images", "color icons")

W = "#ffffff"
LINE = f'fill="none" stroke="{W}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"'
THIN = f'fill="none" stroke="{W}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"'
FILL = f'fill="{W}" stroke="none"'


def merge_attributes(body):
    """Within each tag a later attribute replaces an earlier one of the same name."""
    def fix(match):
        tag, attrs, end = match.group(1), match.group(2), match.group(3)
        kept = {}
        for name, value in re.findall(r'([\w:-]+)="([^"]*)"', attrs):
            kept.pop(name, None)
            kept[name] = value
        return "<" + tag + "".join(f' {k}="{v}"' for k, v in kept.items()) + end
    return re.sub(r"<(\w+)((?:\s+[\w:-]+=\"[^\"]*\")*)\s*(/?>)", fix, body)


def svg(body, w=64, h=64):
    body = merge_attributes(body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{body}\n</svg>\n")


def magnifier(extra=""):
    return (f'<circle cx="27" cy="27" r="16" {LINE}/><line x1="39" y1="39" x2="55" y2="55" {LINE} stroke-width="6"/>'
            + extra)


def dot(x, y, r=4):
    return f'<circle cx="{x}" cy="{y}" r="{r}" {FILL}/>'


def camera(x=8, y=18, scale=1.0):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<rect x="0" y="6" width="48" height="32" rx="5" {LINE}/>'
            f'<path d="M14 6 l4 -6 h12 l4 6" {LINE}/><circle cx="24" cy="22" r="9" {LINE}/></g>')


def gear(cx, cy, r):
    import math
    pts = []
    teeth = 8
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.78
        a2 = a + math.pi / teeth
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        pts.append((cx + rr * math.cos(a2), cy + rr * math.sin(a2)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    return f'<path d="{d}" {LINE} stroke-width="3.5"/><circle cx="{cx}" cy="{cy}" r="{r * 0.32:.1f}" {LINE} stroke-width="3.5"/>'


def grid(x0, y0, x1, y1, n):
    s = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" {THIN}/>'
    for i in range(1, n):
        x = x0 + (x1 - x0) * i / n
        y = y0 + (y1 - y0) * i / n
        s += f'<line x1="{x:.1f}" y1="{y0}" x2="{x:.1f}" y2="{y1}" {THIN}/><line x1="{x0}" y1="{y:.1f}" x2="{x1}" y2="{y:.1f}" {THIN}/>'
    return s


ICONS = {
    "live-play-white": f'<path d="M22 14 L50 32 L22 50 Z" {FILL} stroke="{W}" stroke-width="4" stroke-linejoin="round"/>',
    "freeze": f'<rect x="18" y="14" width="10" height="36" rx="2" {FILL}/><rect x="36" y="14" width="10" height="36" rx="2" {FILL}/>',
    "live-save-white": (f'<path d="M12 10 H44 L54 20 V54 H12 Z" {LINE}/><rect x="20" y="10" width="20" height="13" {THIN}/>'
                        f'<rect x="19" y="34" width="26" height="20" {THIN}/>'),
    "Save-as-copyW": (f'<path d="M20 6 H46 L56 16 V44 H20 Z" {THIN}/>'
                      f'<path d="M8 20 H34 L44 30 V58 H8 Z" {LINE}/><rect x="14" y="42" width="22" height="16" {THIN}/>'),
    "live-capture-white": camera(8, 14) + dot(47, 26, 2.5),
    "Microphone_1W": (f'<rect x="24" y="8" width="16" height="30" rx="8" {LINE}/><path d="M16 30 a16 16 0 0 0 32 0" {LINE}/>'
                      f'<line x1="32" y1="46" x2="32" y2="56" {LINE}/><line x1="22" y1="56" x2="42" y2="56" {LINE}/>'),
    "Video23W": f'<rect x="6" y="20" width="36" height="26" rx="4" {LINE}/><path d="M42 30 L58 20 V46 L42 36" {LINE}/>',
    "Meas-a-distanceW": (f'<line x1="10" y1="32" x2="54" y2="32" {LINE}/><line x1="8" y1="20" x2="8" y2="44" {LINE}/>'
                         f'<line x1="56" y1="20" x2="56" y2="44" {LINE}/><path d="M18 24 L10 32 L18 40 M46 24 L54 32 L46 40" {LINE}/>'),
    "calibrate-newW": magnifier(f'<line x1="19" y1="27" x2="35" y2="27" {THIN}/><line x1="27" y1="19" x2="27" y2="35" {THIN}/>'
                                f'<line x1="22" y1="24" x2="22" y2="30" {THIN}/><line x1="32" y1="24" x2="32" y2="30" {THIN}/>'),
    "grid-tool-rectangleW": grid(8, 8, 56, 56, 3) + f'<rect x="18" y="22" width="28" height="20" {LINE}/>',
    "AnnotationW": (f'<path d="M14 10 H54 V36 H30 L20 46 V36 H14 Z" {LINE}/><line x1="22" y1="20" x2="46" y2="20" {THIN}/>'
                    f'<line x1="22" y1="27" x2="40" y2="27" {THIN}/><line x1="20" y1="46" x2="8" y2="58" {LINE}/>'),
    "CompareW": (f'<rect x="6" y="14" width="23" height="36" rx="2" {LINE}/><rect x="35" y="14" width="23" height="36" rx="2" {LINE}/>'
                 f'<path d="M12 42 L18 32 L24 42" {THIN}/><path d="M41 42 L47 28 L53 42" {THIN}/>'),
    "Compare-live": (f'<rect x="6" y="14" width="23" height="36" rx="2" {LINE}/><rect x="35" y="14" width="23" height="36" rx="2" {LINE}/>'
                     f'<path d="M13 24 L23 32 L13 40 Z" {FILL}/><path d="M41 42 L47 28 L53 42" {THIN}/>'),
    "Overlay-Compare-Icon": (f'<rect x="8" y="8" width="32" height="32" rx="3" {LINE}/>'
                             f'<rect x="24" y="24" width="32" height="32" rx="3" fill="{W}" fill-opacity="0.45" stroke="{W}" stroke-width="4"/>'),
    "Graticule logoW": (f'<circle cx="32" cy="32" r="24" {LINE}/><line x1="32" y1="4" x2="32" y2="60" {THIN}/>'
                        f'<line x1="4" y1="32" x2="60" y2="32" {THIN}/>'
                        + "".join(f'<line x1="{x}" y1="29" x2="{x}" y2="35" {THIN}/>' for x in (14, 20, 26, 38, 44, 50))
                        + "".join(f'<line x1="29" y1="{y}" x2="35" y2="{y}" {THIN}/>' for y in (14, 20, 26, 38, 44, 50))),
    "dxf-icon": (f'<path d="M12 6 H40 L52 18 V58 H12 Z" {LINE}/><path d="M40 6 V18 H52" {THIN}/>'
                 f'<text x="32" y="45" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="15" fill="{W}">DXF</text>'),
    "view-file-white": (f'<path d="M14 6 H40 L52 18 V58 H14 Z" {LINE}/><path d="M40 6 V18 H52" {THIN}/>'
                        + "".join(f'<line x1="22" y1="{y}" x2="44" y2="{y}" {THIN}/>' for y in (28, 36, 44, 50))),
    "device-settings": gear(32, 32, 22),
    "camsettings": camera(4, 10, 0.85) + gear(46, 44, 13),
    "focusstackingIcon": "".join(f'<path d="M10 {y} L32 {y - 10} L54 {y} L32 {y + 10} Z" {LINE} stroke-width="3"/>'
                                 for y in (20, 32, 44)),
    "Image-adjustmentW": (f'<circle cx="32" cy="32" r="22" {LINE}/><path d="M32 10 a22 22 0 0 0 0 44 Z" {FILL}/>'),
    "preferences": "".join(f'<line x1="10" y1="{y}" x2="54" y2="{y}" {LINE}/><circle cx="{x}" cy="{y}" r="5" fill="#5097b5" stroke="{W}" stroke-width="4"/>'
                           for y, x in ((16, 22), (32, 42), (48, 28))),
    "lens-correction": (f'<path d="M10 12 Q32 4 54 12 Q62 32 54 52 Q32 60 10 52 Q2 32 10 12 Z" {LINE}/>'
                        f'<path d="M24 9 Q20 32 24 56 M40 9 Q44 32 40 56 M7 26 Q32 20 57 26 M7 39 Q32 45 57 39" {THIN}/>'),
    "zoomW": magnifier(),
    "zoom-inW": magnifier(f'<line x1="19" y1="27" x2="35" y2="27" {LINE}/><line x1="27" y1="19" x2="27" y2="35" {LINE}/>'),
    "zoom-outW": magnifier(f'<line x1="19" y1="27" x2="35" y2="27" {LINE}/>'),
    "zoom-to-fit": (f'<rect x="18" y="18" width="28" height="28" {THIN}/>'
                    f'<path d="M6 16 V6 H16 M48 6 H58 V16 M58 48 V58 H48 M16 58 H6 V48" {LINE}/>'
                    f'<path d="M8 8 L18 18 M56 8 L46 18 M56 56 L46 46 M8 56 L18 46" {LINE}/>'),
    "FullscreenW": f'<path d="M8 22 V8 H22 M42 8 H56 V22 M56 42 V56 H42 M22 56 H8 V42" {LINE}/><rect x="20" y="20" width="24" height="24" {THIN}/>',
    "detect-device": camera(14, 20, 0.75) + f'<path d="M8 20 a26 26 0 0 1 10 -12 M4 12 a34 34 0 0 1 8 -7 M56 20 a26 26 0 0 0 -10 -12 M60 12 a34 34 0 0 0 -8 -7" {THIN}/>',
    "select-device": (camera(4, 6, 0.7) + "".join(f'<line x1="{x}" y1="{y}" x2="58" y2="{y}" {THIN}/>' for x, y in ((8, 44), (8, 52), (8, 60)))
                      + f'<path d="M44 10 L54 20 L44 30" {THIN}/>'),
    "resolution": (f'<rect x="6" y="12" width="52" height="40" rx="3" {LINE}/>'
                   f'<path d="M16 42 L48 22 M38 22 H48 V30 M16 34 V42 H26" {THIN}/>'),
    "export": (f'<path d="M8 6 H32 L42 16 V58 H8 Z" {LINE}/><path d="M32 6 V16 H42" {THIN}/>'
               + "".join(f'<line x1="14" y1="{y}" x2="28" y2="{y}" {THIN}/>' for y in (26, 36, 46))
               + f'<line x1="26" y1="36" x2="56" y2="36" {LINE}/><path d="M47 27 L56 36 L47 45" {LINE}/>'),
    "TableW": grid(8, 12, 56, 52, 3) + f'<rect x="8" y="12" width="48" height="13" {FILL} fill-opacity="0.6"/>',
    "erase": (f'<path d="M26 54 L8 36 L34 10 L56 32 L34 54 Z" {LINE}/><path d="M20 24 L42 46" {LINE}/>'
              f'<line x1="34" y1="54" x2="58" y2="54" {LINE}/>'),
    "freeform": f'<path d="M8 46 C18 10 30 56 40 26 S54 12 56 18" {LINE}/>' + dot(8, 46) + dot(56, 18),
    "freeline": f'<path d="M6 40 L14 28 L20 36 L28 18 L36 42 L44 26 L50 34 L58 22" {LINE}/>',
    "freeformarea": (f'<path d="M14 20 C22 4 44 8 50 18 C60 32 48 40 52 50 C44 60 22 58 16 48 C6 38 8 28 14 20 Z" '
                     f'fill="{W}" fill-opacity="0.45" stroke="{W}" stroke-width="4" stroke-linejoin="round"/>'),
    "pentagon": f'<path d="M32 8 L56 26 L47 54 H17 L8 26 Z" {LINE}/>' + "".join(dot(x, y, 3.5) for x, y in ((32, 8), (56, 26), (47, 54), (17, 54), (8, 26))),
    "Count": ("".join(dot(x, y, 5) for x, y in ((14, 16), (32, 12), (50, 18), (20, 34), (44, 36)))
              + f'<line x1="10" y1="48" x2="10" y2="58" {THIN}/><line x1="18" y1="48" x2="18" y2="58" {THIN}/>'
              + f'<line x1="26" y1="48" x2="26" y2="58" {THIN}/><line x1="34" y1="48" x2="34" y2="58" {THIN}/><line x1="6" y1="56" x2="38" y2="50" {THIN}/>'),
    "Select": f'<path d="M18 8 L18 50 L28 40 L36 58 L43 55 L35 37 L48 37 Z" {FILL} stroke="{W}" stroke-width="2" stroke-linejoin="round"/>',
    "undo": f'<path d="M22 18 H40 a14 14 0 0 1 0 28 H18" {LINE}/><path d="M30 8 L18 18 L30 28" {LINE}/>',
    "Redo": f'<path d="M42 18 H24 a14 14 0 0 0 0 28 H46" {LINE}/><path d="M34 8 L46 18 L34 28" {LINE}/>',
    "displayMeas": (f'<path d="M8 40 V48 H56 V40" {LINE}/>' + "".join(f'<line x1="{x}" y1="44" x2="{x}" y2="48" {THIN}/>' for x in (20, 32, 44))
                    + f'<text x="32" y="30" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="{W}">1mm</text>'),
    "density-white": f'<rect x="10" y="14" width="44" height="36" {LINE} stroke-dasharray="8 5"/>' + "".join(dot(x, y, 3.5) for x, y in ((10, 14), (54, 50))),
    "grid-white": grid(8, 8, 56, 56, 4),
    "ruler": (f'<rect x="4" y="22" width="56" height="20" rx="2" {LINE}/>'
              + "".join(f'<line x1="{x}" y1="22" x2="{x}" y2="{30 if i % 2 else 34}" {THIN}/>' for i, x in enumerate(range(12, 58, 6)))),
    "crosshair": (f'<circle cx="32" cy="32" r="18" {LINE}/><line x1="32" y1="4" x2="32" y2="24" {LINE}/><line x1="32" y1="40" x2="32" y2="60" {LINE}/>'
                  f'<line x1="4" y1="32" x2="24" y2="32" {LINE}/><line x1="40" y1="32" x2="60" y2="32" {LINE}/>'),
    "Arrow": f'<line x1="10" y1="54" x2="50" y2="14" {LINE}/><path d="M30 12 H52 V34" {LINE}/>',
    "ellipse": f'<ellipse cx="32" cy="32" rx="26" ry="16" {LINE}/>',
    "extend_line": (f'<line x1="12" y1="32" x2="52" y2="32" {LINE}/><line x1="12" y1="20" x2="12" y2="44" {LINE}/>'
                    f'<line x1="52" y1="20" x2="52" y2="44" {LINE}/>'),
    "line": f'<line x1="12" y1="50" x2="52" y2="14" {LINE}/>' + dot(12, 50, 5) + dot(52, 14, 5),
    "angle3p": f'<path d="M52 12 L12 52 L56 52" {LINE}/><path d="M26 38 a20 20 0 0 1 6 14" {THIN}/>' + dot(52, 12) + dot(12, 52) + dot(56, 52),
    "angle": f'<path d="M52 12 L12 52 L56 52" {LINE}/><path d="M28 36 a22 22 0 0 1 6 16" {LINE}/>',
    "circle3p": f'<circle cx="32" cy="32" r="22" {LINE}/>' + dot(32, 10) + dot(13, 43) + dot(51, 43),
    "circle": f'<circle cx="32" cy="32" r="22" {LINE}/><line x1="32" y1="32" x2="54" y2="32" {LINE}/>' + dot(32, 32),
    "concBy3P": f'<circle cx="32" cy="32" r="24" {LINE}/><circle cx="32" cy="32" r="13" {LINE}/>' + dot(32, 8) + dot(11, 44) + dot(53, 44),
    "concbyRad": f'<circle cx="32" cy="32" r="24" {LINE}/><circle cx="32" cy="32" r="13" {LINE}/><line x1="32" y1="32" x2="56" y2="32" {THIN}/>' + dot(32, 32),
    "info-512": (f'<circle cx="32" cy="32" r="25" {LINE}/>' + dot(32, 19, 4)
                 + f'<line x1="32" y1="29" x2="32" y2="47" {LINE} stroke-width="6"/>'),
    "power": f'<path d="M22 16 a20 20 0 1 0 20 0" {LINE}/><line x1="32" y1="8" x2="32" y2="30" {LINE}/>',
    "1-window": f'<rect x="10" y="12" width="44" height="40" rx="3" {LINE}/>',
    "2-window": f'<rect x="6" y="14" width="24" height="36" rx="2" {LINE}/><rect x="34" y="14" width="24" height="36" rx="2" {LINE}/>',
    "4-window": (f'<rect x="8" y="8" width="22" height="22" rx="2" {LINE}/><rect x="34" y="8" width="22" height="22" rx="2" {LINE}/>'
                 f'<rect x="8" y="34" width="22" height="22" rx="2" {LINE}/><rect x="34" y="34" width="22" height="22" rx="2" {LINE}/>'),
    "Sync-images": (f'<rect x="6" y="18" width="20" height="28" rx="2" {LINE}/><rect x="38" y="18" width="20" height="28" rx="2" {LINE}/>'
                    f'<path d="M26 26 H38 M34 22 L38 26 L34 30 M38 38 H26 M30 34 L26 38 L30 42" {THIN}/>'),
    "panorama": (f'<path d="M4 16 Q32 8 60 16 V48 Q32 40 4 48 Z" {LINE}/>'
                 f'<path d="M10 40 L22 28 L30 36 L40 24 L54 38" {THIN}/>'),
    "fullView": (f'<rect x="8" y="8" width="48" height="48" {LINE}/>'
                 f'<text x="32" y="40" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="18" fill="{W}">1:1</text>'),
    "Home": f'<path d="M8 30 L32 8 L56 30" {LINE}/><path d="M16 26 V56 H48 V26" {LINE}/><rect x="27" y="40" width="10" height="16" {FILL}/>',
    "align": (f'<rect x="6" y="6" width="34" height="34" {THIN}/><rect x="24" y="24" width="34" height="34" {THIN} stroke-dasharray="5 4"/>'
              f'<path d="M14 50 L24 40 M24 50 V40 H14" {LINE}/>'),
    "folder": f'<path d="M6 16 H24 L30 22 H58 V52 H6 Z" {LINE}/><path d="M6 28 H58" {THIN}/>',
    "Go live": (f'<rect x="6" y="16" width="38" height="32" rx="4" {LINE}/><path d="M44 28 L58 20 V44 L44 36" {LINE}/>'
                f'<circle cx="25" cy="32" r="6" {FILL}/>'),
    "Overlay Display": (f'<rect x="6" y="10" width="34" height="34" rx="3" {LINE}/>'
                        f'<rect x="24" y="22" width="34" height="34" rx="3" fill="{W}" fill-opacity="0.45" stroke="{W}" stroke-width="4"/>'
                        f'<path d="M44 6 a10 10 0 1 1 -0.1 0" {THIN}/>'),
    "folder": (f'<path d="M6 16 H24 L30 22 H58 V52 H6 Z" {LINE}/><line x1="6" y1="30" x2="58" y2="30" {THIN}/>'),
    "enhance": ("".join(f'<path d="M10 {y} L32 {y - 9} L54 {y} L32 {y + 9} Z" {THIN}/>' for y in (24, 36, 48))
                + f'<path d="M50 4 L53 11 L60 14 L53 17 L50 24 L47 17 L40 14 L47 11 Z" {FILL}/>'),
    "help": (f'<circle cx="32" cy="32" r="25" {LINE}/><path d="M23 25 a9 9 0 1 1 13 8 c-3 2 -4 4 -4 8" {LINE}/>'
             + dot(32, 49, 3.5)),
}

COLOR_ICONS = {
    "Stop2": ('<rect x="10" y="10" width="44" height="44" rx="8" fill="#d83a3a" stroke="#ffffff" stroke-width="3"/>', 64, 64),
    "logo_new": ('<g transform="translate(2 1) scale(0.109)">'
                 '<rect x="8" y="8" width="240" height="240" rx="44" fill="#3d8db0"/>'
                 '<circle cx="128" cy="120" r="62" fill="none" stroke="#ffffff" stroke-width="18"/>'
                 '<circle cx="128" cy="120" r="26" fill="#ffffff"/>'
                 '<rect x="92" y="196" width="72" height="18" rx="9" fill="#ffffff"/></g>'
                 '<text x="36" y="22" font-family="DejaVu Sans" font-weight="bold" font-size="18" letter-spacing="1.5" fill="#2f6f8c">BRELVANTA</text>'
                 '<text x="172" y="22" font-family="DejaVu Sans" font-size="18" letter-spacing="1" fill="#5097b5">ZEL</text>', 260, 30),
    "Q54-4": ('<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f6f8c"/>'
              '<stop offset="1" stop-color="#0f2a38"/></linearGradient></defs>'
              '<rect width="480" height="300" fill="url(#bg)"/>'
              '<g fill="none" stroke="#ffffff" stroke-width="6" stroke-linejoin="round" opacity="0.9">'
              '<rect x="150" y="70" width="180" height="110" rx="14"/><circle cx="240" cy="125" r="38"/>'
              '<circle cx="240" cy="125" r="18"/><rect x="205" y="180" width="70" height="40"/></g>'
              '<g fill="none" stroke="#9fd3ea" stroke-width="4" stroke-linecap="round">'
              '<path d="M120 90 a80 80 0 0 0 0 70"/><path d="M95 75 a110 110 0 0 0 0 100"/>'
              '<path d="M360 90 a80 80 0 0 1 0 70"/><path d="M385 75 a110 110 0 0 1 0 100"/></g>', 480, 300),
}


def document(label, colour):
    """A page with a folded corner and the kind of file written across it."""
    return (f'<path d="M14 4 h26 l12 12 v44 h-38 z" fill="#ffffff" stroke="{colour}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M40 4 v12 h12" fill="none" stroke="{colour}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="6" y="30" width="52" height="20" rx="3" fill="{colour}"/>'
            f'<text x="32" y="45" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="13" '
            f'fill="#ffffff">{label}</text>', 64, 64)


# The picture browser's icons of documents, videos and audio notes.
DOCUMENT_ICONS = {
    "doc_icon": document("DOC", "#2f5f9e"),
    "docx_icon": document("DOCX", "#2f5f9e"),
    "xlsx": document("XLS", "#2e7d4f"),
    "pdf50x50": document("PDF", "#b8322a"),
    "avi_icon": document("AVI", "#6a4c93"),
    "wav_icon": document("WAV", "#c77d1a"),
}


def render(name, body, w, h, folder, scale):
    src = os.path.join(SRC, name + ".svg")
    with open(src, "w") as f:
        f.write(svg(body, w, h))
    png = os.path.join(folder, name + ".png")
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-w", str(w * scale), "-h", str(h * scale), "-o", png, src], check=True)
    else:
        subprocess.run(["convert", "-background", "none", "-density", str(96 * scale), src,
                        "-resize", f"{w * scale}x{h * scale}", png], check=True)
    return png


def main():
    os.makedirs(SRC, exist_ok=True)
    os.makedirs(TRANSPARENT, exist_ok=True)
    os.makedirs(COLOR, exist_ok=True)
    for name, body in ICONS.items():
        render(name, body, 64, 64, TRANSPARENT, 2)
    for name, (body, w, h) in COLOR_ICONS.items():
        scale = 1 if name == "Q54-4" else 2
        png = render(name, body, w, h, COLOR, scale)
        if name == "Q54-4":
            subprocess.run(["convert", png, "-quality", "92", os.path.join(COLOR, "Q54-4.jpg")], check=True)
            os.remove(png)
    for name, (body, w, h) in DOCUMENT_ICONS.items():
        render(name, body, w, h, COLOR, 2)


if __name__ == "__main__":
    main()
