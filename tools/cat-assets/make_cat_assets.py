#!/usr/bin/env python3
"""Writes the cats' shipped documents: the cat animation state machine, one procedural clip per clip
row of CatAnimationExcelData, the props' machines and clips, the cat materials and the two cat
prefabs (kitten and teen). Run from the repository root:  python3 tools/cat-assets/make_cat_assets.py

Every clip keys every animated part (at least at its rest pose), so a state never leaves a part where
the previous clip put it. The cat faces +z; the parts hang under "size/model" so that kitten and teen
share the clips (the kitten's "size" node is smaller)."""

import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
FPS = 30

M = "size/model"
TORSO = M + "/torso"
HEAD = TORSO + "/head"
TAIL = TORSO + "/tailPivot"
TONGUE = HEAD + "/tongue"
EYE_L = HEAD + "/eye_left"
EYE_R = HEAD + "/eye_right"
LEGS = {k: TORSO + "/leg_" + k for k in ("fl", "fr", "bl", "br")}

# (path, property) -> rest value
REST = {
    (M, "position"): [0, 0, 0],
    (M, "rotation"): [0, 0, 0],
    (M, "scale"): [1, 1, 1],
    (HEAD, "rotation"): [0, 0, 0],
    (TAIL, "rotation"): [-58, 0, 0],
    (TONGUE, "position"): [0, -0.026, 0.045],
    (EYE_L, "scale"): [1, 1, 1],
    (EYE_R, "scale"): [1, 1, 1],
}
for leg in LEGS.values():
    REST[(leg, "rotation")] = [0, 0, 0]

TONGUE_OUT = [0, -0.026, 0.068]
CLOSED_EYES = [1, 0.15, 1]


def r3(v):
    return [round(x, 4) for x in v]


class Clip:
    def __init__(self, length, loop=True):
        self.length = length
        self.loop = loop
        self.keys = {}
        self.events = []

    def key(self, path, prop, t, value):
        self.keys.setdefault((path, prop), []).append((round(t, 4), r3(value)))
        return self

    def wave(self, path, prop, axis, amplitude, cycles=1.0, base=None, phase=0.0, steps=8):
        """A sine on one axis over the clip, `cycles` times (whole cycles so loops join). Each of wave,
        hold and ramp defines the whole channel, replacing what an earlier call put there."""
        rest = list(base if base is not None else REST[(path, prop)])
        self.keys.pop((path, prop), None)
        n = max(2, int(steps * cycles))
        for i in range(n + 1):
            t = self.length * i / n
            v = list(rest)
            v[axis] += amplitude * math.sin(2 * math.pi * (cycles * i / n) + phase)
            self.key(path, prop, t, v)
        return self

    def hold(self, path, prop, value):
        self.keys.pop((path, prop), None)
        self.key(path, prop, 0, value).key(path, prop, self.length, value)
        return self

    def ramp(self, path, prop, points):
        """points: [(share of the length, value), ...]"""
        self.keys.pop((path, prop), None)
        for share, value in points:
            self.key(path, prop, self.length * share, value)
        return self

    def event(self, t, name):
        self.events.append({"time": round(t, 4), "function": name, "param": ""})
        return self

    def doc(self):
        tracks = []
        for (path, prop), rest in REST.items():
            keys = sorted(self.keys.get((path, prop)) or [(0, r3(rest)), (round(self.length, 4), r3(rest))])
            tracks.append({"path": path, "property": prop, "keys": [[t, v] for t, v in keys]})
        out = {"length": self.length, "frameRate": FPS, "loop": self.loop}
        if self.events:
            out["events"] = self.events
        out["tracks"] = tracks
        return out


def add(v, d):
    return [a + b for a, b in zip(v, d)]


def breathing(c, depth=0.004, cycles=1):
    return c.wave(M, "position", 1, depth, cycles)


def tail_wag(c, amplitude=15, cycles=1, base=None):
    return c.wave(TAIL, "rotation", 2, amplitude, cycles, base=base)


def walk_legs(c, swing, cycles):
    for name, phase in (("fl", 0), ("br", 0), ("fr", math.pi), ("bl", math.pi)):
        c.wave(LEGS[name], "rotation", 0, swing, cycles, phase=phase)
    return c


def lying(c, depth=-0.05, squash=0.72, head_down=18, eyes_closed=True, curl=0):
    c.hold(M, "position", [0, depth, 0]).hold(M, "scale", [1.05, squash, 1])
    c.hold(M, "rotation", [0, curl, 0]).hold(HEAD, "rotation", [head_down, 0, 0])
    for leg in LEGS.values():
        c.hold(leg, "rotation", [80, 0, 0])
    c.hold(TAIL, "rotation", [-80, 0, 40])
    if eyes_closed:
        c.hold(EYE_L, "scale", CLOSED_EYES).hold(EYE_R, "scale", CLOSED_EYES)
    return c


def lie_down(c, depth=-0.05, squash=0.72, curl=0):
    c.ramp(M, "position", [(0, [0, 0, 0]), (1, [0, depth, 0])])
    c.ramp(M, "scale", [(0, [1, 1, 1]), (0.4, [1, 1.05, 1.1]), (1, [1.05, squash, 1])])
    c.ramp(M, "rotation", [(0, [0, 0, 0]), (1, [0, curl, 0])])
    c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.4, [-20, 0, 0]), (1, [18, 0, 0])])
    for leg in LEGS.values():
        c.ramp(leg, "rotation", [(0, [0, 0, 0]), (1, [80, 0, 0])])
    c.ramp(TAIL, "rotation", [(0, REST[(TAIL, "rotation")]), (1, [-80, 0, 40])])
    c.ramp(EYE_L, "scale", [(0, [1, 1, 1]), (0.7, [1, 1, 1]), (1, CLOSED_EYES)])
    c.ramp(EYE_R, "scale", [(0, [1, 1, 1]), (0.7, [1, 1, 1]), (1, CLOSED_EYES)])
    return c


def get_up(c, depth=-0.05, squash=0.72, curl=0):
    c.ramp(M, "position", [(0, [0, depth, 0]), (0.6, [0, 0, 0]), (1, [0, 0, 0])])
    c.ramp(M, "scale", [(0, [1.05, squash, 1]), (0.6, [1, 0.95, 1.15]), (1, [1, 1, 1])])
    c.ramp(M, "rotation", [(0, [0, curl, 0]), (0.6, [8, 0, 0]), (1, [0, 0, 0])])
    c.ramp(HEAD, "rotation", [(0, [18, 0, 0]), (0.5, [-25, 0, 0]), (1, [0, 0, 0])])
    for leg in LEGS.values():
        c.ramp(leg, "rotation", [(0, [80, 0, 0]), (0.6, [0, 0, 0]), (1, [0, 0, 0])])
    c.ramp(TAIL, "rotation", [(0, [-80, 0, 40]), (1, REST[(TAIL, "rotation")])])
    c.ramp(EYE_L, "scale", [(0, CLOSED_EYES), (0.25, [1, 1, 1]), (1, [1, 1, 1])])
    c.ramp(EYE_R, "scale", [(0, CLOSED_EYES), (0.25, [1, 1, 1]), (1, [1, 1, 1])])
    return c


def tongue_flicks(c, times):
    pts = []
    for i in range(times):
        a = i / times
        pts += [(a, REST[(TONGUE, "position")]), (a + 0.5 / times, TONGUE_OUT)]
    pts.append((1, REST[(TONGUE, "position")]))
    return c.ramp(TONGUE, "position", pts)


def head_nods(c, down, cycles, tilt=0):
    return c.wave(HEAD, "rotation", 0, 8, cycles, base=[down, 0, tilt])


def hop(c, height, at=(0.2, 0.5, 0.8)):
    a, b, e = at
    return c.ramp(M, "position", [(0, [0, 0, 0]), (a, [0, -0.01, 0]), (b, [0, height, 0]), (e, [0, 0, 0]), (1, [0, 0, 0])])


