#!/usr/bin/env python3
"""Synthesises every sound of assets/settings/SoundPlayer.json into assets/sounds/<key>.ogg.

A developer's tool: the sounds are committed, so builds and CI never need it. It needs Debian's sox
(with its Ogg Vorbis support) to encode; the waves themselves are computed here, so the same script
gives the same sounds everywhere.

    python3 tools/make_sounds.py [assets folder] [--only key,key]

--only writes just those keys (the others stay as committed).
"""
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050


def tone(freq, dur, kind="sine", vol=0.5, attack=0.005, release=None, slide=0.0, vibrato=0.0):
    """One note: an oscillator with a short attack and an exponential release; slide bends the pitch."""
    n = int(dur * RATE)
    release = dur * 0.8 if release is None else release
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + slide * t / max(dur, 1e-6)) * (1.0 + vibrato * math.sin(2 * math.pi * 6 * t))
        phase += 2 * math.pi * f / RATE
        if kind == "sine":
            v = math.sin(phase)
        elif kind == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif kind == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif kind == "pluck":
            v = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > dur - release:
            env *= math.exp(-5.0 * (t - (dur - release)) / release)
        out[i] = v * env * vol
    return out


def noise(dur, vol=0.5, decay=8.0, lowpass=0.5, seed=1):
    rnd = random.Random(seed)
    n = int(dur * RATE)
    out = [0.0] * n
    last = 0.0
    for i in range(n):
        t = i / RATE
        last = last + lowpass * (rnd.uniform(-1, 1) - last)
        out[i] = last * vol * math.exp(-decay * t)
    return out


def mix(length, *parts):
    """Adds (start seconds, samples) parts into a buffer of length seconds."""
    buf = [0.0] * int(length * RATE)
    for start, samples in parts:
        s = int(start * RATE)
        for i, v in enumerate(samples):
            if 0 <= s + i < len(buf):
                buf[s + i] += v
    return buf


def seq(notes, kind="sine", vol=0.4, gap=0.0):
    """Notes one after another: (frequency or 0 for a rest, duration)."""
    parts, t = [], 0.0
    for f, d in notes:
        if f > 0:
            parts.append((t, tone(f, d, kind, vol)))
        t += d + gap
    return mix(t + 0.05, *parts)


