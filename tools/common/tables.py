"""The CSV tables under assets/tables, read and written with the committed files' quoting and '\\n' line ends.

Several generators put rows into the same table (Localize.csv, Define.csv, Shop_Info.csv, Task_Info.csv).
Inside common.batch() every table is held here and written once when the batch ends, so a generator contributes
its rows and no generator rewrites a file another one wrote; a generator run on its own writes straight through.
Localize.csv's Vietnamese column has its words joined as it is written (vi_words), so every row gets it."""

import csv
import io
import os

from . import vi_words
from .held import Held

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'tables')


class Table:
    """A table's rows: the body in file order, then the blocks whole-owned by one generator each, in the order they
    were given. Rows a generator adds by key land in the body, so one pass settles every row where the next keeps it."""

    def __init__(self, rows):
        self.header, self.body, self.blocks = rows[0], rows[1:], []

    def rows(self):
        return [self.header] + self.body + [r for block in self.blocks for r in block]

    def upsert(self, name, new_rows):
        by_key = {_cell(r[0]): [_cell(c) for c in r] for r in new_rows}
        for part in [self.body] + self.blocks:
            part[:] = [by_key.pop(r[0]) if r and r[0] in by_key else r for r in part]
        self.body.extend(by_key.values())
        for r in self.rows()[1:]:
            assert len(r) == len(self.header), (name, r)

    def own(self, rows, owns):
        keys = {r[0] for r in rows}
        for part in [self.body] + self.blocks:
            part[:] = [r for r in part if r and r[0] not in keys and not owns(r[0])]
        self.blocks.append([[_cell(c) for c in r] for r in rows])


def _cell(value):
    """A cell as the csv module writes it, so held rows compare like rows read back from the file."""
    return '' if value is None else str(value)




def _read_file(name):
    with open(os.path.join(TABLES, name), newline='', encoding='utf-8') as f:
        return list(csv.reader(f))


# What a table goes through on its way to the file, whichever generators wrote its rows.
FINISH = {'Localize.csv': vi_words.join_rows}


def _write_file(name, rows):
    rows = FINISH.get(name, lambda r: r)(rows)
    out = io.StringIO()
    csv.writer(out, lineterminator='\n').writerows(rows)
    with open(os.path.join(TABLES, name), 'w', encoding='utf-8', newline='') as f:
        f.write(out.getvalue())


held = Held(lambda name, table: _write_file(name, table.rows()))  # name -> Table



def _change(name, edit):
    if held.items is None:
        table = Table(_read_file(name))
        edit(table)
        _write_file(name, table.rows())
        return
    if name not in held.items:
        held.items[name] = Table(_read_file(name))
    edit(held.items[name])


def cells(values):
    return '|'.join(str(v) for v in values)


def read_rows(name):
    if name in (held.items or {}):
        return [list(r) for r in held.items[name].rows()]
    return _read_file(name)


def write_rows(name, rows):
    """The whole table, header first."""
    if held.items is None:
        _write_file(name, rows)
        return
    held.items[name] = Table([[_cell(c) for c in r] for r in rows])


def read_dicts(name):
    """The body rows as {column: cell}."""
    rows = read_rows(name)
    return [dict(zip(rows[0], r)) for r in rows[1:] if r]


def upsert(name, new_rows):
    """Replaces the rows whose first cell matches a new row's, in place; appends the others in their order."""
    _change(name, lambda table: table.upsert(name, new_rows))


def own_rows(name, rows, owns=lambda key: False):
    """Rows one generator owns outright: its earlier rows (those with these keys, and those owns() claims) leave the
    table, and these follow the rest together."""
    _change(name, lambda table: table.own(rows, owns))


def text_rows(texts, langs):
    """Localize rows in the table's column order, from {key: values in langs' order, or {lang: value}}."""
    header = read_rows('Localize.csv')[0]
    out = []
    for key, values in texts.items():
        by_lang = values if isinstance(values, dict) else dict(zip(langs, values))
        out.append([key] + [by_lang[col[1:]] for col in header[1:]])
    return out