def clips():
    C = {}

    c = Clip(2.0); breathing(c); tail_wag(c, 12); C["Cat_Idle"] = c
    c = Clip(1.5); c.hold(M, "rotation", [-14, 0, 0]).hold(M, "position", [0, 0.012, 0])
    c.hold(LEGS["bl"], "rotation", [-60, 0, 0]).hold(LEGS["br"], "rotation", [-60, 0, 0])
    c.hold(LEGS["fl"], "rotation", [14, 0, 0]).hold(LEGS["fr"], "rotation", [14, 0, 0]); tail_wag(c, 10); C["Cat_Sit"] = c
    c = Clip(2.0, loop=False); c.wave(M, "rotation", 2, 12, 3); c.wave(HEAD, "rotation", 1, 25, 2); C["Cat_Dizzy"] = c
    c = Clip(2.0, loop=False)
    c.ramp(M, "scale", [(0, [1, 1, 1]), (0.5, [0.95, 0.9, 1.18]), (1, [1, 1, 1])])
    c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.5, [12, 0, 0]), (1, [0, 0, 0])])
    c.ramp(LEGS["fl"], "rotation", [(0, [0, 0, 0]), (0.5, [-50, 0, 0]), (1, [0, 0, 0])])
    c.ramp(LEGS["fr"], "rotation", [(0, [0, 0, 0]), (0.5, [-50, 0, 0]), (1, [0, 0, 0])])
    c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.5, [-20, 0, 0]), (1, [0, 0, 0])]); C["Cat_Stretch"] = c
    c = Clip(2.0, loop=False)
    c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.5, [-28, 0, 0]), (1, [0, 0, 0])])
    c.ramp(TONGUE, "position", [(0, REST[(TONGUE, "position")]), (0.5, add(TONGUE_OUT, [0, -0.004, 0])), (1, REST[(TONGUE, "position")])])
    c.ramp(EYE_L, "scale", [(0, [1, 1, 1]), (0.5, CLOSED_EYES), (1, [1, 1, 1])])
    c.ramp(EYE_R, "scale", [(0, [1, 1, 1]), (0.5, CLOSED_EYES), (1, [1, 1, 1])]); C["Cat_Yawn"] = c
    c = Clip(1.5); c.hold(LEGS["fl"], "rotation", [-75, 0, 0]); head_nods(c, 28, 3); tongue_flicks(c, 3); C["Cat_LickPaw"] = c
    c = Clip(1.5); c.wave(LEGS["bl"], "rotation", 0, 25, 5, base=[-70, 0, 0]); c.hold(HEAD, "rotation", [0, 0, 22]); c.hold(M, "rotation", [-8, 0, 6]); C["Cat_ScratchEar"] = c
    c = Clip(2.0); c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.3, [0, -45, 0]), (0.7, [0, 45, 0]), (1, [0, 0, 0])]); tail_wag(c, 10); C["Cat_LookAround"] = c
    c = Clip(1.0, loop=False); c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.4, [-22, 0, 0]), (1, [0, 0, 0])]); tongue_flicks(c, 1); C["Cat_Meow"] = c
    c = Clip(0.8, loop=False); hop(c, 0.08); C["Cat_Hop"] = c
    c = Clip(2.0); c.wave(HEAD, "rotation", 1, 30, 1, base=[-32, 0, 0]); c.wave(LEGS["fr"], "rotation", 0, 30, 2, base=[-40, 0, 0]); tail_wag(c, 20, 2); C["Cat_Idle_Butterfly"] = c
    c = Clip(1.5); c.wave(LEGS["fr"], "rotation", 0, 35, 2, base=[-30, 0, 0]); c.hold(HEAD, "rotation", [22, 0, 0]); tail_wag(c, 18, 2); C["Cat_Idle_Yarn"] = c
    c = Clip(1.5); c.hold(M, "position", [0, -0.02, 0]).hold(M, "rotation", [8, 0, 0]); c.hold(HEAD, "rotation", [10, 0, 0]); tail_wag(c, 25, 4); C["Cat_Idle_Mouse"] = c
    c = Clip(1.2, loop=False); hop(c, 0.05, (0.15, 0.35, 0.55)); c.hold(TAIL, "rotation", [-5, 0, 0]); c.wave(HEAD, "rotation", 2, 12, 2); C["Cat_Happy"] = c
    c = Clip(1.0, loop=False); c.wave(M, "rotation", 2, 18, 4); c.wave(HEAD, "rotation", 2, 20, 4); C["Cat_Shake"] = c
    c = Clip(1.2, loop=False); c.wave(LEGS["bl"], "rotation", 0, 30, 6, base=[-70, 0, 0]); c.hold(HEAD, "rotation", [0, 0, 28]); c.hold(M, "rotation", [-10, 0, 8])
    c.hold(EYE_L, "scale", CLOSED_EYES).hold(EYE_R, "scale", CLOSED_EYES); C["Cat_Itchy_Stay"] = c
    c = Clip(1.5, loop=False); c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.5, [0, 0, 180]), (1, [0, 0, 360])])
    c.ramp(M, "position", [(0, [0, 0, 0]), (0.5, [0, 0.1, 0]), (1, [0, 0, 0])]); C["Cat_Roll"] = c
    c = Clip(0.6, loop=False); c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (1, [0, 0, 28])]); c.ramp(M, "rotation", [(0, [0, 0, 0]), (1, [-10, 0, 8])])
    c.ramp(LEGS["bl"], "rotation", [(0, [0, 0, 0]), (1, [-70, 0, 0])]); C["Cat_Itchy_Start"] = c
    c = Clip(0.6, loop=False); c.ramp(HEAD, "rotation", [(0, [0, 0, 28]), (1, [0, 0, 0])]); c.ramp(M, "rotation", [(0, [-10, 0, 8]), (1, [0, 0, 0])])
    c.ramp(LEGS["bl"], "rotation", [(0, [-70, 0, 0]), (1, [0, 0, 0])]); C["Cat_Itchy_End"] = c

    # Item uses.
    c = Clip(2.0); c.hold(M, "rotation", [12, 0, 0]); head_nods(c, 38, 4); tongue_flicks(c, 4); C["Cat_Drink"] = c
    c = Clip(2.0); c.hold(M, "rotation", [12, 0, 0]); head_nods(c, 40, 3); c.event(0.8, "HideFoodStep1").event(1.6, "HideFoodStep2"); C["Cat_Eat"] = c
    c = Clip(2.0); c.hold(M, "position", [0, -0.03, 0]).hold(M, "scale", [1.05, 0.85, 1]); c.hold(TAIL, "rotation", [10, 0, 0]); c.wave(HEAD, "rotation", 1, 20, 1); C["Cat_Toilet"] = c
    c = Clip(1.5); c.ramp(M, "position", [(0, [0, 0, 0]), (0.3, [0, -0.015, -0.01]), (0.5, [0, 0.04, 0.04]), (0.8, [0, 0, 0.02]), (1, [0, 0, 0])])
    c.wave(LEGS["fr"], "rotation", 0, 40, 2, base=[-30, 0, 0]); c.wave(LEGS["fl"], "rotation", 0, 40, 2, base=[-30, 0, 0], phase=math.pi); C["Cat_Play_Ball"] = c
    c = Clip(2.0); c.hold(M, "rotation", [-50, 0, 0]).hold(M, "position", [0, 0.05, 0])
    c.wave(LEGS["fl"], "rotation", 0, 30, 4, base=[-70, 0, 0]); c.wave(LEGS["fr"], "rotation", 0, 30, 4, base=[-70, 0, 0], phase=math.pi)
    c.hold(LEGS["bl"], "rotation", [45, 0, 0]).hold(LEGS["br"], "rotation", [45, 0, 0]); C["Cat_Play_Claw"] = c
    c = Clip(2.0); c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.5, [0, 180, 0]), (1, [0, 360, 0])]); walk_legs(c, 30, 4); tail_wag(c, 20, 2); C["Cat_Play_Disk"] = c
    c = Clip(2.0); c.hold(M, "position", [0, 0.025, 0]); c.ramp(M, "rotation", [(0, [0, 0, 0]), (1, [0, 360, 0])]); c.wave(HEAD, "rotation", 1, 20, 2); C["Cat_Play_Vacuum"] = c
    c = Clip(2.0); c.ramp(M, "position", [(0, [0, 0, 0]), (0.3, [0, -0.07, 0]), (0.7, [0, -0.07, 0]), (0.85, [0, -0.02, 0]), (1, [0, 0, 0])])
    c.ramp(M, "scale", [(0, [1, 1, 1]), (0.3, [1, 0.8, 1]), (0.7, [1, 0.8, 1]), (1, [1, 1, 1])]); C["Cat_Play_Box"] = c
    c = Clip(1.5); c.hold(HEAD, "rotation", [30, 0, 0]); c.wave(LEGS["fr"], "rotation", 0, 25, 3, base=[-45, 0, 0]); tail_wag(c, 15, 2); C["Cat_Play_Tablet"] = c
    c = Clip(1.2, loop=False); c.wave(HEAD, "rotation", 1, 32, 3); c.ramp(M, "position", [(0, [0, 0, 0]), (0.3, [0, 0, -0.03]), (1, [0, 0, 0])])
    c.hold(TAIL, "rotation", [-80, 0, 0]); C["Cat_Refuse"] = c
    c = Clip(1.5); c.hold(HEAD, "rotation", [-12, 0, 0]); tongue_flicks(c, 2); tail_wag(c, 8); C["Cat_Thirsty"] = c

    # Sleeping.
    for name, depth, squash, curl in (("SleepDonut", -0.045, 0.72, 0), ("SleepSitu", -0.05, 0.7, 20), ("SleepCell", -0.055, 0.68, -35)):
        C["Cat_%s_Start" % name] = lie_down(Clip(1.5, loop=False), depth, squash, curl)
        c = lying(Clip(3.0), depth, squash, curl=curl)
        c.wave(M, "scale", 1, 0.03, 1, base=[1.05, squash, 1])
        C["Cat_%s_Stay" % name] = c
        C["Cat_%s_End" % name] = get_up(Clip(1.5, loop=False), depth, squash, curl)

    c = Clip(1.5); head_nods(c, 30, 2); c.wave(HEAD, "rotation", 1, 15, 1, base=[30, 0, 0]); C["Cat_Hungry"] = c
    c = Clip(2.0); c.wave(M, "rotation", 1, 30, 1); walk_legs(c, 20, 2); tail_wag(c, 30, 3); C["Cat_Restless"] = c
    c = Clip(2.0); c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.6, [30, 0, 0]), (0.8, [5, 0, 0]), (1, [0, 0, 0])])
    c.ramp(EYE_L, "scale", [(0, [1, 1, 1]), (0.6, CLOSED_EYES), (0.8, [1, 1, 1]), (1, [1, 1, 1])])
    c.ramp(EYE_R, "scale", [(0, [1, 1, 1]), (0.6, CLOSED_EYES), (0.8, [1, 1, 1]), (1, [1, 1, 1])]); C["Cat_Sleepy"] = c
    c = Clip(1.5); c.wave(M, "rotation", 2, 14, 3); c.wave(LEGS["bl"], "rotation", 0, 25, 3, base=[-50, 0, 0]); C["Cat_Dirty"] = c
    c = Clip(1.0); c.wave(M, "position", 1, 0.02, 2, base=[0, 0.02, 0]); tail_wag(c, 30, 3, base=[-10, 0, 0]); C["Cat_Excited"] = c

    c = Clip(0.5); c.wave(M, "position", 1, 0.02, 2, base=[0, 0.015, 0]); c.wave(M, "rotation", 0, 6, 1); walk_legs(c, 45, 1); c.hold(TAIL, "rotation", [-70, 0, 0]); C["Cat_Run"] = c
    c = Clip(0.8); c.wave(M, "position", 1, 0.004, 2); walk_legs(c, 25, 1); tail_wag(c, 10); C["Cat_Walk"] = c
    c = Clip(1.0); c.hold(M, "position", [0, 0.02, 0]); c.wave(LEGS["fl"], "rotation", 0, 8, 1, base=[25, 0, 0]); c.wave(LEGS["fr"], "rotation", 0, 8, 1, base=[25, 0, 0])
    c.hold(LEGS["bl"], "rotation", [20, 0, 0]).hold(LEGS["br"], "rotation", [20, 0, 0]); c.hold(TAIL, "rotation", [-100, 0, 0]); C["Cat_Carry_A"] = c
    c = Clip(0.6); c.hold(M, "position", [0, 0.02, 0]); walk_legs(c, 40, 2); c.wave(TAIL, "rotation", 2, 35, 2, base=[-90, 0, 0]); C["Cat_Carry_B"] = c
    c = Clip(1.2); c.hold(M, "position", [0, 0.02, 0]).hold(M, "scale", [1, 1, 0.85]); c.hold(HEAD, "rotation", [25, 0, 0])
    for leg in LEGS.values():
        c.hold(leg, "rotation", [60, 0, 0])
    c.hold(TAIL, "rotation", [-120, 0, 20]); C["Cat_Carry_C"] = c
    c = Clip(1.5); c.hold(M, "rotation", [8, 0, 0]); head_nods(c, 25, 4); c.wave(HEAD, "rotation", 1, 15, 1, base=[25, 0, 0]); C["Cat_Sniff"] = c
    c = Clip(1.5); c.wave(LEGS["fl"], "rotation", 0, 20, 3, base=[-90, 0, 0]); head_nods(c, 10, 3, tilt=10); C["Cat_WashFace"] = c

    # Bath.
    c = Clip(2.0); c.hold(M, "position", [0, -0.04, 0]); c.wave(M, "position", 1, 0.004, 1, base=[0, -0.04, 0]); c.wave(HEAD, "rotation", 2, 8, 1); C["Cat_Bathe_Stay"] = c
    c = Clip(1.2, loop=False); c.ramp(M, "position", [(0, [0, 0, 0]), (0.3, [0, -0.02, 0]), (0.6, [0, 0.02, 0]), (1, [0, -0.04, 0])])
    c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.3, [10, 0, 0]), (0.6, [-15, 0, 0]), (1, [0, 0, 0])])
    for leg in LEGS.values():
        c.ramp(leg, "rotation", [(0, [0, 0, 0]), (0.6, [-40, 0, 0]), (1, [0, 0, 0])])
    C["Cat_Bathe_In"] = c
    c = Clip(1.0, loop=False); c.ramp(M, "position", [(0, [0, -0.04, 0]), (0.4, [0, 0.03, 0]), (1, [0, 0, 0])])
    c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.4, [-18, 0, 0]), (1, [0, 0, 0])]); C["Cat_Bathe_Out"] = c
    c = Clip(1.0); c.hold(M, "position", [0, -0.04, 0]); c.wave(M, "rotation", 2, 10, 2); c.hold(EYE_L, "scale", CLOSED_EYES).hold(EYE_R, "scale", CLOSED_EYES); C["Cat_Bathe_Soap"] = c
    c = Clip(1.5); c.wave(HEAD, "rotation", 2, 15, 1); c.hold(EYE_L, "scale", CLOSED_EYES).hold(EYE_R, "scale", CLOSED_EYES); tail_wag(c, 10, 1, base=[-10, 0, 0]); C["Cat_Purr"] = c

    # Cabinet and screen.
    c = Clip(0.8, loop=False)
    for leg in ("fl", "fr"):
        c.ramp(LEGS[leg], "rotation", [(0, [0, 0, 0]), (0.5, [-50, 0, 0]), (1, [0, 0, 0])])
    c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.5, [14, 0, 0]), (1, [0, 0, 0])]); C["Cat_JumpDown"] = c
    c = Clip(0.8, loop=False); c.ramp(M, "scale", [(0, [1, 1, 1]), (0.25, [1, 0.85, 1]), (0.5, [0.95, 1, 1.15]), (1, [1, 1, 1])])
    c.ramp(M, "rotation", [(0, [0, 0, 0]), (0.5, [-20, 0, 0]), (1, [0, 0, 0])]); C["Cat_JumpUp"] = c
    lean = [-62, 0, 0]
    c = Clip(1.0, loop=False); c.ramp(M, "rotation", [(0, [0, 0, 0]), (1, lean)]); c.ramp(M, "position", [(0, [0, 0, 0]), (1, [0, 0.06, 0])])
    c.ramp(LEGS["fl"], "rotation", [(0, [0, 0, 0]), (1, [-80, 0, 0])]); c.ramp(LEGS["fr"], "rotation", [(0, [0, 0, 0]), (1, [-80, 0, 0])])
    c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (1, [50, 0, 0])]); C["Cat_LeanScreen"] = c
    c = Clip(1.5); c.hold(M, "rotation", lean).hold(M, "position", [0, 0.06, 0]); c.hold(LEGS["fl"], "rotation", [-80, 0, 0]).hold(LEGS["fr"], "rotation", [-80, 0, 0])
    c.wave(HEAD, "rotation", 2, 10, 1, base=[50, 0, 0]); tail_wag(c, 20, 2); C["Cat_LeanScreen_Stay"] = c
    c = Clip(0.6); c.hold(M, "rotation", lean).hold(M, "position", [0, 0.06, 0]); c.hold(LEGS["fl"], "rotation", [-80, 0, 0]).hold(LEGS["fr"], "rotation", [-80, 0, 0])
    c.wave(HEAD, "rotation", 0, 10, 1, base=[50, 0, 0]); tongue_flicks(c, 1); c.hold(EYE_L, "scale", CLOSED_EYES).hold(EYE_R, "scale", CLOSED_EYES); C["Cat_LickScreen"] = c
    c = Clip(2.0, loop=False); c.ramp(HEAD, "rotation", [(0, [0, 0, 0]), (0.3, [10, 0, 22]), (0.7, [10, 0, -22]), (1, [0, 0, 0])])
    c.ramp(M, "position", [(0, [0, 0, 0]), (0.3, [0, 0, 0.02]), (1, [0, 0, 0])]); c.hold(TAIL, "rotation", [-5, 0, 0]); C["Cat_Greet_A"] = c
    c = Clip(2.0, loop=False); head_nods(c, 15, 2); hop(c, 0.03, (0.5, 0.65, 0.8)); tail_wag(c, 25, 3, base=[-5, 0, 0]); C["Cat_Greet_B"] = c
    return C


