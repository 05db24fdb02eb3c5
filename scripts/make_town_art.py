#!/usr/bin/env python3
"""Writes the town: the spots of every story day and their looks, the decoration slots, the scenery and the ground.

Outputs assets/tables/Town.json (where everything stands) and assets/art/town/town.json (the picture recipes). Every
spot is drawn from a small kit of isometric shapes: a block with two walls and a roof, a stall, a bed of flowers, a
tree, a bench, a boat. A spot before its task is shabby (grey boards, weeds, a sagging roof); after it, it is cared
for, in one of three palettes when the task offers a choice of looks.

    scripts/make_town_art.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# ---- The story's spots, day by day ----
# Each day has four playable tasks (day 1 and the last day five, the last day's fifth being the end of the story).
# A tuple is (kind, has a shabby "before" look, offers a choice of three looks).
DAYS = 18
CHOICE_TASKS = {1: {1, 3, 4, 5}}
KINDS = ["house", "shop", "garden", "stall", "trees", "bench", "cafe", "boat", "fountain", "lamp", "tower"]


def tasks_of(day):
    return 5 if day in (1, DAYS) else 4


def playable(day):
    return 4 if day == DAYS else tasks_of(day)


# The spots stand where the story's tasks look: a task's camera rests just in front of its spot, and its people stand
# between the two. The kind of each spot follows what its task does there.
TASKS = json.load(open(os.path.join(ROOT, "assets/tables/Task.json"), encoding="utf-8"))
SPOT_BEHIND_CAMERA = 80
KEYWORDS = [
    ("boat", ["渔船"]), ("tower", ["瞭望台", "钟楼", "灯塔", "观景亭", "拱门", "纪念碑", "烟花台"]),
    ("cafe", ["咖啡馆", "柜台", "烤炉", "面包"]), ("shop", ["招牌", "遮阳棚", "橱窗", "铺子", "窗户"]),
    ("house", ["屋顶", "工坊", "小屋", "门窗", "民宿", "外墙", "阳台", "镇公所"]),
    ("fountain", ["喷泉", "池塘", "冲脚池", "沙堡"]),
    ("lamp", ["路灯", "彩灯", "灯笼", "舞台灯", "灯阵", "望远镜", "点亮"]),
    ("trees", ["棕榈", "花架"]), ("garden", ["落叶", "杂草", "花坛", "向日葵", "野花", "院子", "小径", "小路"]),
    ("bench", ["桌椅", "餐桌", "长桌", "沙发", "观众席", "长椅", "护栏", "围栏", "台阶", "码头"]),
]


def kind_of(title, fallback):
    for kind, words in KEYWORDS:
        if any(w in title for w in words):
            return kind
    return fallback


def spots():
    out = []
    for day in range(1, DAYS + 1):
        for task in range(1, playable(day) + 1):
            row = TASKS[day - 1][task - 1]
            x, _, z = row["camera"]
            kind = kind_of(row["title"], FRONT[(day + task) % len(FRONT)])
            choice = task in CHOICE_TASKS.get(day, {2})
            at = [x, 0, z + SPOT_BEHIND_CAMERA]
            # Where two days' tasks look at almost the same place, the later spot steps aside.
            while any(abs(o["at"][0] - at[0]) < 60 and abs(o["at"][2] - at[2]) < 45 for o in out):
                at[0] += 30 if at[0] >= 0 else -30
            out.append({"id": f"{day}_{task}", "kind": kind, "at": at, "before": True, "choice": choice})
    return out


FRONT = ["garden", "stall", "bench", "trees", "fountain", "lamp", "garden", "stall"]
TALL = {"house", "shop", "cafe", "tower"}


# ---- Palettes ----
WALLS = ["#f7e6c4", "#fde2d2", "#e3f1f7", "#f9f1d8", "#e9f3df", "#f6dfe8"]
ROOFS = ["#f0654f", "#4f9be0", "#3fbfa8", "#f5a94a", "#a47fd6", "#e8503a"]
ACCENT = ["#ffffff", "#ffd34e", "#ff8fa3", "#8fd6a8"]
SHABBY_WALL = "#b9ada0"
SHABBY_ROOF = "#8a7c70"
WOOD = "#a8774f"


def look(seed, variant):
    i = (seed * 3 + variant * 2) % len(WALLS)
    return {"wall": WALLS[i], "roof": ROOFS[(seed + variant * 2) % len(ROOFS)], "accent": ACCENT[(seed + variant) % 4]}


def shadow(w):
    return {"ellipse": [w, w * 0.32], "at": [0, -4], "fill": "#30000000", "stroke": ""}


def block(w, h, d, wall, roof, shabby, accent, kind):
    """An isometric house seen from the front left: x to the right, y down, the base's centre at (0, 0)."""
    hw, dd = w / 2, d / 2
    lw = [-hw, -dd * 0.5, 0, 0, 0, -h, -hw, -h - dd * 0.5]
    rw = [0, 0, hw, -dd * 0.5, hw, -h - dd * 0.5, 0, -h]
    roofp = [-hw - 8, -h - dd * 0.5 + 4, 0, -h + 6, hw + 8, -h - dd * 0.5 + 4, 0, -h - dd - 40]
    side = [-hw - 8, -h - dd * 0.5 + 4, 0, -h - dd - 40, 0, -h + 6]
    layers = [shadow(w * 1.3),
              {"polygon": lw, "fill": [wall, wall + "-12"], "stroke": "#6b4223-30", "strokeWidth": 2},
              {"polygon": rw, "fill": [wall + "-10", wall + "-22"], "stroke": "#6b4223-30", "strokeWidth": 2},
              {"polygon": roofp, "fill": [roof + "+10", roof], "stroke": roof + "-30", "strokeWidth": 3},
              {"polygon": side, "fill": roof + "-18", "stroke": ""}]
    # A door on the left wall, windows on the right.
    layers.append({"polygon": [-hw * 0.62, -dd * 0.19 - 4, -hw * 0.3, -dd * 0.11 - 4, -hw * 0.3, -h * 0.52,
                               -hw * 0.62, -h * 0.52 - dd * 0.08],
                   "fill": WOOD if not shabby else "#6d5a4c", "stroke": "#4a2f1c", "strokeWidth": 2})
    for wx in (0.25, 0.68):
        x0, x1 = hw * wx, hw * (wx + 0.22)
        y0 = -h * 0.45
        layers.append({"polygon": [x0, y0 - dd * wx * 0.5, x1, y0 - dd * (wx + 0.22) * 0.5, x1,
                                   y0 - 30 - dd * (wx + 0.22) * 0.5, x0, y0 - 30 - dd * wx * 0.5],
                       "fill": ["#bfe8ff", "#7cc6f0"] if not shabby else "#5a5048",
                       "stroke": "#ffffff" if not shabby else "#3b332d", "strokeWidth": 3})
    if shabby:
        # Boards nailed across, a hole in the roof, weeds at the foot.
        layers += [{"line": [-hw * 0.66, -h * 0.3, -hw * 0.26, -h * 0.46], "stroke": WOOD, "strokeWidth": 7},
                   {"line": [hw * 0.2, -h * 0.55, hw * 0.95, -h * 0.72], "stroke": WOOD, "strokeWidth": 7},
                   {"polygon": [-hw * 0.2, -h - dd * 0.6, -hw * 0.02, -h - dd * 0.4, -hw * 0.25, -h - dd * 0.3],
                    "fill": "#3b332d", "stroke": ""},
                   {"emoji": "🌿", "at": [-hw * 0.9, -10], "scale": 0.28},
                   {"emoji": "🌿", "at": [hw * 0.85, -14], "scale": 0.24}]
    else:
        if kind == "shop":
            stripes = []
            for k in range(4):
                a, b = hw * k / 4, hw * (k + 1) / 4
                stripes.append({"polygon": [a, -h * 0.62 - dd * k / 8, b, -h * 0.62 - dd * (k + 1) / 8, b + 6,
                                            -h * 0.5 - dd * (k + 1) / 8, a + 6, -h * 0.5 - dd * k / 8],
                                "fill": roof if k % 2 == 0 else "#ffffff", "stroke": ""})
            layers += stripes
        if kind == "cafe":
            layers.append({"emoji": "☕", "at": [-hw * 0.46, -h * 0.72], "scale": 0.3})
        if kind == "tower":
            layers.append({"ellipse": [26, 26], "at": [0, -h - dd - 18], "fill": ["#fff7b0", "#ffd34e"],
                           "stroke": "#c98a1f"})
        layers += [{"emoji": "🌷", "at": [-hw * 0.95, -12], "scale": 0.26},
                   {"emoji": "🌼", "at": [hw * 0.95, -18], "scale": 0.24},
                   {"rect": [hw * 0.5, 8], "at": [hw * 0.5, -h * 0.3 - dd * 0.25], "fill": accent, "stroke": ""}]
    return layers


