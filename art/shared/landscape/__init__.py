"""The paper-cut landscapes: a vocabulary (paper, sky, land, plants, props) and the scenes composed from it."""