# Which states follow on by themselves (the rest loop or wait for the code).
STATE_NEXT = {
    "HatchEnd": "Idle", "SleepBedDonut": "SleepBedDonutStay", "SleepBedDonutEnd": "Idle",
    "SleepSitu": "SleepSituStay", "SleepSituEnd": "Idle", "SleepBedCell": "SleepBedCellStay",
    "SleepBedCellEnd": "Idle", "Bathe": "BatheStay", "BatheEnd": "Idle", "ClickItchy": "ClickItchyStay",
    "ClickItchyStay": "ClickItchyEnd", "ClickItchyEnd": "Idle", "LeanScreen": "LeanScreenStay",
    "JumpUp": "Idle", "JumpDown": "Idle", "Interactive": "Idle", "Refuse": "Idle", "Click": "Idle",
    "换装1": "Idle", "换装2": "Idle",
}
STATES = [
    ("Idle", 1015), ("IdleAction", None), ("Walk", 1046), ("Run", 1045), ("DoSth", None), ("Hatch", 1038),
    ("HatchEnd", 1039), ("SleepBedDonut", 1031), ("SleepBedDonutStay", 1032), ("SleepBedDonutEnd", 1033),
    ("SleepSitu", 1034), ("SleepSituStay", 1035), ("SleepSituEnd", 1036), ("SleepBedCell", 1037),
    ("SleepBedCellStay", 1038), ("SleepBedCellEnd", 1039), ("Bathe", 1053), ("BatheStay", 1052),
    ("BatheSoap", 1055), ("BatheEnd", 1054), ("Drag", None), ("Click", None), ("ClickItchy", 1018),
    ("ClickItchyStay", 1016), ("ClickItchyEnd", 1019), ("Refuse", 1029), ("LeanScreen", 1059),
    ("LickScreen", 1061), ("JumpUp", 1058), ("JumpDown", 1057), ("Interactive", None),
    ("LeanScreenStay", 1060),  # the machine's own hold between leaning and licking
    ("换装1", 1013), ("换装2", 1009),  # the dress room's model cat, pleased with a new outfit
]


