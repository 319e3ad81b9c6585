#!/usr/bin/env python3
"""Drawings written by ezdxf, and ezdxf's view of a drawing's model space.

  dxf_geometry.py write FOLDER   writes the drawings the tests read
  dxf_geometry.py counts FOLDER  writes "counted.dxf", a drawing with every
                                 entity that has count groups, and copies of it
                                 with one count group set to a huge value,
                                 "KIND CODE VALUE.dxf", and with both counts
                                 of the array of references: "MINSERT VALUE.dxf"
  dxf_geometry.py kinds FOLDER   writes "kinds R12.dxf", "kinds R2000.dxf" and
                                 "kinds R2018.dxf": one entity of each kind a
                                 save over a drawing must keep, each with a
                                 linetype, lineweight and extended data, all
                                 in a group (R2000 on)
  dxf_geometry.py audit FILE     prints what ezdxf's recover and audit find
                                 wrong in the file, one line each
  dxf_geometry.py summary FILE   prints the file's version (V), units (U),
                                 layers (Y name color) and each model-space
                                 entity (N kind layer color)
  dxf_geometry.py read FILE      prints what the model space draws, with
                                 block references expanded and object
                                 coordinates turned into world coordinates:
    L x1 y1 x2 y2                    a straight segment
    E cx cy ux uy vx vy t0 t1        c + u cos t + v sin t, t from t0 up to t1
    P x y                            a point
    T x y degrees text               a text's insertion point and direction,
                                     and its plain text (line breaks as spaces)
    R text                           the same text as written, format codes and all
    X left bottom right top          the extents, exact
"""
import math
import re
import sys

import ezdxf
from ezdxf import disassemble
from ezdxf.tools.text import fast_plain_mtext
from ezdxf.math import OCS, Vec3


def slot(msp):
    # Two half circles joining two straight sides: a bulge of 1 is a half turn.
    msp.add_lwpolyline([(0, 0, 0), (20, 0, 1), (20, 10, 0), (0, 10, 1)], format="xyb", close=True)


