#!/usr/bin/env python3
"""Golden values for tests/api/test_differences.cpp.

An independent transcription of the colour-difference arithmetic, written
operation by operation in IEEE double precision (Python floats, the platform's
libm through the math module), so that the C++ results can be compared bit for
bit. CIELAB: CIE 15 with 0.008856 and 7.787; CIE76 and CIE94: CIE 15:2004 and
CIE 116-1995 (first colour is the reference); CIEDE2000: CIE 142-2001 in the
steps of Sharma, Wu and Dalal (2005) with pi = 3.1415926535 in every
degree/radian conversion; CIELUV: CIE 15:2004 with 216/24389 and
(29/3)^3 = 903.2962962962961.

Run: python3 tools/difference_goldens.py  (prints the C++ table rows)
"""
import math

WHITE = (0.95047, 1.0, 1.08883)
PI10 = 3.1415926535


def lab_f(t):
    if t > 0.008856:
        return math.pow(t, 0.3333333333333333)
    if t <= 0.008856:
        return t * 7.787 + 0.13793103448275862
    return 0.0


def xyz2lab(X, Y, Z, w=WHITE):
    fx = lab_f(X / w[0])
    fy = lab_f(Y / w[1])
    fz = lab_f(Z / w[2])
    L = 116 * fy - 16
    a = (fx - fy) * 500
    b = (fy - fz) * 200
    C = math.sqrt(a * a + b * b)
    return L, a, b, C


def cie76(c1, c2):
    L1, a1, b1, C1 = xyz2lab(*c1)
    L2, a2, b2, C2 = xyz2lab(*c2)
    dL = L1 - L2
    dE = math.sqrt(dL * dL + (a1 - a2) * (a1 - a2) + (b1 - b2) * (b1 - b2))
    dC = C1 - C2
    r = dE * dE - dL * dL - dC * dC
    dH = math.sqrt(r) if r >= 0 else 0.0
    return dE, dL, dC, dH, C1


def cie94(c1, c2, kL, kC, kH):
    dE, dL, dC, dH, C1 = cie76(c1, c2)
    SC = 1 + 0.045 * C1
    SH = 1 + 0.015 * C1
    x = dL / kL
    y = dC / (kC * SC)
    z = dH / (kH * SH)
    return math.sqrt(x * x + y * y + z * z)


def deg(r):
    return r * 180 / PI10


def rad(d):
    return d * PI10 / 180


def ciede2000(c1, c2):
    L1, a1, b1, _ = xyz2lab(*c1)
    L2, a2, b2, _ = xyz2lab(*c2)
    Cb = (math.sqrt(a1 * a1 + b1 * b1) + math.sqrt(a2 * a2 + b2 * b2)) * 0.5
    Cb7 = math.pow(Cb, 7.0)
    g = 1 + 0.5 * (1 - math.sqrt(Cb7 / (Cb7 + 6103515625.0)))
    a1p = a1 * g
    a2p = a2 * g
    C1p = math.sqrt(a1p * a1p + b1 * b1)
    C2p = math.sqrt(a2p * a2p + b2 * b2)

    def hue(ap, b):
        if ap == 0.0 and b == 0.0:
            return 0.0
        h = deg(math.atan2(b, ap))
        if b < 0:
            h = h + 360
        return h

    h1 = hue(a1p, b1)
    h2 = hue(a2p, b2)
    dh = h2 - h1
    if dh > 180:
        dh = dh - 360
    if dh < -180:
        dh = dh + 360
    dLp = L2 - L1
    dCp = C2p - C1p
    dHp = 2 * math.sqrt(C1p * C2p) * math.sin(rad(dh * 0.5))
    Lb = (L1 + L2) * 0.5
    t = (Lb - 50) * (Lb - 50)
    SL = 1 + 0.015 * t / math.sqrt(20 + t)
    Cbp = (C1p + C2p) * 0.5
    SC = 1 + 0.045 * Cbp
    if C1p * C2p == 0.0:
        hb = h1 + h2
    else:
        m = 0.5 * (h1 + h2)
        d = abs(h2 - h1)
        if h1 + h2 < 360 and d > 180:
            hb = m + 180
        elif h1 + h2 >= 360 and d > 180:
            hb = m - 180
        else:
            hb = m
    T = (1 - 0.17 * math.cos(rad(hb - 30)) + 0.24 * math.cos(rad(2 * hb))
         + 0.32 * math.cos(rad(3 * hb + 6)) - 0.2 * math.cos(rad(4 * hb - 63)))
    SH = 1 + 0.015 * Cbp * T
    Cbp7 = math.pow(Cbp, 7.0)
    RC = 2 * math.sqrt(Cbp7 / (Cbp7 + 6103515625.0))
    x = (hb - 275) / 25
    dtheta = 30 * math.exp(-(x * x))
    RT = -math.sin(2 * rad(dtheta)) * RC
    p = dLp / SL
    q = dCp / SC
    r = dHp / SH
    return math.sqrt(p * p + q * q + r * r + RT * q * r)


def luv(X, Y, Z, w=WHITE):
    d = (X + 15 * Y) + 3 * Z
    u = 4 * X / d
    v = 9 * Y / d
    dn = (w[0] + 15 * w[1]) + 3 * w[2]
    un = 4 * w[0] / dn
    vn = 9 * w[1] / dn
    yr = Y / w[1]
    if yr > 0.008856451679035631:
        L = 116 * math.pow(yr, 0.3333333333333333) - 16
    else:
        L = yr * 903.2962962962961
    return L, (13 * L) * (u - un), (13 * L) * (v - vn)


def deltaEuv(c1, c2):
    L1, u1, v1 = luv(*c1)
    L2, u2, v2 = luv(*c2)
    return math.sqrt((L1 - L2) * (L1 - L2) + (u1 - u2) * (u1 - u2) + (v1 - v2) * (v1 - v2))


PAIRS = [
    ((0.4124, 0.2126, 0.0193), (0.3576, 0.7152, 0.1192)),  # sRGB red and green
    ((0.18, 0.19, 0.2), (0.2, 0.19, 0.18)),  # near-neutral pair
    ((0.1805, 0.0722, 0.9505), (0.2, 0.09, 0.9)),  # blue: rotation term R_T at work
    ((0.4124, 0.2126, 0.0193), (0.1805, 0.0722, 0.9505)),  # hues 40 and 306: mean + 180
    ((0.001, 0.0012, 0.0009), (0.002, 0.001, 0.003)),  # linear segment
    ((0.95047, 1.0, 1.08883), (0.3, 0.25, 0.4)),  # neutral first colour
    ((-0.05, 0.3, 1.5), (1.2, 1.1, -0.1)),  # outside the gamut
    ((0.22, 0.18, 0.18), (0.23, 0.18, 0.21)),  # hues 7 and 355: mean - 180
]
KS = (2.0, 1.5, 0.75)

if __name__ == "__main__":
    for c1, c2 in PAIRS:
        for first, second in ((c1, c2), (c2, c1)):
            dE, dL, dC, dH, _ = cie76(first, second)
            vals = [dE, dL, dC, dH, cie94(first, second, 1.0, 1.0, 1.0),
                    cie94(first, second, *KS), ciede2000(first, second),
                    deltaEuv(first, second)]
            print("    {{%s}, {%s}, %s}," % (", ".join(repr(v) for v in first),
                                            ", ".join(repr(v) for v in second),
                                            ", ".join(repr(v) for v in vals)))