def animator(clip_names):
    states = []
    for name, clip_id in STATES:
        s = {"name": name, "clip": clip_names[clip_id] if clip_id else ""}
        if name in STATE_NEXT:
            s["next"] = STATE_NEXT[name]
        states.append(s)
    transitions = [
        {"from": "*", "trigger": "Interact", "to": "Interactive"},
        {"from": "*", "trigger": "Soap", "to": "BatheSoap"},
        {"from": "*", "trigger": "SoapEnd", "to": "BatheStay"},
        {"from": "*", "trigger": "Lean", "to": "LeanScreen"},
        {"from": "*", "trigger": "Lick", "to": "LickScreen"},
    ]
    return {"defaultState": "Idle", "states": states, "transitions": transitions}


# ---- Props shown with some idle clips ----

def prop_docs():
    out = {}
    c = Clip(2.0)
    pts = [(i / 8, [0.12 * math.sin(2 * math.pi * i / 8), 0.2 + 0.03 * math.sin(4 * math.pi * i / 8), 0.16 + 0.05 * math.cos(2 * math.pi * i / 8)]) for i in range(9)]
    flap = Clip(0.25)
    out["Dummy_Butterfly"] = {"length": 2.0, "frameRate": FPS, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": [[round(2.0 * s, 4), r3(v)] for s, v in pts]},
        {"path": "wing_left", "property": "rotation", "keys": [[0, [0, 0, 30]], [0.125, [0, 0, -30]], [0.25, [0, 0, 30]], [0.375, [0, 0, -30]], [0.5, [0, 0, 30]],
                                                                [0.625, [0, 0, -30]], [0.75, [0, 0, 30]], [0.875, [0, 0, -30]], [1.0, [0, 0, 30]],
                                                                [1.125, [0, 0, -30]], [1.25, [0, 0, 30]], [1.375, [0, 0, -30]], [1.5, [0, 0, 30]],
                                                                [1.625, [0, 0, -30]], [1.75, [0, 0, 30]], [1.875, [0, 0, -30]], [2.0, [0, 0, 30]]]},
        {"path": "wing_right", "property": "rotation", "keys": [[round(0.125 * i, 4), [0, 0, -30 if i % 2 == 0 else 30]] for i in range(17)]},
    ]}
    del c, flap
    out["Dummy_Yarn"] = {"length": 1.5, "frameRate": FPS, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": [[0, [0.02, 0.025, 0.16]], [0.75, [-0.05, 0.025, 0.2]], [1.5, [0.02, 0.025, 0.16]]]},
        {"path": "", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.75, [0, 0, 180]], [1.5, [0, 0, 360]]]},
    ]}
    out["Dummy_Mouse"] = {"length": 1.5, "frameRate": FPS, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": [[0, [0.12, 0.012, 0.2]], [0.75, [-0.12, 0.012, 0.22]], [1.5, [0.12, 0.012, 0.2]]]},
        {"path": "", "property": "rotation", "keys": [[0, [0, -90, 0]], [0.7, [0, -90, 0]], [0.8, [0, 90, 0]], [1.45, [0, 90, 0]], [1.5, [0, -90, 0]]]},
    ]}
    return out


# ---- Materials ----

CATS = {
    # id: body, standard body, eyes, eyelashes, whiskers
    1: ([0.96, 0.62, 0.26], [0.98, 0.66, 0.30], [0.35, 0.75, 0.30], [0.25, 0.14, 0.08], [0.98, 0.96, 0.9]),
    2: ([0.56, 0.62, 0.72], [0.60, 0.66, 0.76], [0.95, 0.72, 0.15], [0.18, 0.2, 0.25], [0.96, 0.96, 0.98]),
    3: ([0.97, 0.95, 0.90], [0.99, 0.97, 0.93], [0.30, 0.55, 0.95], [0.45, 0.40, 0.38], [0.75, 0.72, 0.70]),
    4: ([0.16, 0.16, 0.19], [0.20, 0.20, 0.23], [0.98, 0.85, 0.20], [0.05, 0.05, 0.06], [0.92, 0.92, 0.92]),
    5: ([0.55, 0.36, 0.22], [0.60, 0.40, 0.25], [0.40, 0.80, 0.55], [0.20, 0.11, 0.06], [0.95, 0.92, 0.86]),
    6: ([0.86, 0.66, 0.88], [0.90, 0.72, 0.92], [0.25, 0.65, 0.90], [0.40, 0.22, 0.45], [0.99, 0.97, 0.99]),
}


def material(color, shader="lit"):
    return {"shader": shader, "colors": {"_BaseColor": r3(color) + [1]}}


def materials():
    out = {"Cat_Tongue": material([0.95, 0.45, 0.55])}
    for i, (body, standard, eyes, lashes, whiskers) in CATS.items():
        out["Cat%d_Body" % i] = material(body)
        out["Cat%d_Body_Standard" % i] = material(standard)
        out["Cat%d_EyeLeft" % i] = material(eyes)
        out["Cat%d_EyeRight" % i] = material(eyes)
        out["Cat%d_Eyelashes" % i] = material(lashes)
        out["Cat%d_Vibriss" % i] = material(whiskers)
    return out


