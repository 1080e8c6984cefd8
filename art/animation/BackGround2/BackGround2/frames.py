from landscape import valley

frames = valley.frames
