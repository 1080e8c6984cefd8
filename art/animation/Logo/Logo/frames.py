from landscape import title

frames = title.frames
