"""The pictures of the stand-in phone's adverts: a small landscape as a poster and as a film, and a progress bar."""

from drawing import svg

WIDTH, HEIGHT = 560, 360

LANDSCAPE = """
<clipPath id="window"><rect x="14" y="14" width="532" height="324" rx="22"/></clipPath>
<rect y="8" width="560" height="352" rx="34" fill="var(--sandDeep)"/>
<rect width="560" height="352" rx="34" fill="var(--cream)"/>
<g clip-path="url(#window)">
  <rect width="560" height="360" fill="var(--sky)"/>
  <circle cx="436" cy="104" r="62" fill="var(--cream)" opacity="0.5"/>
  <circle cx="436" cy="104" r="44" fill="var(--gold)"/>
  <path d="M78 112a20 20 0 0 1 12-36a30 30 0 0 1 56-8a23 23 0 0 1 26 44z" fill="var(--white)" opacity="0.85"/>
  <path d="M0 226Q90 140 200 196T390 200T560 176V360H0z" fill="var(--teal)" opacity="0.55"/>
  <path d="M0 262Q120 206 270 250T560 226V360H0z" fill="var(--greenLight)"/>
  <path d="M0 290Q150 330 320 290T560 296V360H0z" fill="var(--green)"/>
  <path d="M458 286v-50M504 288v-34" stroke="var(--ink)" stroke-width="6"/>
  <ellipse cx="458" cy="220" rx="24" ry="34" fill="var(--greenDeep)"/>
  <ellipse cx="504" cy="244" rx="16" ry="22" fill="var(--greenDeep)"/>
</g>"""

PLAY = """
<circle cx="280" cy="182" r="62" fill="var(--coralDeep)"/>
<circle cx="280" cy="174" r="62" fill="var(--coral)"/>
<path d="M264 148v52l44-26z" fill="var(--cream)" stroke="var(--cream)" stroke-width="12" stroke-linejoin="round"/>"""


def pictures():
    yield "poster", svg(WIDTH, HEIGHT, LANDSCAPE)
    yield "film", svg(WIDTH, HEIGHT, LANDSCAPE + PLAY)
    yield "bar", svg(24, 12, '<rect width="24" height="12" rx="6" fill="var(--white)"/>')
