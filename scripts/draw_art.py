#!/usr/bin/env python3
"""Draws the game's sprites as small flat SVG files under assets/<path>.svg in the style of assets/ART.md
(16 colours, ink outlines of width 6 in the file's units). Run it again after changing a drawing."""
import pathlib
import sys

import svg_merge

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

INK, NIGHT, MIDNIGHT, STEEL = "#1A1625", "#16204A", "#2C3F7A", "#7B8AA8"
CHARCOAL, BRICKD, BRICK, TERRA = "#3A3742", "#6E2A22", "#A8432F", "#D9875A"
BRASS, GOLD, LAMP, CASHD, CASH = "#8F6B24", "#D9A93B", "#F6DA7E", "#1F5E3B", "#47A85E"
CREAM, SKIN, SIGNAL = "#F3E8CC", "#E2AC8B", "#C62F3B"

RARITY = {"common": STEEL, "uncommon": CASH, "rare": MIDNIGHT, "epic": SIGNAL, "legendary": GOLD}
SHADE = {STEEL: CHARCOAL, CASH: CASHD, MIDNIGHT: NIGHT, SIGNAL: BRICKD, GOLD: BRASS, BRICK: BRICKD,
         TERRA: BRICK, LAMP: GOLD, CREAM: TERRA, CHARCOAL: INK}

written = []


def n(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def svg(w, h, body):
    body = svg_merge.merge(body)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n%s\n</g>\n</svg>\n'
            % (w, h, w, h, INK, body))


def save(path, w, h, body):
    target = ASSETS / (path + ".svg")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(svg(w, h, body), encoding="utf-8")
    written.append(path)


def rect(x, y, w, h, fill, rx=0):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (n(x), n(y), n(w), n(h), n(rx), fill)


def circle(cx, cy, r, fill):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (n(cx), n(cy), n(r), fill)


def ellipse(cx, cy, rx, ry, fill):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (n(cx), n(cy), n(rx), n(ry), fill)


def poly(points, fill):
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in points), fill)


def path(d, fill="none", stroke=None):
    extra = ' stroke="%s"' % stroke if stroke else ""
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def line(x1, y1, x2, y2, stroke=INK):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s"/>' % (n(x1), n(y1), n(x2), n(y2), stroke)


def dot(cx, cy, r=3):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="none"/>' % (n(cx), n(cy), n(r), INK)


def fit(w, h, lw, lh, body, margin=0.0):
    """Places a drawing made in a local lw x lh box into the middle of w x h; the outline stays 6 wide."""
    s = min((w - 2 * margin) / lw, (h - 2 * margin) / lh)
    tx, ty = (w - lw * s) / 2, (h - lh * s) / 2
    return '<g transform="translate(%s,%s) scale(%.4f)" stroke-width="%.3f">%s</g>' % (n(tx), n(ty), s, 6 / s, body)


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return poly(pts, fill)


def sparkle(cx, cy, r, fill=LAMP):
    k = r * 0.3
    return poly([(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k),
                 (cx - r, cy), (cx - k, cy - k)], fill)


def dollar(cx, cy, s, colour=GOLD):
    """A '$' drawn as strokes (no text in the art), s is its height."""
    a = s * 0.3
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        n(cx + a), n(cy - s * 0.3), n(cx + a * 0.6), n(cy - s * 0.48), n(cx - a * 1.3), n(cy - s * 0.45),
        n(cx - a * 0.2), n(cy), n(cx + a * 1.3), n(cy + s * 0.45), n(cx - a * 0.6), n(cy + s * 0.48),
        n(cx - a), n(cy + s * 0.3)))
    return ('<g stroke="%s">' % colour + path(d) + line(cx, cy - s / 2, cx, cy + s / 2, colour) + "</g>")


# --- building blocks ---------------------------------------------------------------------------------


def button(w, h, fill, inset=0):
    """A flat button: a shade below and a calm face for the game's text."""
    r = min(h / 3, 40)
    return (rect(3 + inset, 3 + inset + h * 0.08, w - 6 - 2 * inset, h - 6 - 2 * inset - h * 0.08, SHADE.get(fill, INK), r)
            + rect(3 + inset, 3 + inset, w - 6 - 2 * inset, h - 6 - 2 * inset - h * 0.1, fill, r))


def panel(w, h, face=CREAM, frame=GOLD):
    """A stepped art-deco frame round a calm face."""
    step = max(8, min(w, h) * 0.06)
    return (rect(3, 3, w - 6, h - 6, BRASS, step * 1.2) + rect(3 + step * 0.6, 3 + step * 0.6, w - 6 - step * 1.2,
                                                               h - 6 - step * 1.2, frame, step)
            + rect(3 + step * 1.4, 3 + step * 1.4, w - 6 - step * 2.8, h - 6 - step * 2.8, face, step * 0.6))


