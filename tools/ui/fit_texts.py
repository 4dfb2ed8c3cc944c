#!/usr/bin/env python3
"""Lets every label of every template shrink to its rect: each Text that does not say otherwise gets best fit,
from its font size down to about three fifths of it. Translations run up to half again as long as the English
(Russian, Vietnamese, Spanish), and a label that shrinks a little reads better than one that is cut, wraps
inside a word or runs into its neighbour. A generator that wants a fixed size writes "resizeTextForBestFit"
itself (true or false), and this leaves it alone.

It runs after every other generator (tools/make_data.py), over what they wrote:
    python3 tools/ui/fit_texts.py [ASSETS_DIR]
"""

import json
import os
import sys

SKIP = ('atlases', 'anim', 'settings', 'art', 'dev', 'tables', 'sounds')


def smallest(size):
    """The smallest size a label may shrink to."""
    return min(size, max(18, round(size * 0.6)))


def fit(node):
    changed = False
    if isinstance(node, dict):
        if node.get("type") == "Text" and "resizeTextForBestFit" not in node and \
                "resizeTextForBestFit" not in node.get("fields", {}):
            size = node.get("fontSize", node.get("fields", {}).get("fontSize", 14))
            node["resizeTextForBestFit"] = True
            node["resizeTextMinSize"] = smallest(size)
            node["resizeTextMaxSize"] = size
            changed = True
        for value in node.values():
            changed = fit(value) or changed
    elif isinstance(node, list):
        for value in node:
            changed = fit(value) or changed
    return changed


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets')
    count = 0
    for folder, dirs, files in os.walk(root):
        if os.path.relpath(folder, root) == '.':
            dirs[:] = [d for d in dirs if d not in SKIP]
        for name in sorted(files):
            if not name.endswith('.json'):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as f:
                text = f.read()
            try:
                data = json.loads(text)
            except ValueError:
                continue
            if fit(data):
                # Written the way its generator wrote it, so only the new fields show in a diff.
                lines = text.split('\n')
                indent = len(lines[1]) - len(lines[1].lstrip(' ')) if len(lines) > 1 else 2
                with open(path, 'w', encoding='utf-8') as f:
                    json.dump(data, f, indent=indent or None, ensure_ascii='\\u' in text)
                    f.write('\n' if text.endswith('\n') else '')
                count += 1
    print(f"fit_texts: {count} templates given best-fit labels")


if __name__ == '__main__':
    main()