def drawings():
    made = {}

    doc = ezdxf.new("R2000")
    slot(doc.modelspace())
    made["slot"] = doc

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    # Old-style polyline, bulges both ways, open.
    msp.add_polyline2d([(0, 0, 0, 0, 0.5), (10, 0, 0, 0, -0.25), (20, 5, 0, 0, 0), (25, 5)],
                       format="xyseb")
    made["polyline bulges"] = doc

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_ellipse((10, 5), major_axis=(8, 6), ratio=0.4)
    msp.add_ellipse((40, 0), major_axis=(-3, 10), ratio=0.3, start_param=0.4, end_param=2.5)
    msp.add_ellipse((0, 40), major_axis=(12, 0), ratio=0.5, start_param=5.5, end_param=1.0)
    made["ellipses"] = doc

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    mirrored = {"extrusion": (0, 0, -1)}
    msp.add_arc((10, 0), 4, 0, 120, dxfattribs=mirrored)
    msp.add_circle((30, 26), 4, dxfattribs=mirrored)
    msp.add_lwpolyline([(1, 1, 0), (10, 1, 0.4), (10, 8, 0)], format="xyb", dxfattribs=dict(mirrored, elevation=2))
    msp.add_ellipse((-20, 10), major_axis=(6, 2), ratio=0.5, start_param=0.3, end_param=3.0,
                    dxfattribs=mirrored)
    msp.add_arc((0, 0), 3, 30, 200, dxfattribs={"extrusion": (0.6, 0, 0.8)})
    made["extrusion"] = doc

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_mtext("MTEXT line one", dxfattribs={"insert": (5, 5), "char_height": 2.5, "rotation": 90})
    msp.add_mtext("mirrored", dxfattribs={"insert": (20, 5), "char_height": 2, "rotation": 30,
                                          "extrusion": (0, 0, -1)})
    msp.add_line((0, 0), (30, 20))
    made["turned text"] = doc

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    inner = doc.blocks.new("INNER", base_point=(1, 1))
    inner.add_lwpolyline([(1, 1, 0.3), (4, 1, 0), (4, 3, -0.6), (1, 3, 0)], format="xyb", close=True)
    inner.add_ellipse((2, 2), major_axis=(1.5, 0.5), ratio=0.4, start_param=0.2, end_param=4.0)
    inner.add_arc((0, 0), 1, 10, 100)
    inner.add_arc((3, 0), 1, 10, 100, dxfattribs={"extrusion": (0, 0, -1)})
    outer = doc.blocks.new("OUTER", base_point=(0, 0))
    outer.add_blockref("INNER", (5, 0), dxfattribs={"rotation": 30, "xscale": 2, "yscale": 2})
    outer.add_blockref("INNER", (-5, 0), dxfattribs={"rotation": 15, "xscale": -1, "yscale": 1})
    outer.add_circle((0, 0), 0.5)
    msp.add_blockref("OUTER", (100, 50), dxfattribs={"rotation": 60, "xscale": 3, "yscale": 3})
    msp.add_blockref("OUTER", (130, 50), dxfattribs={"rotation": -20, "xscale": 1.5, "yscale": -1.5})
    # Stretched: circles and arcs become ellipses. (A turned reference inside
    # a stretched one is skewed, which ezdxf cannot place as a reference.)
    msp.add_blockref("INNER", (160, 50), dxfattribs={"rotation": 20, "xscale": 2, "yscale": 1})
    made["nested references"] = doc

    # Texts as other programs write them: format codes and their ';', a
    # long text in chunks that begin and end with spaces, code pages.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for i, text in enumerate(["M6; depth 10; 2x", "{\\fArial|b1|i0;Bold} word\\Pnext line", "\\C1;red; still red",
                              "50%%d %%p0.1; a\\\\b \\{braced\\}", "  indented  ",
                              " ".join("word%d" % i for i in range(80)),
                              # A backslash written as one, before a P: no paragraph.
                              "a\\\\Pb and C:\\\\Path\\\\Pfile"]):
        msp.add_mtext(text, dxfattribs={"insert": (0, -10 * i), "char_height": 2})
    msp.add_line((0, 0), (30, 20))
    made["text codes"] = doc
    # Each text in the code page, and one with \U+ escapes, as other programs
    # write what their code page lacks.
    for version, encoding_, page, texts in (
            ("R2000", "cp1252", "ANSI_1252", ["Gr\u00f6\u00dfe 5 \u20ac", "\\U+0420\\U+0430\\U+0437 \\U+4E2D"]),
            ("R2000", "cp1251", "ANSI_1251", ["\u0420\u0430\u0437\u043c\u0435\u0440 \u2116 5", "Gr\\U+00F6\\U+00DFe"]),
            ("R2018", "utf8", "UTF-8", ["Gr\u00f6\u00dfe 5 \u20ac", "\u0420\u0430\u0437\u043c\u0435\u0440 \u4e2d"])):
        doc = ezdxf.new(version)
        doc.encoding = encoding_
        msp = doc.modelspace()
        for i, text in enumerate(texts):
            msp.add_mtext(text, dxfattribs={"insert": (0, -10 * i)})
        msp.add_line((0, 0), (30, 20))
        made["text " + page] = doc
    return made


# The count groups a reader may make room by, and the values they are set to.
COUNTS = [("LWPOLYLINE", 90), ("SPLINE", 72), ("SPLINE", 73), ("SPLINE", 74), ("LEADER", 76),
          ("HATCH", 91), ("HATCH", 93), ("HATCH", 95), ("HATCH", 96), ("INSERT", 70), ("INSERT", 71)]
HUGE = [2147483647, 100000000]


