from landscape.chapters import CHAPTERS, thumbnail


def frames():
    for number, scene in enumerate(CHAPTERS, 1):
        yield f"theme_{number}", thumbnail(scene)
