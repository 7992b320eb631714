"""The screens' sprites (map, posters, revolver, dialogs, start scene), drawn with draw_art's helpers."""


def draw(g):
    pass