def bar(w, h, fill):
    return rect(3, 3, w - 6, h - 6, SHADE.get(fill, INK), (h - 6) / 2) + rect(3, 3, w - 6, (h - 6) * 0.7, fill, (h - 6) / 2.6)


def disc(w, fill, body_in_100=""):
    """A round icon: a filled disc and a glyph drawn in a 100 x 100 box."""
    return fit(w, w, 100, 100, circle(50, 50, 45, fill) + body_in_100)


def coin(cx, cy, r):
    return circle(cx, cy, r, GOLD) + circle(cx, cy, r * 0.68, LAMP) + dollar(cx, cy, r * 0.9, BRASS)


def cash_note(x, y, w, h):
    return rect(x, y, w, h, CASH, 4) + ellipse(x + w / 2, y + h / 2, h * 0.3, h * 0.3, CASHD)


def money_bag(cx, cy, s, fill=CASH):
    """A tied bag with a '$', about s wide."""
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        n(cx - s * 0.18), n(cy - s * 0.42), n(cx - s * 0.75), n(cy - s * 0.1), n(cx - s * 0.6), n(cy + s * 0.55),
        n(cx), n(cy + s * 0.55), n(cx + s * 0.6), n(cy + s * 0.55), n(cx + s * 0.75), n(cy - s * 0.1),
        n(cx + s * 0.18), n(cy - s * 0.42)))
    neck = poly([(cx - s * 0.28, cy - s * 0.62), (cx + s * 0.28, cy - s * 0.62), (cx + s * 0.14, cy - s * 0.4),
                 (cx - s * 0.14, cy - s * 0.4)], fill)
    return (path(d, fill) + neck + rect(cx - s * 0.22, cy - s * 0.47, s * 0.44, s * 0.1, SHADE.get(fill, INK), 3)
            + dollar(cx, cy + s * 0.12, s * 0.5, GOLD))


def legs(y, stride):
    """Standing legs, or with `stride` (-1 to 1) a walking step: the feet that far apart."""
    if not stride:
        return [rect(32, 128 + y, 16, 44 - y, CHARCOAL), rect(52, 128 + y, 16, 44 - y, CHARCOAL),
                ellipse(42, 172, 12, 5, INK), ellipse(64, 172, 12, 5, INK)]
    back, front = 40 - stride * 12, 60 + stride * 12
    return [poly([(32, 128 + y), (48, 128 + y), (back + 8, 170), (back - 8, 170)], CHARCOAL),
            poly([(52, 128 + y), (68, 128 + y), (front + 8, 170), (front - 8, 170)], CHARCOAL),
            ellipse(back + 2, 172, 12, 5, INK), ellipse(front + 4, 172, 12, 5, INK)]


def figure(suit=CHARCOAL, band=INK, pose=0, carry=None, cigar=False, bob=0, stride=0):
    """A man in fedora and pinstripe suit facing right in a local 100 x 180 box."""
    y = bob
    arm_front = [(56, 78 + y), (70, 78 + y), (84, 112 + y - pose * 14), (74, 118 + y - pose * 14)]
    out = legs(y, stride) + [
        rect(26, 84 + y, 12, 40, suit, 6),
        path("M24,%s L76,%s L72,%s L28,%s Z" % (72 + y, 72 + y, 136 + y, 136 + y), suit),
        line(40, 80 + y, 40, 132 + y), line(60, 80 + y, 60, 132 + y),
        poly([(42, 72 + y), (58, 72 + y), (50, 96 + y)], CREAM),
        poly([(48, 78 + y), (52, 78 + y), (53, 92 + y), (47, 92 + y)], SIGNAL),
        circle(52, 50 + y, 19, SKIN), dot(58, 47 + y), dot(66, 47 + y),
        ellipse(50, 34 + y, 30, 6, suit if suit != CHARCOAL else CHARCOAL),
        path("M34,%s L36,%s Q50,%s 64,%s L66,%s Z" % (33 + y, 14 + y, 6 + y, 14 + y, 33 + y), CHARCOAL),
        rect(35, 24 + y, 30, 7, band),
    ]
    if cigar:
        out += [rect(66, 56 + y, 20, 6, TERRA, 2), circle(88, 59 + y, 3, SIGNAL)]
    out.append(poly(arm_front, suit))
    out.append(circle(80, 114 + y - pose * 14, 7, SKIN))
    if carry == "bag":
        out.append(money_bag(84, 122 + y, 34))
    elif carry == "note":
        out.append(cash_note(62, 92 + y - pose * 14, 38, 22))
    return "".join(out)


