from landscape.lettering import tile_frame
from landscape.paper import document, oval

# Drawn at twice the size at which they are placed, because the overlay shows the motif at scale 2.
TILE = 72


def frames():
    for char, kind in zip("ABC", ("green", "orange", "cream")):
        yield f"busy_{char}", tile_frame(char, kind, TILE)
    yield "busy_shadow", document(oval(0, 0, 32, 6, "var(--night)", 0.35), (-34, -8, 68, 16))
