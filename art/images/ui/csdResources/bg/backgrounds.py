from landscape.chapters import CHAPTERS, background


def pictures():
    for scene in CHAPTERS:
        yield scene.__name__, background(scene)