def window(x, y, w, h, lit=True):
    return rect(x, y, w, h, LAMP if lit else NIGHT) + line(x + w / 2, y, x + w / 2, y + h)


def bricks(x, y, w, h, fill, mortar):
    """A brick wall: a fill and a few courses of joints."""
    out = [rect(x, y, w, h, fill)]
    course = 38
    row = 0
    yy = y + course
    while yy < y + h - 4:
        out.append(line(x + 3, yy, x + w - 3, yy, mortar))
        off = (row % 2) * 60
        xx = x + 60 + off
        while xx < x + w - 10:
            out.append(line(xx, yy, xx, min(yy + course, y + h - 4), mortar))
            xx += 120
        yy += course
        row += 1
    return "".join(out)


def skyline(w, top, h, fill, lit=LAMP, seed=1):
    """A row of dark towers with lit windows standing on the bottom edge."""
    out = []
    x = 0
    k = seed
    while x < w:
        k = (k * 37 + 11) % 101
        bw = 90 + k % 70
        bh = h * (0.35 + (k % 60) / 100)
        out.append(rect(x, top + h - bh, bw, bh + 6, fill))
        for wy in range(int(top + h - bh + 24), int(top + h - 20), 48):
            for wx in range(int(x + 18), int(x + bw - 24), 36):
                if (wx * 7 + wy * 3 + k) % 5 < 2:
                    out.append(rect(wx, wy, 14, 20, lit))
        x += bw - 3
    return "".join(out)


def sky(w, h, wall=BRICK):
    out = [rect(-3, -3, w + 6, h + 6, NIGHT), rect(-3, -3, w + 6, h * 0.32, MIDNIGHT)]
    for i in range(14):
        out.append(sparkle((i * 173 + 40) % w, 30 + (i * 97) % int(h * 0.45), 10 + i % 3 * 3))
    out.append(circle(w * 0.82, h * 0.16, min(w, h) * 0.07, CREAM))
    out.append(skyline(w, h * 0.55, h * 0.45, CHARCOAL))
    return "".join(out)


# --- the business scene (one set per scene, the wall colour tells the cities apart) -------------------

WALLS = {"A1": (BRICK, BRICKD), "B1": (TERRA, BRICK), "D1": (STEEL, CHARCOAL), "E1": (BRICKD, INK),
         "F1": (MIDNIGHT, NIGHT)}


