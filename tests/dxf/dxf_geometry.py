#!/usr/bin/env python3
"""Drawings written by ezdxf, and ezdxf's view of a drawing's model space.

  dxf_geometry.py write FOLDER   writes the drawings the tests read
  dxf_geometry.py read FILE      prints what the model space draws, with
                                 block references expanded and object
                                 coordinates turned into world coordinates:
    L x1 y1 x2 y2                    a straight segment
    E cx cy ux uy vx vy t0 t1        c + u cos t + v sin t, t from t0 up to t1
    P x y                            a point
    T x y degrees text               a text's insertion point and direction
    X left bottom right top          the extents, exact
"""
import math
import sys

import ezdxf
from ezdxf import disassemble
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
    return made


def write(folder):
    for name, doc in drawings().items():
        doc.saveas("%s/%s.dxf" % (folder, name))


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
                out.append("T %r %r %r %s" % (p.x, p.y, e.get_rotation(), e.plain_text().replace("\n", " ")))

    walk(disassemble.recursive_decompose(doc.modelspace()))
    for line in out:
        print(line)
    if box.box:
        print("X %r %r %r %r" % tuple(box.box))


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2])
    else:
        read(sys.argv[2])
