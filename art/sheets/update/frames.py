"""The pictures of the update's dialogs: a cloud with a badge that tells its news."""
from drawing import svg

OUTLINE = "M62 140H176A38 38 0 0 0 182 64.5A54 54 0 0 0 80 46A30 30 0 0 0 54 72.9A34 34 0 0 0 62 140Z"


def cloud(shade, mark):
    return svg(240, 184, f"""
      <clipPath id="cloud"><path d="{OUTLINE}"/></clipPath>
      <ellipse cx="120" cy="166" rx="78" ry="8" fill="var(--sandDeep)" opacity="0.5" filter="url(#blur-3)"/>
      <path d="{OUTLINE}" fill="var(--sky)"/>
      <g clip-path="url(#cloud)"><path d="{OUTLINE}" transform="translate(0 -14)" fill="var(--white)"/></g>
      <path d="{OUTLINE}" fill="none" stroke="var(--teal)" stroke-width="5" stroke-linejoin="round"/>
      <g transform="translate(120 124)">
        <circle r="38" fill="var(--{shade})" stroke="var(--{shade}Deep)" stroke-width="5"/>
        <path d="M-26-14A30 30 0 0 1-8-29" fill="none" stroke="var(--{shade}Light)" stroke-width="4" stroke-linecap="round"/>
        <path d="{mark}" fill="none" stroke="var(--white)" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
      </g>""")


def frames():
    yield "update_offline", cloud("coral", "M0-18V2M0 18V18.1")
    yield "update_ready", cloud("green", "M0-17V17M-15 3L0 18 15 3")
