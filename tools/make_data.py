#!/usr/bin/env python3
"""Regenerates every generated file under assets/ by running the generators in the one order that reproduces
the committed files.

The order matters: several generators write into the same tables (Define.csv, Localize.csv, Shop_Info.csv) or
templates, and some rewrite a whole file that a later one patches. tools/shop/make_shop_data.py writes
Shop_Info.csv in full, so the seasonal rows come back only when tools/seasonal/make_seasonal_data.py runs after
it; tools/world_ui/make_hud_templates.py writes HUDTotal.json, which tools/ads/make_ads_data.py patches; the
battle templates redraw enemy portraits that tools/art/make_art.py draws first; tools/ui/fit_texts.py gives every
template's labels best fit, so it runs last. Run this after editing any
generator, and add a new generator to STEPS at the place its inputs allow.

    tools/make_data.py           regenerate in place (twice, so new rows settle where later runs keep them)
    tools/make_data.py --check   regenerate into a scratch copy and list every file that would change; exits 1
                                 if any would (the test suite runs this)

The sounds (tools/make_sounds.py) are left out: they need sox, and nothing else writes them."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

STEPS = [
    'art/make_art.py',
    'world/make_world_data.py',
    'world_ui/make_hud_templates.py',
    'world_ui/make_mission_data.py',
    'world_ui/make_world_ui_templates.py',
    'world/make_camp_templates.py',
    'managers/make_manager_data.py',
    'managers/make_manager_templates.py',
    'merge/make_merge_data.py',
    'merge/make_merge_screens.py',
    'merge/make_merge_bubble.py',
    'merge/make_merge_guides.py',
    'merge/make_merge_bestiary.py',
    'battle/make_battle_data.py',
    'battle/make_battle_templates.py',
    'shop/make_shop_data.py',
    'shop/make_shop_templates.py',
    'ads/make_ads_data.py',
    'platform/make_platform_data.py',
    'platform/make_platform_templates.py',
    'seasonal/make_seasonal_data.py',
    'seasonal/make_seasonal_stage.py',
    'sniper/make_sniper_templates.py',
    'tutorial/make_tutorial_templates.py',
    'seasonal/make_seasonal_screens.py',
    'devtools/make_devtools_templates.py',
    'seasonal/make_seasonal_panels.py',
    'ui/fit_texts.py',
]


def run_all(root):
    for step in STEPS:
        script = os.path.join(root, 'tools', step)
        done = subprocess.run([sys.executable, script], cwd=root, capture_output=True, text=True)
        if done.returncode != 0:
            sys.stderr.write(f'make_data: {step} failed ({done.returncode})\n{done.stdout}{done.stderr}')
            return False
    return True


def changed_files(ours, theirs, rel=''):
    """Paths under rel that differ between the two trees, or exist in only one of them."""
    cmp = filecmp.dircmp(os.path.join(ours, rel), os.path.join(theirs, rel))
    out = [os.path.join(rel, name) for name in cmp.left_only + cmp.right_only + cmp.funny_files]
    # dircmp compares by size and time first; regenerated files are new, so compare their bytes.
    _, mismatch, errors = filecmp.cmpfiles(os.path.join(ours, rel), os.path.join(theirs, rel), cmp.common_files,
                                           shallow=False)
    out += [os.path.join(rel, name) for name in mismatch + errors]
    for sub in cmp.common_dirs:
        out += changed_files(ours, theirs, os.path.join(rel, sub))
    return out


def check():
    with tempfile.TemporaryDirectory(prefix='pellorin-data-') as scratch:
        for part in ('tools', 'assets'):
            shutil.copytree(os.path.join(ROOT, part), os.path.join(scratch, part),
                            ignore=shutil.ignore_patterns('__pycache__'))
        if not run_all(scratch):
            return 1
        changed = sorted(changed_files(os.path.join(ROOT, 'assets'), os.path.join(scratch, 'assets')))
    if changed:
        print('make_data: regenerating would change these files under assets/ (a generator and its committed '
              'output disagree, or a file was edited by hand; run tools/make_data.py and look at the diff):')
        for path in changed:
            print('  ' + path)
        return 1
    print(f'make_data: the {len(STEPS)} generators reproduce assets/')
    return 0


def main():
    if sys.argv[1:] == ['--check']:
        return check()
    if sys.argv[1:]:
        sys.stderr.write(__doc__)
        return 2
    # Rows a generator adds for the first time land at the end of a shared table, after rows a later
    # generator appended on an earlier run; a second pass puts them where every later run keeps them.
    return 0 if run_all(ROOT) and run_all(ROOT) else 1


if __name__ == '__main__':
    sys.exit(main())
