#!/usr/bin/env python3
"""The load's sway figures of kolvera-sim against a computation of their own.

For every travel topic, both scenarios and the rope lengths 5, 10 and 20 m, the runner's
"sway" object (kolvera-sim --records FILE --scenario all --format json --rope L) is compared
with the same model solved here another way: the six equations are linear with constant
coefficients within each phase, so each step is the exact solution x(t + dt) = E(dt) x(t),
E = exp(A dt) of the system extended by a constant state (matrix exponential by scaling and
squaring of its Taylor series), instead of the program's Runge-Kutta step. The phases change
at the steps the travel runs change them (start-up: mass 2 held while the shaft moment last
stored is below M2; braking: mass 1 held from the step after its speed ended at or below
0). The instant om2 reaches the target is found within its step by Newton's method on the
exact solution.

Only the coefficients the runner prints (I1, I2, M1, M2, k, h, dt) and the record's values
are taken from the program; the physics, the phases, the instant and every figure are
computed here. Usage: sway_independent.py KOLVERA_SIM
"""

import json
import math
import os
import subprocess
import sys
import tempfile

G = 9.81
MAX_STEPS = 100000
ROPES = (5, 10, 20)
STEP_COUNTS = (2500, MAX_STEPS)
N = 7  # phi1, om1, phi2, om2, theta, theta', 1


def matmul(a, b):
    bt = list(zip(*b))
    return [[sum(x * y for x, y in zip(row, col)) for col in bt] for row in a]


def matvec(a, v):
    return [sum(x * y for x, y in zip(row, v)) for row in a]


def expm(a, t):
    """exp(a t) by scaling and squaring of the Taylor series."""
    m = [[x * t for x in row] for row in a]
    norm = max(sum(abs(x) for x in row) for row in m)
    squarings = max(0, math.ceil(math.log2(norm / 0.25))) if norm > 0.25 else 0
    scale = 2.0 ** -squarings
    m = [[x * scale for x in row] for row in m]
    result = [[1.0 if i == j else 0.0 for j in range(N)] for i in range(N)]
    term = [row[:] for row in result]
    for k in range(1, 20):
        term = [[x / k for x in row] for row in matmul(term, m)]
        result = [[x + y for x, y in zip(r1, r2)] for r1, r2 in zip(result, term)]
    for _ in range(squarings):
        result = matmul(result, result)
    return result


def system(c, record, rope, start_up, mass1_held, mass2_held):
    """The matrix A of x' = A x for one phase (x with the constant 1 last)."""
    r = record["wheelDiameter"] / 2
    load = record["hoistedMass"] + record["hookBlockMass"]
    a1 = c["M1"] / c["I1"] * (1 if start_up else -1)
    b2 = c["M2"] / c["I2"]
    c1, c2 = c["k"] / c["I1"], c["k"] / c["I2"]
    d1, d2 = c["h"] / c["I1"], c["h"] / c["I2"]
    coupling = load * G * r / c["I2"] if load > 0 else 0.0
    a = [[0.0] * N for _ in range(N)]
    if not mass1_held:
        a[0][1] = 1.0
        # om1' = a1 - c1 (phi1 - phi2) - d1 (om1 - om2)
        a[1][0], a[1][2], a[1][1], a[1][3], a[1][6] = -c1, c1, -d1, d1, a1
    om2dot = [0.0] * N
    if not mass2_held:
        a[2][3] = 1.0
        # om2' = -b2 + c2 (phi1 - phi2) + d2 (om1 - om2) - m_L g r theta / I2
        om2dot[0], om2dot[2], om2dot[1], om2dot[3], om2dot[6] = c2, -c2, d2, -d2, -b2
        om2dot[4] = -coupling
        if mass1_held:  # om1 is 0 and stays 0
            om2dot[1] = 0.0
        a[3] = om2dot[:]
    if load > 0:
        a[4][5] = 1.0
        # theta'' = -(g/l) theta + r om2' / l
        a[5] = [x * r / rope for x in om2dot]
        a[5][4] += -G / rope
    return a


def sway(c, record, rope, start_up):
    """The instant's step, the instant, the state there and the largest |theta| up to it."""
    rated = math.pi * record["motorSpeed"] / (30 * record["gearRatio"])
    x = [0.0] * N
    x[6] = 1.0
    if start_up:
        x[1] = math.sqrt(0.8 * c["M1"] * record["reducedBacklash"] / c["I1"])
        target, sign = rated, 1.0
    else:
        a1, b2 = c["M1"] / c["I1"], c["M2"] / c["I2"]
        tb = math.sqrt(2 * record["reducedBacklash"] / (a1 - b2))
        x[1], x[3] = rated - tb * a1, rated - tb * b2
        target, sign = 0.0, -1.0
    dt = c["dt"]
    cache = {}

    def phase(m1, m2):
        if (m1, m2) not in cache:
            a = system(c, record, rope, start_up, m1, m2)
            cache[(m1, m2)] = (a, expm(a, dt))
        return cache[(m1, m2)]

    if sign * (x[3] - target) >= 0:
        return 0, 0.0, x, 0.0
    peak = 0.0
    mass2_held, mass1_held, moment = start_up, False, 0.0
    for i in range(1, MAX_STEPS + 1):
        if mass2_held and not moment < c["M2"]:
            mass2_held = False
        if mass1_held:
            x[1] = 0.0
        a, e = phase(mass1_held, mass2_held)
        nxt = matvec(e, x)
        if sign * (nxt[3] - target) >= 0:
            # Newton on om2(tau) = target within the step, om2' from the equations.
            tau = dt * (target - x[3]) / (nxt[3] - x[3])
            for _ in range(30):
                y = matvec(expm(a, tau), x)
                slope = matvec(a, y)[3]
                change = (y[3] - target) / slope
                tau -= change
                if abs(change) < 1e-15 * dt:
                    break
            y = matvec(expm(a, tau), x)
            peak = max(peak, abs(y[4]))
            return i, (i - 1) * dt + tau, y, peak
        x = nxt
        peak = max(peak, abs(x[4]))
        if mass2_held:
            moment = c["k"] * (x[0] - x[2]) + c["h"] * (x[1] - x[3])
        if not start_up and not mass1_held and x[1] <= 0:
            mass1_held = True
    return None, None, None, None