def business_scene(scene, wall, walld):
    p = "SceneElements_%s/" % scene
    save(p + "Sky/sky_background", 1080, 760, sky(1080, 760))
    tower = [rect(40, 120, 280, 483, wall), rect(250, 120, 70, 483, walld), poly([(70, 120), (290, 120), (250, 60), (110, 60)], walld),
             rect(150, 8, 60, 56, GOLD), poly([(180, 2), (196, 10), (164, 10)], LAMP)]
    for row in range(7):
        for col in range(4):
            tower.append(window(72 + col * 58, 150 + row * 62, 34, 40, (row * 4 + col) % 3 != 1))
    save(p + "Sky/SkyScraper", 360, 600, "".join(tower))
    save(p + "Sky/entrance", 220, 200, rect(6, 40, 208, 163, wall) + rect(6, 40, 208, 30, walld)
         + poly([(0, 70), (220, 70), (196, 100), (24, 100)], SIGNAL) + rect(60, 104, 100, 99, BRASS, 8)
         + rect(72, 116, 34, 87, GOLD, 4) + rect(114, 116, 34, 87, GOLD, 4) + circle(110, 24, 16, LAMP))
    save(p + "Sky/base", 130, 330, rect(8, 40, 114, 293, wall) + poly([(3, 42), (127, 42), (65, 4)], walld)
         + "".join(window(30, 70 + i * 70, 70, 36, i % 2 == 0) for i in range(3)) + rect(8, 290, 114, 43, walld))
    save(p + "Sky/base_entrance", 90, 120, rect(6, 20, 78, 103, walld) + rect(18, 34, 54, 89, BRASS, 6)
         + rect(26, 44, 38, 79, GOLD, 4) + circle(56, 86, 4, INK) + rect(0, 6, 90, 18, SIGNAL, 4))
    save(p + "Sky/transfer_station", 170, 170, rect(10, 40, 150, 125, STEEL, 10) + rect(10, 40, 150, 28, CHARCOAL, 8)
         + circle(85, 112, 30, BRASS) + circle(85, 112, 14, GOLD) + line(85, 82, 85, 98) + line(115, 112, 99, 112)
         + money_bag(40, 26, 34) + money_bag(130, 26, 34))
    save(p + "Sky/elevator_money_amount", 220, 70, rect(3, 3, 214, 64, BRASS, 14) + rect(12, 11, 196, 48, NIGHT, 10))
    save(p + "Floors/floor_background", 820, 300, bricks(0, 0, 820, 300, wall, walld) + rect(0, 240, 820, 63, walld)
         + window(220, 50, 110, 120) + window(560, 50, 110, 120) + rect(0, 0, 820, 16, CHARCOAL))
    save(p + "Floors/floor_locked", 820, 300, bricks(0, 0, 820, 300, walld, INK) + rect(0, 240, 820, 63, INK)
         + poly([(60, 90), (760, 150), (760, 190), (60, 130)], TERRA) + poly([(60, 190), (760, 110), (760, 150), (60, 230)], TERRA)
         + rect(385, 105, 50, 40, SIGNAL, 6) + path("M395,105 V90 A15,15 0 0 1 425,90 V105", "none"))
    save(p + "Floors/number_plate", 80, 60, rect(3, 3, 74, 54, BRASS, 10) + rect(10, 10, 60, 40, GOLD, 6))
    save(p + "Floors/unlock_panel", 600, 200, panel(600, 200, NIGHT))
    save(p + "Doors/door", 70, 240, rect(3, 3, 64, 237, CHARCOAL, 4) + rect(12, 14, 46, 226, BRASS, 4)
         + rect(20, 24, 30, 90, GOLD, 3) + rect(20, 126, 30, 100, GOLD, 3) + circle(50, 122, 4, INK))
    save(p + "Doors/basedoor", 70, 110, rect(3, 3, 64, 107, CHARCOAL, 4) + rect(12, 12, 46, 98, BRASS, 4)
         + rect(20, 20, 30, 38, GOLD, 3) + circle(48, 70, 4, INK))
    save(p + "Elevator/ElevatorBackground", 220, 320, rect(-3, -3, 226, 326, STEEL) + rect(20, -3, 180, 326, CHARCOAL)
         + line(50, 0, 50, 320) + line(170, 0, 170, 320))
    beams = lambda top: (rect(-3, 3, 226, 34, STEEL) + "".join(line(x, 6, x + 30, 34) for x in range(10, 210, 40))
                         + (rect(-3, 3, 226, 10, CHARCOAL) if top else ""))
    save(p + "Elevator/sidewalls", 220, 40, beams(False))
    save(p + "Elevator/shaft_connection_sidewalls", 220, 40, beams(False) + rect(80, 3, 60, 34, BRASS))
    save(p + "Elevator/shaft_connection_sidewalls_start", 220, 40, beams(True) + rect(80, 3, 60, 34, BRASS))
    save(p + "Elevator/shaft_end_sidewalls", 220, 40, rect(-3, 3, 226, 34, CHARCOAL) + rect(-3, 28, 226, 10, STEEL))
    save(p + "Elevator/fill_level", 160, 60, bar(160, 60, CASH))
    save(p + "Elevator/lift", 200, 250, rect(6, 6, 188, 238, CHARCOAL, 8) + rect(20, 22, 160, 206, NIGHT, 4)
         + fit(200, 250, 100, 180, figure(), 28)
         + "".join(line(x, 22, x, 228, GOLD) for x in range(36, 180, 36)) + rect(6, 6, 188, 18, BRASS, 6)
         + rect(6, 226, 188, 18, BRASS, 6))
    save(p + "FloorWorker/FloorWorker", 140, 220, floor_worker())
    save(p + "BaseWorker/TransportWorker", 110, 200, fit(110, 200, 100, 180, figure(carry="bag")))
    # The stage's worker as the level-up dialog shows him: a portrait on a round ground.
    for kind, ground, man in (("Floor", TERRA, figure(pose=1)), ("Elevator", STEEL, figure(suit=MIDNIGHT)),
                              ("Base", CASH, figure(carry="bag"))):
        save(p + "Workers/" + kind, 260, 260, circle(130, 130, 124, ground) + fit(260, 260, 100, 180, man, 24))
    save(p + "MoneyCollector/MoneyCollector", 100, 140, fit(100, 140, 100, 180, figure(suit=MIDNIGHT, carry="bag")))
    save(p + "MoneyBucket/bucket", 120, 130, money_bag(60, 72, 96))
    save(p + "GetAwayCar/GetAwayCar", 230, 150, car())
    for kind, w in (("BaseManager", 130), ("ElevatorManager", 130), ("FloorManager", 150)):
        save(p + kind + "/manager_slot", w, 150, manager_slot(w, 150))
    save(p + "Buttons/level_button", 180, 90, button(180, 90, GOLD) + poly([(26, 52), (44, 26), (62, 52)], CASH))
    save(p + "Buttons/unlock_cash", 270, 140, button(270, 140, CASH))
    save(p + "Buttons/unlock_boss_money", 270, 140, button(270, 140, GOLD))
    save(p + "Icons/coin", 50, 50, coin(25, 25, 21))
    save(p + "Icons/level_up_possible", 36, 36, fit(36, 36, 100, 100, circle(50, 50, 45, CASH)
                                                       + poly([(50, 18), (80, 54), (62, 54), (62, 82), (38, 82), (38, 54), (20, 54)], LAMP)))
    save(p + "Hell/underground", 1080, 9524, underground(walld))


