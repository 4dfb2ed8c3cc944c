"""The generated files under assets/ other than the tables, read and written through here: inside common.batch()
every file is held and written once when the batch ends, and a generator that patches a file another one wrote
reads the patched text, not the file on disk. Outside a batch writes go straight through.

Templates get best-fit labels as they are written (best_fit), so a generator's output is final on its own."""

import json
import os

from .held import Held

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
# Folders under assets/ that hold no templates.
NOT_TEMPLATES = ('atlases', 'anim', 'settings', 'art', 'dev', 'tables', 'sounds')



def smallest(size):
    """The smallest size a label may shrink to."""
    return min(size, max(18, round(size * 0.6)))


def fit(node):
    """Gives every Text that does not say otherwise best fit, from its font size down to smallest(); True if any."""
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


def is_template(path):
    rel = os.path.relpath(os.path.abspath(path), ASSETS)
    parts = rel.split(os.sep)
    return rel.endswith('.json') and not rel.startswith('..') and (len(parts) == 1 or parts[0] not in NOT_TEMPLATES)


def best_fit(text):
    """A template's text with best fit on its labels, laid out the way it was written; None if it needs none."""
    try:
        data = json.loads(text)
    except ValueError:
        return None
    if not fit(data):
        return None
    lines = text.split('\n')
    indent = len(lines[1]) - len(lines[1].lstrip(' ')) if len(lines) > 1 else 2
    return json.dumps(data, indent=indent or None, ensure_ascii='\\u' in text) + ('\n' if text.endswith('\n') else '')


def read_text(path):
    path = os.path.abspath(path)
    if path in (held.items or {}):
        return held.items[path]
    with open(path, encoding='utf-8') as f:
        return f.read()


def read_json(path):
    return json.loads(read_text(path))


def _write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


held = Held(_write_file)  # absolute path -> text



def write_text(path, text):
    path = os.path.abspath(path)
    if is_template(path):
        text = best_fit(text) or text
    if held.items is None:
        _write_file(path, text)
    else:
        held.items[path] = text


def write_json(path, data, **layout):
    """data as json.dumps(data, **layout) lays it out, with a final newline."""
    write_text(path, json.dumps(data, **layout) + '\n')


TABLE_LIST = os.path.join(ASSETS, 'settings', 'Tables.json')


def register_tables(names, ab_tables=None):
    """Adds tables to the list the game loads, after those it has, and AB-test sources to its map."""
    manifest = read_json(TABLE_LIST)
    for name in names:
        if name not in manifest['tables']:
            manifest['tables'].append(name)
    alternatives = manifest.get('abTables', {})
    alternatives.update(ab_tables or {})
    write_text(TABLE_LIST, '{\n  "tables": ' + json.dumps(manifest['tables'], ensure_ascii=False) +
               ',\n  "abTables": ' + json.dumps(alternatives, ensure_ascii=False) + '\n}\n')


def add_sprites(atlas, names):
    """Adds sprites to an atlas's list, which stays sorted; the atlases several generators draw into share it."""
    path = os.path.join(ASSETS, 'atlases', atlas + '.json')
    data = read_json(path)
    listed = data.get('sprites', [])
    if isinstance(listed, list):
        data['sprites'] = sorted(set(listed) | set(names))
    write_json(path, data, indent=1, ensure_ascii=False)
