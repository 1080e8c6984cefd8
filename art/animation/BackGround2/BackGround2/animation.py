from landscape import valley

animation = valley.animation
