"""The screens' sprites (map, posters, rewards, the Don, the revolver, the start scene), drawn with the
helpers and palette of draw_art.py, which runs this."""
import math

from draw_art import *  # noqa: F401,F403 (the palette and the shape helpers)


def rays(w, h, count, colour, back):
    """A sunburst: alternating wedges from the middle."""
    cx, cy, r = w / 2, h / 2, max(w, h)
    out = [rect(-3, -3, w + 6, h + 6, back)] if back else []
    for i in range(count):
        a0, a1 = 2 * math.pi * i / count, 2 * math.pi * (i + 0.5) / count
        out.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))], colour))
    return "".join(out)


def burst(w, colour=LAMP, inner=SIGNAL):
    pts = []
    for i in range(16):
        rr = 46 if i % 2 == 0 else 26
        a = math.pi * i / 8
        pts.append((50 + rr * math.cos(a), 50 + rr * math.sin(a)))
    return fit(w, w, 100, 100, poly(pts, colour) + circle(50, 50, 16, inner))


def mark(w, colour, glyph):
    return fit(w, w, 100, 100, circle(50, 50, 44, colour) + glyph)


CHECK = path("M28,52 L44,68 L74,34", "none", CREAM).replace("/>", ' stroke-width="14"/>')
BOLT = poly([(56, 14), (28, 56), (48, 56), (42, 88), (72, 42), (52, 42)], LAMP)  # a boost's lightning, in 100 x 100
BANG = rect(38, 14, 24, 46, CREAM, 8) + circle(50, 78, 11, CREAM)
PLUS = rect(42, 22, 16, 56, CREAM, 4) + rect(22, 42, 56, 16, CREAM, 4)


def arrow_down(w, h, colour=GOLD):
    return fit(w, h, 100, 130, poly([(30, 6), (70, 6), (70, 64), (94, 64), (50, 124), (6, 64), (30, 64)], colour))


def building(w, h, wall, roof, lit=True):
    body = (rect(14, 40, 72, 54, wall) + poly([(8, 42), (92, 42), (50, 10)], roof) + window(24, 52, 16, 16, lit)
            + window(60, 52, 16, 16, lit) + rect(42, 66, 16, 28, GOLD if lit else CHARCOAL))
    return fit(w, h, 100, 100, body, 4)


def city_map(w, h, ground, water, seed):
    out = [rect(-3, -3, w + 6, h + 6, ground)]
    out.append(path("M-10,%d C300,%d 700,%d 1090,%d L1090,%d C700,%d 300,%d -10,%d Z"
                    % (900 + seed * 40, 760, 1040 - seed * 30, 880, 1000, 1140 - seed * 30, 860, 1020 + seed * 40), water))
    for x in range(140 + seed * 30, w, 260):
        out.append(rect(x, -3, 34, h + 6, STEEL))
    for y in range(160 + seed * 20, h, 300):
        out.append(rect(-3, y, w + 6, 34, STEEL))
    for i in range(12):
        x, y = (i * 293 + seed * 71) % (w - 120) + 20, (i * 211 + seed * 53) % (h - 150) + 30
        out.append(rect(x, y, 70 + i % 3 * 20, 60 + i % 2 * 30, (BRICK, TERRA, CHARCOAL)[i % 3], 6))
    return "".join(out)


def pistol():
    """The revolver side on, muzzle to the left."""
    return (path("M600,330 L700,330 L830,560 Q840,600 800,610 L700,610 Q670,610 660,580 Z", TERRA)
            + line(690, 400, 760, 540, BRICK) + path("M560,330 Q540,440 640,440", "none")
            + rect(40, 170, 560, 90, CHARCOAL, 16) + rect(40, 170, 560, 28, STEEL, 12) + rect(30, 140, 36, 40, CHARCOAL, 6)
            + rect(520, 130, 240, 220, CHARCOAL, 30) + circle(620, 240, 86, STEEL) + circle(620, 240, 36, CHARCOAL)
            + poly([(740, 140), (800, 90), (820, 110), (770, 170)], CHARCOAL))


def trommel():
    out = [circle(240, 240, 232, STEEL), circle(240, 240, 190, CHARCOAL)]
    for i in range(6):
        a = math.pi * i / 3 - math.pi / 2
        out.append(circle(240 + 122 * math.cos(a), 240 + 122 * math.sin(a), 56, NIGHT))
    out.append(circle(240, 240, 40, BRASS))
    return "".join(out)


