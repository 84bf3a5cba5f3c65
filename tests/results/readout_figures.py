#!/usr/bin/env python3
"""Topic 1 readout figures, worked out without the program's code: the start-up run of
each mechanism over 100 steps, its coefficients and the extremes of the drawn series,
as the readouts show them (significant digits of each item, decimal comma).

The coefficients are formed in 40-digit decimal arithmetic from the typed values (each
the double its text converts to) and stored as the nearest double; the runs integrate in
plain doubles. Prints the rows of the readout table test."""
import math
from decimal import Decimal, getcontext

getcontext().prec = 40
PI = Decimal("3.141592653589793238462643383279502884197")


def general(value, digits):
    """General-notation text with `digits` significant digits and no trailing zeros."""
    if value == 0:
        return "0"
    sign = "-" if value < 0 else ""
    mant, exp = f"{abs(value):.{digits - 1}e}".split("e")  # exact rounding of the double
    d = mant.replace(".", "").rstrip("0")
    E = int(exp) + 1  # |value| = 0.d1d2... x 10^E
    if E > digits or E < -3:
        text = d[0] + ("," + d[1:] if len(d) > 1 else "") + "E" + str(E - 1)
    elif E <= 0:
        text = "0," + "0" * (-E) + d
    else:
        rest = d[E:]
        text = (d + "0" * E)[:E] + ("," + rest if rest else "")
    return sign + text


def margin(value, digits):
    """Distance of the value from the nearest rounding tie, in units of the last shown digit."""
    if value == 0:
        return 1.0
    E = math.floor(math.log10(abs(value))) + 1
    scaled = Decimal(abs(value)).scaleb(digits - E)
    return float(abs(scaled - int(scaled) - Decimal("0.5")))


def typed(x):
    return Decimal(float(x))


N = 100

# ---- travel, topic 1, start-up form
T = {k: typed(v) for k, v in dict(
    trolley=1800, resist=2000, power=3.3, speed=750, i=14.7, eta=0.94, D=0.25, Jb=0.001,
    Jm=0.05, Jc=0.05, Jw1=0.24, Jw2=0.24, d=50, L=1250, luz=0.005, wheel=350).items()}
I1 = (T["Jb"] + T["Jm"] + T["Jc"]) * T["i"] * T["i"] * T["eta"] + 2 * T["Jw1"]
M1 = 45000 * T["power"] * T["i"] * T["eta"] / (PI * T["speed"])
I2 = 2 * T["Jw2"] + T["trolley"] * T["D"] * T["D"] / 4 + Decimal("0.5") * T["wheel"] * T["D"] * T["D"]
M2 = Decimal("0.5") * T["resist"] * T["D"]
k = Decimal(typed(15.71)) * T["d"] ** 4 / T["L"]
I1, M1, I2, M2, k = (float(v) for v in (I1, M1, I2, M2, k))
h = float(Decimal("0.005") * Decimal(k))
om0 = (Decimal(I1 + 0) + Decimal(I2)) * Decimal(k) / (Decimal(I1) * Decimal(I2))
om0 = float(om0.sqrt())
n = int(2 * 4000 * PI / Decimal(om0) / 100)
dt = max(n / 4000, 0.0003)

R1 = [0.0] * (N + 1); R2 = [0.0] * (N + 1); R3 = [0.0] * (N + 1)
a1, b2, c1, c2, d1, d2 = M1 / I1, M2 / I2, k / I1, k / I2, h / I1, h / I2
p1, w1, p2, w2 = 0.0, math.sqrt(0.8 * M1 * float(T["luz"]) / I1), 0.0, 0.0
i = 0
while R1[i] < M2 and i < N:  # mass 2 at rest
    i += 1
    K1 = dt * w1; L1 = dt * (a1 - c1 * p1 - d1 * w1)
    K2 = dt * (w1 + L1 / 2); L2 = dt * (a1 - c1 * (p1 + K1 / 2) - d1 * (w1 + L1 / 2))
    K3 = dt * (w1 + L2 / 2); L3 = dt * (a1 - c1 * (p1 + K2 / 2) - d1 * (w1 + L2 / 2))
    K4 = dt * (w1 + L3); L4 = dt * (a1 - c1 * (p1 + K3) - d1 * (w1 + L3))
    p1 += (K1 + 2 * K2 + 2 * K3 + K4) / 6; w1 += (L1 + 2 * L2 + 2 * L3 + L4) / 6
    R2[i] = w1; R3[i] = 0.0; R1[i] = k * p1 + h * w1