# ---- Prefabs ----

def mesh(primitive, **kw):
    m = {"primitive": primitive}
    m.update(kw)
    return m


def part(name, m, pos=(0, 0, 0), rot=None, scale=None, material=None, color=None, children=None, active=None):
    renderer = {"type": "MeshRenderer", "mesh": m}
    if material:
        renderer["material"] = material
    if color:
        renderer["color"] = color
    o = {"name": name, "position": r3(pos)}
    if rot:
        o["rotation"] = r3(rot)
    if scale:
        o["scale"] = r3(scale)
    if active is not None:
        o["active"] = active
    o["components"] = [renderer]
    if children:
        o["children"] = children
    return o


def empty(name, pos=(0, 0, 0), rot=None, scale=None, children=None, components=None, active=None):
    o = {"name": name, "position": r3(pos)}
    if rot:
        o["rotation"] = r3(rot)
    if scale:
        o["scale"] = r3(scale)
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


BODY = "CatMat/Cat1_Body_Standard"

HATS = ["小草帽", "蝴蝶结", "皇冠", "圣诞帽", "礼帽", "毛线帽", "棒球帽", "花环"]
GLASSES = ["圆框眼镜", "墨镜", "爱心眼镜", "星星眼镜", "方框眼镜", "潜水镜", "单片眼镜", "派对眼镜"]
BACKPACKS = ["小书包", "翅膀", "小鱼背包", "礼物背包", "熊猫背包", "火箭背包", "蝴蝶翅膀", "龟壳"]


def hats(head_r):
    top = head_r * 0.85
    return [
        empty("小草帽", (0, top, 0), active=False, children=[
            part("brim", mesh("cylinder", radius=head_r * 1.25, height=0.006), color="#E8C766"),
            part("crown", mesh("cylinder", radius=head_r * 0.62, height=0.03), (0, 0.015, 0), color="#F2D77A"),
            part("band", mesh("cylinder", radius=head_r * 0.64, height=0.008), (0, 0.006, 0), color="#D9534F")]),
        empty("蝴蝶结", (0, top, 0.01), active=False, children=[
            part("left", mesh("sphere", radius=0.02), (-0.02, 0.005, 0), scale=(1.2, 0.7, 0.5), color="#FF77A8"),
            part("right", mesh("sphere", radius=0.02), (0.02, 0.005, 0), scale=(1.2, 0.7, 0.5), color="#FF77A8"),
            part("knot", mesh("sphere", radius=0.009), (0, 0.005, 0.004), color="#E0447F")]),
        empty("皇冠", (0, top, 0), active=False, children=[
            part("ring", mesh("cylinder", radius=head_r * 0.6, height=0.022), (0, 0.008, 0), color="#F5C542"),
            part("gem", mesh("sphere", radius=0.007), (0, 0.01, head_r * 0.6), color="#3FA9F5"),
            part("spike_l", mesh("box", size=[0.012, 0.012, 0.004]), (-0.022, 0.022, 0.02), rot=(0, 0, 45), color="#F5C542"),
            part("spike_c", mesh("box", size=[0.012, 0.012, 0.004]), (0, 0.024, 0.03), rot=(0, 0, 45), color="#F5C542"),
            part("spike_r", mesh("box", size=[0.012, 0.012, 0.004]), (0.022, 0.022, 0.02), rot=(0, 0, 45), color="#F5C542")]),
        empty("圣诞帽", (0, top, 0), rot=(-15, 0, 0), active=False, children=[
            part("trim", mesh("cylinder", radius=head_r * 0.7, height=0.012), color="#FFFFFF"),
            part("cap", mesh("capsule", radius=head_r * 0.55, height=0.07), (0, 0.03, -0.005), rot=(-20, 0, 0), color="#D62D3A"),
            part("pompom", mesh("sphere", radius=0.011), (0, 0.065, -0.02), color="#FFFFFF")]),
        empty("礼帽", (0, top, 0), active=False, children=[
            part("brim", mesh("cylinder", radius=head_r * 0.95, height=0.005), color="#2B2B33"),
            part("crown", mesh("cylinder", radius=head_r * 0.55, height=0.06), (0, 0.03, 0), color="#34343E"),
            part("band", mesh("cylinder", radius=head_r * 0.57, height=0.01), (0, 0.01, 0), color="#C8324B")]),
        empty("毛线帽", (0, top - 0.005, 0), active=False, children=[
            part("dome", mesh("sphere", radius=head_r * 0.78), (0, 0.004, 0), scale=(1, 0.7, 1), color="#4DA3E0"),
            part("cuff", mesh("cylinder", radius=head_r * 0.8, height=0.014), color="#F6F0E2"),
            part("pompom", mesh("sphere", radius=0.014), (0, head_r * 0.58, 0), color="#F6F0E2")]),
        empty("棒球帽", (0, top - 0.004, 0), active=False, children=[
            part("dome", mesh("sphere", radius=head_r * 0.72), scale=(1, 0.6, 1), color="#E8473E"),
            part("visor", mesh("box", size=[head_r * 1.1, 0.004, head_r * 0.9]), (0, 0.0, head_r * 0.85), rot=(-8, 0, 0), color="#B8322B"),
            part("button", mesh("sphere", radius=0.006), (0, head_r * 0.44, 0), color="#FFFFFF")]),
        empty("花环", (0, top - 0.002, 0), active=False, children=[
            part("vine", mesh("cylinder", radius=head_r * 0.68, height=0.006), color="#6DB85B")] +
            [part("flower_%d" % i, mesh("sphere", radius=0.011), (head_r * 0.68 * math.sin(i * math.pi / 4), 0.006, head_r * 0.68 * math.cos(i * math.pi / 4)),
                  color=("#FF8FB1", "#FFD45C", "#FFFFFF", "#C69CF2")[i % 4]) for i in range(8)]),
    ]