def bullet(w, tip=BRASS, body=GOLD):
    return fit(w, w, 100, 100, circle(50, 50, 44, CHARCOAL) + circle(50, 50, 30, body) + circle(50, 50, 14, tip))


def target(w):
    return fit(w, w, 100, 100, circle(50, 50, 45, CREAM) + circle(50, 50, 32, SIGNAL) + circle(50, 50, 19, CREAM)
               + circle(50, 50, 8, SIGNAL))


def fedora():
    return (ellipse(50, 68, 44, 12, CHARCOAL) + path("M24,66 L28,30 Q50,14 72,30 L76,66 Z", CHARCOAL)
            + rect(26, 52, 48, 10, GOLD))


def dice():
    body = rect(12, 22, 56, 56, CREAM, 10) + poly([(12, 22), (32, 8), (88, 8), (68, 22)], TERRA) + poly([(68, 22), (88, 8), (88, 64), (68, 78)], TERRA)
    for x, y in ((26, 36), (40, 50), (54, 64)):
        body += circle(x, y, 6, SIGNAL)
    return '<g transform="translate(0,6)">%s</g>' % body


def knuckle():
    body = path("M10,40 Q10,22 26,22 L84,22 Q96,22 94,40 L86,62 Q80,78 62,78 L36,78 Q16,78 12,60 Z", GOLD)
    for x in (26, 44, 62, 80):
        body += circle(x, 38, 8, NIGHT)
    return body


def coins():
    body = "".join(ellipse(50, 80 - i * 12, 34, 10, GOLD if i % 2 else BRASS) for i in range(4)) + coin(68, 34, 24)
    return body


def clover():
    body = "".join(circle(50 + dx, 46 + dy, 18, LAMP) for dx, dy in ((0, -18), (18, 0), (0, 18), (-18, 0)))
    return body + path("M50,62 Q54,80 66,90")


def ribbon(w, h, colour):
    k = h * 0.4
    return (poly([(3, 8), (k + 10, 8), (k + 10, h - 3), (3, h - 3), (k * 0.6, h / 2 + 2)], SHADE.get(colour, INK))
            + poly([(w - 3, 8), (w - k - 10, 8), (w - k - 10, h - 3), (w - 3, h - 3), (w - k * 0.6, h / 2 + 2)], SHADE.get(colour, INK))
            + rect(k, 3, w - 2 * k, h - 12, colour, 4))


def toggle(w, h, on):
    r = (h - 12) / 2
    knob_x = w - 6 - r if on else 6 + r
    return rect(3, 6, w - 6, h - 12, CASH if on else STEEL, r) + circle(knob_x, h / 2, r - 2, CREAM)


def start_city(w, h, wall, walld, seed):
    out = [sky(w, h * 0.6)]
    out.append(skyline(w, h * 0.3, h * 0.45, MIDNIGHT, LAMP, seed))
    out.append(rect(w * 0.3, h * 0.2, w * 0.4, h * 0.62, wall) + rect(w * 0.6, h * 0.2, w * 0.1, h * 0.62, walld)
               + poly([(w * 0.34, h * 0.2), (w * 0.66, h * 0.2), (w * 0.58, h * 0.14), (w * 0.42, h * 0.14)], walld))
    for row in range(9):
        for col in range(4):
            out.append(window(w * 0.34 + col * w * 0.08, h * 0.23 + row * h * 0.06, w * 0.045, h * 0.035,
                              (row + col + seed) % 3 != 0))
    out.append(rect(-3, h * 0.8, w + 6, h * 0.2 + 3, CHARCOAL) + rect(-3, h * 0.8, w + 6, 24, STEEL))
    out.append('<g transform="translate(%d,%d) scale(1.6)" stroke-width="3.75">%s</g>' % (w * 0.1, h * 0.8 - 90, car()))
    return "".join(out)


def draw():
    chest_scene()
    map_and_marks()
    posters()
    don_and_rewards()
    revolver()
    start_scene()
    hud()
    manager_icons()
    profile()
    shop_offers()


