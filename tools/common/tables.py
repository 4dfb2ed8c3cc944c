"""The CSV tables under assets/tables, read and written with the committed files' quoting and '\\n' line ends."""

import csv
import io
import os

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'tables')


def cells(values):
    return '|'.join(str(v) for v in values)


def read_rows(name):
    with open(os.path.join(TABLES, name), newline='', encoding='utf-8') as f:
        return list(csv.reader(f))


def write_rows(name, rows):
    out = io.StringIO()
    csv.writer(out, lineterminator='\n').writerows(rows)
    with open(os.path.join(TABLES, name), 'w', encoding='utf-8', newline='') as f:
        f.write(out.getvalue())


def upsert(name, new_rows):
    """Replaces the rows whose first cell matches a new row's, in place; appends the others in their order."""
    rows = read_rows(name)
    header, body = rows[0], rows[1:]
    by_key = {str(r[0]): [str(c) for c in r] for r in new_rows}
    kept = [by_key.pop(r[0]) if r and r[0] in by_key else r for r in body]
    kept.extend(by_key.values())
    for r in kept:
        assert len(r) == len(header), (name, r)
    write_rows(name, [header] + kept)