def counted():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 5)])
    msp.add_spline([(0, 0), (5, 5), (10, 0), (15, 5)])
    msp.add_leader([(0, 0), (5, 5), (10, 5)])
    hatch = msp.add_hatch()
    hatch.paths.add_polyline_path([(0, 0), (1, 0), (1, 1)], is_closed=True)
    edges = hatch.paths.add_edge_path()
    edges.add_spline(control_points=[(0, 0), (1, 1), (2, 0), (3, 1)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3)
    cell = doc.blocks.new("CELL")
    cell.add_line((0, 0), (1, 1))
    array = msp.add_blockref("CELL", (30, 0))
    array.dxf.column_count = 2
    array.dxf.row_count = 2
    array.dxf.column_spacing = 2
    array.dxf.row_spacing = 2
    msp.add_line((0, 0), (40, 10))
    return doc


def with_count(text, kind, code, value):
    """The file's text with the first group `code` of the first `kind` in ENTITIES set to value."""
    lines = text.split("\n")
    entities = False
    current = None
    for i in range(0, len(lines) - 1, 2):
        group, data = lines[i].strip(), lines[i + 1].strip()
        if group == "2" and data == "ENTITIES":
            entities = True
        elif group == "0":
            current = data
        elif entities and current == kind and group == str(code):
            lines[i + 1] = str(value)
            return "\n".join(lines)
    raise ValueError("no group %d in %s" % (code, kind))


def counts(folder):
    original = "%s/counted.dxf" % folder
    counted().saveas(original)
    with open(original, newline="") as f:
        text = f.read()
    for kind, code in COUNTS:
        for value in HUGE:
            with open("%s/%s %d %d.dxf" % (folder, kind, code, value), "w", newline="") as f:
                f.write(with_count(text, kind, code, value))
    # An array of references with both counts huge, and beyond 32 bits.
    for value in HUGE + [4294967301]:
        with open("%s/MINSERT %d.dxf" % (folder, value), "w", newline="") as f:
            f.write(with_count(with_count(text, "INSERT", 70, value), "INSERT", 71, value))


# The text of "UTF-8 chunks": letters of two bytes each, so that chunks of
# 250 bytes end inside letters.
UTF8_TEXT = ("xy\u00e9\u00c5" * 2251)[:9002]


def texts(folder):
    """Long texts, and a drawing of layers, colours, units and a TEXT."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_mtext("".join("%07d " % i for i in range(6250)), dxfattribs={"insert": (0, 0), "char_height": 2})
    msp.add_line((0, 0), (30, 20))
    doc.saveas("%s/long text.dxf" % folder)

    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_mtext("\\U+00E9" * 700, dxfattribs={"insert": (0, 0), "char_height": 2})
    msp.add_line((0, 0), (30, 20))
    doc.saveas("%s/escaped text.dxf" % folder)

    # UTF-8 in a drawing that names no code page, cut every 250 bytes as
    # dxflib's writer cuts it: inside letters.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_mtext("PLACEHOLDER", dxfattribs={"insert": (0, 0), "char_height": 2})
    msp.add_line((0, 0), (30, 20))
    path = "%s/UTF-8 chunks.dxf" % folder
    doc.saveas(path)
    with open(path, "rb") as f:
        data = f.read()
    raw = UTF8_TEXT.encode("utf-8")
    chunks = [raw[i:i + 250] for i in range(0, len(raw), 250)]
    groups = b"".join(b"  3\n" + c + b"\n" for c in chunks[:-1]) + b"  1\n" + chunks[-1]
    data = data.replace(b"  1\nPLACEHOLDER", groups)
    data = data.replace(b"  9\n$DWGCODEPAGE\n  3\nANSI_1252\n", b"")
    with open(path, "wb") as f:
        f.write(data)

    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    doc.layers.add("Outline", color=3)
    doc.layers.add("Notes", color=5)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "Outline"})
    msp.add_line((100, 0), (100, 50), dxfattribs={"layer": "Outline", "color": 1})
    msp.add_circle((50, 25), 10, dxfattribs={"layer": "Outline"})
    msp.add_text("Single line", dxfattribs={"layer": "Notes", "insert": (5, 5), "height": 3})
    msp.add_mtext("Multi", dxfattribs={"layer": "Notes", "insert": (5, 40), "char_height": 3})
    doc.saveas("%s/layers.dxf" % folder)


def summary(path):
    doc = ezdxf.readfile(path)
    print("V %s" % doc.dxfversion)
    print("U %d" % doc.header.get("$INSUNITS", 0))
    for layer in doc.layers:
        print("Y %s %d" % (layer.dxf.name, layer.dxf.color))
    for e in doc.modelspace():
        print("N %s %s %d" % (e.dxftype(), e.dxf.layer, e.dxf.get("color", 256)))


def without_endblk(path, block):
    """Takes the ENDBLK of the block out of the file, as a damaged drawing lacks it."""
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    pairs = [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    start = next(i for i, (c, v) in enumerate(pairs) if c.strip() == "2" and v.strip() == block)
    end = next(i for i in range(start, len(pairs)) if pairs[i][0].strip() == "0" and pairs[i][1].strip() == "ENDBLK")
    stop = next(i for i in range(end + 1, len(pairs)) if pairs[i][0].strip() == "0")
    del pairs[end:stop]
    with open(path, "w", newline="") as f:
        f.write("\n".join("%s\n%s" % pair for pair in pairs) + "\n")


def write(folder):
    for name, doc in drawings().items():
        doc.saveas("%s/%s.dxf" % (folder, name))
    # The last block of the drawing without its end, the model space after it.
    doc = ezdxf.new("R12")
    doc.blocks.new("UNENDED").add_circle((0, 0), 3)
    doc.modelspace().add_line((0, 0), (20, 10))
    doc.modelspace().add_circle((5, 5), 2)
    path = "%s/no ENDBLK.dxf" % folder
    doc.saveas(path)
    without_endblk(path, "UNENDED")
    texts(folder)


class Extents:
    def __init__(self):
        self.box = None

    def take(self, x, y):
        if self.box is None:
            self.box = [x, y, x, y]
        else:
            self.box = [min(self.box[0], x), min(self.box[1], y), max(self.box[2], x), max(self.box[3], y)]


def ellipse(out, box, c, u, v, t0, t1):
    while t1 <= t0:
        t1 += 2 * math.pi
    out.append("E %r %r %r %r %r %r %r %r" % (c.x, c.y, u.x, u.y, v.x, v.y, t0, t1))
    at = lambda t: (c.x + u.x * math.cos(t) + v.x * math.sin(t), c.y + u.y * math.cos(t) + v.y * math.sin(t))
    box.take(*at(t0))
    box.take(*at(t1))
    # x and y are extreme where -u sin t + v cos t is 0.
    for base in (math.atan2(v.x, u.x), math.atan2(v.y, u.y)):
        for k in range(-4, 6):
            t = base + k * math.pi
            if t0 < t < t1:
                box.take(*at(t))


def circle(out, box, entity, start, end):
    ocs = OCS(entity.dxf.extrusion)
    c = ocs.to_wcs(entity.dxf.center)
    r = entity.dxf.radius
    u = ocs.to_wcs(Vec3(r, 0, 0)) - ocs.to_wcs(Vec3(0, 0, 0))
    v = ocs.to_wcs(Vec3(0, r, 0)) - ocs.to_wcs(Vec3(0, 0, 0))
    ellipse(out, box, c, u, v, math.radians(start), math.radians(end))


def read(path):
    doc = ezdxf.readfile(path)
    out = []
    box = Extents()

    def walk(entities):
        for e in entities:
            kind = e.dxftype()
            if kind == "LINE":
                a, b = e.dxf.start, e.dxf.end
                out.append("L %r %r %r %r" % (a.x, a.y, b.x, b.y))
                box.take(a.x, a.y)
                box.take(b.x, b.y)
            elif kind == "CIRCLE":
                circle(out, box, e, 0, 360)
            elif kind == "ARC":
                circle(out, box, e, e.dxf.start_angle, e.dxf.end_angle)
            elif kind == "ELLIPSE":
                c, u = e.dxf.center, e.dxf.major_axis
                v = e.minor_axis
                t0, t1 = e.dxf.start_param, e.dxf.end_param
                if abs(t1 - t0) < 1e-12 or abs(abs(t1 - t0) - 2 * math.pi) < 1e-12:
                    t0, t1 = 0, 2 * math.pi
                ellipse(out, box, c, u, v, t0, t1)
            elif kind in ("LWPOLYLINE", "POLYLINE"):
                walk(e.virtual_entities())
            elif kind == "POINT":
                p = e.dxf.location
                out.append("P %r %r" % (p.x, p.y))
                box.take(p.x, p.y)
            elif kind == "MTEXT":
                p = e.dxf.insert
                # Its direction, or its angle in its object coordinate system.
                if e.dxf.hasattr("text_direction"):
                    d = e.dxf.text_direction
                else:
                    r = math.radians(e.dxf.rotation)
                    d = OCS(e.dxf.extrusion).to_wcs(Vec3(math.cos(r), math.sin(r), 0))
                degrees = math.degrees(math.atan2(d.y, d.x))
                # \U+ escapes are characters to every reader (ezdxf writes them in lower case).
                text = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), e.text)
                out.append("T %r %r %r %s" % (p.x, p.y, degrees, fast_plain_mtext(text).replace("\n", " ")))
                out.append("R %s" % text)

    walk(disassemble.recursive_decompose(doc.modelspace()))
    for line in out:
        print(line)
    if box.box:
        print("X %r %r %r %r" % tuple(box.box))


# Where each kind lies in the drawings "kinds": far enough apart that a
# click on one never reaches another.
def kinds(folder):
    for version in ("R12", "R2000", "R2018"):
        doc = ezdxf.new(version, setup=True)
        doc.appids.new("KEEPME")
        msp = doc.modelspace()
        modern = version != "R12"
        # Large enough that a click in the middle of each is far from its ends.
        def at(*xy):
            return tuple(3 * v for v in xy)
        cell = doc.blocks.new("CELL")
        cell.add_line(at(0, 0), at(20, 20))
        made = []
        made.append(msp.add_line(at(0, 0), at(40, 0)))
        made.append(msp.add_circle(at(80, 10), 60))
        made.append(msp.add_arc(at(140, 10), 60, 0, 180))
        if modern:
            made.append(msp.add_lwpolyline([at(180, 0), at(220, 0), at(220, 30)]))
        made.append(msp.add_text("note", dxfattribs={"insert": at(240, 0), "height": 15}))
        if modern:
            made.append(msp.add_mtext("memo", dxfattribs={"insert": at(0, -50), "char_height": 15}))
        made.append(msp.add_blockref("CELL", at(40, -80)))
        array = msp.add_blockref("CELL", at(80, -80))
        array.dxf.column_count = 3
        array.dxf.row_count = 2
        array.dxf.column_spacing = 75
        array.dxf.row_spacing = 75
        made.append(array)
        if modern:
            hatch = msp.add_hatch(color=3)
            hatch.paths.add_polyline_path([at(170, -80), at(190, -80), at(190, -60), at(170, -60)], is_closed=True)
            made.append(hatch)
        dimension = msp.add_linear_dim(base=at(220, -60), p1=at(200, -80), p2=at(240, -80))
        dimension.render()
        made.append(dimension.dimension)
        # An array of more cells than a save writes beside it, overlapping,
        # in a plane turned about the X axis (seen from above: x turned over).
        dash = doc.blocks.new("DASH")
        dash.add_line((0, 0), (90, 0))
        tilted = msp.add_blockref("DASH", (-606, 125), dxfattribs={"extrusion": (0, 0.6, 0.8)})
        tilted.dxf.column_count = 9
        tilted.dxf.row_count = 8
        tilted.dxf.column_spacing = 0.3
        tilted.dxf.row_spacing = 1.2
        made.append(tilted)
        for entity in made:
            entity.dxf.linetype = "DASHED"
            if modern:
                entity.dxf.lineweight = 50
            entity.set_xdata("KEEPME", [(1000, "kept"), (1040, 2.5)])
        if modern:
            doc.groups.new("EVERYTHING").extend(made)
        doc.saveas("%s/kinds %s.dxf" % (folder, version))


def audit(path):
    from ezdxf import recover
    doc, auditor = recover.readfile(path)
    for error in auditor.errors:
        print("error %s" % error.message)
    for fix in auditor.fixes:
        print("fix %s" % fix.message)
    auditor = doc.audit()
    for error in auditor.errors:
        print("error %s" % error.message)
    for fix in auditor.fixes:
        print("fix %s" % fix.message)


if __name__ == "__main__":
    if sys.argv[1] == "kinds":
        kinds(sys.argv[2])
    elif sys.argv[1] == "audit":
        audit(sys.argv[2])
    elif sys.argv[1] == "write":
        write(sys.argv[2])
    elif sys.argv[1] == "counts":
        counts(sys.argv[2])
    elif sys.argv[1] == "summary":
        summary(sys.argv[2])
    else:
        read(sys.argv[2])