def chest_scene():
    save("ChestScene/active_card_background", 1000, 440, panel(1000, 440, NIGHT))
    save("ChestScene/background_content_common_locked", 190, 262, frame(190, 262, STEEL) + lock(190, False, 262))
    save("ChestScene/card_active_flag", 44, 44, mark(44, CASH, CHECK))
    save("ChestScene/card_boost", 240, 80, bar(240, 80, GOLD))
    save("ChestScene/card_level_bar", 170, 36, bar(170, 36, STEEL))
    save("Icons/exclamation_mark", 50, 50, mark(50, SIGNAL, BANG))
    save("Rewards/QuestCheckMark", 50, 50, mark(50, CASH, CHECK))
    save("Rewards/QuestExclamationMark", 50, 50, mark(50, SIGNAL, BANG))
    save("Tutorial/arrow", 40, 40, arrow_down(40, 40))
    save("Sprites/Boosts/VideoIcon", 80, 80, disc(80, SIGNAL, glyph("video")))
    save("Sprites/DonBonus/VideoIcon", 80, 80, disc(80, SIGNAL, glyph("video")))
    save("Sprites/Settings/SwitchOn", 200, 100, toggle(200, 100, True))
    save("Sprites/Settings/SwitchOff", 420, 100, toggle(420, 100, False))


def map_and_marks():
    save("Map/A1", 300, 260, building(300, 260, BRICK, BRICKD))
    save("Map/Locked", 300, 260, building(300, 260, STEEL, CHARCOAL, False))
    save("Map/CopLock", 300, 260, building(300, 260, MIDNIGHT, NIGHT, False)
         + fit(300, 260, 100, 100, '<g transform="translate(62,8) scale(0.3)" stroke-width="20">%s</g>'
               % (rect(5, 20, 90, 60, SIGNAL, 10) + rect(30, 5, 40, 20, STEEL, 6))))
    save("Map/LockSymbol", 90, 90, lock(90))
    for i, (ground, water) in enumerate(((CASHD, MIDNIGHT), (BRICKD, MIDNIGHT), (CHARCOAL, NIGHT), (BRASS, MIDNIGHT))):
        save("Map/City%d" % (i + 1), 1080, 1300, city_map(1080, 1300, ground, water, i))


def posters():
    items = {"BrassKnuckle": knuckle, "Coins": coins, "Dice": dice, "Fedora": fedora}
    for name, draw_item in items.items():
        save("Posters/Cards/" + name, 170, 170, fit(170, 170, 100, 100, draw_item(), 10))
    # Small badges: one bold shape each, the outline is a large part of 44 units.
    category = {"LUCK": (CASH, lambda: rect(26, 26, 48, 48, CREAM, 8) + circle(50, 50, 8, SIGNAL)),
                "OUTFIT": (CREAM, lambda: ellipse(50, 66, 42, 12, CHARCOAL) + rect(28, 24, 44, 42, CHARCOAL, 10)),
                "TOOLS": (NIGHT, lambda: rect(14, 28, 72, 44, GOLD, 16) + circle(36, 50, 7, INK) + circle(64, 50, 7, INK)),
                "WEALTH": (CASHD, lambda: circle(50, 50, 36, GOLD) + circle(50, 50, 14, LAMP))}
    for name, (colour, draw_item) in category.items():
        for kind, size in (("Category_", 60), ("StatIcon_", 44)):
            save("Posters/" + kind + name, size, size, circle(size / 2, size / 2, size / 2 - 3, colour)
                 + fit(size, size, 100, 100, draw_item(), size * 0.08))
    save("Posters/Banner_COMMON", 240, 50, ribbon(240, 50, STEEL))
    save("Posters/UpgradeBanner4", 240, 60, ribbon(240, 60, GOLD))
    save("Posters/EmptyCard", 240, 340, rect(3, 3, 234, 334, CHARCOAL, 16) + rect(16, 16, 208, 308, NIGHT, 10)
         + fit(240, 340, 100, 100, PLUS.replace(CREAM, STEEL), 70))
    save("Posters/Frame", 1000, 240, panel(1000, 240, CREAM))
    save("Posters/Home01", 360, 360, rect(20, 3, 320, 354, CREAM, 8) + rect(40, 24, 280, 200, MIDNIGHT)
         + fit(360, 260, 100, 180, figure(band=GOLD), 40) + rect(40, 250, 280, 30, SIGNAL) + rect(40, 296, 280, 40, GOLD))
    save("Posters/Letter_COMMON", 40, 40, fit(40, 40, 100, 100, circle(50, 50, 44, STEEL) + star(50, 52, 24, CREAM)))
    save("Posters/LockedRow", 260, 110, rect(3, 3, 254, 104, CHARCOAL, 14) + fit(260, 110, 100, 100, lock_body(), 14))
    save("Posters/PlusBonus", 90, 90, mark(90, CASH, PLUS))
    save("Posters/TutArrow", 120, 160, arrow_down(120, 160))
    save("Posters/UpgradeEffect", 420, 540, "".join(sparkle(x, y, r) for x, y, r in
                                                    ((80, 90, 40), (330, 140, 56), (210, 270, 80), (90, 420, 50), (340, 450, 36))))
    save("Posters/UpgradeItem4", 150, 150, fit(150, 150, 100, 100, star(50, 52, 46, GOLD) + star(50, 54, 22, LAMP)))


