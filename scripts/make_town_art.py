#!/usr/bin/env python3
"""Writes the town: where every story spot, decoration slot and piece of scenery stands, and their pictures.

Outputs assets/tables/Town.json (the ground, the paths and where everything stands) and assets/art/town/town.json (the
picture recipes), and moves the story's cameras and people with their spots (assets/tables/Task.json, assets/plots,
the customers' seats of assets/tables/Scene.json, the decoration events' and the residents' plots).

The town is laid out on a grid turned to the drawing's isometric axes, so that streets, lots and buildings line up: u
runs up and to the right on the screen, v down and to the right. Each story day has a lot of its own with a main
building at the back and smaller pieces at its corners; the sea and the beach lie along the bottom right. Every spot
is drawn from a small kit: an isometric house with walls and a gabled roof, a paved, wooden, grassy or sandy tile with
things on it, a fountain, a lamp, a stall, a pier, a boat. Before its task a spot is grey, broken and weedy; after it,
it is painted and in flower, in one of three palettes when the task offers a choice of looks.

    scripts/make_town_art.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import decoration_looks  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# ---- The grid ----
CU, CV = 0.79, 0.615  # the unit vectors: u = (CU, CV), v = (CU, -CV) in (x, z)
LOT = 265  # from one lot's centre to the next, the street included
HALF = 115  # half a lot's side
SIN_PITCH = 0.643  # how much the camera's tilt shortens the ground's depth


# Where the grid's origin lies, so that the lots sit round the middle of the rig's rectangle.
ORIGIN_X, ORIGIN_Z = 80, -60


def xz(u, v):
    return [round(ORIGIN_X + CU * (u + v), 1), round(ORIGIN_Z + CV * (u - v), 1)]


# The rig's rectangle (the camera code's bounds): a task's camera is held inside it.
CAM_X, CAM_Z = (-240, 450), (-850, -30)
# The coast runs along u: sea for v above SEA_V, the beach below it down to the promenade.
SEA_V, SAND_V, PROMENADE_V = 890, 770, 748
ROWS = [610, 345, 80, -185, -450]  # the lots' v, from the sea inland
COLUMNS = [-835, -570, -305, -40, 225, 490]

# Which lot holds what (the lighthouse stands on the hill at the town's top edge, where it hides no lot behind it): a story day, the decoration plaza of the monthly events, the park of the week activities and
# the dice board, the residents' yards.
LOTS = {
    (-835, 610): 3, (-570, 610): 1, (-305, 610): 2, (-40, 610): 16,
    (-835, 345): 10, (-570, 345): 6, (-305, 345): "plaza", (-40, 345): 7, (225, 345): 18,
    (-570, 80): 14, (-305, 80): 9, (-40, 80): 8, (225, 80): 11, (490, 80): 5,
    (-305, -185): 15, (-40, -185): 12, (225, -185): 13, (490, -185): 17,
    (-40, -450): "park", (225, -450): "yards",
}

# ---- The story's spots ----
DAYS = 18
CHOICE_TASKS = {1: {1, 3, 4, 5}}


def tasks_of(day):
    return 5 if day in (1, DAYS) else 4


def playable(day):
    return 4 if day == DAYS else tasks_of(day)


# What each task renovates. The first entry of a day with a lot is its main piece at the back; the others take the
# lot's left, right and front corners in turn. A spot's kind names the kit's drawing; its list holds what stands on it.
SPOTS = {
    1: [("cafe", "☕"), ("tile", "paving", ["🌷", "🪴", "🌼"], ["🍂", "🍂", "🍂"]), ("tile", "paving", ["🪑", "☕", "🪑"]),
        ("stall", "🧁"), ("stall", "🍹")],
    2: [("fountain",), ("bench",), ("bed", ["🌷", "🌸", "🌼", "🌷"]), ("lamp",)],
    3: [("pier",), ("boat",), ("tile", "wood", ["🎣", "🪣", "⚓"]), ("tile", "wood", ["📦", "🐟", "📦"])],
    4: [("parasol",), ("lifeguard",), ("tile", "sand", ["🏰"], ["🪣"]), ("pool",)],
    5: [("house", "🚪"), ("lighthouse",), ("lamp",), ("tile", "stones", ["🌼", "🪨", "🌸"], ["🌿", "🪨", "🌿"])],
    6: [("bakery", "🥖"), ("tile", "paving", ["🔥", "🍞"]), ("tile", "paving", ["🪑", "🥐", "🪑"]), ("sign", "🥐")],
    7: [("stall", "🍊"), ("flags",), ("tile", "paving", ["🛒", "🍎"]), ("tile", "paving", ["📦", "🍉", "📦"])],
    8: [("hall", "🏛️"), ("tower",), ("sign", "📜"), ("palms",)],
    9: [("workshop", "🪚"), ("tile", "wood", ["🪵", "🪵"]), ("tile", "wood", ["🪚", "🔨"]), ("tile", "paving", ["🗿", "🦆"])],
    10: [("shop", "🐚"), ("sign", "🎐"), ("tile", "stones", ["🐚", "🐚", "🐚"]), ("stall", "🐚")],
    11: [("pavilion", "🌸"), ("bed", ["🌹", "🌷", "🌹", "🌷"]), ("pool",), ("bed", ["🌻", "🌻", "🌻", "🌻"])],
    12: [("cabin", "📚"), ("tile", "wood", ["📚", "📖"]), ("tile", "grass", ["🛋️", "🛋️"]), ("sign", "📝")],
    13: [("tile", "grass", ["🌼", "🌿", "🌼"], ["🌿", "🌿", "🌿"]), ("stage",), ("bench",), ("lamp",)],
    14: [("carousel",), ("tile", "paving", ["🐴", "🎨"]), ("lamp",), ("tile", "paving", ["🎵", "🎶"])],
    15: [("stall", "🍢"), ("tile", "stones", ["🔥", "🍲"]), ("tile", "wood", ["🪑", "🍜", "🪑"]), ("sign", "🏮")],
    16: [("bench",), ("pavilion", "🔭"), ("tile", "grass", ["🔭"]), ("bed", ["🌼", "🌸", "🌺", "🌼"])],
    17: [("guesthouse", "🛏️"), ("tile", "wood", ["🪴", "☂️", "🪴"]), ("bed", ["🌷", "🌼", "🌷", "🌼"]), ("sign", "👋")],
    18: [("arch",), ("lamp",), ("tile", "paving", ["🎆", "🎇"]), ("tile", "stones", ["🗿"], ["🪨"])],
}
# The main piece of these days is not their first task.
MAIN = {5: 1, 11: 0, 13: 1, 16: 1}
TALL = {"cafe", "bakery", "shop", "hall", "workshop", "cabin", "guesthouse", "house", "lighthouse", "tower",
        "pavilion", "stage", "carousel", "arch", "lifeguard"}

# How tall a kind of piece stands: 2 over the heads of people, 1 about as tall, 0 lying on the ground.
HEIGHT = {"stall": 1.6, "lamp": 1.5, "sign": 1.2, "flags": 1.3, "palms": 1.4, "parasol": 1.3, "fountain": 1,
          "lifeguard": 2, "tile": 0, "bed": 0, "pool": 0, "bench": 0.5}
HEIGHT.update({kind: 2 for kind in TALL})

# A lot's corners, as (u, v) offsets from its centre and the side of the square footprint.
CORNERS = {"back": (50, -50, 120), "left": (-62, -62, 86), "right": (62, 62, 86), "front": (-62, 62, 86)}


def rect(cu, cv, side):
    h = side / 2
    return [cu - h, cv - h, cu + h, cv + h]


def lot_of(day):
    for (u, v), what in LOTS.items():
        if what == day:
            return u, v
    return None


def spot_rects(day):
    """The footprint of each task's spot, as [u0, v0, u1, v1]."""
    count = playable(day)
    if day == 3:
        u, v = lot_of(3)
        # The pier runs out to sea from the promenade, the boat lies beside it; nets and crates on the quay behind.
        return [[u - 40, 760, u + 20, 975], [u + 40, 895, u + 120, 965], [u - 100, v - 100, u - 20, v - 20],
                [u + 20, v + 20, u + 100, v + 100]]
    if day == 4:
        # On the sand in front of the cafe and the square.
        return [[u - 36, 778, u + 36, 850] for u in (-495, -410, -325, -240)]
    u, v = lot_of(day)
    # The tallest piece stands at the back, the lowest at the front corner, so that nothing hides what is behind it.
    main = MAIN.get(day, 0)
    rest = sorted((t for t in range(count) if t != main), key=lambda t: -HEIGHT.get(SPOTS[day][t][0], 1))
    order = [main] + rest
    corners = ["back", "left", "right", "front"]
    rects = [None] * count
    for k, t in enumerate(order[:4]):
        du, dv, side = CORNERS[corners[k]]
        rects[t] = rect(u + du, v + dv, side)
    if count == 5:
        # The cafe's fifth piece is a kiosk on the sand, by the pier.
        rects[order[4]] = [u - 200, 778, u - 128, 850]
    return rects