def floor_worker():
    worker = '<g transform="translate(10,6) scale(1.05)" stroke-width="5.7">%s</g>' % figure(pose=1)
    return (worker + rect(40, 140, 100, 22, TERRA, 4) + rect(52, 160, 12, 60, BRICK) + rect(118, 160, 12, 60, BRICK)
            + cash_note(70, 118, 50, 24) + cash_note(76, 100, 50, 22))


def car():
    return (path("M8,104 L14,70 L52,64 L78,30 L160,30 L188,64 L222,72 L224,104 Z", CHARCOAL)
            + poly([(88, 40), (126, 40), (126, 64), (70, 64)], STEEL) + poly([(134, 40), (156, 40), (176, 64), (134, 64)], STEEL)
            + rect(6, 98, 220, 16, INK, 6) + circle(56, 114, 26, INK) + circle(56, 114, 10, STEEL)
            + circle(180, 114, 26, INK) + circle(180, 114, 10, STEEL) + rect(210, 76, 14, 10, LAMP, 3)
            + line(40, 84, 200, 84, GOLD))


def manager_slot(w, h):
    return (rect(3, 3, w - 6, h - 6, BRASS, 16) + rect(13, 13, w - 26, h - 26, NIGHT, 10)
            + fit(w, h, 100, 110, '<g transform="translate(0,10)">%s</g>' % figure(), 16) + rect(3, h - 30, w - 6, 27, GOLD, 10))


def underground(walld):
    out = [rect(-3, -3, 1086, 9530, BRICKD)]
    for i in range(60):
        x = (i * 347) % 1000 + 20
        y = 80 + i * 155
        out.append(ellipse(x, y, 40 + i % 3 * 14, 18, walld if walld != BRICKD else INK))
    return "".join(out)


# --- figures and portraits ---------------------------------------------------------------------------


def mirrored(body):
    """The drawing of a local 100 x 180 box turned to face left."""
    return '<g transform="translate(100,0) scale(-1,1)">%s</g>' % body


def figures():
    for i in range(4):
        pose, bob = (0, 0, 1, 1)[i], (0, 2, 0, 2)[i]
        for folder, suit in (("FloorWorker_Idle", CHARCOAL), ("FloorWorker_Idle_color", MIDNIGHT)):
            save("%s/%s_%d" % (folder, folder, i), 80, 120, fit(80, 120, 100, 180, figure(suit=suit, pose=pose, bob=bob)))
    # The floor worker walks to his bucket and back (a step each frame) and counts his cash at the table.
    for i in range(4):
        stride, bob = (1, 0, -1, 0)[i], (0, 2, 0, 2)[i]
        for colour, suit in (("", CHARCOAL), ("_color", MIDNIGHT)):
            walker = figure(suit=suit, bob=bob, stride=stride)
            for folder, body in (("FloorWorker_RightHanded", walker), ("FloorWorker_LeftHanded", mirrored(walker)),
                                 ("FloorWorker_earning", figure(suit=suit, pose=i % 2, carry="note", bob=bob))):
                name = folder + colour
                save("%s/%s_%d" % (name, name, i), 80, 120, fit(80, 120, 100, 180, body))
    save("FloorWorker_Idle_0", 80, 120, fit(80, 120, 100, 180, figure()))
    moving_figures()
    don = figure(band=GOLD, cigar=True)
    save("Sprites/DonBonus/Don", 200, 200, circle(100, 100, 94, MIDNIGHT) + fit(200, 200, 100, 120, don, 16))
    save("Sprites/DonBonus/DonImage", 320, 320, circle(160, 160, 154, GOLD) + circle(160, 160, 132, NIGHT)
         + fit(320, 320, 100, 180, don, 36))