def flat(kind, shabby, lk, seed):
    """Low spots: seen from above at the same angle, lying on the ground."""
    if kind == "garden":
        bed = {"ellipse": [150, 62], "fill": ["#8a5a3a", "#6f4a30"] if shabby else ["#7dce5a", "#5cb043"],
               "stroke": "#4a2f1c-10", "strokeWidth": 3}
        if shabby:
            return [bed, {"emoji": "🥀", "at": [-30, -20], "scale": 0.3}, {"emoji": "🌿", "at": [26, -10], "scale": 0.3},
                    {"emoji": "🪨", "at": [0, 6], "scale": 0.22}]
        flowers = ["🌷", "🌻", "🌸", "🌼", "🌺"]
        return [bed] + [{"emoji": flowers[(seed + k) % 5], "at": [-48 + k * 24, -18 + (k % 2) * 16], "scale": 0.3}
                        for k in range(5)] + [{"rect": [150, 8], "at": [0, 26], "fill": lk["accent"], "radius": 4,
                                                "stroke": "#6b4223-20"}]
    if kind == "stall":
        top = SHABBY_ROOF if shabby else lk["roof"]
        layers = [shadow(140),
                  {"polygon": [-60, 0, 60, 0, 60, -50, -60, -50], "fill": [WOOD, WOOD + "-20"] if not shabby
                   else "#8f8276", "stroke": "#4a2f1c", "strokeWidth": 2},
                  {"line": [-56, -50, -56, -120], "stroke": "#6b4223", "strokeWidth": 6},
                  {"line": [56, -50, 56, -120], "stroke": "#6b4223", "strokeWidth": 6},
                  {"polygon": [-74, -116, 74, -116, 60, -150, -60, -150], "fill": [top + "+10", top],
                   "stroke": top + "-30"}]
        if shabby:
            layers += [{"polygon": [-20, -150, 10, -150, -5, -128], "fill": "#3b332d", "stroke": ""},
                       {"emoji": "📦", "at": [20, -66], "scale": 0.26}]
        else:
            layers += [{"emoji": ["🍊", "🐟", "🥐", "🍉"][seed % 4], "at": [-24, -64], "scale": 0.3},
                       {"emoji": ["🍋", "🦐", "🍞", "🍓"][seed % 4], "at": [24, -64], "scale": 0.3},
                       {"rect": [148, 10], "at": [0, -112], "fill": "#ffffff", "stroke": ""}]
        return layers
    if kind == "trees":
        if shabby:
            return [shadow(120), {"ellipse": [34, 20], "at": [-30, -6], "fill": "#8a6a4a", "stroke": "#4a2f1c"},
                    {"ellipse": [30, 18], "at": [26, 2], "fill": "#8a6a4a", "stroke": "#4a2f1c"},
                    {"emoji": "🍂", "at": [0, -16], "scale": 0.3}]
        return [shadow(140), {"shape": "town/tree", "at": [-34, -60], "with": {"leaf": lk["roof"] if seed % 3 == 0
                                                                               else "#5cb043"}},
                {"shape": "town/tree", "at": [34, -48], "scale": 0.85},
                {"emoji": "🌼", "at": [0, -4], "scale": 0.22}]
    if kind == "bench":
        seat = "#8f8276" if shabby else lk["roof"]
        layers = [shadow(110),
                  {"line": [-44, -10, -44, -30], "stroke": "#4a4a4a", "strokeWidth": 5},
                  {"line": [44, -10, 44, -30], "stroke": "#4a4a4a", "strokeWidth": 5},
                  {"rect": [100, 14], "at": [0, -34], "radius": 4, "fill": [seat + "+10", seat], "stroke": seat + "-30"},
                  {"rect": [100, 12], "at": [0, -58], "radius": 4, "fill": seat, "stroke": seat + "-30",
                   "rotate": 6 if shabby else 0}]
        if shabby:
            layers.append({"emoji": "🌿", "at": [30, -8], "scale": 0.24})
        else:
            layers += [{"line": [70, 0, 70, -110], "stroke": "#4a4a4a", "strokeWidth": 5},
                       {"ellipse": [22, 22], "at": [70, -116], "fill": ["#fff7b0", "#ffd34e"], "stroke": "#c98a1f"},
                       {"emoji": "🪴", "at": [-70, -20], "scale": 0.3}]
        return layers
    if kind == "fountain":
        basin = "#9c958c" if shabby else "#e9e4dc"
        layers = [shadow(150), {"ellipse": [140, 56], "at": [0, -14], "fill": [basin, basin + "-20"],
                                "stroke": "#6b6258"},
                  {"ellipse": [116, 40], "at": [0, -18], "fill": "#6d665e" if shabby else ["#8fdcff", "#3aa5e8"],
                   "stroke": ""},
                  {"rect": [18, 46], "at": [0, -44], "fill": basin, "stroke": "#6b6258"}]
        if shabby:
            layers.append({"emoji": "🍂", "at": [-28, -18], "scale": 0.22})
        else:
            layers += [{"ellipse": [50, 18], "at": [0, -68], "fill": basin, "stroke": "#6b6258"},
                       {"emoji": "💧", "at": [0, -94], "scale": 0.3}]
        return layers
    if kind == "lamp":
        pole = "#6d665e" if shabby else "#3f4a5a"
        layers = [shadow(70), {"line": [0, 0, 0, -130], "stroke": pole, "strokeWidth": 7},
                  {"polygon": [-16, -130, 16, -130, 10, -156, -10, -156],
                   "fill": "#5a5048" if shabby else ["#fff7b0", "#ffd34e"], "stroke": pole}]
        if not shabby:
            layers += [{"emoji": "🌸", "at": [-30, -10], "scale": 0.24}, {"emoji": "🌸", "at": [30, -6], "scale": 0.24},
                       {"rect": [46, 22], "at": [0, -96], "radius": 4, "fill": lk["roof"], "stroke": "#ffffff"}]
        else:
            layers.append({"emoji": "🕸️", "at": [8, -146], "scale": 0.2})
        return layers
    if kind == "boat":
        hull = "#8f8276" if shabby else lk["roof"]
        layers = [{"ellipse": [150, 34], "at": [0, -4], "fill": "#30000000", "stroke": ""},
                  {"polygon": [-70, -40, 70, -40, 50, -6, -50, -6], "fill": [hull + "+10", hull], "stroke": hull + "-30"},
                  {"line": [0, -40, 0, -130], "stroke": WOOD, "strokeWidth": 5}]
        if shabby:
            layers.append({"polygon": [4, -126, 40, -70, 4, -76], "fill": "#a09588", "stroke": "#6b6258"})
        else:
            layers += [{"polygon": [4, -130, 56, -50, 4, -50], "fill": "#ffffff", "stroke": "#c9c1b5"},
                       {"polygon": [-4, -120, -40, -56, -4, -56], "fill": lk["accent"], "stroke": "#c9c1b5"}]
        return layers
    raise ValueError(kind)


