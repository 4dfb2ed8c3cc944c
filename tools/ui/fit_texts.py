#!/usr/bin/env python3
"""Lets every label of every template shrink to its rect: each Text that does not say otherwise gets best fit,
from its font size down to about three fifths of it. Translations run up to half again as long as the English
(Russian, Vietnamese, Spanish), and a label that shrinks a little reads better than one that is cut, wraps
inside a word or runs into its neighbour. A generator that wants a fixed size writes "resizeTextForBestFit"
itself (true or false), and this leaves it alone.

The generators' templates get it as they are written (tools/common/files.py); this gives it to the others:
    python3 tools/ui/fit_texts.py [ASSETS_DIR]
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else files.ASSETS
    count = 0
    for folder, dirs, names in os.walk(root):
        if os.path.relpath(folder, root) == '.':
            dirs[:] = [d for d in dirs if d not in files.NOT_TEMPLATES]
        for name in sorted(names):
            if not name.endswith('.json'):
                continue
            path = os.path.join(folder, name)
            # Written the way its generator wrote it, so only the new fields show in a diff.
            fitted = files.best_fit(files.read_text(path))
            if fitted is not None:
                files.write_text(path, fitted)
                count += 1
    print(f"fit_texts: {count} templates given best-fit labels")


if __name__ == '__main__':
    main()