g1 = lambda e, w: a1 - c1 * e - d1 * w
g2 = lambda e, w: -b2 + c2 * e + d2 * w
for j in range(i + 1, N + 1):  # both masses
    e, w = p1 - p2, w1 - w2
    K1 = dt * w1; L1 = dt * g1(e, w); P1 = dt * w2; Q1 = dt * g2(e, w)
    e2, v2 = e + (K1 - P1) / 2, w + (L1 - Q1) / 2
    K2 = dt * (w1 + L1 / 2); L2 = dt * g1(e2, v2); P2 = dt * (w2 + Q1 / 2); Q2 = dt * g2(e2, v2)
    e3, v3 = e + (K2 - P2) / 2, w + (L2 - Q2) / 2
    K3 = dt * (w1 + L2 / 2); L3 = dt * g1(e3, v3); P3 = dt * (w2 + Q2 / 2); Q3 = dt * g2(e3, v3)
    e4, v4 = e + K3 - P3, w + L3 - Q3
    K4 = dt * (w1 + L3); L4 = dt * g1(e4, v4); P4 = dt * (w2 + Q3); Q4 = dt * g2(e4, v4)
    p1 += (K1 + 2 * K2 + 2 * K3 + K4) / 6; w1 += (L1 + 2 * L2 + 2 * L3 + L4) / 6
    p2 += (P1 + 2 * P2 + 2 * P3 + P4) / 6; w2 += (Q1 + 2 * Q2 + 2 * Q3 + Q4) / 6
    R2[j] = w1; R3[j] = w2; R1[j] = k * (p1 - p2) + h * (w1 - w2)
travel_coeffs = [("I1", I1, 5), ("I2", I2, 5), ("M1", M1, 6), ("M2", M2, 6), ("k", k, 6),
                 ("h", h, 6), ("dt", dt, 7)]
s1, s2, s3 = R1[1:], R2[1:], R3[1:]
travel_ext = [("M max", max(s1), 7), ("M min", min(s1), 7), ("om1 max", max(s2), 3),
              ("om1 min", min(s2), 3), ("om2 max", max(s3), 3), ("om2 min", min(s3), 3)]

# ---- hoisting, topic 1, drive form
H = {k: typed(v) for k, v in dict(
    mass=6300, hook=85, height=19.3, u=2, etap=0.961, A=57.3, D=0.28, power=14.5, speed=710,
    Jm=0.51, Jb=0.57, Jz1=0.01, Jz2=1.8, Jz3=0.05, Jz4=24, Jdc=0.21, Jd=2.24, i1=5.66,
    i2=4.26, e1=0.97, e2=0.97, ed=0.975, slack=0.1).items()}
S1 = 90000 * H["power"] / (PI * H["speed"])
itot = H["i1"] * H["i2"]
fd = H["ed"]; f2 = H["ed"] * H["e2"]; f1 = H["ed"] * H["e2"] * H["e1"]; fp = 1 / H["etap"]
Jred = ((H["Jd"] + H["Jdc"] + H["Jz4"]) * fd + (H["Jz3"] + H["Jz2"]) * H["i2"] * H["i2"] * f2
        + (H["Jz1"] + H["Jb"] + H["Jm"]) * itot * itot * f1)
mt = H["mass"] + H["hook"]
m1 = 4 * Jred / (H["D"] * H["D"])
m2 = mt / (H["u"] * H["u"]) * fp
S1 = S1 * itot * f1 / H["D"]
S2 = mt * 10 * fp / H["u"]
kh = 160000 * H["A"] / (H["u"] * H["height"])
m1, m2, S1, S2, kh = (float(v) for v in (m1, m2, S1, S2, kh))
hh = float(Decimal("0.01") * Decimal(kh))
om0h = float(((Decimal(m1) + Decimal(m2)) * Decimal(kh) / (Decimal(m1) * Decimal(m2))).sqrt())
dth = float(int(Decimal("62.83185307179586") / Decimal(om0h)) * Decimal("0.001"))