def moving_figures():
    """The frames of the lift's collector, the base's transport worker, the car and the door as they move."""
    for i in range(4):
        stride, bob = (1, 0, -1, 0)[i], (0, 2, 0, 2)[i]
        for worker, w, h, carry in (("MoneyCollector", 100, 140, None), ("TransportWorker", 110, 200, "bag")):
            for colour, suit in (("", MIDNIGHT if worker == "MoneyCollector" else CHARCOAL), ("_color", MIDNIGHT)):
                walker = figure(suit=suit, bob=bob, stride=stride, carry=carry)
                loaded = figure(suit=suit, bob=bob, pose=i % 2, carry="bag")
                full = "_animation" if worker == "MoneyCollector" else "_filled"
                for folder, body in (("_Idle", figure(suit=suit, pose=(0, 0, 1, 1)[i], bob=bob, carry=carry)),
                                     ("_RightHanded", walker), ("_LeftHanded", mirrored(walker)), (full, loaded)):
                    name = worker + folder + colour
                    save("%s/%s_%d" % (name, name, i), w, h, fit(w, h, 100, 180, body))
        for folder, body in (("GetAwayCar_Idle", car()), ("GetAwayCar_Idle_Full", car() + money_bag(120, 22, 34)),
                             ("GetAwayCar_RightHanded", car()), ("GetAwayCar_LeftHanded", '<g transform="translate(230,0) '
                                                                 'scale(-1,1)">%s</g>' % car())):
            save("%s/%s_%d" % (folder, folder, i), 230, 150, '<g transform="translate(0,%d)">%s</g>' % (bob, body))
        for folder in ("Door_Idle", "Door_RightHanded", "Door_LeftHanded"):
            ajar = 0 if folder == "Door_Idle" else (0, 8, 16, 8)[i]
            save("%s/%s_%d" % (folder, folder, i), 70, 240, rect(3, 3, 64, 237, CHARCOAL, 4)
                 + rect(12 + ajar, 14, 46 - ajar, 226, BRASS, 4) + rect(20 + ajar, 24, 30 - ajar, 90, GOLD, 3)
                 + rect(20 + ajar, 126, 30 - ajar, 100, GOLD, 3))


# --- icons, currencies, rarity families --------------------------------------------------------------


def chest(w, colour):
    body = (rect(14, 46, 72, 44, colour, 6) + path("M14,50 V36 Q50,4 86,36 V50 Z", SHADE.get(colour, INK))
            + rect(10, 44, 80, 10, GOLD, 3) + rect(42, 46, 16, 20, GOLD, 3) + dot(50, 58, 3)
            + line(30, 56, 30, 88, GOLD) + line(70, 56, 70, 88, GOLD))
    return fit(w, w, 100, 100, body, w * 0.04)


def card_pack(w, colour):
    body = (rect(24, 14, 56, 78, CREAM, 6) + rect(14, 8, 56, 78, colour, 6) + rect(22, 16, 40, 62, SHADE.get(colour, INK), 4)
            + star(42, 47, 14, GOLD))
    return fit(w, w, 100, 100, body, w * 0.04)


def frame(w, h, colour):
    return (rect(3, 3, w - 6, h - 6, SHADE.get(colour, INK), 14) + rect(11, 11, w - 22, h - 22, colour, 10)
            + rect(22, 22, w - 44, h - 44, CREAM, 6))


def families():
    for rarity in ("common", "rare", "epic", "legendary"):
        save("ChestInventory/chest_" + rarity, 560, 560, chest(560, RARITY[rarity]))
        save("ChestInventory/cardpack_" + rarity, 560, 560, card_pack(560, RARITY[rarity]))
    save("Rewards/chest_inventory_button", 180, 180, button(180, 180, MIDNIGHT) + chest(180, GOLD))
    save("Sprites/Revolver/Chest_1", 70, 70, chest(70, STEEL))
    save("Sprites/Revolver/CardSet_1", 70, 70, card_pack(70, MIDNIGHT))
    save("Sprites/Revolver/Coin1", 70, 70, coin(35, 35, 30))
    for factor, colour in (("2", CASH), ("6", MIDNIGHT), ("12", SIGNAL)):
        save("Sprites/Revolver/PowerUpX%s_1" % factor, 70, 70, boost(70, colour))
    save("Sprites/Revolver/BoostUpgrade", 120, 120, boost(120, GOLD))
    for k in range(6):
        w = 40 * (k + 1)
        count = max(k, 1)
        step = w / count
        save("Map/Stars%d" % k, w, 36, "".join(star(step * (i + 0.5), 19, 16, GOLD if k else STEEL) for i in range(count)))
    for colour_name, colour in (("blue", MIDNIGHT), ("orange", TERRA), ("purple", BRICKD), ("red", SIGNAL)):
        save("Skilltree/card_" + colour_name, 240, 150, frame(240, 150, colour))
        save("Skilltree/card_large_" + colour_name, 240, 150, frame(240, 150, colour))
        size = 64 if colour_name == "red" else 56
        save("Skilltree/point_" + colour_name, size, size, fit(size, size, 100, 100, circle(50, 50, 44, colour) + star(50, 52, 26, LAMP)))
    save("Skilltree/card_selected", 360, 225, frame(360, 225, GOLD))
    save("Skilltree/card_large_selected", 480, 300, frame(480, 300, GOLD))