def glasses(head_r):
    z = head_r * 1.0 + 0.006
    def pair(name, shape, color, size):
        kids = []
        for side in (-1, 1):
            if shape == "round":
                kids.append(part("lens_%d" % (side + 1), mesh("cylinder", radius=size, height=0.004), (side * 0.022, 0, 0), rot=(90, 0, 0), color=color))
            elif shape == "heart":
                kids.append(part("lobe_a_%d" % (side + 1), mesh("sphere", radius=size * 0.6), (side * 0.022 - size * 0.35, size * 0.2, 0), scale=(1, 1, 0.3), color=color))
                kids.append(part("lobe_b_%d" % (side + 1), mesh("sphere", radius=size * 0.6), (side * 0.022 + size * 0.35, size * 0.2, 0), scale=(1, 1, 0.3), color=color))
                kids.append(part("tip_%d" % (side + 1), mesh("box", size=[size * 1.1, size * 1.1, 0.003]), (side * 0.022, -size * 0.25, 0), rot=(0, 0, 45), color=color))
            elif shape == "star":
                kids.append(part("a_%d" % (side + 1), mesh("box", size=[size * 1.5, size * 1.5, 0.003]), (side * 0.022, 0, 0), rot=(0, 0, 0), color=color))
                kids.append(part("b_%d" % (side + 1), mesh("box", size=[size * 1.5, size * 1.5, 0.003]), (side * 0.022, 0, 0), rot=(0, 0, 45), color=color))
            else:
                kids.append(part("lens_%d" % (side + 1), mesh("box", size=[size * 2.2, size * 1.4, 0.004]), (side * 0.022, 0, 0), color=color))
        kids.append(part("bridge", mesh("box", size=[0.014, 0.003, 0.003]), (0, 0.004, 0), color="#333333"))
        return empty(name, (0, 0.012, z), active=False, children=kids)
    def square():
        kids = []
        for side in (-1, 1):
            kids.append(part("frame_%d" % (side + 1), mesh("box", size=[0.03, 0.022, 0.003]), (side * 0.022, 0, 0), color="#7A4A2A"))
            kids.append(part("lens_%d" % (side + 1), mesh("box", size=[0.022, 0.014, 0.003]), (side * 0.022, 0, 0.002), color="#CFEFFF"))
        kids.append(part("bridge", mesh("box", size=[0.014, 0.003, 0.003]), (0, 0.004, 0), color="#7A4A2A"))
        return empty("方框眼镜", (0, 0.012, z), active=False, children=kids)

    def goggles():
        kids = [part("strap", mesh("box", size=[head_r * 2.1, 0.008, 0.003]), (0, 0, -0.003), color="#2F6FB5")]
        for side in (-1, 1):
            kids.append(part("rim_%d" % (side + 1), mesh("cylinder", radius=0.016, height=0.008), (side * 0.02, 0, 0.002), rot=(90, 0, 0), color="#FFB020"))
            kids.append(part("glass_%d" % (side + 1), mesh("cylinder", radius=0.012, height=0.004), (side * 0.02, 0, 0.006), rot=(90, 0, 0), color="#7FD3F7"))
        return empty("潜水镜", (0, 0.012, z), active=False, children=kids)

    def monocle():
        return empty("单片眼镜", (0, 0.012, z), active=False, children=[
            part("rim", mesh("cylinder", radius=0.015, height=0.004), (0.022, 0, 0), rot=(90, 0, 0), color="#E0B43A"),
            part("glass", mesh("cylinder", radius=0.012, height=0.003), (0.022, 0, 0.002), rot=(90, 0, 0), color="#E9F7FF"),
            part("chain", mesh("box", size=[0.003, 0.04, 0.002]), (0.034, -0.03, 0), rot=(0, 0, 20), color="#E0B43A")])

    def party():
        kids = [part("bridge", mesh("box", size=[0.014, 0.003, 0.003]), (0, 0.004, 0), color="#7B3FC4")]
        for side in (-1, 1):
            kids.append(part("lens_%d" % (side + 1), mesh("box", size=[0.026, 0.02, 0.004]), (side * 0.022, 0, 0), rot=(0, 0, side * 12), color="#7B3FC4"))
            kids.append(part("dot_%d" % (side + 1), mesh("sphere", radius=0.006), (side * 0.04, 0.016, 0.002), color="#FFD447"))
            kids.append(part("spark_%d" % (side + 1), mesh("box", size=[0.012, 0.012, 0.003]), (side * 0.036, -0.016, 0.002), rot=(0, 0, 45), color="#3FD0C9"))
        return empty("派对眼镜", (0, 0.012, z), active=False, children=kids)

    return [pair("圆框眼镜", "round", "#3B3B3B", 0.013), pair("墨镜", "box", "#111111", 0.011),
            pair("爱心眼镜", "heart", "#E8435A", 0.013), pair("星星眼镜", "star", "#F6C945", 0.011),
            square(), goggles(), monocle(), party()]


def backpacks(body_r):
    y = body_r * 0.95
    return [
        empty("小书包", (0, y, -0.02), active=False, children=[
            part("bag", mesh("box", size=[0.06, 0.035, 0.06]), color="#3D7BD9"),
            part("flap", mesh("box", size=[0.062, 0.006, 0.03]), (0, 0.02, 0.012), color="#2E5FAD")]),
        empty("翅膀", (0, y, 0.0), active=False, children=[
            part("wing_l", mesh("box", size=[0.09, 0.004, 0.045]), (-0.05, 0.012, 0), rot=(0, 15, 25), color="#FFFFFF"),
            part("wing_r", mesh("box", size=[0.09, 0.004, 0.045]), (0.05, 0.012, 0), rot=(0, -15, -25), color="#FFFFFF")]),
        empty("小鱼背包", (0, y, -0.02), active=False, children=[
            part("fish", mesh("capsule", radius=0.02, height=0.08), rot=(90, 0, 0), color="#FF8C3A"),
            part("fin", mesh("box", size=[0.03, 0.004, 0.02]), (0, 0, -0.05), rot=(0, 0, 90), color="#FF6A13")]),
        empty("礼物背包", (0, y + 0.01, -0.02), active=False, children=[
            part("box", mesh("box", size=[0.05, 0.045, 0.05]), color="#D83A4A"),
            part("ribbon_a", mesh("box", size=[0.052, 0.047, 0.01]), color="#FFD447"),
            part("ribbon_b", mesh("box", size=[0.01, 0.047, 0.052]), color="#FFD447")]),
        empty("熊猫背包", (0, y + 0.01, -0.02), active=False, children=[
            part("face", mesh("sphere", radius=0.032), scale=(1, 0.9, 0.7), color="#FFFFFF"),
            part("ear_l", mesh("sphere", radius=0.011), (-0.022, 0.024, 0), color="#222222"),
            part("ear_r", mesh("sphere", radius=0.011), (0.022, 0.024, 0), color="#222222"),
            part("patch_l", mesh("sphere", radius=0.008), (-0.012, 0.004, -0.02), scale=(1, 1.3, 0.5), color="#222222"),
            part("patch_r", mesh("sphere", radius=0.008), (0.012, 0.004, -0.02), scale=(1, 1.3, 0.5), color="#222222")]),
        empty("火箭背包", (0, y + 0.01, -0.02), active=False, children=[
            part("tank_l", mesh("capsule", radius=0.013, height=0.06), (-0.016, 0, 0), color="#D9DDE3"),
            part("tank_r", mesh("capsule", radius=0.013, height=0.06), (0.016, 0, 0), color="#D9DDE3"),
            part("tip_l", mesh("sphere", radius=0.011), (-0.016, 0.028, 0), color="#E8473E"),
            part("tip_r", mesh("sphere", radius=0.011), (0.016, 0.028, 0), color="#E8473E"),
            part("flame_l", mesh("sphere", radius=0.009), (-0.016, -0.036, 0), scale=(1, 1.6, 1), color="#FF9F2E"),
            part("flame_r", mesh("sphere", radius=0.009), (0.016, -0.036, 0), scale=(1, 1.6, 1), color="#FF9F2E")]),
        empty("蝴蝶翅膀", (0, y, 0.0), active=False, children=[
            part("upper_l", mesh("sphere", radius=0.035), (-0.035, 0.02, 0), rot=(0, 0, 30), scale=(1.2, 0.8, 0.1), color="#FF8FB1"),
            part("upper_r", mesh("sphere", radius=0.035), (0.035, 0.02, 0), rot=(0, 0, -30), scale=(1.2, 0.8, 0.1), color="#FF8FB1"),
            part("lower_l", mesh("sphere", radius=0.022), (-0.025, -0.015, 0), scale=(1, 1, 0.1), color="#C69CF2"),
            part("lower_r", mesh("sphere", radius=0.022), (0.025, -0.015, 0), scale=(1, 1, 0.1), color="#C69CF2"),
            part("body", mesh("capsule", radius=0.006, height=0.05), color="#5B3A7A")]),
        empty("龟壳", (0, y - 0.005, -0.01), active=False, children=[
            part("shell", mesh("sphere", radius=0.05), scale=(1, 0.45, 1.1), color="#5FA85A"),
            part("rim", mesh("cylinder", radius=0.05, height=0.006), scale=(1, 1, 1.1), color="#E8D27A")] +
            [part("plate_%d" % i, mesh("sphere", radius=0.014), (x, 0.018, zz), scale=(1, 0.5, 1), color="#3F7F3C")
             for i, (x, zz) in enumerate([(0, 0), (-0.025, 0.02), (0.025, 0.02), (-0.025, -0.02), (0.025, -0.02)])]),
    ]