def spots():
    out = []
    for day in range(1, DAYS + 1):
        for t, r in enumerate(spot_rects(day)):
            task = t + 1
            kind = SPOTS[day][t]
            # A piece rests below its footprint's middle, as low as the footprint's front corner (the lowest on the
            # screen); the footprint is kept to check that no two overlap.
            cx = xz((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)[0]
            fz = xz(r[0], r[3])[1]
            out.append({"id": f"{day}_{task}", "kind": kind[0], "at": [cx, 0, fz],
                        "footprint": [xz(r[0], r[1]), xz(r[2], r[1]), xz(r[2], r[3]), xz(r[0], r[3])],
                        "before": True, "choice": task in CHOICE_TASKS.get(day, {2}), "_rect": r})
    return out


# ---- Palettes ----
WALLS = ["#fbeed3", "#fde2d2", "#e3f1f7", "#f9f1d8", "#e9f3df", "#f6dfe8"]
ROOFS = ["#f0654f", "#4f9be0", "#3fbfa8", "#f5a94a", "#a47fd6", "#e8503a"]
ACCENT = ["#ffffff", "#ffd34e", "#ff8fa3", "#8fd6a8"]
SHABBY_WALL = "#d6cbbd"
SHABBY_ROOF = "#9d9084"
WOOD = "#b07a4c"
DARK = "#5b3a22"
FLOWERS = [("🌷", "🌼"), ("🌸", "🌺"), ("🌻", "🌼"), ("🌷", "🌸"), ("🌺", "🌻"), ("🌼", "🌸")]


def shade(colour, percent):
    """The colour darker by `percent` per cent, as a plain colour that can take another shade."""
    c = colour.lstrip("#")
    rgb = [int(c[k:k + 2], 16) for k in (0, 2, 4)]
    return "#" + "".join(f"{max(0, min(255, round(x * (1 - percent / 100)))):02x}" for x in rgb)


def look(seed, variant):
    i = (seed * 3 + variant * 2) % len(WALLS)
    return {"wall": WALLS[i], "roof": ROOFS[(seed + variant * 2) % len(ROOFS)], "accent": ACCENT[(seed + variant) % 4]}


def P(*pts):
    return [round(c, 1) for p in pts for c in p]


def up(p, h):
    return (p[0], p[1] - h)


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def diamond(side):
    """The front, right, back and left corners of a square footprint, the front one at (0, 0), y down."""
    hw = side * CU
    return (0, 0), (hw, -hw / 2), (0, -hw), (-hw, -hw / 2)


def shadow(side):
    f, r, b, l = diamond(side * 1.08)
    return {"polygon": P(f, r, b, l), "at": [0, 4], "fill": "#28000000"}


def slab(side, top, edge, thick=8):
    """A tile: its top face and its two front edges."""
    f, r, b, l = diamond(side)
    return [{"polygon": P(l, f, up(f, -thick), up(l, -thick)), "fill": edge + "-12"},
            {"polygon": P(f, r, up(r, -thick), up(f, -thick)), "fill": edge + "-24"},
            {"polygon": P(f, r, b, l), "fill": top, "stroke": edge, "strokeWidth": 2}]


def house(side, h, wall, roof, shabby, lk, kind, sign, seed):
    f, r, b, l = diamond(side * 0.86)
    hw = f[0] - l[0]
    rh = h * 0.55
    mfr, mlb = mix(f, r, 0.5), mix(l, b, 0.5)
    layers = [shadow(side)]
    layers += [{"polygon": P(l, f, up(f, h), up(l, h)), "fill": [wall, wall + "-8"], "stroke": DARK + "+20",
                "strokeWidth": 2},
               {"polygon": P(f, r, up(r, h), up(f, h)), "fill": [wall + "-14", wall + "-24"], "stroke": DARK + "+20",
                "strokeWidth": 2}]
    # The gable over the right wall, then the roof's back and front slopes.
    o = 8
    layers += [{"polygon": P(up(f, h), up(r, h), up(mfr, h + rh)), "fill": wall + "-8", "stroke": DARK + "+20",
                "strokeWidth": 2},
               {"polygon": P(up(r, h), up((b[0], b[1]), h), up(mlb, h + rh), up(mfr, h + rh)),
                "fill": roof + "-25"},
               {"polygon": P((f[0] + o * 0.5, f[1] - h + o * 0.6), (l[0] - o, l[1] - h + o * 0.3), up(mlb, h + rh + 3),
                             up(mfr, h + rh + 3)),
                "fill": [roof + "+12", roof], "stroke": roof + "-30", "strokeWidth": 3}]
    if not shabby:
        # Roof tiles: a few lines across the front slope.
        for t in (0.33, 0.66):
            a, c = mix(up(f, h), up(mfr, h + rh), t), mix(up(l, h), up(mlb, h + rh), t)
            layers.append({"line": P(a, c), "stroke": roof + "-18", "strokeWidth": 2})
    # The door on the left wall, windows on the right one.
    def on_left(t, y):
        return up(mix(f, l, t), y)

    def on_right(t, y):
        return up(mix(f, r, t), y)

    door = P(on_left(0.36, 0), on_left(0.62, 0), on_left(0.62, h * 0.62), on_left(0.36, h * 0.62))
    layers.append({"polygon": door, "fill": [WOOD, WOOD + "-20"] if not shabby else "#6d5a4c", "stroke": DARK,
                   "strokeWidth": 2})
    glass = ["#c9eeff", "#7cc6f0"] if not shabby else "#4f463f"
    for t0 in ((0.2, 0.42), (0.58, 0.8)):
        win = P(on_right(t0[0], h * 0.38), on_right(t0[1], h * 0.38), on_right(t0[1], h * 0.78),
                on_right(t0[0], h * 0.78))
        layers.append({"polygon": win, "fill": glass, "stroke": "#ffffff" if not shabby else "#3b332d",
                       "strokeWidth": 3})
    if shabby:
        layers += [{"line": P(on_right(0.15, h * 0.45), on_right(0.47, h * 0.72)), "stroke": WOOD, "strokeWidth": 6},
                   {"line": P(on_right(0.55, h * 0.72), on_right(0.85, h * 0.45)), "stroke": WOOD, "strokeWidth": 6},
                   {"line": P(on_left(0.3, h * 0.5), on_left(0.68, h * 0.3)), "stroke": WOOD, "strokeWidth": 6},
                   {"polygon": P(mix(up(f, h), up(mlb, h + rh), 0.45), mix(up(f, h), up(mlb, h + rh), 0.62),
                                 mix(up(l, h), up(mfr, h + rh), 0.55)), "fill": "#3b332d"},
                   {"line": P(on_left(0.8, h * 0.9), on_left(0.88, h * 0.55), on_left(0.78, h * 0.3)),
                    "stroke": "#6f655b", "strokeWidth": 2},
                   {"emoji": "🌿", "at": [l[0] * 0.8, l[1] * 0.5 - 4], "scale": 0.24},
                   {"emoji": "🌿", "at": [r[0] * 0.7, r[1] * 0.6 - 6], "scale": 0.2},
                   {"emoji": "🕸️", "at": list(on_right(0.9, h * 0.9)), "scale": 0.18}]
    else:
        # Flower boxes under the windows, a lamp by the door, and the shop's sign or awning.
        for t0 in ((0.2, 0.42), (0.58, 0.8)):
            a, c = on_right(t0[0], h * 0.36), on_right(t0[1], h * 0.36)
            layers.append({"line": P(a, c), "stroke": lk["accent"] if lk["accent"] != "#ffffff" else "#ff8fa3",
                           "strokeWidth": 7})
        layers += [{"emoji": "🌷", "at": [l[0] * 0.85, l[1] * 0.45 - 6], "scale": 0.22},
                   {"emoji": "🌼", "at": [r[0] * 0.82, r[1] * 0.55 - 6], "scale": 0.2}]
        if kind in ("cafe", "shop", "bakery"):
            for k in range(4):
                a, c = mix(f, r, k / 4), mix(f, r, (k + 1) / 4)
                y0, y1 = h * 0.9, h * 0.8
                layers.append({"polygon": P(up(a, y0), up(c, y0), (c[0] + 4, c[1] - y1 + 14), (a[0] + 4, a[1] - y1 + 14)),
                               "fill": roof if k % 2 == 0 else "#ffffff", "stroke": roof + "-20", "strokeWidth": 1})
        if kind == "hall":
            layers.append({"ellipse": [30, 30], "at": list(up(mfr, h + rh * 0.45)), "fill": ["#ffffff", "#f1ece2"],
                           "stroke": DARK})
            layers.append({"line": P(up(mfr, h + rh * 0.45), up(mfr, h + rh * 0.45 + 10)), "stroke": DARK,
                           "strokeWidth": 2})
    if sign:
        at = up(mix(f, l, 0.82), h * 0.78)
        board = {"ellipse": [34, 34], "at": list(at), "fill": "#fff7e6" if not shabby else "#9b9186",
                 "stroke": DARK, "strokeWidth": 3}
        glyph = {"emoji": sign, "at": list(at), "scale": 0.2, "grey": 0.9 if shabby else 0,
                 "rotate": 18 if shabby else 0}
        layers += [board, glyph]
    if kind == "guesthouse" and not shabby:
        a, c = on_right(0.1, h * 0.55), on_right(0.9, h * 0.55)
        layers.append({"line": P(a, c), "stroke": "#ffffff", "strokeWidth": 5})
    if kind == "workshop" or kind == "bakery":
        ch = mix(up(l, h), up(mlb, h + rh), 0.6)
        layers.append({"rect": [14, 30], "at": [ch[0], ch[1] - 10], "fill": "#9c6a4a" if not shabby else "#6f655b",
                       "stroke": DARK})
        if not shabby:
            layers.append({"emoji": "💨", "at": [ch[0] + 6, ch[1] - 38], "scale": 0.2, "opacity": 0.7})
    return layers, h + rh + hw / 2 + 20


def tower(side, h, body, top, shabby, kind):
    f, r, b, l = diamond(side * 0.62)
    layers = [shadow(side * 0.8),
              {"polygon": P(l, f, up(f, h), up(l, h)), "fill": [body, body + "-10"], "stroke": DARK + "+20",
               "strokeWidth": 2},
              {"polygon": P(f, r, up(r, h), up(f, h)), "fill": [body + "-16", body + "-26"], "stroke": DARK + "+20",
               "strokeWidth": 2}]
    if kind == "lighthouse":
        stripe = "#8a7f75" if shabby else top
        for y0 in (0.22, 0.58):
            layers += [{"polygon": P(up(l, h * y0), up(f, h * y0), up(f, h * (y0 + 0.16)), up(l, h * (y0 + 0.16))),
                        "fill": stripe},
                       {"polygon": P(up(f, h * y0), up(r, h * y0), up(r, h * (y0 + 0.16)), up(f, h * (y0 + 0.16))),
                        "fill": stripe + "-15"}]
    # The lantern room or the clock, and a pointed cap.
    cap = up((0, -side * 0.62 * CU / 2), h)
    lamp = "#4f463f" if shabby else ["#fff7b0", "#ffd34e"]
    layers += [{"rect": [side * 0.62, 26], "at": [0, cap[1] - 6], "fill": lamp, "stroke": DARK},
               {"polygon": P((-side * 0.42, cap[1] - 18), (side * 0.42, cap[1] - 18), (0, cap[1] - 54)),
                "fill": [top + "+10", top], "stroke": top + "-30", "strokeWidth": 2}]
    if kind == "tower":
        layers.append({"ellipse": [24, 24], "at": list(up(mix(f, r, 0.5), h * 0.75)),
                       "fill": "#ffffff" if not shabby else "#9b9186", "stroke": DARK})
    if shabby:
        layers += [{"line": P(up(l, h * 0.9), up(mix(l, f, 0.4), h * 0.5)), "stroke": "#6f655b", "strokeWidth": 2},
                   {"emoji": "🌿", "at": [l[0], l[1] * 0.5 - 4], "scale": 0.22},
                   {"emoji": "🕸️", "at": [r[0] * 0.6, cap[1] + 10], "scale": 0.18}]
    else:
        layers += [{"emoji": "🌼", "at": [l[0], l[1] * 0.5 - 4], "scale": 0.2},
                   {"emoji": "🌷", "at": [r[0], r[1] * 0.5 - 4], "scale": 0.2}]
        if kind == "lighthouse":
            layers.append({"ellipse": [70, 26], "at": [0, cap[1] - 6], "fill": "#50fff4b0"})
    return layers, h + 80 + side * 0.3


def open_roof(side, roof, posts, shabby, kind, glyph):
    """A roof on posts over a tile: a pavilion, a stage, a carousel, a lifeguard's tower or the festival arch."""
    f, r, b, l = diamond(side * 0.8)
    base_top = "#cfc4b4" if shabby else ("#f3e6c6" if kind != "lifeguard" else "#e9c48e")
    layers = [shadow(side)] + slab(side * 0.8, base_top, "#a89a86", 8)
    h = {"pavilion": 62, "stage": 56, "carousel": 58, "lifeguard": 80, "arch": 76}[kind]
    post = "#7a6e64" if shabby else posts
    for p in (l, f, r):
        layers.append({"line": P(p, up(p, h)), "stroke": post, "strokeWidth": 6})
    if kind == "arch":
        layers = [shadow(side * 0.7),
                  {"line": P(l, up(l, h)), "stroke": post, "strokeWidth": 10},
                  {"line": P(r, up(r, h)), "stroke": post, "strokeWidth": 10},
                  {"line": P(up(l, h), up(mix(l, r, 0.5), h + 26), up(r, h)), "stroke": "#7a6e64" if shabby else roof,
                   "strokeWidth": 14}]
        if not shabby:
            layers += [{"emoji": e, "at": list(up(mix(l, r, t), h + 26 * (1 - abs(t - 0.5) * 2) + 4)), "scale": 0.2}
                       for e, t in (("🎈", 0.1), ("🐚", 0.3), ("🌸", 0.5), ("🐚", 0.7), ("🎈", 0.9))]
        else:
            layers += [{"emoji": "🪵", "at": [0, -10], "scale": 0.3, "grey": 0.8, "rotate": 30}]
        return layers, h + 70
    if kind == "stage":
        curtain = "#8a7f75" if shabby else roof
        layers.append({"polygon": P(up(l, 8), up(b, 8), up(b, h), up(l, h)), "fill": [curtain + "+10", curtain]})
    top = "#7a6e64" if shabby else roof
    cone = [(l[0] - 8, l[1] - h), (0, f[1] - h + 8), (r[0] + 8, r[1] - h), (0, b[1] - h - 8)]
    peak = (0, (f[1] + b[1]) / 2 - h - (34 if kind != "stage" else 18))
    layers += [{"polygon": P(cone[0], cone[1], cone[2], peak), "fill": [top + "+12", top], "stroke": top + "-30",
                "strokeWidth": 3}]
    if kind in ("carousel", "pavilion") and not shabby:
        for k in range(5):
            a = mix(cone[0], cone[1], k / 5) if k < 3 else mix(cone[1], cone[2], (k - 2) / 3)
            layers.append({"ellipse": [10, 10], "at": list(a), "fill": "#ffffff" if k % 2 else "#ffd34e"})
    if glyph:
        layers.append({"emoji": glyph, "at": [0, -h * 0.4 + f[1] * 0.3 - 16], "scale": 0.34,
                       "grey": 0.85 if shabby else 0})
    if shabby:
        layers += [{"emoji": "🍂", "at": [l[0] * 0.5, -10], "scale": 0.2},
                   {"polygon": P(mix(cone[0], peak, 0.5), mix(cone[1], peak, 0.4), mix(cone[0], cone[1], 0.6)),
                    "fill": "#3b332d"}]
    return layers, h + 80


TILES = {"paving": ("#f3e6c6", "#cdb68c"), "wood": ("#c99868", "#8a5a3a"), "grass": ("#9fdc7c", "#5cab44"),
         "sand": ("#f6e3b0", "#d9b27a"), "stones": ("#e7ded0", "#b0a38e")}


def tile(side, base, items, before_items, shabby, seed, lk):
    top, edge = TILES[base]
    if shabby:
        top, edge = ("#c2ab8e", "#8a735c") if base != "sand" else ("#d8c8a2", "#b39d72")
    layers = [shadow(side)] + slab(side * 0.92, top, edge, 7)
    f, r, b, l = diamond(side * 0.92)
    if base == "paving" and not shabby:
        for t in (0.33, 0.66):
            layers += [{"line": P(mix(l, f, t), mix(b, r, t)), "stroke": edge + "+20", "strokeWidth": 2},
                       {"line": P(mix(f, r, t), mix(l, b, t)), "stroke": edge + "+20", "strokeWidth": 2}]
    if base == "wood" and not shabby:
        for t in (0.2, 0.4, 0.6, 0.8):
            layers.append({"line": P(mix(l, f, t), mix(b, r, t)), "stroke": edge, "strokeWidth": 2})
    centre = (0, f[1] + (b[1] - f[1]) / 2)
    shown = before_items if (shabby and before_items) else items
    n = len(shown)
    spots = {1: [(0, 0)], 2: [(-0.3, 0), (0.3, 0)], 3: [(-0.34, 0.08), (0, -0.16), (0.34, 0.08)],
             4: [(-0.36, 0), (0, -0.2), (0.36, 0), (0, 0.2)]}[n]
    size = 0.42 if n == 1 else 0.3
    for k, (ox, oy) in enumerate(spots):
        at = [centre[0] + ox * side * CU * 1.2, centre[1] + oy * side * 0.6 - 16]
        layer = {"emoji": shown[k], "at": at, "scale": size}
        if shabby and not before_items:
            layer.update({"grey": 0.85, "rotate": (-1) ** k * 16, "opacity": 0.85})
        layers.append(layer)
    if shabby:
        layers += [{"line": P(mix(l, f, 0.3), mix(l, b, 0.5), mix(f, r, 0.5)), "stroke": edge, "strokeWidth": 2},
                   {"emoji": "🌿", "at": [l[0] * 0.6, l[1] * 0.6], "scale": 0.18},
                   {"emoji": "🪨", "at": [r[0] * 0.55, r[1] * 0.4], "scale": 0.14}]
    else:
        # A painted rim along the front edges and flowers at the sides, in the look's colours.
        flowers = FLOWERS[ROOFS.index(lk["roof"]) % len(FLOWERS)]
        layers[3:3] = [{"line": P(l, f, r), "stroke": lk["roof"], "strokeWidth": 5}]
        layers += [{"emoji": flowers[0], "at": [l[0] * 0.72, l[1] * 0.5 - 4], "scale": 0.16},
                   {"emoji": flowers[1], "at": [r[0] * 0.72, r[1] * 0.5 - 4], "scale": 0.16}]
    return layers, side * 0.5 + 90


def small(kind, side, shabby, lk, seed, glyph):
    """The kit's other low pieces, on a footprint of `side`."""
    f, r, b, l = diamond(side * 0.9)
    c = (0, (f[1] + b[1]) / 2)
    if kind == "fountain" or kind == "pool":
        basin = "#9c958c" if shabby else "#eee8de"
        water = "#6d665e" if shabby else ["#8fdcff", "#3aa5e8"]
        w = side * CU * 1.6
        layers = [shadow(side), {"ellipse": [w, w * 0.5], "at": [0, c[1] + 4], "fill": [basin, basin + "-22"],
                                 "stroke": "#6b6258"},
                  {"ellipse": [w * 0.82, w * 0.38], "at": [0, c[1]], "fill": water}]
        if kind == "fountain":
            layers += [{"rect": [16, 40], "at": [0, c[1] - 20], "fill": basin, "stroke": "#6b6258"},
                       {"ellipse": [48, 16], "at": [0, c[1] - 40], "fill": basin, "stroke": "#6b6258"}]
            layers.append({"emoji": "🍂", "at": [-14, c[1] - 2], "scale": 0.2} if shabby else
                          {"emoji": "💦", "at": [0, c[1] - 62], "scale": 0.3})
        else:
            layers.append({"emoji": "🍂", "at": [10, c[1]], "scale": 0.2} if shabby else
                          {"emoji": "🦆", "at": [8, c[1] - 10], "scale": 0.2})
        return layers, 130
    if kind == "bed":
        top, edge = ("#7a5a40", "#4a3424") if shabby else ("#7dce5a", "#4f9a38")
        layers = [shadow(side)] + slab(side * 0.9, top, edge, 9)
        if shabby:
            layers += [{"emoji": "🥀", "at": [-14, c[1] - 12], "scale": 0.24},
                       {"emoji": "🌿", "at": [16, c[1] - 4], "scale": 0.22}]
        else:
            shift_ = ROOFS.index(lk["roof"]) % len(glyph)
            layers.insert(-1, {"line": P(l, f, r), "stroke": lk["roof"], "strokeWidth": 5})
            for k, (ox, oy) in enumerate([(-0.34, 0), (0, -0.18), (0.34, 0), (0, 0.18)]):
                layers.append({"emoji": glyph[(k + shift_) % len(glyph)],
                               "at": [ox * side * CU * 1.2, c[1] + oy * side * 0.6 - 14], "scale": 0.26})
        return layers, 120
    if kind == "bench":
        seat = "#8f8276" if shabby else lk["roof"]
        layers = [shadow(side)] + slab(side * 0.9, "#cfc4b4" if shabby else "#f3e6c6", "#a89a86", 6)
        a, bb = mix(l, f, 0.5), mix(b, r, 0.5)
        for p in (a, bb):
            layers.append({"line": P(up(p, 0), up(p, 16)), "stroke": "#4a4a4a", "strokeWidth": 4})
        layers += [{"line": P(up(a, 18), up(bb, 18)), "stroke": seat, "strokeWidth": 10},
                   {"line": P(up(a, 34), up(bb, 36 if shabby else 34)), "stroke": seat + "-10", "strokeWidth": 8}]
        layers.append({"emoji": "🌿", "at": [f[0], -8], "scale": 0.2} if shabby else
                      {"emoji": "🪴", "at": [l[0] * 0.7, l[1] * 0.6 - 10], "scale": 0.24})
        return layers, 110
    if kind == "lamp":
        pole = "#6d665e" if shabby else "#3f4a5a"
        layers = [shadow(side * 0.6), {"ellipse": [30, 12], "at": [0, c[1]], "fill": pole},
                  {"line": [0, c[1], 0, c[1] - 92], "stroke": pole, "strokeWidth": 6},
                  {"polygon": [-12, c[1] - 92, 12, c[1] - 92, 8, c[1] - 112, -8, c[1] - 112],
                   "fill": "#5a5048" if shabby else ["#fff7b0", "#ffd34e"], "stroke": pole}]
        if shabby:
            layers += [{"emoji": "🕸️", "at": [8, c[1] - 104], "scale": 0.16},
                       {"line": [0, c[1] - 70, 14, c[1] - 60], "stroke": pole, "strokeWidth": 3}]
        else:
            layers += [{"ellipse": [48, 48], "at": [0, c[1] - 102], "fill": "#40fff4b0"},
                       {"emoji": "🌸", "at": [-18, c[1] - 4], "scale": 0.18},
                       {"rect": [30, 14], "at": [0, c[1] - 66], "radius": 3, "fill": lk["roof"], "stroke": "#ffffff"}]
        return layers, 150
    if kind == "sign":
        post = "#6d665e" if shabby else WOOD
        layers = [shadow(side * 0.6), {"line": [-22, c[1], -22, c[1] - 70], "stroke": post, "strokeWidth": 6},
                  {"line": [22, c[1], 22, c[1] - 70], "stroke": post, "strokeWidth": 6},
                  {"rect": [74, 44], "at": [0, c[1] - 62], "radius": 6, "rotate": 8 if shabby else 0,
                   "fill": "#9b9186" if shabby else ["#fff7e6", lk["wall"]], "stroke": DARK if shabby else lk["roof"],
                   "strokeWidth": 3 if shabby else 5},
                  {"emoji": glyph, "at": [0, c[1] - 62], "scale": 0.26, "grey": 0.9 if shabby else 0}]
        layers.append({"emoji": "🌿", "at": [12, c[1] - 2], "scale": 0.18} if shabby else
                      {"emoji": "🌼", "at": [-30, c[1] - 4], "scale": 0.16})
        return layers, 130
    if kind == "stall":
        top = lk["roof"]
        w = side * CU * 0.62
        counter = [WOOD, shade(WOOD, 20)]
        layers = [shadow(side * 0.8),
                  {"polygon": [-w, c[1] + 6, w, c[1] + 6, w, c[1] - 22, -w, c[1] - 22], "fill": counter,
                   "stroke": DARK, "strokeWidth": 2},
                  {"line": [-w + 4, c[1] - 22, -w + 4, c[1] - 62], "stroke": DARK, "strokeWidth": 4},
                  {"line": [w - 4, c[1] - 22, w - 4, c[1] - 62], "stroke": DARK, "strokeWidth": 4}]
        for k in range(6):
            x0, x1 = -w - 6 + k * (2 * w + 12) / 6, -w - 6 + (k + 1) * (2 * w + 12) / 6
            layers.append({"polygon": [x0, c[1] - 60, x1, c[1] - 60, x1 - 3, c[1] - 80, x0 - 3, c[1] - 80],
                           "fill": top if k % 2 == 0 else "#ffffff"})
        if shabby:
            layers += [{"polygon": [-8, c[1] - 80, 10, c[1] - 80, 0, c[1] - 66], "fill": "#3b332d"},
                       {"line": [-w, c[1] - 12, w * 0.4, c[1] - 2], "stroke": DARK, "strokeWidth": 3},
                       {"emoji": "📦", "at": [10, c[1] - 34], "scale": 0.18}]
            return [{"layers": layers, "grey": 0.6}], 120
        layers += [{"emoji": glyph, "at": [-12, c[1] - 32], "scale": 0.2},
                   {"emoji": glyph, "at": [12, c[1] - 32], "scale": 0.2}]
        return layers, 120
    if kind == "parasol":
        cloth = "#a09588" if shabby else lk["roof"]
        layers = [shadow(side), {"ellipse": [70, 24], "at": [0, c[1] + 4], "fill": "#ffffff" if not shabby else "#c9bfb2",
                                 "stroke": "#d9b27a"},
                  {"line": [0, c[1], 0, c[1] - 80], "stroke": "#6b4223", "strokeWidth": 4},
                  {"polygon": [-54, c[1] - 66, 0, c[1] - 96, 54, c[1] - 66], "fill": [cloth + "+10", cloth],
                   "stroke": cloth + "-30", "strokeWidth": 2}]
        if not shabby:
            layers += [{"polygon": [-18, c[1] - 76, 0, c[1] - 96, 18, c[1] - 76], "fill": "#ffffff"},
                       {"emoji": "🍉", "at": [26, c[1] - 4], "scale": 0.18}]
        else:
            layers.append({"emoji": "🪣", "at": [24, c[1] - 2], "scale": 0.16, "grey": 0.8})
        return layers, 140
    if kind == "palms":
        if shabby:
            return [shadow(side), {"ellipse": [30, 16], "at": [-20, c[1]], "fill": "#8a6a4a", "stroke": DARK},
                    {"ellipse": [26, 14], "at": [20, c[1] + 6], "fill": "#8a6a4a", "stroke": DARK},
                    {"emoji": "🍂", "at": [0, c[1] - 14], "scale": 0.24}], 120
        return [shadow(side), {"emoji": "🌴", "at": [-20, c[1] - 46], "scale": 0.62},
                {"emoji": "🌴", "at": [22, c[1] - 34], "scale": 0.5}], 170
    if kind == "flags":
        pole = "#6d665e" if shabby else WOOD
        layers = [shadow(side), {"line": [l[0] * 0.8, c[1], l[0] * 0.8, c[1] - 90], "stroke": pole, "strokeWidth": 5},
                  {"line": [r[0] * 0.8, c[1], r[0] * 0.8, c[1] - 90], "stroke": pole, "strokeWidth": 5}]
        if shabby:
            layers.append({"line": [l[0] * 0.8, c[1] - 86, 0, c[1] - 50], "stroke": "#8f8276", "strokeWidth": 2})
        else:
            layers.append({"line": [l[0] * 0.8, c[1] - 86, 0, c[1] - 70, r[0] * 0.8, c[1] - 86], "stroke": DARK,
                           "strokeWidth": 2})
            for k in range(7):
                t = (k + 0.5) / 7
                x = l[0] * 0.8 + (r[0] * 0.8 - l[0] * 0.8) * t
                y = c[1] - 86 + 16 * (1 - abs(t - 0.5) * 2)
                col = ROOFS[(k + seed) % len(ROOFS)]
                layers.append({"polygon": [x - 7, y, x + 7, y, x, y + 16], "fill": col})
        return layers, 140
    raise ValueError(kind)


def pier(r, shabby):
    """Planks from the promenade out to sea along v: drawn from the footprint [u0, v0, u1, v1]."""
    du, dv = r[2] - r[0], r[3] - r[1]
    # Screen offsets of the footprint's corners from its front-left one (u0, v1), y down.
    def s(u, v):
        return (CU * (u + v), -CV * (u - v) * SIN_PITCH)
    corners = [s(0, 0), s(du, 0), s(du, -dv), s(0, -dv)]
    cx = sum(p[0] for p in corners) / 4
    pts = [(p[0] - cx, p[1]) for p in corners]
    plank = "#8f8276" if shabby else "#c9905c"
    layers = [{"polygon": P(*pts), "at": [0, 6], "fill": "#30000000"},
              {"polygon": P(*pts), "fill": [plank + "+8", plank], "stroke": DARK, "strokeWidth": 3}]
    for k in range(1, 9):
        a = mix(pts[0], pts[3], k / 9)
        b = mix(pts[1], pts[2], k / 9)
        layers.append({"line": P(a, b), "stroke": plank + "-25", "strokeWidth": 2})
    for p in (pts[0], pts[1]):
        layers.append({"line": P(p, (p[0], p[1] + 16)), "stroke": DARK, "strokeWidth": 6})
    if shabby:
        gap = mix(mix(pts[0], pts[3], 0.45), mix(pts[1], pts[2], 0.45), 0.5)
        layers += [{"ellipse": [34, 14], "at": list(gap), "fill": "#3d7fa8"},
                   {"ellipse": [26, 10], "at": list(mix(mix(pts[0], pts[3], 0.75), mix(pts[1], pts[2], 0.75), 0.4)),
                    "fill": "#3d7fa8"}]
    else:
        tip = mix(pts[2], pts[3], 0.5)
        layers += [{"emoji": "🏮", "at": [tip[0], tip[1] - 18], "scale": 0.2},
                   {"emoji": "🛟", "at": list(mix(pts[1], pts[2], 0.6)), "scale": 0.18}]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return layers, (max(xs) - min(xs)) + 40, -min(ys) + 50


def boat(side, shabby, lk):
    hull = "#8f8276" if shabby else lk["roof"]
    layers = [{"ellipse": [120, 30], "at": [0, -8], "fill": "#2a0a4a6a"},
              {"polygon": [-56, -34, 56, -34, 40, -6, -40, -6], "fill": [hull + "+10", hull], "stroke": hull + "-30"},
              {"line": [-50, -28, 50, -28], "stroke": "#ffffff" if not shabby else "#6f655b", "strokeWidth": 3},
              {"line": [0, -34, 0, -116], "stroke": WOOD, "strokeWidth": 5}]
    if shabby:
        layers.append({"polygon": [4, -112, 34, -64, 4, -68], "fill": "#a09588", "stroke": "#6b6258"})
    else:
        layers += [{"polygon": [4, -116, 50, -44, 4, -44], "fill": "#ffffff", "stroke": "#c9c1b5"},
                   {"polygon": [-4, -106, -36, -48, -4, -48], "fill": lk["accent"] if lk["accent"] != "#ffffff"
                    else "#ffd34e", "stroke": "#c9c1b5"}]
    return layers, 150


def piece(spot, variant, seed):
    kind = spot["kind"]
    day = int(spot["id"].split("_")[0])
    task = int(spot["id"].split("_")[1])
    spec = SPOTS[day][task - 1]
    r = spot["_rect"]
    side = r[2] - r[0]
    shabby = variant == 0
    lk = look(seed, max(variant, 1) - 1)
    wall = lk["wall"] if kind in TALL else (SHABBY_WALL if shabby else lk["wall"])
    # The cabin is of timber and the workshop of brick, whatever the palette.
    wall = {"cabin": "#d9a877", "workshop": "#eab796"}.get(kind, wall)
    roof = (shade(lk["roof"], 25) if shabby else lk["roof"]) if kind in TALL else (SHABBY_ROOF if shabby else lk["roof"])
    if kind in ("cafe", "bakery", "shop", "hall", "workshop", "cabin", "guesthouse", "house"):
        h = {"hall": 70, "guesthouse": 74, "cabin": 54, "house": 56}.get(kind, 62)
        layers, height = house(side, h, wall, roof, shabby, lk, kind, spec[1] if len(spec) > 1 else "", seed)
        width = side * CU * 2 + 40
    elif kind in ("lighthouse", "tower"):
        layers, height = tower(side, 150 if kind == "lighthouse" else 100, "#ffffff" if not shabby and
                               kind == "lighthouse" else wall, roof, shabby, kind)
        width = side * CU * 2 + 40
    elif kind in ("pavilion", "stage", "carousel", "lifeguard", "arch"):
        glyph = {"carousel": "🎠", "stage": "🎭", "lifeguard": "🛟"}.get(kind, spec[1] if len(spec) > 1 else "")
        posts = {"carousel": "#ffd34e", "lifeguard": "#ffffff"}.get(kind, "#ffffff")
        layers, height = open_roof(side, roof, posts, shabby, kind, glyph)
        width = side * CU * 2 + 40
    elif kind == "tile":
        layers, height = tile(side, spec[1], spec[2], spec[3] if len(spec) > 3 else None, shabby, seed, lk)
        width = side * CU * 2 + 30
    elif kind == "pier":
        layers, width, height = pier(r, shabby)
        return {"size": [int(width), int(height)], "layers": [{"layers": layers, "at": [0, int(height) / 2 - 24]}]}
    elif kind == "boat":
        layers, height = boat(side, shabby, lk)
        width = 170
    else:
        glyph = spec[1] if len(spec) > 1 else ""
        layers, height = small(kind, side, shabby, lk, seed, glyph)
        width = max(side * CU * 2 + 30, 140)
    # Before its task a building's paint has faded. The picture is as large as what it shows, and the footprint's
    # front corner rests a little above its foot, with room for the tile's edge and the shadow.
    x0, y0, x1, y1 = extent(layers)
    foot = max(10, math.ceil(y1) + 2)
    width = 2 * math.ceil(max(-x0, x1)) + 16
    height = math.ceil(-y0) + foot + 8
    # A chunky rim round what stands there, not its shadow, as the rest of the game's pictures have.
    layers = [layers[0], {"layers": layers[1:], "outline": "#6b4223", "outlineWidth": 3 if kind in TALL else 2}]
    group = {"layers": layers, "at": [0, height / 2 - foot]}
    if shabby and kind in TALL:
        group["grey"] = 0.55
    return {"size": [width, height], "layers": [group]}


def extent(layers, dx=0, dy=0, k=1):
    """The box round what a list of layers draws, as (left, top, right, bottom), close enough to size a picture."""
    box = [0, 0, 0, 0]

    def take(x, y):
        box[0], box[1] = min(box[0], x), min(box[1], y)
        box[2], box[3] = max(box[2], x), max(box[3], y)

    for layer in layers:
        at = layer.get("at", [0, 0])
        scale = layer.get("scale", 1)
        scale = scale[0] if isinstance(scale, list) else scale
        ox, oy = dx + at[0] * k, dy + at[1] * k
        for key in ("polygon", "line"):
            pts = layer.get(key, [])
            for i in range(0, len(pts), 2):
                take(ox + pts[i] * k * scale, oy + pts[i + 1] * k * scale)
        for key in ("ellipse", "rect"):
            if key in layer:
                w, h = layer[key]
                take(ox - w / 2 * k, oy - h / 2 * k)
                take(ox + w / 2 * k, oy + h / 2 * k)
        if "emoji" in layer:
            half = 60 * scale * k
            take(ox - half, oy - half)
            take(ox + half, oy + half)
        if "layers" in layer:
            inner = extent(layer["layers"], ox, oy, k * scale)
            take(inner[0], inner[1])
            take(inner[2], inner[3])
    return box


# ---- Decoration slots ----
EVENT_SLOTS = 13
WEEK_SLOTS = 7
DICE_SLOTS = 3
DECOR = ["⛱️", "🏖️", "🎈", "🪁", "🌴", "🏮", "🎠", "🗿", "🐚", "🦩", "🪸", "🚲", "🎪"]


def plaza_slots():
    """Thirteen places on the monthly events' plaza: rows of three, four and five across the screen, each shifted by
    half a place from the one behind, and the bonus decoration alone in front, so that every decoration shows whole
    enough to be told apart when all of them stand at once."""
    u, v = next(k for k, w in LOTS.items() if w == "plaza")
    rows = [(84, [-72, 0, 72]), (28, [-108, -36, 36, 108]), (-28, [-144, -72, 0, 72, 144]), (-84, [0])]
    # Drawn pictures stand a little left of their place, so the rows lean right to sit on the paving's middle.
    out = [(dx + 16, dz) for dz, xs in rows for dx in xs]
    # An offset on the screen (x across, z into it) as one along the lot's own axes.
    return [(u + round((dx / CU + dz / CV) / 2, 1), v + round((dx / CU - dz / CV) / 2, 1)) for dx, dz in out]


def park_slots():
    """The week activities' seven places and the dice board's three, on a grid in the park."""
    u, v = next(k for k, w in LOTS.items() if w == "park")
    grid = [(u + a, v + b) for b in (-60, 0, 60) for a in (-84, -28, 28, 84)]
    return grid[:WEEK_SLOTS], grid[WEEK_SLOTS:WEEK_SLOTS + DICE_SLOTS]


def yard_slots():
    u, v = next(k for k, w in LOTS.items() if w == "yards")
    return [(u + a, v + b) for a in (-60, 60) for b in (-75, 0, 75)]


def point(u, v):
    x, z = xz(u, v)
    return [x, 0, z]


def decoration(s, code):
    """A stand-in look of a decoration slot, drawn to fit its place."""
    base = {"ellipse": [56, 18], "at": [0, 28], "fill": "#30000000"}
    if code == 0:
        # The default look: a small flower pot on a plank stand.
        return {"size": [80, 80], "layers": [base, {"rect": [40, 8], "at": [0, 26], "radius": 3, "fill": WOOD,
                                                    "stroke": "#4a2f1c"},
                                             {"emoji": ["🪴", "🌷", "🌼", "🌿"][s % 4], "at": [0, 6], "scale": 0.28}]}
    drawn = decoration_looks.look(s, code)
    if drawn:
        return {"size": [80, 80], "layers": [base] + drawn}
    glyph = DECOR[(s + code * 5) % len(DECOR)]
    ring = ROOFS[(s + code) % len(ROOFS)]
    return {"size": [80, 80], "layers": [base, {"ellipse": [48, 14], "at": [0, 27], "fill": ring},
                                         {"emoji": glyph, "at": [0, 0], "scale": 0.42}]}


# The weekly events' decorations (the bingo's lights on slot 3, the hamburger's stalls on slots 4 to 6), each a small
# stand in the park; the other slots get a look of their own too, so that any weekly event can use them. Code c is the
# edition's number in the calendar's week code ("Bingo_3"): each edition of the year repaints its stands.
WEEK_CODES = list(range(1, 13))
WEEK_DECOR = ["🎐", "🪀", "🎏", "🏮", "🍔", "🚚", "🍟"]


def week_decoration(s, code):
    ring = ROOFS[(s + code + 2) % len(ROOFS)]
    return {"size": [80, 80], "layers": [
        {"ellipse": [56, 18], "at": [0, 28], "fill": "#30000000"},
        {"rect": [52, 10], "at": [0, 26], "radius": 4, "fill": [ring + "+20", ring], "stroke": ring + "-40"},
        {"line": [-20, 24, -20, -14], "stroke": WOOD, "strokeWidth": 4},
        {"line": [20, 24, 20, -14], "stroke": WOOD, "strokeWidth": 4},
        {"polygon": [-27, -13, 27, -13, 20, -24, -20, -24], "fill": [ring + "+30", ring], "stroke": ring + "-40"},
        {"emoji": WEEK_DECOR[s % len(WEEK_DECOR)], "at": [0, 6], "scale": 0.28}]}


# The dice board's three decorations in the park: a bed of flowers, a swing, a line of flags. Code c is the dice
# board's season; a later season repaints them.
DICE_CODES = [0, 1]


def dice_decoration(s, code):
    shadow_layer = {"ellipse": [84, 22], "at": [0, 34], "fill": "#30000000"}
    if s == 0:
        layers = [shadow_layer,
                  {"ellipse": [78, 28], "at": [0, 26], "fill": ["#a8774f", "#8a5a3a"], "stroke": "#6b4223"},
                  {"ellipse": [66, 20], "at": [0, 23], "fill": ["#7dce5a", "#5cb043"]},
                  {"emoji": "🌷", "at": [-20, 9], "scale": 0.21}, {"emoji": "🌼", "at": [0, 5], "scale": 0.22},
                  {"emoji": "🌸", "at": [20, 9], "scale": 0.21}]
    elif s == 1:
        layers = [shadow_layer,
                  {"line": [-30, 32, -22, -28, 22, -28, 30, 32], "stroke": "#e8503a", "strokeWidth": 5},
                  {"line": [-10, -28, -10, 13], "stroke": "#6b4223", "strokeWidth": 2},
                  {"line": [10, -28, 10, 13], "stroke": "#6b4223", "strokeWidth": 2},
                  {"rect": [28, 7], "at": [0, 14], "radius": 2, "fill": WOOD, "stroke": "#4a2f1c"}]
    else:
        colours = ["#f5483b", "#ffd34e", "#4db6f0", "#5fcb3f", "#a47fd6"]
        layers = [shadow_layer,
                  {"line": [-32, 32, -32, -26], "stroke": WOOD, "strokeWidth": 4},
                  {"line": [32, 32, 32, -26], "stroke": WOOD, "strokeWidth": 4},
                  {"line": [-32, -23, 0, -15, 32, -23], "stroke": "#6b4223", "strokeWidth": 2}]
        for k, c in enumerate(colours):
            x = -26 + k * 13
            y = -23 + (8 if 1 <= k <= 3 else 4)
            layers.append({"polygon": [x - 5, y - 1, x + 5, y - 1, x, y + 10], "fill": c, "stroke": c + "-30"})
    hue = code * 140
    return {"size": [90, 84], "layers": [{"layers": layers, "hue": hue}] if hue else layers}


# ---- Ground, paths and scenery ----
def along_u(v, fill):
    a, b = xz(-3000, v), xz(3000, v)
    return {"edge": [a[0], a[1], b[0], b[1]], "fill": fill}


def along_v(u, fill):
    a, b = xz(u, -3000), xz(u, 3000)
    return {"edge": [a[0], a[1], b[0], b[1]], "fill": fill}


# Each band covers the ground on the left of its edge; later ones lie over earlier ones.
GROUND = [
    along_u(6000, ["#3fa9e0", "#5cc2ee"]),
    along_u(SEA_V + 120, ["#63c6ef", "#7fd3f4"]),
    along_u(SEA_V + 14, ["#bfeaff", "#e8f8ff"]),
    along_u(SEA_V, ["#e3c58e", "#ead09c"]),
    along_u(SEA_V - 10, ["#f5e2ae", "#f8e9bf"]),
    along_u(SAND_V, ["#8fd06a", "#a5dc7f"]),
    along_v(900, ["#7cc35a", "#6fb84f"]),
]


def paths():
    out = []
    # The promenade along the beach, and the streets between the lots.
    out.append({"at": xz(-1120, PROMENADE_V) + xz(420, PROMENADE_V), "width": 44})
    for k in range(len(ROWS) - 1):
        v = (ROWS[k] + ROWS[k + 1]) / 2
        near = [u for (u, w) in LOTS if w in (ROWS[k], ROWS[k + 1])]
        out.append({"at": xz(min(near) - 130, v) + xz(max(near) + 130, v), "width": 30})
    for k in range(len(COLUMNS) + 1):
        u = (COLUMNS[0] - LOT / 2) + k * LOT
        near = [w for (c, w) in LOTS if abs(c - u) < LOT]
        if not near:
            continue
        out.append({"at": xz(u, min(near) - 130) + xz(u, min(max(near) + 130, PROMENADE_V)), "width": 30})
    # The plaza's paving.
    u, v = next(k for k, w in LOTS.items() if w == "plaza")
    x, z = xz(u, v)
    out.append({"at": [x - 130, z, x + 130, z], "width": 200, "fill": "#efe2c4"})
    u, v = next(k for k, w in LOTS.items() if w == "park")
    out.append({"at": xz(u - 50, v) + xz(u + 50, v), "width": 190, "fill": "#b5e594"})
    return out


def scenery(beach):
    """`beach`: the u ranges of what stands on the sand, kept clear."""
    props = []
    # Palms along the beach between the spots on the sand, and rocks where the sea meets it.
    for k, u in enumerate(range(-1150, 500, 70)):
        if any(a - 50 <= u <= b + 50 for a, b in beach):
            continue
        props.append({"picture": "Town/palm" if k % 3 else "Town/rocks", "at": point(u, SAND_V + 30 + (k % 2) * 24)})
    # Trees round the town's edges, thicker further out, and hedges at the lots' outer corners.
    taken = set(LOTS)
    for cu_ in range(-1100, 1100, LOT):
        for cv_ in range(-980, 700, LOT):
            key = min(((c, r) for c, r in taken), key=lambda k: abs(k[0] - cu_) + abs(k[1] - cv_))
            if abs(key[0] - cu_) < LOT * 0.75 and abs(key[1] - cv_) < LOT * 0.75:
                continue
            x, z = xz(cu_, cv_)
            if not (-900 <= x <= 1200 and -1300 <= z <= 1500):
                continue
            for j, (a, b) in enumerate([(-50, -40), (40, -60), (0, 30), (-60, 60), (60, 40)]):
                pic = ["Town/tree", "Town/blossom", "Town/tree", "Town/pine", "Town/tree"][(j + cu_ // 10) % 5]
                props.append({"picture": pic, "at": point(cu_ + a, cv_ + b)})
    # Low hedges along the front edges of each story lot, between its corner pieces.
    for (u, v), what in LOTS.items():
        if isinstance(what, int) and what not in (3, 4):
            props.append({"picture": "Town/hedge", "at": point(u - HALF + 6, v)})
            props.append({"picture": "Town/hedge", "at": point(u, v + HALF - 6)})
    # Flowers and bushes at the street corners.
    for c in COLUMNS + [COLUMNS[-1] + LOT]:
        for r in ROWS:
            u, v = c - LOT / 2, r - LOT / 2
            near = [(a, b) for (a, b) in taken if abs(a - u) < LOT and abs(b - v) < LOT]
            if len(near) >= 2:
                props.append({"picture": "Town/bush", "at": point(u + 24, v + 24)})
    # Out at sea: two boats far apart, a buoy and a little island with a palm, where the camera can see them; more
    # of the same picture read as a pattern under the story's bubbles.
    for u, v in ((-820, 1180), (-260, 1150)):
        props.append({"picture": "Town/sailboat", "at": point(u, v)})
    props.append({"picture": "Town/buoy", "at": point(-380, 990)})
    props.append({"picture": "Town/islet", "at": point(-700, 1300)})
    return props


def scenery_art():
    return {
        "Town/palm": {"size": [120, 160], "layers": [
            {"ellipse": [70, 20], "at": [0, 66], "fill": "#30000000"},
            {"emoji": "🌴", "at": [0, 20], "scale": 0.8}]},
        "Town/rocks": {"size": [100, 60], "layers": [
            {"ellipse": [44, 26], "at": [-14, 8], "fill": ["#b8b2a8", "#8d867b"], "stroke": "#6f6a62"},
            {"ellipse": [30, 20], "at": [18, 12], "fill": ["#c9c3b8", "#9a9388"], "stroke": "#6f6a62"}]},
        "Town/tree": {"size": [110, 140], "layers": [
            {"ellipse": [70, 20], "at": [0, 60], "fill": "#30000000"},
            {"shape": "town/tree", "at": [0, 0], "scale": 0.8}]},
        "Town/blossom": {"size": [110, 140], "layers": [
            {"ellipse": [70, 20], "at": [0, 60], "fill": "#30000000"},
            {"shape": "town/tree", "at": [0, 0], "scale": 0.8, "with": {"leaf": "#ffb3c8"}}]},
        "Town/pine": {"size": [100, 150], "layers": [
            {"ellipse": [60, 18], "at": [0, 66], "fill": "#30000000"},
            {"shape": "town/tree", "at": [0, 0], "scale": [0.62, 0.9], "with": {"leaf": "#3f9a4a"}}]},
        "Town/hedge": {"size": [60, 40], "layers": [
            {"ellipse": [50, 24], "at": [0, 6], "fill": ["#6fcf55", "#4fa83a"], "stroke": "#3f8a2e"},
            {"emoji": "🌼", "at": [8, 2], "scale": 0.12}]},
        "Town/bush": {"size": [90, 60], "layers": [
            {"ellipse": [80, 40], "at": [0, 8], "fill": ["#7fd45f", "#4fa83a"], "stroke": "#3f8a2e"},
            {"emoji": "🌼", "at": [-16, 0], "scale": 0.16}, {"emoji": "🌸", "at": [14, 4], "scale": 0.16}]},
        "Town/sailboat": {"size": [120, 130], "layers": [{"emoji": "⛵", "scale": 0.9}]},
        "Town/buoy": {"size": [50, 60], "layers": [{"emoji": "🛟", "scale": 0.3}]},
        "Town/islet": {"size": [200, 150], "layers": [
            {"ellipse": [190, 56], "at": [0, 44], "fill": "#e8f8ff"},
            {"ellipse": [170, 46], "at": [0, 42], "fill": ["#f8e9bf", "#e3c58e"]},
            {"emoji": "🌴", "at": [-20, -6], "scale": 0.7}, {"emoji": "🐚", "at": [40, 40], "scale": 0.16}]},
        "Town/seagull": {"size": [60, 40], "layers": [
            {"line": [-22, 4, -9, -6, 0, 2, 9, -6, 22, 4], "stroke": "#ffffff", "strokeWidth": 4}]},
        "Town/wave": {"size": [100, 30], "layers": [
            {"line": [-40, 4, -24, -5, -8, 4], "stroke": "#e8f8ff", "strokeWidth": 4},
            {"line": [8, 4, 24, -5, 40, 4], "stroke": "#e8f8ff", "strokeWidth": 4}]},
        "Town/taskMark": {"size": [96, 96], "layers": [
            {"ellipse": [84, 84], "fill": ["#ffd36b", "#ffa92e"], "stroke": "#ffffff", "strokeWidth": 6},
            {"emoji": "🔨", "scale": 0.42}]},
        "Town/hammer": {"size": [96, 96], "layers": [{"emoji": "🔨", "scale": 0.7}]},
        "Town/star": {"size": [96, 96], "layers": [{"emoji": "✨", "scale": 0.7}]},
        "Town/smoke": {"size": [160, 120], "layers": [{"emoji": "💨", "scale": 1.0}]},
        "Town/check": {"size": [64, 64], "layers": [
            {"ellipse": [56, 56], "fill": ["#7fdc5a", "#4caf2f"], "stroke": "#ffffff", "strokeWidth": 4},
            {"line": [-14, 0, -4, 12, 16, -12], "stroke": "#ffffff", "strokeWidth": 7}]},
        "Town/eventBanner": {"size": [420, 240], "layers": [
            {"rect": [420, 240], "radius": 28, "fill": ["#8fdcff", "#3aa5e8"]},
            {"ellipse": [380, 70], "at": [0, 90], "fill": ["#f6e3b0", "#f2d89c"]},
            {"emoji": "⛱️", "at": [-120, 10], "scale": 0.9},
            {"emoji": "🐚", "at": [10, 50], "scale": 0.6},
            {"emoji": "🏮", "at": [120, -10], "scale": 0.8}]},
        "Town/changeTip": {"size": [96, 96], "layers": [
            {"ellipse": [84, 84], "fill": ["#8fd6ff", "#4db6f0"], "stroke": "#ffffff", "strokeWidth": 6},
            {"emoji": "🖌️", "scale": 0.42}]},
        "Town/turtle": {"size": [60, 50], "layers": [{"emoji": "🐢", "scale": 0.36}]},
    }


TREE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 150" width="120" height="150" data-leaf="#5cb043">
  <rect x="52" y="92" width="16" height="50" rx="6" fill="#8a5a3a"/>
  <circle cx="60" cy="58" r="44" fill="$leaf-12"/>
  <circle cx="42" cy="66" r="30" fill="$leaf"/>
  <circle cx="78" cy="62" r="32" fill="$leaf"/>
  <circle cx="60" cy="40" r="30" fill="$leaf+12"/>
  <circle cx="50" cy="32" r="10" fill="$leaf+30"/>
</svg>
"""


def tidy(node):
    """An empty stroke means none."""
    if isinstance(node, dict):
        if node.get("stroke") == "":
            del node["stroke"]
        for value in node.values():
            tidy(value)
    elif isinstance(node, list):
        for value in node:
            tidy(value)
    return node


# ---- Moving the story with its spots ----
def clamp_camera(x, z):
    return [round(min(max(x, CAM_X[0]), CAM_X[1]), 1), 0, round(min(max(z, CAM_Z[0]), CAM_Z[1]), 1)]


def shift(node, dx, dz, camera=False):
    """Moves every position in a plot's operation by (dx, dz); camera steps stay inside the rig's rectangle."""
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "position" and isinstance(value, list) and value and isinstance(value[0], (int, float)):
                moved = [round(value[0] + dx, 1), value[1], round(value[2] + dz, 1)]
                node[key] = clamp_camera(moved[0], moved[2]) if camera else moved
            elif key == "position" and isinstance(value, list):
                node[key] = [[round(p[0] + dx, 1), p[1], round(p[2] + dz, 1)] for p in value]
            else:
                shift(value, dx, dz, camera or key == "camera")
    elif isinstance(node, list):
        for value in node:
            shift(value, dx, dz, camera)


def load(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return json.load(f)


def save(path, data, indent=1):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=indent)
        f.write("\n")


def camera_for(at):
    """A task's camera rests a little in front of its spot, so that the spot stands above the screen's middle."""
    return clamp_camera(at[0], at[2] - 40)


def stand(cast, at):
    """The people of a task stand side by side just in front of its spot."""
    for i, person in enumerate(cast):
        offset = (i - (len(cast) - 1) / 2) * 56
        person["position"] = [round(at[0] + offset, 1), 0, round(at[2] - 14, 1)]


def move_story(old, new):
    old_at = {s["id"]: s["at"] for s in old.get("spots", [])}
    tasks = load("assets/tables/Task.json")
    for d, day in enumerate(tasks, start=1):
        plots = load(f"assets/plots/Plot_{d}.json")
        deltas = {}
        for t, row in enumerate(day, start=1):
            sid = f"{d}_{t}"
            spot = next((s for s in new if s["id"] == sid), None)
            if spot is None:
                # The end of the story looks over the finished town, its people in the middle of the screen.
                row["camera"] = [150, 0, -560]
                stand(row["ani"], [150, 0, -520])
                continue
            before = old_at.get(sid, spot["at"])
            dx, dz = spot["at"][0] - before[0], spot["at"][2] - before[2]
            deltas[t] = (dx, dz)
            row["camera"] = camera_for(spot["at"])
            stand(row["ani"], spot["at"])
            if t < len(plots):
                shift(plots[t], dx, dz)
                for op in plots[t]:
                    if op.get("type") == "animation":
                        stand(op["operation"].get("ani", []), spot["at"])
        if 1 in deltas and plots:
            shift(plots[0], *deltas[1])
        save(f"assets/plots/Plot_{d}.json", plots)
    save("assets/tables/Task.json", tasks)


def aim(plot, at):
    """A decoration's plot looks at its slot: the camera comes in from the front, the builder stands at its left."""
    for op in plot:
        body = op.get("operation", {})
        if op.get("type") == "build":
            body["position"] = [list(at)]
        elif op.get("type") == "animation":
            for k, step in enumerate(body.get("camera", [])):
                step["position"] = clamp_camera(at[0], at[2] - 90 + 30 * k)
            for person in body.get("ani", []):
                person["position"] = [round(at[0] - 45, 1), 0, round(at[2] - 25, 1)]


def move_slots(plaza):
    """The decoration events' plots follow their slots."""
    for n in range(1, 32):
        path = f"assets/tables/MonthEVent/{n}/MonthEVent_{n}.json"
        if not os.path.exists(os.path.join(ROOT, path)):
            continue
        table = load(path)
        for s, plot in enumerate(table.get("Plot", [])):
            aim(plot, plaza[s % len(plaza)])
        save(path, table)


def move_yards(yards):
    community = load("assets/tables/Community.json")
    for r, row in enumerate(community):
        for level in row.get("level", []):
            aim(level.get("reward", {}).get("plot", []), yards[r % len(yards)])
    save("assets/tables/Community.json", community)


def scene_slots(name, table, week, dice):
    """Where each scene of a weekly event or of the dice board builds: the bingo lights slot 3, the hamburger's
    exchanges name theirs, the dice board's scene d builds decoration d."""
    if name == "Bingo":
        return {0: week[3]}
    if name == "Monopoly":
        return {d: dice[d] for d in range(len(table["Plot"]))}
    return {e["index"]: week[e["renovate"]] for stage in table["Exchange"] for e in stage if "renovate" in e}


def move_week_plots(week, dice):
    """The weekly events' and the dice board's scenes follow their slots. Their tables keep a plot a line."""
    for name in ("Bingo", "Hamburger", "Monopoly"):
        path = os.path.join(ROOT, f"assets/tables/{name}.json")
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        table = json.loads("\n".join(lines))
        first = lines.index('  "Plot": [') + 1
        for p, at in scene_slots(name, table, week, dice).items():
            aim(table["Plot"][p], at)
            comma = "," if lines[first + p].rstrip().endswith(",") else ""
            lines[first + p] = "    " + json.dumps(table["Plot"][p], ensure_ascii=False) + comma
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


def seats():
    """Where customers sit: on the promenade's benches below the cafe and the bakery."""
    return [point(u, PROMENADE_V) for u in (-640, -560, -470, -380, -290)]


def main():
    old = load("assets/tables/Town.json")
    town_spots = spots()
    art = {}
    seed = 0
    for spot in town_spots:
        day = spot["id"].split("_")[0]
        seed += 1
        variants = ([0] if spot["before"] else []) + ([1, 2, 3] if spot["choice"] else [1])
        for v in variants:
            art[f"Build/Day{day}/{spot['id']}_{v}"] = piece(spot, v, seed)
    for s in range(EVENT_SLOTS):
        for code in range(5):
            art[f"Build/MonthEvent/{code}/{s}_{code}"] = decoration(s, code)
            if code:
                art[f"MonthEvent/{code}/{s}_{code}"] = decoration(s, code)
    for s in range(WEEK_SLOTS):
        art[f"Build/WeekActivity/0/{s}_0"] = decoration(s, 0)
        for code in WEEK_CODES:
            art[f"Build/WeekActivity/{code}/{s}_{code}"] = week_decoration(s, code)
            art[f"WeekActivity/{code}/{s}_{code}"] = week_decoration(s, code)
    for s in range(DICE_SLOTS):
        for code in DICE_CODES:
            art[f"Build/Monopoly/{code}/{s}_{code}"] = dice_decoration(s, code)
    specials = [("🐶", point(-835 + 50, 610 - 50)), ("🏰", point(-150, 815)), ("🎡", point(600, -330))]
    for i, (glyph, _) in enumerate(specials):
        art[f"Build/Special/Special_{i}"] = {"size": [160, 160], "layers": [
            {"ellipse": [120, 34], "at": [0, 62], "fill": "#30000000"},
            {"emoji": glyph, "scale": 0.9}]}
    # The residents' yards, built by the third favour level of each.
    for r in range(1, 7):
        art[f"Build/Community/Community_{r}_3"] = art[f"Community/Community_{r}_3"] = {"size": [200, 180], "layers": [
            {"ellipse": [170, 60], "at": [0, 60], "fill": ["#7dce5a", "#5cb043"], "stroke": "#4a2f1c-10"},
            {"rect": [150, 10], "at": [0, 36], "fill": WOOD, "stroke": "#6b4223", "radius": 3},
            {"emoji": ["🌸", "⚓", "🎨", "🥖", "🐚", "💰"][r - 1], "at": [0, -4], "scale": 0.6},
            {"emoji": "🌼", "at": [-60, 40], "scale": 0.3}, {"emoji": "🌷", "at": [60, 44], "scale": 0.3}]}
    art.update(scenery_art())
    # The icon of a slot's default look on the choice panel.
    art["Town/defaultDecoration"] = decoration(0, 0)
    tidy(art)

    renovate = []
    for day in range(1, DAYS + 1):
        renovate.append([f"{s['id']}_0" for s in town_spots if s["id"].startswith(f"{day}_") and s["before"]])

    plaza = [point(u, v) for u, v in plaza_slots()]
    week, dice = park_slots()
    yards = [point(u, v) for u, v in yard_slots()]
    move_story(old, town_spots)
    move_slots(plaza)
    move_yards(yards)
    move_week_plots([point(u, v) for u, v in week], [point(u, v) for u, v in dice])
    scene = load("assets/tables/Scene.json")
    for arrangement in scene:
        for k, seat in enumerate(arrangement):
            seat["position"] = seats()[k % 5]
    save("assets/tables/Scene.json", scene)

    for spot in town_spots:
        spot["_u"] = (spot["_rect"][0], spot["_rect"][2], spot["_rect"][3])
        del spot["_rect"]
    table = {
        "//": "Written by scripts/make_town_art.py: where the town's ground, spots, slots and scenery stand.",
        "days": [tasks_of(d) for d in range(1, DAYS + 1)],
        "ground": GROUND,
        "paths": paths(),
        "spots": town_spots,
        "eventSlots": plaza,
        "weekActivitySlots": [point(u, v) for u, v in week],
        "diceSlots": [point(u, v) for u, v in dice],
        "communityYards": yards,
        "specials": [at for _, at in specials],
        "scenery": scenery([(s["_u"][0], s["_u"][1]) for s in town_spots if s["_u"][2] > SAND_V - 10] +
                           [(-190, -110)]),
        "seagulls": [{"from": point(-1300, 700), "to": point(700, 900), "y": 120, "duration": 26},
                     {"from": point(600, 1100), "to": point(-1200, 950), "duration": 32}],
        "waves": [point(u, v) for u, v in ((-300, 960), (-500, 1000), (-700, 980), (-900, 1020), (-450, 1100),
                                           (-650, 1140), (-850, 1120), (-1050, 1090), (-600, 1220), (-800, 1250))],
        "turtles": [point(-560, 868), point(-60, 866), point(-1000, 866)],
        "renovate": renovate,
    }
    for gull in table["seagulls"]:
        gull["from"][1] = gull["to"][1] = 140
        gull.pop("y", None)
    for spot in town_spots:
        del spot["_u"]
    save("assets/tables/Town.json", table)
    os.makedirs(os.path.join(ROOT, "assets/art/town"), exist_ok=True)
    save("assets/art/town/town.json", art)
    os.makedirs(os.path.join(ROOT, "assets/art/shapes/town"), exist_ok=True)
    with open(os.path.join(ROOT, "assets/art/shapes/town/tree.svg"), "w", encoding="utf-8") as f:
        f.write(TREE_SVG)
    print(f"{len(town_spots)} spots, {len(art)} pictures")


if __name__ == "__main__":
    main()