def note(name):
    """'A4', 'C#5' -> Hz."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def chord(names, dur, kind="pluck", vol=0.18, strum=0.0):
    return mix(dur + strum * len(names), *[(i * strum, tone(note(n), dur, kind, vol)) for i, n in enumerate(names)])


def arp(names, step, kind="sine", vol=0.35):
    return seq([(note(n), step) for n in names], kind, vol)


def effects():
    e = {}
    e["btn"] = mix(0.08, (0, tone(1400, 0.04, "sine", 0.5, release=0.03)), (0, noise(0.02, 0.15, 60)))
    e["currency_get"] = seq([(note("B5"), 0.06), (note("E6"), 0.22)], "square", 0.22)
    e["effect_get_reward"] = arp(["C5", "E5", "G5", "C6"], 0.08, "tri", 0.4)
    e["effect_update_popup"] = mix(0.3, (0, tone(520, 0.25, "sine", 0.4, slide=0.8)))
    e["effect_fireworks"] = mix(1.0, (0, tone(300, 0.35, "sine", 0.3, slide=3.0)), (0.35, noise(0.6, 0.7, 6, 0.8, 2)),
                                (0.45, noise(0.4, 0.3, 9, 0.9, 3)))
    e["mission_clear"] = mix(0.9, (0, arp(["G4", "C5", "E5", "G5"], 0.09, "square", 0.2)),
                             (0.36, chord(["C5", "E5", "G5", "C6"], 0.5, "tri", 0.15)))
    e["chapter_open"] = mix(1.2, (0, chord(["C4", "G4", "C5", "E5"], 1.0, "tri", 0.15, 0.06)),
                            (0.3, tone(note("G5"), 0.7, "sine", 0.25, vibrato=0.01)))
    e["rank_up"] = arp(["C5", "D5", "E5", "G5", "C6", "E6"], 0.06, "square", 0.2)
    e["receipt"] = seq([(note("E6"), 0.05), (0, 0.03), (note("E6"), 0.12)], "sine", 0.4)
    e["offline_reward_popup"] = mix(0.8, (0, chord(["F4", "A4", "C5"], 0.6, "pluck", 0.18, 0.05)),
                                    (0.2, tone(note("F5"), 0.5, "sine", 0.25)))
    e["boost_active"] = mix(0.6, (0, tone(300, 0.5, "square", 0.15, slide=2.5)), (0.1, tone(600, 0.4, "sine", 0.2, slide=1.5)))
    e["whoosh"] = noise(0.35, 0.6, 5, 0.25, 4)
    e["merge_whoosh"] = noise(0.25, 0.5, 7, 0.3, 5)
    e["door_open"] = mix(0.6, (0, tone(90, 0.5, "square", 0.2, slide=0.6)), (0, noise(0.5, 0.25, 6, 0.2, 6)))
    e["fedoras_get"] = seq([(note("G5"), 0.05), (note("B5"), 0.05), (note("D6"), 0.18)], "tri", 0.35)
    e["review_shark"] = seq([(note("E3"), 0.2), (note("F3"), 0.2), (note("E3"), 0.2), (note("F3"), 0.3)], "square", 0.2)
    e["facility_building"] = mix(0.9, *[(i * 0.2, mix(0.15, (0, noise(0.1, 0.7, 30, 0.6, 7 + i)),
                                                     (0, tone(180, 0.1, "square", 0.2)))) for i in range(4)])
    e["male_laugh"] = seq([(220, 0.1), (0, 0.04), (200, 0.1), (0, 0.04), (185, 0.12), (0, 0.04), (170, 0.18)],
                          "square", 0.18)
    e["manager_appear_207"] = mix(1.2, (0, noise(0.5, 0.4, 4, 0.3, 8)),
                                  (0.25, chord(["D4", "F#4", "A4", "D5"], 0.8, "tri", 0.16, 0.04)))
    e["manager_deploy"] = seq([(note("A4"), 0.07), (note("D5"), 0.16)], "square", 0.22)
    e["manager_recruit"] = mix(1.1, (0, arp(["C5", "G5", "C6"], 0.07, "tri", 0.35)),
                               (0.22, chord(["C5", "E5", "G5", "B5"], 0.8, "pluck", 0.15, 0.03)))
    e["manager_upgrade"] = arp(["E5", "G#5", "B5", "E6"], 0.07, "square", 0.2)
    e["combat_win"] = mix(1.4, (0, seq([(note("C5"), 0.12), (note("C5"), 0.12), (note("C5"), 0.12), (note("G5"), 0.5)],
                                       "square", 0.2)),
                          (0.36, chord(["C4", "E4", "G4"], 0.9, "tri", 0.15)))
    e["merge"] = mix(0.3, (0, tone(note("E5"), 0.1, "sine", 0.4)), (0.06, tone(note("A5"), 0.2, "sine", 0.35)))
    e["merge_level_up"] = arp(["A4", "C#5", "E5", "A5"], 0.07, "tri", 0.4)
    e["merge_item_delivery_b"] = mix(0.4, (0, noise(0.15, 0.4, 12, 0.3, 9)), (0.1, tone(note("D6"), 0.2, "sine", 0.3)))
    e["merge_reward_touch"] = tone(note("A5"), 0.12, "tri", 0.4)
    e["merge_quest_complete"] = arp(["D5", "F#5", "A5", "D6"], 0.08, "square", 0.2)
    e["merge_reward_get"] = seq([(note("C6"), 0.06), (note("G6"), 0.16)], "sine", 0.35)
    e["seasonal_box_reward_open"] = mix(1.0, (0, noise(0.3, 0.5, 8, 0.5, 10)),
                                        (0.15, arp(["G5", "B5", "D6", "G6"], 0.07, "tri", 0.35)))
    e["sniper_box_reward_open"] = mix(1.0, (0, tone(120, 0.2, "square", 0.2)),
                                      (0.15, arp(["E5", "G5", "B5", "E6"], 0.07, "tri", 0.35)))
    e["sniper_defeat"] = seq([(note("G4"), 0.2), (note("Eb4"), 0.2), (note("C4"), 0.5)], "square", 0.2)
    # A slow falling line under a low thud: the battle was lost.
    e["combat_defeat"] = mix(1.6, (0, tone(70, 0.5, "sine", 0.4)),
                             (0.05, seq([(note("E4"), 0.25), (note("D4"), 0.25), (note("Bb3"), 0.3), (note("A3"), 0.7)],
                                        "tri", 0.3)))
    e["sniper_win"] = arp(["C5", "E5", "G5", "C6", "G5", "C6"], 0.09, "square", 0.2)
    e["sniper_entry_popup_open"] = mix(0.4, (0, tone(400, 0.3, "sine", 0.3, slide=1.0)), (0, noise(0.2, 0.2, 12, 0.4, 11)))
    e["sniper_gun_reload"] = mix(0.5, (0, noise(0.06, 0.8, 50, 0.9, 12)), (0.2, noise(0.08, 0.9, 40, 0.9, 13)))
    e["sniper_gun_shoot"] = mix(0.5, (0, noise(0.45, 1.0, 9, 0.6, 14)), (0, tone(90, 0.2, "sine", 0.6, slide=-0.5)))
    e["sniper_gun_upgrade"] = mix(0.7, (0, noise(0.08, 0.6, 40, 0.9, 15)), (0.1, arp(["C5", "E5", "G5"], 0.08, "square", 0.2)))
    e["sniper_new_gun_gain"] = mix(1.0, (0, chord(["D5", "F#5", "A5"], 0.8, "tri", 0.16, 0.05)), (0, noise(0.08, 0.5, 40, 0.9, 16)))
    e["sniper_enemy_gun_reload"] = mix(0.4, (0, noise(0.05, 0.6, 50, 0.7, 17)), (0.15, noise(0.06, 0.6, 45, 0.7, 18)))
    e["sniper_enemy_gun_shoot"] = mix(0.4, (0, noise(0.35, 0.8, 12, 0.4, 19)), (0, tone(70, 0.15, "sine", 0.5, slide=-0.4)))
    e["sniper_tnt_explosion"] = mix(1.2, (0, noise(1.1, 1.0, 3.5, 0.15, 20)), (0, tone(55, 0.6, "sine", 0.7, slide=-0.5)))
    e["hostage_soldato"] = seq([(330, 0.12), (392, 0.12), (294, 0.2)], "square", 0.16)
    return e


def music(bpm, progression, melody, kind_lead, bass_kind="tri", drums=True, bars_per_chord=1):
    """A loop of whole bars: chords as plucked eighths, a bass on each beat, a lead line, soft drums. It ends
    exactly where it began, so the music track loops it without a seam."""
    beat = 60.0 / bpm
    bar = 4 * beat
    length = bar * len(progression) * bars_per_chord
    parts = []
    for i, names in enumerate(progression):
        for b in range(bars_per_chord):
            t0 = (i * bars_per_chord + b) * bar
            root = names[0][:-1] + str(int(names[0][-1]) - 1)
            for k in range(4):
                parts.append((t0 + k * beat, tone(note(root), beat * 0.9, bass_kind, 0.22)))
            for k in range(8):
                parts.append((t0 + k * beat / 2, chord(names, beat * 0.45, "pluck", 0.06)))
            if drums:
                for k in range(4):
                    if k % 2 == 0:
                        parts.append((t0 + k * beat, tone(60, 0.12, "sine", 0.5, slide=-0.5)))
                    else:
                        parts.append((t0 + k * beat, noise(0.1, 0.25, 30, 0.7, 30 + k)))
                    parts.append((t0 + k * beat + beat / 2, noise(0.03, 0.08, 80, 0.95, 40 + k)))
    t = 0.0
    for n, d in melody:
        if n:
            parts.append((t, tone(note(n), d * beat * 0.95, kind_lead, 0.16, release=d * beat * 0.5)))
        t += d * beat
    buf = mix(length, *parts)
    peak = max(1e-6, max(abs(v) for v in buf))
    return [v * 0.85 / peak for v in buf]


def music_sets():
    m = {}
    # the idle world: a bright, easy walk in C
    m["bgm"] = music(104, [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2,
                     [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 2), ("C5", 2), ("C5", 1), ("D5", 1),
                      ("E5", 1), ("C5", 1), ("A4", 4), ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("D5", 2),
                      ("G4", 2), ("E5", 1), ("G5", 1), ("C6", 2), ("B5", 1), ("A5", 1), ("G5", 2),
                      ("A5", 1), ("G5", 1), ("E5", 1), ("C5", 1), ("D5", 2), ("B4", 2)], "tri")
    # battles: faster and in a minor key
    m["combat_bgm"] = music(140, [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"], ["E3", "G#3", "B3"]] * 2,
                            [("A4", 0.5), ("C5", 0.5), ("E5", 1), ("D5", 0.5), ("C5", 0.5), ("B4", 1),
                             ("A4", 0.5), ("F4", 0.5), ("A4", 1), ("C5", 2), ("B4", 0.5), ("D5", 0.5),
                             ("G5", 1), ("F5", 1), ("E5", 1), ("G#4", 2), ("B4", 2)] * 2, "square")
    m["sniper_bgm"] = music(120, [["D4", "F4", "A4"], ["Bb3", "D4", "F4"], ["C4", "E4", "G4"], ["A3", "C#4", "E4"]],
                            [("D5", 1), ("F5", 1), ("A5", 2), ("Bb5", 1), ("A5", 1), ("F5", 2), ("G5", 1),
                             ("E5", 1), ("C5", 2), ("E5", 2), ("C#5", 2)], "square")
    m["seasonal_bgm"] = music(96, [["G4", "B4", "D5"], ["E4", "G4", "B4"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"]],
                              [("D5", 1), ("G5", 1), ("B5", 2), ("A5", 1), ("G5", 1), ("E5", 2), ("G5", 1),
                               ("E5", 1), ("C5", 2), ("D5", 2), ("F#5", 2)], "sine", drums=False)
    return m


def write_ogg(samples, path, quality):
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as tmp:
        wav = tmp.name
    try:
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            peak = max(1.0, max((abs(v) for v in samples), default=0.0))
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v / peak)) * 32000)) for v in samples))
        subprocess.run(["sox", wav, "-C", str(quality), path], check=True)
    finally:
        os.remove(wav)


def main():
    args = sys.argv[1:]
    only = None
    if "--only" in args:
        at = args.index("--only")
        only = set(args[at + 1].split(",")) if at + 1 < len(args) else set()
        del args[at:at + 2]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "assets")
    with open(os.path.join(root, "settings", "SoundPlayer.json"), encoding="utf-8") as f:
        table = json.load(f)["sounds"]
    made = {**effects(), **music_sets()}
    folder = os.path.join(root, "sounds")
    os.makedirs(folder, exist_ok=True)
    missing = []
    for key, entry in table.items():
        if only is not None and key not in only:
            continue
        clip = entry["clip"].split("/")[-1]
        if key not in made:
            missing.append(key)
            continue
        write_ogg(made[key], os.path.join(folder, clip + ".ogg"), 3 if key.endswith("bgm") else 2)
    if missing:
        print("no synthesis for: " + ", ".join(missing), file=sys.stderr)
        return 1
    written = len(table) if only is None else len(only & set(table))
    print(f"{written} sounds written to {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