def cat_prefab(name, size, head_scale, leg_len, bubble_height, closeup=False):
    body_r, body_len = 0.055, 0.23
    head_r = 0.06 * head_scale
    torso_y = 0.045 + leg_len * 0.5 + 0.025
    legs = []
    for key, x, z in (("fl", -0.03, 0.075), ("fr", 0.03, 0.075), ("bl", -0.03, -0.075), ("br", 0.03, -0.075)):
        legs.append(part("leg_" + key, mesh("capsule", radius=0.019, height=leg_len), (x, -torso_y + leg_len * 0.5, z), material=BODY,
                         children=[part("paw", mesh("sphere", radius=0.021), (0, -leg_len * 0.45, 0.004), scale=(1, 0.6, 1.2), color="#FFF4EA")]))
    whiskers = []
    for side in (-1, 1):
        for i, angle in enumerate((8, -4, -14)):
            whiskers.append(part("whisker_%s%d" % ("l" if side < 0 else "r", i), mesh("box", size=[0.055, 0.0022, 0.0022]),
                                 (side * (head_r * 0.55 + 0.02), -0.012 - 0.004 * i, head_r * 0.8), rot=(0, 0, side * angle),
                                 material="CatMat/Cat1_Vibriss"))
    whiskers[0]["name"] = "vibriss"
    head = part("head", mesh("sphere", radius=head_r), (0, 0.055, 0.115), material=BODY, children=[
        part("ear_left", mesh("box", size=[0.032, 0.032, 0.012]), (-head_r * 0.58, head_r * 0.8, -0.005), rot=(0, 0, 45), scale=(1, 1.25, 1), material=BODY,
             children=[part("inner", mesh("box", size=[0.02, 0.02, 0.004]), (0, 0, 0.006), color="#F4A6B8")]),
        part("ear_right", mesh("box", size=[0.032, 0.032, 0.012]), (head_r * 0.58, head_r * 0.8, -0.005), rot=(0, 0, 45), scale=(1, 1.25, 1), material=BODY,
             children=[part("inner", mesh("box", size=[0.02, 0.02, 0.004]), (0, 0, 0.006), color="#F4A6B8")]),
        part("muzzle", mesh("sphere", radius=head_r * 0.42), (0, -head_r * 0.3, head_r * 0.68), scale=(1.3, 0.8, 0.8), color="#FFF6EE"),
        part("eye_left", mesh("sphere", radius=0.0125 * head_scale), (-head_r * 0.38, head_r * 0.18, head_r * 0.84), scale=(1, 1, 0.6), material="CatMat/Cat1_EyeLeft",
             children=[part("pupil", mesh("sphere", radius=0.0065 * head_scale), (0, 0, 0.009), scale=(0.7, 1.2, 0.6), color="#111111"),
                       part("shine", mesh("sphere", radius=0.0025 * head_scale), (0.003, 0.004, 0.0125), color="#FFFFFF")]),
        part("eye_right", mesh("sphere", radius=0.0125 * head_scale), (head_r * 0.38, head_r * 0.18, head_r * 0.84), scale=(1, 1, 0.6), material="CatMat/Cat1_EyeRight",
             children=[part("pupil", mesh("sphere", radius=0.0065 * head_scale), (0, 0, 0.009), scale=(0.7, 1.2, 0.6), color="#111111"),
                       part("shine", mesh("sphere", radius=0.0025 * head_scale), (0.003, 0.004, 0.0125), color="#FFFFFF")]),
        part("eyelashes", mesh("box", size=[0.018, 0.003, 0.003]), (-head_r * 0.38, head_r * 0.42, head_r * 0.82), rot=(0, 0, 10), material="CatMat/Cat1_Eyelashes",
             children=[part("eyelashes_right", mesh("box", size=[0.018, 0.003, 0.003]), (head_r * 0.74, -head_r * 0.13, 0), rot=(0, 0, -20), material="CatMat/Cat1_Eyelashes")]),
        part("nose", mesh("sphere", radius=0.0075 * head_scale), (0, -head_r * 0.12, head_r * 1.02), scale=(1.3, 0.8, 0.8), color="#F07A92"),
        part("tongue", mesh("box", size=[0.014, 0.004, 0.02]), REST[(TONGUE, "position")], material="CatMat/Cat_Tongue"),
    ] + whiskers + hats(head_r) + glasses(head_r))
    tail = empty("tailPivot", (0, 0.02, -0.11), rot=REST[(TAIL, "rotation")], children=[
        part("tail", mesh("capsule", radius=0.014, height=0.1), (0, 0.045, 0), material=BODY,
             children=[empty("bend", (0, 0.045, 0), rot=(40, 0, 0), children=[
                 part("tail_end", mesh("capsule", radius=0.013, height=0.08), (0, 0.035, 0), material=BODY,
                      children=[part("tip", mesh("sphere", radius=0.015), (0, 0.035, 0), material=BODY)])])])])
    torso = empty("torso", (0, torso_y, 0), children=[
        part("body", mesh("capsule", radius=body_r, height=body_len), rot=(90, 0, 0), material=BODY),
        part("belly", mesh("sphere", radius=body_r * 0.8), (0, -body_r * 0.3, 0.02), scale=(1, 0.8, 1.6), color="#FFF4EA"),
        part("collar", mesh("cylinder", radius=0.047, height=0.014), (0, 0.035, 0.085), rot=(60, 0, 0), color="#D93A4A",
             children=[part("bell", mesh("sphere", radius=0.01), (0, -0.004, 0.047), color="#F5C542")]),
        head, tail] + legs + backpacks(body_r))

    def effect(name, pos, rot=None, **fields):
        ps = {"type": "ParticleSystem", "playOnAwake": False}
        ps.update(fields)
        return empty(name, pos, rot=rot, components=[ps])

    props = [
        empty("Butterfly", (0.12, 0.2, 0.16), active=False, components=[{"type": "Animator", "controller": "Animators/CatDummy_Butterfly"}], children=[
            part("wing_left", mesh("box", size=[0.03, 0.002, 0.025]), (-0.015, 0, 0), color="#FFB43B"),
            part("wing_right", mesh("box", size=[0.03, 0.002, 0.025]), (0.015, 0, 0), color="#FFB43B"),
            part("thorax", mesh("capsule", radius=0.003, height=0.02), rot=(90, 0, 0), color="#3A2A1A")]),
        empty("Yarn", (0.02, 0.025, 0.16), active=False, components=[{"type": "Animator", "controller": "Animators/CatDummy_Yarn"}], children=[
            part("ball", mesh("sphere", radius=0.025), color="#E2456B"),
            part("strand", mesh("box", size=[0.052, 0.004, 0.004]), rot=(0, 0, 30), color="#FF8FB0"),
            part("loose_end", mesh("capsule", radius=0.003, height=0.06), (0.03, -0.02, 0), rot=(0, 0, 70), color="#E2456B")]),
        empty("Mouse", (0.12, 0.012, 0.2), active=False, components=[{"type": "Animator", "controller": "Animators/CatDummy_Mouse"}], children=[
            part("body", mesh("capsule", radius=0.012, height=0.04), rot=(90, 0, 0), color="#9A9AA6"),
            part("ear_l", mesh("sphere", radius=0.007), (-0.007, 0.01, 0.012), color="#F4A6B8"),
            part("ear_r", mesh("sphere", radius=0.007), (0.007, 0.01, 0.012), color="#F4A6B8"),
            part("tail", mesh("capsule", radius=0.002, height=0.04), (0, 0, -0.035), rot=(90, 0, 0), color="#D08A9A")]),
    ]

    nest = empty("Nest", (0, 0, 0), active=False, children=[
        # White: the per-cat woven texture (NestTex_<n>) gives the basket its colours.
        part("basket", mesh("cylinder", radius=0.16, height=0.05), (0, 0.025, 0), color="#FFFFFF"),
        part("cushion", mesh("cylinder", radius=0.13, height=0.02), (0, 0.05, 0), color="#F3E2C7"),
    ] + [part("rim_%d" % i, mesh("sphere", radius=0.03), (0.15 * math.cos(i * math.pi / 6), 0.055, 0.15 * math.sin(i * math.pi / 6)), color="#8C5A33")
         for i in range(12)] + [
        part("shell_left", mesh("sphere", radius=0.05), (-0.15, 0.06, 0.1), scale=(1, 0.6, 1), color="#FFF8E8"),
        part("shell_right", mesh("sphere", radius=0.04), (0.16, 0.055, 0.08), scale=(1, 0.5, 1), color="#FFF8E8")])

    root_name = "Cat"
    ref = lambda p: {"ref": root_name + "/" + p}
    skin = {"type": "CatSkinController",
            "eyelashes": ref("size/model/torso/head/eyelashes"),
            "eye_left": ref("size/model/torso/head/eye_left"),
            "eye_right": ref("size/model/torso/head/eye_right"),
            "vibriss": ref("size/model/torso/head/vibriss"),
            "body": ref("size/model/torso/body"),
            "tongue": ref("size/model/torso/head/tongue"),
            "collar": ref("size/model/torso/collar"),
            "bodyParts": [ref("size/model/torso/head"), ref("size/model/torso/head/ear_left"), ref("size/model/torso/head/ear_right"),
                          ref("size/model/torso/tailPivot/tail"), ref("size/model/torso/tailPivot/tail/bend/tail_end"),
                          ref("size/model/torso/tailPivot/tail/bend/tail_end/tip")] +
                         [ref("size/model/torso/leg_" + k) for k in ("fl", "fr", "bl", "br")],
            "eyelashesParts": [ref("size/model/torso/head/eyelashes/eyelashes_right")],
            "vibrissParts": [ref("size/model/torso/head/" + w["name"]) for w in whiskers[1:]],
            "hats": [ref("size/model/torso/head/" + n) for n in HATS],
            "glassess": [ref("size/model/torso/head/" + n) for n in GLASSES],
            "backpacks": [ref("size/model/torso/" + n) for n in BACKPACKS]}
    components = [
        {"type": "CatController", "aniController": ref(""), "skinController": ref(""), "catCollider": ref(""),
         "mAgent": ref(""), "catAnimationEvent": ref(""), "hatchSleepController": ref(""), "catEager": ref("EagerCanvas"),
         "catEffectController": ref(""), "catSoundController": ref("")},
        {"type": "Animator", "controller": "Animators/Cat"},
        {"type": "CatAniController", "dummys": [ref("Butterfly"), ref("Yarn"), ref("Mouse")], "catAnimationInitialize": ref("")},
        {"type": "CatAnimationInitialize"},
        {"type": "CatAnimationEvent"},
        skin,
        {"type": "CatSoundController"},
        {"type": "CatEffectController", "dizzyEffect": ref("DizzyEffect"), "dirtyEffect": ref("DirtyEffect"), "loveEffect": ref("LoveEffect")},
        {"type": "CatHacthSleepController", "nestObj": ref("Nest"), "nestMesh": ref("Nest/basket")},
        {"type": "NavMeshAgent", "stoppingDistance": 0.1, "angularSpeed": 540, "acceleration": 12},
        {"type": "CapsuleCollider", "radius": 0.07 * size, "height": 0.3 * size, "direction": 2, "center": r3([0, 0.1 * size, 0.02 * size])},
    ]
    if closeup:
        # The care close-up's cat: the same model and looks, no behaviour of the house.
        components = [{"type": "Animator", "controller": "Animators/CatCare1"}, skin,
                      {"type": "BoxCollider", "size": r3([0.2 * size, 0.3 * size, 0.4 * size]),
                       "center": r3([0, 0.15 * size, 0])},
                      {"type": "MiniGameCatController", "animator": ref(""), "skinController": ref(""),
                       "boxCollider": ref(""), "animatorControllers": ["Animators/CatCare%d" % i for i in range(4)]}]
    for c in components:
        for k, v in list(c.items()):
            if isinstance(v, dict) and v.get("ref") == root_name + "/":
                c[k] = {"ref": root_name}
    children = [
        empty("size", scale=(size, size, size), children=[empty("model", children=[torso])]),
        nest,
        empty("EagerCanvas", (0, bubble_height, 0), components=[{"type": "CatEagerCanvas", "offset": [0, bubble_height, 0]}]),
        effect("DizzyEffect", (0, 0.24 * size, 0), duration=4.0, loop=False, startLifetime=[0.6, 0.9], startSpeed=[0.05, 0.15],
               startSize=[0.05, 0.08], startColor=[1.0, 0.9, 0.2, 1], rateOverTime=14, shape="sphere", shapeRadius=0.12,
               colorOverLifetime=True, colorOverLifetimeEnd=[1, 1, 1, 0]),
        effect("DirtyEffect", (0, 0.12 * size, 0), duration=1.0, loop=True, startLifetime=[0.8, 1.2], startSpeed=[0.02, 0.06],
               startSize=[0.04, 0.07], startColor=[0.45, 0.32, 0.18, 0.9], rateOverTime=10, gravityModifier=0.02, shape="sphere",
               shapeRadius=0.12, colorOverLifetime=True, colorOverLifetimeEnd=[1, 1, 1, 0]),
        effect("LoveEffect", (0, 0.22 * size, 0.05), rot=(-90, 0, 0), duration=1.0, loop=True, startLifetime=[1.0, 1.4], startSpeed=[0.15, 0.3],
               startSize=[0.06, 0.1], startColor=[1.0, 0.35, 0.55, 1], rateOverTime=6, shape="cone", coneAngle=30, shapeRadius=0.05,
               colorOverLifetime=True, colorOverLifetimeEnd=[1, 1, 1, 0]),
    ] + props
    if closeup:
        children = children[:1]
    return {"objects": [{"name": root_name, "tag": "Cat", "components": components, "children": children}]}


