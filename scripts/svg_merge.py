"""Merges runs of shapes that look alike into one path each: an SVG rasteriser passes over the whole
picture once for every shape's fill and once for its outline, so a skyline of a hundred windows
costs a hundred passes drawn apart and one merged. Only shapes of the same attributes that follow
one another directly and whose outlined boxes do not touch are merged, so that the picture stays
the same pixel for pixel."""
import re

TOKEN = re.compile(r"<(/?)([a-zA-Z]+)((?:\s+[a-zA-Z][a-zA-Z0-9:-]*=\"[^\"]*\")*)\s*(/?)>|([^<]+)")
ATTRIBUTE = re.compile(r"([a-zA-Z][a-zA-Z0-9:-]*)=\"([^\"]*)\"")
GEOMETRY = {"rect": ("x", "y", "width", "height", "rx", "ry"), "circle": ("cx", "cy", "r"),
            "ellipse": ("cx", "cy", "rx", "ry"), "polygon": ("points",), "line": ("x1", "y1", "x2", "y2")}


def number(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def _numbers(text):
    return [float(v) for v in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]


def _outline(kind, a):
    """The shape as path data and its box (x0, y0, x1, y1); None where it is not merged."""
    try:
        if kind == "rect":
            x, y, w, h = (float(a[k]) for k in ("x", "y", "width", "height"))
            r = min(float(a.get("rx", a.get("ry", "0"))), w / 2, h / 2)
            if "ry" in a and float(a["ry"]) != float(a.get("rx", a["ry"])):
                return None
            if r <= 0:
                d = "M%s,%sh%sv%sh%sz" % (number(x), number(y), number(w), number(h), number(-w))
            else:
                d = ("M%s,%sh%sa%s,%s 0 0 1 %s,%sv%sa%s,%s 0 0 1 %s,%sh%sa%s,%s 0 0 1 %s,%sv%sa%s,%s 0 0 1 %s,%sz"
                     % (number(x + r), number(y), number(w - 2 * r), number(r), number(r), number(r), number(r),
                        number(h - 2 * r), number(r), number(r), number(-r), number(r), number(-(w - 2 * r)),
                        number(r), number(r), number(-r), number(-r), number(-(h - 2 * r)), number(r), number(r),
                        number(r), number(-r)))
            return d, (x, y, x + w, y + h)
        if kind in ("circle", "ellipse"):
            cx, cy = float(a["cx"]), float(a["cy"])
            rx = float(a["r"]) if kind == "circle" else float(a["rx"])
            ry = float(a["r"]) if kind == "circle" else float(a["ry"])
            d = "M%s,%sa%s,%s 0 1 0 %s,0a%s,%s 0 1 0 %s,0z" % (number(cx - rx), number(cy), number(rx), number(ry),
                                                               number(2 * rx), number(rx), number(ry), number(-2 * rx))
            return d, (cx - rx, cy - ry, cx + rx, cy + ry)
        if kind == "polygon":
            v = _numbers(a["points"])
            xs, ys = v[0::2], v[1::2]
            if len(xs) < 2 or len(xs) != len(ys):
                return None
            d = "M" + " L".join("%s,%s" % (number(x), number(y)) for x, y in zip(xs, ys)) + "z"
            return d, (min(xs), min(ys), max(xs), max(ys))
        if kind == "line":
            x1, y1, x2, y2 = (float(a[k]) for k in ("x1", "y1", "x2", "y2"))
            return "M%s,%s L%s,%s" % (number(x1), number(y1), number(x2), number(y2)), (
                min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2))
    except (KeyError, ValueError):
        return None
    return None


def _apart(a, b, pad):
    return a[2] + pad <= b[0] - pad or b[2] + pad <= a[0] - pad or a[3] + pad <= b[1] - pad or b[3] + pad <= a[1] - pad


def merge(body, stroke_width=6.0):
    out, run = [], []  # at most one entry: (style, attributes, [(path data, box, original text)])
    widths = [stroke_width]

    def flush():
        if not run:
            return
        key, attributes, parts = run[0]
        if len(parts) == 1:
            out.append(parts[0][2])
        else:
            extra = "".join(' %s="%s"' % (k, v) for k, v in attributes)
            out.append('<path d="%s"%s/>' % (" ".join(d for d, _, _ in parts), extra))
        run.clear()

    tokens = list(TOKEN.finditer(body))
    if sum(len(m.group(0)) for m in tokens) != len(body):
        raise ValueError("a drawing holds markup the merger does not read")
    for m in tokens:
        closing, kind, attrs, empty, text = m.groups()
        if text is not None:
            if text.strip():
                flush()
            out.append(text)
            continue
        a = dict(ATTRIBUTE.findall(attrs or ""))
        if kind == "g" and not empty:
            flush()
            if closing:
                widths.pop()
            else:
                widths.append(float(a.get("stroke-width", widths[-1])))
            out.append(m.group(0))
            continue
        if kind == "line":
            a.setdefault("fill", "none")  # a merged path of lines has no area to fill
        shape = _outline(kind, a) if empty and kind in GEOMETRY and "transform" not in a else None
        if shape is None:
            flush()
            out.append(m.group(0))
            continue
        d, box = shape
        style = tuple(sorted((k, v) for k, v in a.items() if k not in GEOMETRY[kind]))
        pad = float(a.get("stroke-width", widths[-1])) / 2 + 1
        if run and (run[0][0] != style or not all(_apart(box, b, pad) for _, b, _ in run[0][2])):
            flush()
        if not run:
            run.append((style, style, []))
        run[0][2].append((d, box, m.group(0)))
    flush()
    return "".join(out)