def cards_and_rewards():
    """The cards' frames by rarity and their workers, the boosts by factor and the reward pictures."""
    for rarity in ("common", "rare", "epic", "legendary"):
        save("ChestScene/background_content_" + rarity, 190, 262, frame(190, 262, RARITY[rarity]))
        if rarity != "common":
            save("ChestScene/background_content_%s_locked" % rarity, 190, 262,
                 frame(190, 262, RARITY[rarity]) + lock(190, False, 262))
        save("Rewards/chest_" + rarity, 200, 200, chest(200, RARITY[rarity]))
        save("Rewards/cardpack_" + rarity, 200, 200, card_pack(200, RARITY[rarity]))
        save("Rewards/CardSet" + rarity.capitalize(), 200, 200, card_pack(200, RARITY[rarity]))
    workers = (("floor", dict(pose=1)), ("elevator", dict(suit=MIDNIGHT)), ("base", dict(carry="bag")))
    for scene in WALLS:
        for kind, look in workers:
            path_ = "SceneElements_%s/ChestScene/Worker/card_worker_%s" % (scene, kind)
            save(path_, 150, 190, fit(150, 190, 100, 180, figure(**dict(look, suit=STEEL)), 8))
            save(path_ + "_color", 150, 190, fit(150, 190, 100, 180, figure(**look), 8))
    tiers = {2: CASH, 4: CASH, 5: CASH, 10: MIDNIGHT, 20: MIDNIGHT, 50: SIGNAL, 100: SIGNAL, 500: GOLD, 1000: GOLD,
             2000: GOLD}
    for factor, colour in tiers.items():
        save("Sprites/Boosts/x%dBoost" % factor, 200, 200, boost(200, colour))
    save("Rewards/BoostReward", 200, 200, boost(200, GOLD))
    save("Rewards/CashReward", 200, 200, fit(200, 200, 100, 100, cash_note(14, 40, 64, 30) + cash_note(24, 28, 64, 30)))
    save("Rewards/cash_icon", 120, 120, fit(120, 120, 100, 100, cash_note(10, 34, 80, 34)))
    for name in ("Rewards/BossMoneyReward", "Rewards/boss_money_icon"):
        save(name, 200, 200, fit(200, 200, 100, 100, coin(50, 50, 44)))
    save("Rewards/NoReward", 200, 200, disc(200, STEEL, line(30, 30, 70, 70) + line(70, 30, 30, 70)))
    gift = rect(18, 42, 64, 46, SIGNAL, 4) + rect(12, 30, 76, 16, BRICKD, 4) + rect(44, 30, 12, 58, GOLD)
    save("Rewards/Gift", 200, 200, fit(200, 200, 100, 100, gift))
    save("Rewards/GiftInstantCash", 200, 200, fit(200, 200, 100, 100, gift + cash_note(30, 8, 40, 20)))


def boost(w, colour):
    """A boost: a round badge with a lightning bolt; the factor is the game's text."""
    return fit(w, w, 100, 100, circle(50, 50, 45, colour) + circle(50, 50, 33, SHADE.get(colour, INK))
               + poly([(56, 14), (28, 56), (48, 56), (42, 88), (72, 42), (52, 42)], LAMP))


def lock_body(open_=False):
    shackle = "M32,46 V30 A18,18 0 0 1 68,30" + (" V20" if open_ else " V46")
    return (path(shackle) + rect(22, 44, 56, 46, GOLD if open_ else SIGNAL, 8) + circle(50, 64, 6, INK)
            + rect(47, 66, 6, 12, INK))


def lock(w, open_=False, h=None):
    return fit(w, h or w, 100, 100, lock_body(open_), w * 0.04)