def piece(spot, variant, seed):
    kind = spot["kind"]
    shabby = variant == 0
    lk = look(seed, max(variant, 1) - 1)
    if kind in TALL:
        w, h, d = {"house": (120, 78, 70), "shop": (132, 74, 76), "cafe": (128, 70, 80), "tower": (64, 150, 58)}[kind]
        wall = SHABBY_WALL if shabby else lk["wall"]
        roof = SHABBY_ROOF if shabby else lk["roof"]
        layers = block(w, h, d, wall, roof, shabby, lk["accent"], kind)
        height = h + d + 70
    else:
        layers = flat(kind, shabby, lk, seed)
        height = 170
    # The base's centre sits at the picture's bottom middle, lifted by 20 for the shadow.
    # The base's centre sits near the picture's foot, with room below for what lies flat on the ground.
    foot = int(height) / 2 + (0 if kind in TALL else -16)
    return {"size": [220, int(height) + 40], "layers": [{"layers": layers, "at": [0, foot]}]}


# ---- Decoration slots of the monthly and calendar events: small pieces on the promenade ----
EVENT_SLOTS = 13
DECOR = ["⛱️", "🏖️", "🎈", "🪁", "🌴", "🏮", "🎠", "🗿", "🐚", "🦩", "🪸", "🚲", "🎪"]


