"""The decoration events' decorations, one look for each slot of each event, drawn as the event tables name them.

Event 1 and 2 are the monthly cycles, 3 and 4 the calendar's events; slot 12 is the bonus for collecting them all.
make_town_art.py draws each look on the map ("Build/MonthEvent/c/s_c") and on the event's pages ("MonthEvent/c/s_c").
"""

# Each look: the event's ground colour, then layers over it (emoji with place and scale, or a shape).
GROUND = {1: "#7fd3f7", 2: "#8f7fd8", 3: "#ffb5a7", 4: "#a8dd7f"}


def e(glyph, x=0, y=0, s=0.42, **more):
    layer = {"emoji": glyph, "at": [x, y], "scale": s}
    layer.update(more)
    return layer


def post(colour="#8a5a35", height=40):
    return {"rect": [6, height], "at": [0, 26 - height / 2], "radius": 3, "fill": colour, "stroke": "#4a2f1c",
            "strokeWidth": 2}


def string_line(y=-14):
    return {"line": [-30, y, 0, y + 6, 30, y], "stroke": "#6b4223", "strokeWidth": 2}


LOOKS = {
    # 海滨装扮季: umbrella, deck chair, kite, balloon arch, coconut palm, red lantern, carousel, stone statue, big
    # conch, flamingo, coral bed, tandem bicycle; the summer medal on a plinth.
    1: [
        [e("⛱️", 0, -2, 0.5)],
        [e("🪑", 0, 4, 0.4), {"rect": [26, 8], "at": [0, 6], "radius": 3, "fill": ["#f5483b", "#ffffff"]}],
        [post(), e("🪁", 4, -18, 0.36)],
        [e("🎈", -22, 0, 0.26), e("🎈", -12, -16, 0.26), e("🎈", 0, -22, 0.26), e("🎈", 12, -16, 0.26),
         e("🎈", 22, 0, 0.26)],
        [e("🌴", 0, -4, 0.5), e("🥥", 10, 18, 0.14)],
        [post("#c0392b", 44), e("🏮", 0, -16, 0.34)],
        [e("🎠", 0, -2, 0.5)],
        [e("🗿", 0, 0, 0.46)],
        [e("🐚", 0, 4, 0.46)],
        [e("🦩", 0, -2, 0.46)],
        [{"ellipse": [50, 16], "at": [0, 22], "fill": "#8a5a35"}, e("🪸", -8, 4, 0.3), e("🌺", 12, 8, 0.22)],
        [e("🚲", -6, 4, 0.34), e("🚲", 8, 8, 0.3)],
        [{"rect": [34, 20], "at": [0, 18], "radius": 4, "fill": ["#fff3d9", "#e8cfa0"], "stroke": "#6b4223"},
         e("🏅", 0, -8, 0.4)],
    ],
    # 灯火装扮季: a string of lanterns, a star lamp, a cabin lamp, a lantern boat, a firefly jar, a moon lamp, a candle
    # table, a tree of lights, a lighthouse model, a paper-crane lamp, a fireworks stand, a bandstand; the lights medal.
    2: [
        [post(height=44), string_line(), e("🏮", -18, -6, 0.18), e("🏮", 0, 0, 0.18), e("🏮", 18, -6, 0.18)],
        [post(), e("⭐", 0, -18, 0.3)],
        [e("🛖", 0, 0, 0.42), e("✨", 14, -16, 0.16)],
        [e("🛶", 0, 10, 0.42), e("🏮", 2, -10, 0.2)],
        [e("🫙", 0, 4, 0.36), e("✨", -6, -4, 0.12), e("✨", 8, 2, 0.1)],
        [post(), e("🌙", 0, -18, 0.3)],
        [e("🪑", 0, 8, 0.3), e("🕯️", 0, -8, 0.26)],
        [e("🎄", 0, -2, 0.46), e("✨", 10, -12, 0.14)],
        [{"polygon": [-10, 24, 10, 24, 6, -16, -6, -16], "fill": ["#ffffff", "#f5483b"], "stroke": "#6b4223",
          "strokeWidth": 2},
         {"rect": [16, 8], "at": [0, -20], "radius": 2, "fill": "#ffd36b", "stroke": "#6b4223", "strokeWidth": 2},
         e("✨", 0, -30, 0.14)],
        [post(height=36), e("🕊️", 0, -16, 0.3)],
        [e("🎆", 0, -6, 0.44)],
        [e("🎪", 0, 0, 0.44), e("🎶", 14, -16, 0.16)],
        [{"rect": [34, 20], "at": [0, 18], "radius": 4, "fill": ["#fff3d9", "#e8cfa0"], "stroke": "#6b4223"},
         e("🏅", 0, -8, 0.4), e("✨", 14, -18, 0.12)],
    ],
    # 贝壳装扮节: shell wind chime, shell street lamp, shell swing, shell flower stand, shell fountain, shell bench,
    # shell arch, shell lighthouse, shell castle, shell stage, shell clock, shell boat, shell throne.
    3: [
        [post(height=40), e("🐚", -8, -4, 0.16), e("🐚", 8, -2, 0.16), e("🎐", 0, -18, 0.22)],
        [post(height=44), e("💡", 0, -22, 0.22), e("🐚", 0, 14, 0.16)],
        [{"line": [-14, -20, -14, 20, 14, 20, 14, -20], "stroke": "#8a5a35", "strokeWidth": 3}, e("🐚", 0, 12, 0.2)],
        [e("🪴", 0, 0, 0.36), e("🐚", 12, 16, 0.16)],
        [e("⛲", 0, 0, 0.44), e("🐚", -14, 18, 0.14)],
        [e("🪑", 0, 6, 0.36), e("🐚", 10, -6, 0.16)],
        [{"line": [-20, 22, -20, -6, 0, -20, 20, -6, 20, 22], "stroke": "#f5a94a", "strokeWidth": 4},
         e("🐚", 0, -16, 0.16)],
        [{"polygon": [-10, 24, 10, 24, 6, -14, -6, -14], "fill": ["#fff3d9", "#ffb5a7"], "stroke": "#6b4223",
          "strokeWidth": 2}, e("🐚", 0, -20, 0.18)],
        [e("🏰", 0, 0, 0.44), e("🐚", 14, 16, 0.14)],
        [{"rect": [52, 14], "at": [0, 18], "radius": 3, "fill": "#c07a45", "stroke": "#6b4223"},
         e("🎤", 0, -2, 0.26), e("🐚", -16, 4, 0.14), e("🐚", 16, 4, 0.14)],
        [post(height=40), e("🕰️", 0, -16, 0.28)],
        [e("⛵", 0, 0, 0.44), e("🐚", 12, 18, 0.14)],
        [e("🪑", 0, 4, 0.44), e("👑", 0, -20, 0.2), e("🐚", 0, 6, 0.16)],
    ],
    # 花朵装扮节: garland, flower cart, flower umbrella, flower wall, flower pavilion, flower lamp, flower bridge, flower
    # boat, flower swing, garden gate, flower tower, flower basket, flower crown.
    4: [
        [{"ellipse": [44, 44], "fill": "#00000000", "stroke": "#5fb34a", "strokeWidth": 5},
         e("🌸", 0, -20, 0.14), e("🌼", 18, 4, 0.14), e("🌷", -18, 4, 0.14), e("🌺", 0, 20, 0.14)],
        [e("🛒", 0, 4, 0.38), e("💐", 0, -12, 0.24)],
        [e("☂️", 0, -4, 0.44), e("🌸", 8, -14, 0.14)],
        [{"rect": [50, 36], "at": [0, 6], "radius": 4, "fill": ["#7dce5a", "#5cb043"], "stroke": "#4a2f1c"},
         e("🌸", -12, 0, 0.14), e("🌼", 6, 8, 0.14), e("🌷", 14, -4, 0.14)],
        [e("⛩️", 0, -2, 0.42), e("🌸", 12, -16, 0.14)],
        [post(height=44), e("🏮", 0, -18, 0.22), e("🌸", 8, -26, 0.12)],
        [{"line": [-26, 18, -10, 4, 10, 4, 26, 18], "stroke": "#c07a45", "strokeWidth": 5}, e("🌷", 0, -4, 0.16)],
        [e("🛶", 0, 10, 0.4), e("💐", 0, -8, 0.22)],
        [{"line": [-14, -20, -14, 20, 14, 20, 14, -20], "stroke": "#5fb34a", "strokeWidth": 3},
         e("🌼", -14, -18, 0.12), e("🌼", 14, -18, 0.12), e("🌸", 0, 14, 0.16)],
        [{"line": [-18, 24, -18, -8, 0, -20, 18, -8, 18, 24], "stroke": "#5fb34a", "strokeWidth": 4},
         e("🌹", -18, -8, 0.14), e("🌹", 18, -8, 0.14)],
        [{"polygon": [-10, 24, 10, 24, 4, -18, -4, -18], "fill": ["#ff8fb0", "#5fb34a"], "stroke": "#6b4223",
          "strokeWidth": 2}, e("🌸", 0, -22, 0.16)],
        [e("🧺", 0, 6, 0.4), e("🌷", -6, -10, 0.16), e("🌼", 8, -8, 0.16)],
        [e("👑", 0, -2, 0.36), e("🌸", -14, 8, 0.14), e("🌼", 14, 8, 0.14)],
    ],
}


def look(s, code):
    """The layers of slot `s` of event `code`, over a ring of the event's colour; none for an event without looks."""
    layers = LOOKS.get(code)
    if not layers or s >= len(layers):
        return None
    return [{"ellipse": [50, 14], "at": [0, 27], "fill": GROUND[code]}] + layers[s]