def glyph(kind):
    """The glyph of an upgrade icon, in a 100 x 100 box."""
    if kind == "cost":
        return coin(44, 46, 24) + poly([(62, 56), (86, 56), (74, 80)], SIGNAL)
    if kind == "speed":
        return poly([(22, 30), (46, 50), (22, 70)], LAMP) + poly([(48, 30), (72, 50), (48, 70)], LAMP)
    if kind == "time":
        return circle(50, 50, 28, CREAM) + line(50, 50, 50, 32) + line(50, 50, 64, 58)
    if kind == "capacity":
        return money_bag(50, 52, 50)
    if kind == "income":
        return cash_note(20, 34, 60, 32) + coin(70, 66, 14)
    if kind == "video":
        return rect(22, 32, 42, 36, CREAM, 6) + poly([(64, 44), (82, 32), (82, 68), (64, 56)], CREAM)
    if kind == "manager":
        return '<g transform="translate(22,8) scale(0.5)" stroke-width="12">%s</g>' % figure()
    if kind == "scene":
        return rect(28, 30, 44, 50, BRICK) + window(36, 40, 10, 14) + window(54, 40, 10, 14) + rect(44, 62, 12, 18, GOLD)
    return star(50, 50, 28, LAMP)


def skill_icons():
    subjects = {"Base": TERRA, "Elevator": STEEL, "Floor": BRICK}
    names = ["AllScenesInAllLocations", "BarrierCost", "BarrierTime", "LongerVideoBonusTime", "ManagerCost",
             "MaxVideoBonusDuration", "PrestigeCost", "Scene", "VideoBonusFactor"]
    effects = {"Base": ("BoostTime", "CoolDownTime", "LoadSpeed", "MoveSpeed", "UpgradeDecrease"),
               "Elevator": ("BurnTime", "Capacity", "LoadSpeed", "MoveSpeed"), "Floor": ("EarnSpeed", "MoveSpeed")}
    for who, kinds in effects.items():
        names += [who + "Manager" + x for x in kinds]
    for city in ("CH", "HW", "LV", "NY"):
        names += [x + city for x in ("BaseUpgradeCostDecrease", "ElevatorUpgradeCostDecrease",
                                     "FloorUpgradeCostDecrease", "SceneIncome", "UpgradeCostDecrease")]
    for name in names:
        colour = next((c for who, c in subjects.items() if name.startswith(who)), MIDNIGHT)
        if "Video" in name:
            colour = SIGNAL
        if "Scene" in name or "Income" in name:
            colour = CASH
        if "Speed" in name:
            kind = "speed"
        elif "Time" in name or "Duration" in name:
            kind = "time"
        elif "Cost" in name or "Decrease" in name:
            kind = "cost"
        elif "Capacity" in name:
            kind = "capacity"
        elif "Income" in name or "Factor" in name:
            kind = "income" if "Income" in name else "video"
        elif name == "Scene" or name.startswith("AllScenes"):
            kind = "scene"
        else:
            kind = "star"
        save("Skilltree/" + name, 80, 80, disc(80, colour, glyph(kind)))
    save("Skilltree/LockLocked", 60, 60, lock(60))
    save("Skilltree/LockUnlocked", 60, 60, lock(60, True))
    save("Skilltree/badge_0", 56, 56, fit(56, 56, 100, 100, star(50, 52, 44, GOLD) + circle(50, 52, 14, LAMP)))
    save("Skilltree/upgrade_possible", 40, 40, fit(40, 40, 100, 100, circle(50, 50, 45, CASH)
                                                   + poly([(50, 18), (80, 54), (62, 54), (62, 82), (38, 82), (38, 54), (20, 54)], LAMP)))


def effects():
    """The floor's unlock: brick chunks that fly off and a puff of dust."""
    chunks = [[(6, 10), (28, 4), (31, 24), (12, 31)], [(4, 14), (20, 5), (32, 16), (22, 32), (7, 27)],
              [(8, 6), (30, 9), (26, 30), (5, 24)]]
    for i, points in enumerate(chunks, 1):
        save("SceneElements_Effects/debris_%d" % i, 36, 36, poly(points, BRICK if i != 2 else TERRA))
    puff = "".join(circle(x, y, r, CREAM) for x, y, r in ((40, 70, 26), (80, 70, 26), (60, 50, 30), (60, 80, 24)))
    save("SceneElements_Effects/poof", 120, 120, puff + circle(60, 64, 14, CREAM).replace('/>', ' stroke="none"/>'))


def main():
    for scene, (wall, walld) in WALLS.items():
        business_scene(scene, wall, walld)
    effects()
    figures()
    families()
    cards_and_rewards()
    skill_icons()
    sys.modules.setdefault("draw_art", sys.modules[__name__])
    import draw_art_screens

    draw_art_screens.draw()
    print("%d sprites written" % len(written))


if __name__ == "__main__":
    main()
