"""Draws the dress icons (assets/DressSprite/<DressSprite>.png) from the worn item models themselves:
every primitive of the model is projected flat (seen from the front and a little above, backpacks from
behind) and painted back to front with a dark outline, so each icon shows exactly what the cat wears."""

import math
import struct
import zlib

SIZE = 128
MARGIN = 12
OUTLINE = (58, 40, 52)


def rot_matrix(euler):
    """Degrees, applied z, then x, then y (as the engine's local Euler angles)."""
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    return mul(ry, mul(rx, rz))


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def samples(m):
    """Points on the surface of a primitive in its own space."""
    p = m["primitive"]
    pts = []
    if p == "box":
        sx, sy, sz = (s / 2 for s in m["size"])
        pts = [[a * sx, b * sy, c * sz] for a in (-1, 1) for b in (-1, 1) for c in (-1, 1)]
    elif p == "sphere":
        r = m.get("radius", 0.5)
        for i in range(7):
            lat = math.pi * (i / 6 - 0.5)
            for j in range(12):
                lon = 2 * math.pi * j / 12
                pts.append([r * math.cos(lat) * math.cos(lon), r * math.sin(lat), r * math.cos(lat) * math.sin(lon)])
    elif p in ("cylinder", "capsule"):
        r, h = m.get("radius", 0.5), m.get("height", 2.0)
        half = h / 2 if p == "cylinder" else max(h / 2 - r, 0.0)
        for y in (-half, half):
            for j in range(16):
                a = 2 * math.pi * j / 16
                pts.append([r * math.cos(a), y, r * math.sin(a)])
        if p == "capsule":
            pts += [[0, half + r, 0], [0, -half - r, 0]]
            for y, s in ((half, 1), (-half, -1)):
                for j in range(12):
                    a = 2 * math.pi * j / 12
                    pts.append([r * 0.7 * math.cos(a), y + s * r * 0.7, r * 0.7 * math.sin(a)])
    return pts


def hex_rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def collect(node, rot, pos, scale, out):
    """Each drawn part as (points in model space, colour)."""
    local_rot = rot_matrix(node.get("rotation", [0, 0, 0]))
    local_scale = node.get("scale", [1, 1, 1])
    p = node.get("position", [0, 0, 0])
    world_pos = [pos[i] + v for i, v in enumerate(apply(rot, [p[k] * scale[k] for k in range(3)]))]
    world_rot = mul(rot, local_rot)
    world_scale = [scale[i] * local_scale[i] for i in range(3)]
    for c in node.get("components", []):
        if c.get("type") == "MeshRenderer" and c.get("color"):
            pts = [[world_pos[i] + v for i, v in enumerate(apply(world_rot, [q[k] * world_scale[k] for k in range(3)]))]
                   for q in samples(c["mesh"])]
            out.append((pts, hex_rgb(c["color"])))
    for child in node.get("children", []):
        collect(child, world_rot, world_pos, world_scale, out)


def hull(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def inside(poly, x, y, grow):
    """Within `grow` pixels of the counter-clockwise convex polygon."""
    n = len(poly)
    for i in range(n):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey) or 1.0
        if (ex * (y - ay) - ey * (x - ax)) / length < -grow:
            return False
    return True


def draw(node, view):
    """RGBA rows of the icon of one worn item (its root node, without its own position)."""
    parts = []
    collect(dict(node, position=[0, 0, 0], rotation=node.get("rotation", [0, 0, 0])), rot_matrix(view), [0, 0, 0],
            [1, 1, 1], parts)
    if not parts:
        return None
    allx = [p[0] for pts, _ in parts for p in pts]
    ally = [p[1] for pts, _ in parts for p in pts]
    span = max(max(allx) - min(allx), max(ally) - min(ally)) or 1.0
    k = (SIZE - 2 * MARGIN) / span
    cx, cy = (max(allx) + min(allx)) / 2, (max(ally) + min(ally)) / 2
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    shapes = []
    for pts, color in parts:
        flat = [(SIZE / 2 + (p[0] - cx) * k, SIZE / 2 - (p[1] - cy) * k) for p in pts]
        poly = hull(flat)
        depth = sum(p[2] for p in pts) / len(pts)
        shapes.append((depth, poly, color))
    shapes.sort(key=lambda s: s[0])  # far (small z: the viewer looks from +z) first
    for _, poly, color in shapes:
        if len(poly) < 3:
            continue
        xs, ys = [p[0] for p in poly], [p[1] for p in poly]
        light = tuple(min(255, int(c * 1.12 + 12)) for c in color)
        for y in range(max(0, int(min(ys)) - 3), min(SIZE, int(max(ys)) + 4)):
            for x in range(max(0, int(min(xs)) - 3), min(SIZE, int(max(xs)) + 4)):
                px, py = x + 0.5, y + 0.5
                if inside(poly, px, py, 0.0):
                    top = (py - min(ys)) / ((max(ys) - min(ys)) or 1.0) < 0.35
                    pixels[y][x] = (light if top else color) + (255,)
                elif inside(poly, px, py, 2.5):
                    pixels[y][x] = OUTLINE + (255,)
    return pixels


def write_png(path, pixels):
    rows = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
