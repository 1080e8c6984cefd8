"""Draws the difficulty curve as an SVG: one panel for each measure, a dot for each level and a running mean."""

from statistics import fmean

import curve
import fairness

WIDTH = 960
LEFT, RIGHT, TOP = 48, 28, 12
TITLE_HEIGHT, PANEL_HEIGHT, PANEL_GAP = 34, 104, 10
AXIS_HEIGHT = 42
MEAN_REACH = 12  # levels on either side
PAPER, INK, GRID, LINE, DOT = "#fff6e3", "#3b2f3f", "#ecd8b0", "#1d5463", "#f5a23a"


def x_of(level):
    return LEFT + (WIDTH - LEFT - RIGHT) * level / curve.LAST_LEVEL


def text(x, y, content, anchor, extra=""):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}"{extra}>{content}</text>'


def panel(top, title, ticks, values):
    def y_of(value):
        return top + TITLE_HEIGHT + PANEL_HEIGHT * (ticks[-1] - value) / (ticks[-1] - ticks[0])

    def points(series):
        return [f"{x_of(level):.1f},{y_of(value):.1f}" for level, value in enumerate(series, 1)]

    yield text(LEFT, top + 22, title, "start", ' font-weight="bold" font-size="15"')
    for tick in ticks:
        yield f'<path d="M{LEFT},{y_of(tick):.1f}H{WIDTH - RIGHT}" stroke="{GRID}"/>'
        yield text(LEFT - 8, y_of(tick) + 4, tick, "end")
    dots = "".join(f"M{point}h0" for point in points(values))
    yield f'<path d="{dots}" stroke="{DOT}" stroke-width="3" stroke-linecap="round"/>'
    means = [fmean(values[max(0, i - MEAN_REACH):i + MEAN_REACH + 1]) for i in range(len(values))]
    yield f'<polyline points="{" ".join(points(means))}" fill="none" stroke="{LINE}" stroke-width="2"/>'


def svg(levels, level_trials):
    panels = (
        ("Letters in the answer", range(3, 9), [len(level.answers[0]) for level in levels]),
        ("Keys on the keyboard", range(2, 19, 4), [level.keys for level in levels]),
        ("Letters revealed at the start, in percent", range(0, 61, 20),
         [100 * len(level.revealed[0]) / len(level.answers[0]) for level in levels]),
        ("Words the simulated player types, on average", range(1, 5),
         [fairness.mean(fairness.pooled(trials)) for trials in level_trials]),
    )
    pitch = TITLE_HEIGHT + PANEL_HEIGHT + PANEL_GAP
    bottom = TOP + pitch * len(panels)
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{bottom + AXIS_HEIGHT}" '
        f'font-family="sans-serif" font-size="12" fill="{INK}">',
        f'<rect width="100%" height="100%" fill="{PAPER}"/>',
    ]
    for index, (title, ticks, values) in enumerate(panels):
        lines += panel(TOP + pitch * index, title, ticks, values)
    lines += [text(x_of(level), bottom + 10, level, "middle") for level in (1, *range(100, curve.LAST_LEVEL + 1, 100))]
    caption = f"Level (a dot for each; the line is the mean of {2 * MEAN_REACH + 1})"
    return "\n".join([*lines, text(x_of(curve.LAST_LEVEL / 2), bottom + 30, caption, "middle"), "</svg>\n"])
