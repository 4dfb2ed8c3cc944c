#!/usr/bin/env python3
"""Regenerates every generated file under assets/ by running each generator once, in one process.

The generators share their helpers (tools/common) and their tables: Define.csv, Localize.csv, Shop_Info.csv and
the other tables are held in memory while the generators run, each one contributes its rows, and every table is
written once at the end; every other file is written by one generator, once (tools/common/files.py). The order
still matters where a generator reads what an earlier one wrote (a table it lays out a screen from, a sprite
list it adds to); tools/ui/fit_texts.py gives best fit to the labels of templates no generator writes, so it
runs last. Run this after editing any generator, and add a new generator to STEPS at the place its inputs
allow. A generator may also be run on its own (python3 tools/<x>/make_<y>.py); it then writes straight through,
and running them one by one in STEPS order gives the same files.

    tools/make_data.py           regenerate in place
    tools/make_data.py --check   regenerate into a scratch copy and list every file that would change; exits 1
                                 if any would (the test suite runs this)

The sounds (tools/make_sounds.py) are left out: they need sox, and nothing else writes them."""

import contextlib
import filecmp
import io
import os
import runpy
import shutil
import subprocess
import sys
import tempfile
import traceback

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

STEPS = [
    # The manager and merge item tables come first: the art and the stage are drawn from them.
    'managers/make_manager_data.py',
    'merge/make_merge_data.py',
    'art/make_art.py',
    'world/make_world_data.py',
    'world_ui/make_hud_templates.py',
    'world_ui/make_mission_data.py',
    'world_ui/make_world_ui_templates.py',
    'world/make_camp_templates.py',
    'managers/make_manager_templates.py',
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
    """Runs every step in this process, every file held until the last one has run; False if one fails."""
    tools = os.path.join(root, 'tools')
    sys.path.insert(0, tools)
    import common
    here, argv, said, step = os.getcwd(), sys.argv, io.StringIO(), None
    os.chdir(root)
    try:
        with common.batch(), contextlib.redirect_stdout(said):
            for step in STEPS:
                script = os.path.join(tools, step)
                sys.argv = [script]
                try:
                    runpy.run_path(script, run_name='__main__')
                except SystemExit as done:
                    if done.code:
                        raise
    except BaseException:
        sys.stderr.write(f'make_data: {step} failed; nothing was written\n{said.getvalue()}')
        traceback.print_exc()
        return False
    finally:
        os.chdir(here)
        sys.argv = argv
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
        # The copy runs its own generators, so nothing it imports can reach the real assets/.
        done = subprocess.run([sys.executable, os.path.join(scratch, 'tools', 'make_data.py')], cwd=scratch,
                              capture_output=True, text=True)
        if done.returncode != 0:
            sys.stderr.write(done.stdout + done.stderr)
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
    return 0 if run_all(ROOT) else 1


if __name__ == '__main__':
    sys.exit(main())
