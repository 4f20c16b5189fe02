#!/usr/bin/env python3
"""Writes the clip manifests of assets/Resources/Sounds: the language-neutral effects and music,
and the host's ("hp - N") and the pirates' ("pr - N") voice lines for every language.

Lengths are stand-ins drawn from each name, so a rerun gives the same files. Voice lines were
timed in Russian; the other languages differ by a few per cent, as real recordings would.

Run from anywhere: python3 tools/make_clip_manifests.py
"""
import hashlib
import json
from pathlib import Path

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "Resources" / "Sounds"

# name: (length in seconds, channels). Music and ambient loops are stereo.
EFFECTS = {
    "Button - Click": (0.15, 1),
    "GameBackground": (96.0, 2),
    "ocean": (24.0, 2),
    "Sea Loop": (16.0, 2),
    "Night_crickets": (12.0, 2),
    "water_creek": (10.0, 2),
    "running_sand": (3.2, 1),
    "tadam6": (2.1, 1),
    "Coins-1": (0.8, 1),
    "Coins-2": (1.0, 1),
    "Coins-3": (1.2, 1),
    "Monetka": (0.6, 1),
    "Kopanie": (0.8, 1),
    "Sbor Lopat": (1.0, 1),
    "Explode Box": (1.2, 1),
    "Explode Chain of Box": (1.5, 1),
    "Shoot": (1.4, 1),
    "Shoot_whistle": (2.0, 1),
    "Shoot_whistle_short": (1.0, 1),
    "Salut": (1.8, 1),
    "rope_board": (0.9, 1),
    "explode_rock": (2.2, 1),
    "water_splash": (1.3, 1),
    "stone_fall": (1.6, 1),
    "drop_sand": (1.1, 1),
}

# The numbers the scenes speak, filled to whole ranges so that lines the shop and the scenes
# choose from their settings exist too.
HOST_LINES = range(1, 44)
PIRATE_LINES = range(1, 19)

STANDARD_LANGUAGE = "Russian"
# Mean length of each language against the standard recording.
LANGUAGE_PACE = {"English": 0.95, "Russian": 1.0, "Chinese": 0.9}


def unit(text):
    """A number in [0, 1) drawn from the text."""
    return int(hashlib.md5(text.encode()).hexdigest()[:8], 16) / 2**32


def voice_length(name, language):
    standard = 1.2 + 2.6 * unit(name)
    if language == STANDARD_LANGUAGE:
        return standard
    # Within the 15 % that timeline clips may be stretched by.
    spread = 1.0 + 0.1 * (unit(name + language) - 0.5)
    return min(4.0, max(1.0, standard * LANGUAGE_PACE[language] * spread))


def write(folder, clips):
    folder.mkdir(parents=True, exist_ok=True)
    lines = []
    for name, length, channels in sorted(clips):
        entry = {"name": name, "length": round(length, 2)}
        if channels != 1:
            entry["channels"] = channels
        lines.append("    " + json.dumps(entry, ensure_ascii=False))
    text = '{\n  "clips": [\n' + ",\n".join(lines) + "\n  ]\n}\n"
    (folder / "clips.json").write_text(text, encoding="utf-8")
    print(f"{folder.relative_to(SOUNDS.parent)}/clips.json: {len(clips)} clips")


def main():
    write(SOUNDS / "NonLanguage", [(n, l, c) for n, (l, c) in EFFECTS.items()])
    voices = [f"hp - {n}" for n in HOST_LINES] + [f"pr - {n}" for n in PIRATE_LINES]
    for language in LANGUAGE_PACE:
        write(SOUNDS / "MultiLanguage" / language, [(v, voice_length(v, language), 1) for v in voices])


if __name__ == "__main__":
    main()
