from landscape import title

animation = title.animation