def don_and_rewards():
    save("Sprites/Congratulations/Bang", 60, 60, burst(60))
    save("Sprites/Congratulations/Rays", 900, 900, rays(900, 900, 16, GOLD, None))
    save("Sprites/Congratulations/ElementCard", 520, 680, frame(520, 680, GOLD))
    save("Sprites/Congratulations/Reward3", 420, 420, chest(420, GOLD))
    save("Sprites/BossMoneyDelivery/NormalDelivery", 360, 300, gold_bars(360, 300))
    save("Sprites/CorvasoClub/ClubReward", 360, 300, fit(360, 300, 100, 84, rect(10, 30, 80, 50, BRICKD) + poly([(4, 32), (96, 32), (50, 6)], CHARCOAL)
                                                           + rect(20, 44, 60, 14, LAMP) + rect(40, 60, 20, 20, GOLD), 10))
    save("Sprites/DonBonus/Background", 840, 700, rays(840, 700, 20, MIDNIGHT, NIGHT))
    save("Sprites/DonBonus/BonusPanel", 800, 360, panel(800, 360, CREAM))
    save("Sprites/DonBonus/Content_Cash1", 220, 220, fit(220, 220, 100, 100, "".join(cash_note(14, 60 - i * 12, 72, 30) for i in range(4)), 10))
    save("Sprites/DonBonus/Glow", 280, 340, "".join(sparkle(x, y, r) for x, y, r in ((60, 70, 36), (220, 110, 44), (140, 250, 60))))
    coins = coin(34, 62, 26) + coin(66, 62, 26) + coin(50, 36, 26)
    cash = "".join(cash_note(14, 60 - i * 12, 72, 30) for i in range(3))
    # The Don's rewards by picture index: cash of the four cities, two boosts, boss money, a chest and
    # the three stages' boosts; the premium ones on a gold ground.
    pictures = {0: cash, 1: cash, 2: cash, 10: cash, 3: circle(50, 50, 44, CASH) + BOLT, 4: circle(50, 50, 44, SIGNAL) + BOLT,
                5: coin(50, 50, 40), 6: chest(100, STEEL), 7: coins, 8: circle(50, 50, 44, MIDNIGHT) + BOLT,
                9: circle(50, 50, 44, TERRA) + BOLT}
    for index, picture in pictures.items():
        save("Sprites/DonBonus/Reward_%d" % index, 130, 130, fit(130, 130, 100, 100, picture, 4))
        save("Sprites/DonBonus/PremiumReward_%d" % index, 130, 130,
             circle(65, 65, 62, GOLD) + fit(130, 130, 100, 100, picture, 16))
    save("Sprites/DonBonus/Separator", 800, 20, rect(3, 5, 794, 10, GOLD, 5))
    save("Sprites/DonBonus/Window", 900, 1080, panel(900, 1080, NIGHT))


def gold_bars(w, h):
    bar1 = lambda x, y: poly([(x, y + 24), (x + 10, y), (x + 50, y), (x + 60, y + 24)], GOLD) + rect(x + 12, y + 4, 36, 6, LAMP, 2)
    body = bar1(6, 60) + bar1(64, 60) + bar1(35, 34) + rect(2, 84, 126, 10, BRASS, 4)
    return fit(w, h, 130, 100, body, 10)


