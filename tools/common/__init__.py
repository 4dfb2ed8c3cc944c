"""Helpers the data generators share: template nodes (ui), the CSV tables under assets/tables (tables) and the
other generated files (files)."""

import contextlib

from . import files, tables


@contextlib.contextmanager
def batch():
    """Holds every table and file written inside it and writes each one once at the end (none on an error)."""
    kept = (tables.held, files.held)
    for held in kept:
        held.hold()
    try:
        yield
        for held in kept:
            held.flush()
    finally:
        for held in kept:
            held.release()
