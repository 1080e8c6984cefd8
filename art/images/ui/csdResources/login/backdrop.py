from landscape.valley import still


def pictures():
    yield "login_bg", still()
