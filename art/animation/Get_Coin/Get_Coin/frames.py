from kit import icon


def frames():
    yield "get_coin_pile", icon("coins-many", 260)
    yield "get_coin_coin", icon("coin", 72)