def revolver():
    r = "Sprites/Revolver/"
    save(r + "Pistol", 900, 640, pistol())
    save(r + "Trommel", 480, 480, trommel())
    save(r + "Bullet", 104, 104, bullet(104))
    save(r + "DeathBullet", 90, 90, bullet(90, INK, SIGNAL))
    save(r + "Target", 124, 124, target(124))
    save(r + "Bang", 160, 160, burst(160))
    save(r + "HitEffect", 140, 140, burst(140, GOLD, LAMP))
    save(r + "Huelse", 60, 90, rect(12, 10, 36, 74, GOLD, 6) + rect(8, 70, 44, 14, BRASS, 4))
    for name, w, h, colour in (("BuyButton", 280, 170, CASH), ("BuyButtonHalfPrice", 280, 170, SIGNAL),
                               ("BuyButtonTicket", 280, 170, GOLD), ("CashOutButton", 420, 170, CASH),
                               ("ShootButton", 460, 190, SIGNAL), ("SpinAgainButton", 420, 170, GOLD)):
        save(r + name, w, h, button(w, h, colour))
    save(r + "SpinFrame", 1000, 300, panel(1000, 300, NIGHT))
    save(r + "SpeakingBubble", 820, 700, path("M30,30 H790 V560 H300 L160,690 L190,560 H30 Z", CREAM))
    save(r + "Ticket", 260, 100, path("M6,6 H254 V34 A16,16 0 0 0 254,66 V94 H6 V66 A16,16 0 0 0 6,34 Z", SIGNAL)
         + rect(30, 22, 200, 56, CREAM, 6))
    save(r + "BossMoney", 300, 100, rect(3, 3, 294, 94, NIGHT, 30) + fit(100, 100, 100, 100, coin(50, 50, 40)))


def start_scene():
    save("StartScene/Intro", 1080, 1920, start_city(1080, 1920, BRICK, BRICKD, 0))
    for scene, (wall, walld) in WALLS.items():
        for stage in range(1, 5):
            save("StartScene/Loading_%s%d" % (scene[0], stage), 1080, 1920, start_city(1080, 1920, wall, walld, stage))
    save("StartScene/LoadingBarBack", 800, 70, rect(3, 3, 794, 64, NIGHT, 32))
    save("StartScene/StartButton", 420, 150, button(420, 150, CASH))


# --- the HUD: the buttons over the business and its bars ---------------------------------------------


def gear():
    pts = []
    for i in range(32):
        a = math.pi * i / 16
        rr = 44 if i % 4 < 2 else 32
        pts.append((50 + rr * math.cos(a), 50 + rr * math.sin(a)))
    return poly(pts, STEEL) + circle(50, 50, 14, NIGHT)