def event_slot_at(s):
    return [-330 + s * 62, 0, 70 + (s % 2) * 18]


def decoration(s, code):
    base = {"ellipse": [80, 26], "at": [0, 44], "fill": "#30000000", "stroke": ""}
    if code == 0:
        # The default look: a small flower pot on a plank stand.
        return {"size": [120, 120], "layers": [base, {"rect": [60, 12], "at": [0, 40], "radius": 3, "fill": WOOD,
                                                      "stroke": "#4a2f1c"},
                                               {"emoji": "🪴", "at": [0, 8], "scale": 0.45}]}
    glyph = DECOR[(s + code * 5) % len(DECOR)]
    ring = ROOFS[(s + code) % len(ROOFS)]
    return {"size": [120, 120], "layers": [base, {"ellipse": [70, 20], "at": [0, 42], "fill": ring, "stroke": ""},
                                           {"emoji": glyph, "at": [0, 0], "scale": 0.62}]}


WEEK_SLOTS = 7


def week_slot_at(s):
    return [-120 + s * 70, 0, -800 + (s % 2) * 24]


SPECIALS = [("🐶", [470, 0, -300]), ("🏰", [-520, 0, -420]), ("🎡", [560, 0, -760])]


# ---- Scenery that is always there ----
def scenery():
    props = []
    for k, x in enumerate(range(-660, 760, 110)):
        props.append({"picture": "Town/palm", "at": [x + (k % 2) * 30, 0, 100 + (k % 3) * 10]})
    props.append({"picture": "Town/pier", "at": [320, 0, 170]})
    props.append({"picture": "Town/sailboat", "at": [60, 0, 420]})
    props.append({"picture": "Town/sailboat", "at": [-420, 0, 640]})
    for k, x in enumerate(range(-700, 800, 100)):
        props.append({"picture": "Town/hedge", "at": [x, 0, -860 - (k % 2) * 20]})
    for k, (x, z) in enumerate([(-620, -560), (620, -520), (-640, -160), (620, -100), (-600, -700), (640, -720),
                                (-470, -620), (500, -420), (-560, -20)]):
        props.append({"picture": "Town/tree" if k % 2 == 0 else "Town/blossom", "at": [x, 0, z]})
    # Flower patches and stepping stones between the neighbourhoods, so that the grass is not bare.
    for k in range(60):
        x = -640 + (k * 137) % 1300
        z = -820 + (k * 89) % 780
        props.append({"picture": "Town/flowers" if k % 3 else "Town/stones", "at": [x, 0, z]})
    return props