A1, B2, C1, C2, D1, D2 = S1 / m1, S2 / m2, kh / m1, kh / m2, hh / m1, hh / m2
G1 = lambda e, w: A1 - C1 * e - D1 * w
G2 = lambda e, w: -B2 + C2 * e + D2 * w
x1, v1, x2, v2 = 0.0, math.sqrt(0.8 * S1 * float(H["slack"]) / m1), 0.0, 0.0
H1 = [0.0] * (N + 1); H2 = [0.0] * (N + 1); H3 = [0.0] * (N + 1)
phase = 1
for j in range(2, N + 1):
    if phase == 2:
        phase = 3
    held2 = phase == 1  # the load rests until the rope force has exceeded its weight
    if held2:
        x2 = v2 = 0.0
    e, w = x1 - x2, v1 - v2
    K1 = dth * v1; L1 = dth * G1(e, w)
    P1, Q1 = (0.0, 0.0) if held2 else (dth * v2, dth * G2(e, w))
    ee, ww = e + (K1 - P1) * 0.5, w + (L1 - Q1) * 0.5
    K2 = dth * (v1 + 0.5 * L1); L2 = dth * G1(ee, ww)
    P2, Q2 = (0.0, 0.0) if held2 else (dth * (v2 + 0.5 * Q1), dth * G2(ee, ww))
    ee, ww = e + (K2 - P2) * 0.5, w + (L2 - Q2) * 0.5
    K3 = dth * (v1 + 0.5 * L2); L3 = dth * G1(ee, ww)
    P3, Q3 = (0.0, 0.0) if held2 else (dth * (v2 + 0.5 * Q2), dth * G2(ee, ww))
    ee, ww = e + K3 - P3, w + L3 - Q3
    K4 = dth * (v1 + L3); L4 = dth * G1(ee, ww)
    P4, Q4 = (0.0, 0.0) if held2 else (dth * (v2 + Q3), dth * G2(ee, ww))
    x1 += (2 * (K2 + K3) + K1 + K4) / 6; v1 += (L1 + 2 * L2 + 2 * L3 + L4) / 6
    if not held2:
        x2 += (2 * (P2 + P3) + P1 + P4) / 6; v2 += (2 * (Q2 + Q3) + Q1 + Q4) / 6
    H2[j] = v1; H3[j] = 0.0 if held2 else v2
    H1[j] = kh * (x1 - x2) + hh * (v1 - v2)
    if phase == 1 and H1[j] > S2:
        phase = 2
hoist_coeffs = [("m1", m1, 7), ("m2", m2, 6), ("S1", S1, 6), ("S2", S2, 7), ("k", kh, 8),
                ("h", hh, 6), ("dt", dth, 6)]
q1, q2, q3 = H1[1:], H2[1:], H3[1:]
hoist_ext = [("S max", max(q1), 7), ("S min", min(q1), 7), ("v1 max ", max(q2), 3),
             ("v1 min", min(q2), 3), ("v2 max", max(q3), 3), ("v2 min", min(q3), 3)]

# Probe values the test sets afterwards: each field distinct, with more digits than any
# readout shows, so that one digit more or fewer than the item's own changes the text.
probes = {
    "ComboBox1": [12.3456789, 23.4567891, 345.678912, 456.789123, 56789.1234, 678.912345,
                  0.000789123456],
    "ComboBox2": [1234.5678912, -234.56789123, 3.4567, -1.234, 5.6789, -0.0678912],
    "ComboBox4": [12345.678912, 2345.678912, 34567.8912, 45678.91234, 567891.23456, 6789.12345,
                  0.00789123456],
    "ComboBox3": [98765.4321, 8765.43219, 0.987654, -0.0876543, 1.23456, -0.765432],
}

for name, rows in [("ComboBox1", travel_coeffs), ("ComboBox2", travel_ext),
                   ("ComboBox4", hoist_coeffs), ("ComboBox3", hoist_ext)]:
    for (text, value, digits), probe in zip(rows, probes[name]):
        texts = {general(probe, p) for p in (digits - 1, digits, digits + 1)}
        assert len(texts) == 3 and min(margin(probe, p) for p in (digits - 1, digits, digits + 1)) > 0.01
        print(f'{{"{name}", "{text}", "{general(value, digits)}", "{general(probe, digits)}"}}, '
              f'// {value!r}, {margin(value, digits):.2g} of a digit from a tie')
    if name == "ComboBox1":
        print('{"ComboBox1", " ", nullptr, nullptr},')
print("travel phase 1 ends at", i, "; hoisting load moves from",
      next(j for j in range(N + 1) if H3[j] != 0), "; largest rope force at",
      max(range(1, N + 1), key=lambda j: H1[j]), "; dt", dt, dth)