HUD_GLYPHS = {
    "Revolver": lambda: (rect(6, 30, 66, 20, CHARCOAL, 6) + circle(66, 44, 18, STEEL)
                         + path("M66,56 L90,56 L96,92 L74,92 Z", TERRA)),
    "Calendar": lambda: rect(14, 20, 72, 70, CREAM, 8) + rect(14, 20, 72, 22, SIGNAL, 8) + rect(30, 10, 8, 20, INK, 3)
    + rect(62, 10, 8, 20, INK, 3) + rect(30, 54, 16, 14, GOLD),
    "Settings": gear,
    "WorkerCards": lambda: poly([(10, 30), (46, 18), (60, 80), (24, 92)], CREAM) + rect(44, 14, 44, 70, MIDNIGHT, 6)
    + star(66, 48, 14, GOLD),
    "Crafting": lambda: poly([(18, 86), (58, 42), (66, 50), (26, 94)], TERRA) + poly([(40, 24), (70, 8), (94, 36), (64, 52)], STEEL),
    "Quests": lambda: rect(16, 10, 68, 82, CREAM, 8) + path("M30,52 L44,66 L70,34", "none", CASH),
    "Profile": lambda: circle(50, 58, 24, SKIN) + ellipse(50, 38, 40, 9, CHARCOAL) + rect(30, 8, 40, 30, CHARCOAL, 10)
    + rect(30, 26, 40, 8, INK) + dot(58, 60, 4) + dot(70, 60, 4),
    "Tutorial": lambda: circle(50, 50, 42, MIDNIGHT) + path("M34,38 Q34,18 50,18 Q68,18 68,36 Q68,48 50,54 V64", "none", CREAM)
    .replace("/>", ' stroke-width="14"/>') + circle(50, 82, 8, CREAM),
    "Pack": lambda: rect(14, 34, 72, 58, GOLD, 6) + rect(8, 24, 84, 18, BRASS, 4) + rect(42, 24, 16, 68, SIGNAL)
    + path("M50,24 Q30,2 26,20 Q30,26 50,24 Q70,2 74,20 Q70,26 50,24", SIGNAL),
    "ScrollUp": lambda: poly([(50, 8), (90, 52), (66, 52), (66, 92), (34, 92), (34, 52), (10, 52)], LAMP),
    "ScrollDown": lambda: poly([(50, 92), (90, 48), (66, 48), (66, 8), (34, 8), (34, 48), (10, 48)], LAMP),
    "Boosts": lambda: poly([(60, 4), (22, 56), (46, 56), (38, 96), (80, 40), (56, 40)], LAMP),
    "Shop": lambda: rect(14, 40, 72, 52, CREAM) + rect(36, 58, 28, 34, BRICK) + path(
        "M8,40 L16,12 H84 L92,40 Q81,50 71,40 Q60,50 50,40 Q40,50 29,40 Q19,50 8,40 Z", SIGNAL) + line(37, 14, 33, 40)
    + line(63, 14, 67, 40),
    "ProductionOverview": lambda: rect(10, 86, 80, 8, CHARCOAL, 3) + rect(16, 56, 18, 30, CASH) + rect(41, 36, 18, 50, CASH)
    + rect(66, 14, 18, 72, GOLD),
    "Map": lambda: poly([(8, 20), (36, 10), (64, 20), (92, 10), (92, 82), (64, 92), (36, 82), (8, 92)], CREAM)
    + line(36, 10, 36, 82) + line(64, 20, 64, 92) + path("M62,58 Q44,36 50,26 Q62,14 74,26 Q80,36 62,58 Z", SIGNAL),
    "FastForward": lambda: poly([(12, 22), (50, 50), (12, 78)], LAMP) + poly([(50, 22), (88, 50), (50, 78)], LAMP),
}


def hud_button(w, h, face, glyph, band):
    """A HUD button: a face, the glyph in its upper part and a calm lower band for the label (band 0: none)."""
    art_h = h * (1 - band)
    return button(w, h, face) + fit(w, art_h, 100, 100, glyph(), min(w, art_h) * 0.12)


def hud():
    h = "Sprites/Hud/"
    faces = {"Revolver": SIGNAL, "Calendar": MIDNIGHT, "Settings": CHARCOAL, "WorkerCards": TERRA, "Crafting": BRICK,
             "Quests": CASHD, "Profile": MIDNIGHT, "Tutorial": GOLD, "Pack": CASH, "ScrollUp": STEEL, "ScrollDown": STEEL}
    for name, face in faces.items():
        save(h + name, 100, 90, hud_button(100, 90, face, HUD_GLYPHS[name], 0.3))
    bottom = {"Boosts": MIDNIGHT, "Shop": GOLD, "ProductionOverview": CREAM, "Map": CASH}
    for name, face in bottom.items():
        save(h + name, 160, 140, hud_button(160, 140, face, HUD_GLYPHS[name], 0))
    save(h + "VideoBoost", 200, 200, fit(200, 200, 100, 100, circle(50, 50, 46, SIGNAL) + circle(50, 50, 34, BRICKD))
         + fit(200, 70, 100, 100, glyph("video"), 4))
    save(h + "FastForwardButton", 200, 200, button(200, 200, MIDNIGHT))
    save(h + "FastForward", 100, 100, fit(100, 100, 100, 100, HUD_GLYPHS["FastForward"]()))
    save(h + "CashBar", 500, 120, rect(3, 13, 494, 94, NIGHT, 47) + cash_note(8, 30, 64, 60))
    save(h + "BossMoneyBar", 380, 120, rect(3, 13, 374, 94, NIGHT, 47) + coin(48, 60, 38))


# --- managers: the effect kinds and the recruit dialog's tabs ----------------------------------------