GROUND = [
    {"z": [-4000, -820], "fill": ["#6fbf55", "#86cf65"]},
    {"z": [-820, -790], "fill": ["#e7d7b8", "#f1e4c8"]},
    {"z": [-790, -80], "fill": ["#86cf65", "#9fdc7c"]},
    {"z": [-80, -55], "fill": ["#d9b27a", "#e9c48e"]},
    {"z": [-55, 120], "fill": ["#f2d89c", "#f6e3b0"]},
    {"z": [120, 140], "fill": ["#ffffff", "#bfeaff"]},
    {"z": [140, 60000], "fill": ["#6cc9ef", "#2f9fdc"]},
]


def scenery_art():
    return {
        "Town/palm": {"size": [160, 220], "layers": [
            {"ellipse": [90, 24], "at": [0, 100], "fill": "#30000000", "stroke": ""},
            {"emoji": "🌴", "at": [0, 40], "scale": 0.8}]},
        "Town/tree": {"size": [160, 200], "layers": [
            {"ellipse": [100, 26], "at": [0, 90], "fill": "#30000000", "stroke": ""},
            {"shape": "town/tree", "at": [0, 10], "scale": 1.2}]},
        "Town/blossom": {"size": [160, 200], "layers": [
            {"ellipse": [100, 26], "at": [0, 90], "fill": "#30000000", "stroke": ""},
            {"shape": "town/tree", "at": [0, 10], "scale": 1.2, "with": {"leaf": "#ffb3c8"}}]},
        "Town/hedge": {"size": [140, 80], "layers": [
            {"ellipse": [130, 60], "at": [0, 6], "fill": ["#6fcf55", "#4fa83a"], "stroke": "#3f8a2e"}]},
        "Town/pier": {"size": [320, 160], "layers": [
            {"polygon": [-150, 60, 110, -70, 150, -50, -110, 80], "fill": ["#c9905c", "#a8774f"],
             "stroke": "#6b4223", "strokeWidth": 3},
            {"line": [-120, 60, 120, -60], "stroke": "#8a5a3a", "strokeWidth": 2},
            {"line": [-110, 80, -110, 96], "stroke": "#6b4223", "strokeWidth": 6},
            {"line": [150, -50, 150, -34], "stroke": "#6b4223", "strokeWidth": 6}]},
        "Town/sailboat": {"size": [160, 180], "layers": [{"emoji": "⛵", "scale": 1.2}]},
        "Town/lighthouse": {"size": [140, 300], "layers": [{"scale": 0.6, "at": [0, 60], "layers": [
            {"ellipse": [110, 30], "at": [0, 132], "fill": "#30000000", "stroke": ""},
            {"polygon": [-34, 130, 34, 130, 22, -90, -22, -90], "fill": ["#ffffff", "#e9e4dc"], "stroke": "#9c958c"},
            {"polygon": [-31, 70, 31, 70, 28, 30, -28, 30], "fill": "#f0654f", "stroke": ""},
            {"polygon": [-26, -10, 26, -10, 24, -50, -24, -50], "fill": "#f0654f", "stroke": ""},
            {"rect": [52, 34], "at": [0, -108], "fill": ["#fff7b0", "#ffd34e"], "stroke": "#6b6258"},
            {"polygon": [-34, -124, 34, -124, 0, -150], "fill": "#e8503a", "stroke": "#a8362a"}]}]},
        "Town/seagull": {"size": [80, 50], "layers": [
            {"line": [-30, 4, -12, -8, 0, 2, 12, -8, 30, 4], "stroke": "#ffffff", "strokeWidth": 5}]},
        "Town/wave": {"size": [120, 40], "layers": [
            {"line": [-50, 6, -30, -6, -10, 6, 10, -6, 30, 6, 50, -6], "stroke": "#e8f8ff", "strokeWidth": 5}]},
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
        "Town/flowers": {"size": [120, 60], "layers": [
            {"ellipse": [110, 40], "fill": "#6fc450", "at": [0, 6]},
            {"emoji": "🌼", "at": [-28, -2], "scale": 0.22}, {"emoji": "🌷", "at": [4, -8], "scale": 0.22},
            {"emoji": "🌸", "at": [32, 0], "scale": 0.2}]},
        "Town/stones": {"size": [120, 50], "layers": [
            {"ellipse": [30, 14], "at": [-34, 4], "fill": "#e7d7b8", "stroke": "#c9b48e", "strokeWidth": 2},
            {"ellipse": [30, 14], "at": [0, -4], "fill": "#e7d7b8", "stroke": "#c9b48e", "strokeWidth": 2},
            {"ellipse": [30, 14], "at": [34, 4], "fill": "#e7d7b8", "stroke": "#c9b48e", "strokeWidth": 2}]},
        "Town/changeTip": {"size": [96, 96], "layers": [
            {"ellipse": [84, 84], "fill": ["#8fd6ff", "#4db6f0"], "stroke": "#ffffff", "strokeWidth": 6},
            {"emoji": "🖌️", "scale": 0.42}]},
        "Town/turtle": {"size": [90, 70], "layers": [{"emoji": "🐢", "scale": 0.6}]},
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


def main():
    town_spots = spots()
    art = {}
    seed = 0
    for spot in town_spots:
        day, task = spot["id"].split("_")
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
    for i, (glyph, _) in enumerate(SPECIALS):
        art[f"Build/Special/Special_{i}"] = {"size": [160, 160], "layers": [
            {"ellipse": [120, 34], "at": [0, 62], "fill": "#30000000", "stroke": ""},
            {"emoji": glyph, "scale": 0.9}]}
    # The residents' yards, built by the third favour level of each.
    for r in range(1, 7):
        art[f"Build/Community/Community_{r}_3"] = {"size": [200, 180], "layers": [
            {"ellipse": [170, 60], "at": [0, 60], "fill": ["#7dce5a", "#5cb043"], "stroke": "#4a2f1c-10"},
            {"rect": [150, 10], "at": [0, 36], "fill": WOOD, "stroke": "#6b4223", "radius": 3},
            {"emoji": ["🌸", "⚓", "🎨", "🥖", "🐚", "💰"][r - 1], "at": [0, -4], "scale": 0.6},
            {"emoji": "🌼", "at": [-60, 40], "scale": 0.3}, {"emoji": "🌷", "at": [60, 44], "scale": 0.3}]}
    art.update(scenery_art())
    tidy(art)

    renovate = []
    for day in range(1, DAYS + 1):
        renovate.append([f"{s['id']}_0" for s in town_spots if s["id"].startswith(f"{day}_") and s["before"]])

    table = {
        "//": "Written by scripts/make_town_art.py: where the town's ground, spots, slots and scenery stand.",
        "days": [tasks_of(d) for d in range(1, DAYS + 1)],
        "ground": GROUND,
        "spots": town_spots,
        "eventSlots": [event_slot_at(s) for s in range(EVENT_SLOTS)],
        "weekActivitySlots": [week_slot_at(s) for s in range(WEEK_SLOTS)],
        "specials": [at for _, at in SPECIALS],
        "scenery": scenery(),
        "seagulls": [{"from": [-700, 120, 300], "to": [800, 160, 100], "duration": 22},
                     {"from": [800, 140, 500], "to": [-700, 120, 200], "duration": 28}],
        "waves": [[-300, 0, 190], [150, 0, 240], [520, 0, 180]],
        "turtles": [[-120, 0, 30], [420, 0, 20], [150, 0, 50]],
        "renovate": renovate,
    }
    with open(os.path.join(ROOT, "assets/tables/Town.json"), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")
    os.makedirs(os.path.join(ROOT, "assets/art/town"), exist_ok=True)
    with open(os.path.join(ROOT, "assets/art/town/town.json"), "w", encoding="utf-8") as f:
        json.dump(art, f, ensure_ascii=False, indent=1)
        f.write("\n")
    os.makedirs(os.path.join(ROOT, "assets/art/shapes/town"), exist_ok=True)
    with open(os.path.join(ROOT, "assets/art/shapes/town/tree.svg"), "w", encoding="utf-8") as f:
        f.write(TREE_SVG)
    print(f"{len(town_spots)} spots, {len(art)} pictures")


if __name__ == "__main__":
    main()