def write(rel, doc):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, separators=(",", ":") if rel.startswith("Clips/") else (", ", ": "),
                  indent=None if rel.startswith("Clips/") else 1)
        f.write("\n")


DRESS_VIEWS = {"Hat": (25, 0, 0), "Glasses": (0, 0, 0), "Backpack": (30, 180, 0)}


def dress_icons():
    """DressSprite/<DressSprite>.png for every dress row, drawn from the model the row names."""
    import dress_icons as icons
    models = {}
    for kind, nodes in (("Hat", hats(0.06)), ("Glasses", glasses(0.06)), ("Backpack", backpacks(0.055))):
        for n in nodes:
            models[n["name"]] = (kind, n)
    rows = json.load(open(os.path.join(ASSETS, "ExcelAsset", "CatDressExcelData.json"), encoding="utf-8"))["items"]
    os.makedirs(os.path.join(ASSETS, "DressSprite"), exist_ok=True)
    for row in rows:
        if row["DressName"] not in models:
            raise SystemExit("dress row %d names no model: %s" % (row["Id"], row["DressName"]))
        kind, node = models[row["DressName"]]
        icons.write_png(os.path.join(ASSETS, "DressSprite", row["DressSprite"] + ".png"), icons.draw(node, DRESS_VIEWS[kind]))


def main():
    dress_icons()
    table = json.load(open(os.path.join(ASSETS, "ExcelAsset", "CatAnimationExcelData.json"), encoding="utf-8"))
    clip_names = {row["Id"]: row["ClipName"] for row in table["items"]}
    made = clips()
    missing = set(clip_names.values()) - set(made)
    extra = set(made) - set(clip_names.values())
    if missing or extra:
        raise SystemExit("clips missing: %s; clips not in the table: %s" % (sorted(missing), sorted(extra)))
    for name, clip in made.items():
        write("Clips/%s.json" % name, clip.doc())
    for name, doc in prop_docs().items():
        write("Clips/%s.json" % name, doc)
        write("Animators/Cat%s.json" % name, {"defaultState": "Play", "states": [{"name": "Play", "clip": name}], "transitions": []})
    write("Animators/Cat.json", animator(clip_names))
    for name, doc in materials().items():
        write("CatMat/%s.json" % name, doc)
    write("CatPrefabs/Kitten.json", cat_prefab("Kitten", 0.74, 1.18, 0.075, 0.85))
    teen = cat_prefab("Teen", 1.0, 1.0, 0.09, 1.05)
    write("CatPrefabs/Teen.json", teen)
    # The grown cat's model alone (no behaviour, nest or effects), for the arcade games' player cat.
    size = next(c for c in teen["objects"][0]["children"] if c["name"] == "size")
    write("CatPrefabs/CatModel.json", {"objects": [{"name": "CatModel", "children": [size]}]})
    write("CatPrefabs/CloseUpCat.json", cat_prefab("Kitten", 0.74, 1.18, 0.075, 0.85, closeup=True))
    # The close-up cat's moves by care activity: medical check, insects (itchy), teeth, bath.
    for i, clip in enumerate(("Cat_Sit", "Cat_Itchy_Stay", "Cat_Idle", "Cat_Idle")):
        states = [{"name": "Care", "clip": clip}]
        if i == 0:
            # The medical check: the cat's answer to each instrument, back to sitting after it, and
            # its happy idle once cured.
            answers = [("测体温", "Cat_Dizzy"), ("擦鼻涕", "Cat_Sniff"), ("听诊", "Cat_Purr"), ("消毒", "Cat_LickPaw"),
                       ("吃药", "Cat_Meow"), ("喷鼻", "Cat_Shake"), ("打针", "Cat_Refuse")]
            states += [{"name": name, "clip": c, "next": "Care"} for name, c in answers]
            states.append({"name": "医疗完成待机", "clip": "Cat_Happy"})
        write("Animators/CatCare%d.json" % i, {"defaultState": "Care", "states": states, "transitions": []})


if __name__ == "__main__":
    main()