EFFECTS = {"MoveSpeedIncrease": (MIDNIGHT, "speed"), "EarnSpeedIncrease": (CASH, "income"),
           "CapacityIncrease": (TERRA, "capacity"), "LoadSpeedIncrease": (STEEL, "load"),
           "UpgradeCostDecrease": (SIGNAL, "cost")}
TABS = {"CostReduction": "cost", "EarnSpeed": "income", "MoveSpeed": "speed", "Capacity": "capacity"}


def effect_glyph(kind):
    if kind == "load":
        return rect(22, 50, 56, 38, TERRA, 4) + poly([(50, 10), (74, 38), (26, 38)], LAMP)
    return glyph(kind)


def manager_icons():
    for name, (colour, kind) in EFFECTS.items():
        for folder in ("Icons/ManagerEffects/", "Icons/manager_effect_"):
            save(folder + name, 60, 60, disc(60, colour, effect_glyph(kind)))
    for name, kind in TABS.items():
        for suffix, face in (("", STEEL), ("On", GOLD)):
            save("Icons/ManagerTabs/" + name + suffix, 230, 120, button(230, 120, face)
                 + fit(230, 108, 100, 100, effect_glyph(kind), 4))


# --- the profile screen: portraits, the four cities, the businesses and the marks -------------------

PORTRAITS = [(CHARCOAL, INK, MIDNIGHT), (MIDNIGHT, GOLD, BRICKD), (BRICKD, INK, CASHD), (STEEL, SIGNAL, NIGHT),
             (CASHD, GOLD, BRICK), (CHARCOAL, SIGNAL, TERRA), (BRICK, INK, MIDNIGHT), (NIGHT, GOLD, STEEL)]
CITY_COLOURS = [(BRICK, MIDNIGHT), (BRICKD, NIGHT), (TERRA, MIDNIGHT), (GOLD, NIGHT)]
WALLS_BY_CITY = [(BRICK, BRICKD), (TERRA, BRICK), (STEEL, CHARCOAL)]


def portrait(w, suit, band, back):
    """A man in fedora and suit from the chest up, on a square of one colour."""
    bust = '<g transform="translate(-2,8) scale(1.1)">%s</g>' % figure(suit, band, cigar=band == GOLD)
    return rect(3, 3, w - 6, w - 6, back, w * 0.12) + fit(w, w, 100, 100, bust, w * 0.04)


def reload_arrow(w):
    arc = path("M78,50 A28,28 0 1 1 66,27", "none").replace("/>", ' stroke-width="12"/>')
    return fit(w, w, 100, 100, circle(50, 50, 45, MIDNIGHT) + arc.replace('stroke-width="12"', 'stroke="%s" stroke-width="12"' % GOLD)
               + poly([(58, 14), (82, 22), (66, 40)], GOLD))


def profile():
    folder = "Sprites/PlayerProfile/"
    for i, (suit, band, back) in enumerate(PORTRAITS):
        save(folder + "Portrait%d" % i, 190, 190, portrait(190, suit, band, back))
    for i, (wall, roof) in enumerate(CITY_COLOURS):
        save(folder + "City%d" % (i + 1), 210, 150, rect(3, 3, 204, 144, NIGHT, 14) + skyline(204, 30, 114, CHARCOAL, seed=i + 2)
             + building(210, 150, wall, roof))
    for number in range(1, 16):
        wall, roof = WALLS_BY_CITY[(number - 1) // 5]
        save(folder + "Location%d" % number, 400, 240, rect(3, 3, 394, 234, NIGHT, 18)
             + building(400, 240, wall if number % 2 else roof, SHADE.get(wall, INK)))
    save(folder + "Check", 80, 80, mark(80, CASH, CHECK))
    save(folder + "Lock", 80, 80, lock(80))
    save(folder + "Reload", 220, 220, reload_arrow(220))


def shop_offers():
    # The dated offer's package: a common chest with a boost badge over its corner, on a night disc.
    chest_part = '<g transform="translate(6,16)">%s</g>' % chest(96, STEEL)
    badge = '<g transform="translate(64,6) scale(0.5)">%s</g>' % boost(100, GOLD)
    save("ShopOffers/shopOffer2", 120, 120, circle(60, 60, 56, MIDNIGHT) + chest_part + badge)