def figures(c, record, rope, start_up, steps, solved):
    # The solution does not depend on the run's step count: once per topic, scenario, rope.
    key = (record["name"], start_up, rope)
    if key not in solved:
        solved[key] = sway(c, record, rope, start_up)
    step, instant, at, peak = solved[key]
    tp = 2 * math.pi * math.sqrt(rope / G)
    load = record["hoistedMass"] + record["hookBlockMass"]
    out = {"ropeLength": rope, "loadMass": load, "period": tp}
    needed = None if step is None else max(100, -(-step // 100) * 100)
    covered = step is not None and step <= steps
    out["coverage"] = {"covered": covered, "stepsNeeded": needed}
    if not covered:
        return out
    wp = math.sqrt(G / rope)
    residual = math.hypot(at[4], at[5] / wp)
    out["instant"] = instant
    out["maxAngle"] = math.degrees(peak)
    out["residualAngle"] = math.degrees(residual)
    out["residualSwing"] = rope * math.sin(residual)
    out["maxRopeForce"] = load * G * peak
    out["cancellingTime"] = max(1, math.ceil(instant / tp - 1e-6)) * tp
    return out


def read_record(path):
    with open(path, encoding="utf-8-sig") as f:
        cells = f.read().splitlines()[1].split(";")[1:]
    values = [float(v.replace(",", ".")) for v in cells]
    names = ["hoistedMass", "hookBlockMass", "trolleyMass", "travelResistance", "motorPower",
             "motorSpeed", "gearRatio", "gearEfficiency", "wheelDiameter"]
    record = dict(zip(names, values))
    record["reducedBacklash"] = values[17]
    record["name"] = path
    return record


# Agreement asked for: two parts in 10^5, or 10^-7 of the unit near zero. The program's
# Runge-Kutta step (omega0 dt up to 2 pi / 50, the braking step) departs from the exact
# solution by up to about 3 parts in 10^6 on the built-in topics; a wrong term, sign or
# phase would differ by far more.
def close(a, b, relative=2e-5, absolute=1e-7):
    return abs(a - b) <= max(absolute, relative * max(abs(a), abs(b)))


def main():
    sim = sys.argv[1]
    failures = 0
    compared = 0
    solved = {}
    worst = {}
    with tempfile.TemporaryDirectory() as folder:
        records = {}
        lines = []
        for topic in range(1, 21):
            path = os.path.join(folder, f"t{topic}.csv")
            subprocess.run([sim, "--mechanism", "travel", "--topic", str(topic), "--save-record",
                            path], check=True)
            records[topic] = read_record(path)
            with open(path, encoding="utf-8-sig") as f:
                text = f.read().splitlines()
            if not lines:
                lines.append(text[0])
            lines.append(text[1])
        every = os.path.join(folder, "every.csv")
        with open(every, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        for steps in STEP_COUNTS:
            for rope in ROPES:
                done = subprocess.run(
                    [sim, "--records", every, "--scenario", "all", "--steps", str(steps),
                     "--format", "json", "--rope", str(rope)],
                    check=True, capture_output=True, text=True)
                for run in json.loads(done.stdout):
                    topic = int(run["name"].split()[-1])
                    start_up = run["scenario"] == "startup"
                    mine = figures(run["coefficients"], records[topic], rope, start_up, steps,
                                   solved)
                    theirs = run["sway"]
                    where = f"topic {topic} {run['scenario']} l={rope} steps={steps}"
                    compared += 1
                    if mine["coverage"] != theirs["coverage"]:
                        print(f"{where}: coverage {theirs['coverage']}, expected "
                              f"{mine['coverage']}")
                        failures += 1
                        continue
                    for key, value in mine.items():
                        if key == "coverage":
                            continue
                        if theirs.get(key) is not None and value != 0:
                            worst[key] = max(worst.get(key, 0), abs(theirs[key] / value - 1))
                        if theirs.get(key) is None or not close(theirs[key], value):
                            print(f"{where}: {key} {theirs.get(key)}, expected {value}")
                            failures += 1
                    if not mine["coverage"]["covered"]:
                        for key in ("instant", "maxAngle", "residualAngle", "cancellingTime"):
                            if theirs[key] is not None:
                                print(f"{where}: {key} should be null for a run too short")
                                failures += 1
    covered = sum(1 for key, value in solved.items() if value[0] is not None)
    print(f"{compared} runs compared ({covered} of {len(solved)} solutions reach the instant "
          f"within {MAX_STEPS} steps), {failures} differences; largest relative differences:")
    if covered < len(solved) // 2:
        print("too few runs reach the instant for the comparison to say much")
        failures += 1
    for key, value in sorted(worst.items()):
        print(f"  {key}: {value:.2e}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
