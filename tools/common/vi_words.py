"""Vietnamese words kept whole across line breaks. Vietnamese writes every syllable apart, so a word of two or
more syllables ("quảng cáo", "nâng cấp") holds spaces, and a line broken at one of them reads like a word cut in
two. The Localize table's Vietnamese column is written with the syllables of each word in vi_words.txt joined by
a no-break space (U+00A0), which the game's text layout draws as a space and never breaks at.

The column's spaces are settled by the list alone: a no-break space it finds where no listed word stands goes back
to a plain space, so the table follows the list, whichever generator wrote a row and however often it runs."""

import os
import re
import unicodedata

WORDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'vi_words.txt')
NO_BREAK = '\u00a0'
COLUMN = '_vi'

# A syllable as written, with the punctuation that may stand before or after it ("(đá", "quý)", "cáo!").
_SYLLABLE = re.compile(r'^(\W*)(\w+)(\W*)$')
# Placeholders ({0}) and markup (<b>) are never part of a word.
_NOT_TEXT = re.compile(r'[{}<>]')


def _fold(text):
    return unicodedata.normalize('NFC', text).casefold()


def load_words(path=WORDS):
    """The words of a list file (one a line, '#' starts a comment), each as its tuple of folded syllables."""
    words = set()
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            syllables = tuple(_fold(s) for s in line.split('#', 1)[0].split())
            if not syllables:
                continue
            assert len(syllables) > 1, f'{path}:{number}: "{line.strip()}" is one syllable; only longer words join'
            assert all(re.fullmatch(r'\w+', s) for s in syllables), \
                f'{path}:{number}: "{line.strip()}" holds more than letters'
            words.add(syllables)
    return words


def _parse(token):
    """(before, folded syllable, after) of a token, or None for one that can't be part of a word."""
    found = _SYLLABLE.match(token)
    if found is None or _NOT_TEXT.search(token):
        return None
    return found.group(1), _fold(found.group(2)), found.group(3)


def join(text, words):
    """text with the syllables of every listed word joined by a no-break space, and every other space plain.
    Scanning from the start, the word that starts first wins, and of those that start together the longest."""
    parts = re.split(f'([ {NO_BREAK}\n])', text)
    tokens, gaps = parts[0::2], [' ' if gap == NO_BREAK else gap for gap in parts[1::2]]
    parsed = [_parse(t) for t in tokens]
    longest = max((len(w) for w in words), default=0)
    i = 0
    while i < len(tokens):
        length = 0
        for n in range(min(longest, len(tokens) - i), 1, -1):
            run = parsed[i:i + n]
            # Punctuation may stand before the word and after it, never between its syllables.
            if all(run) and not run[0][2] and not run[-1][0] and all(not p[0] and not p[2] for p in run[1:-1]) \
                    and '\n' not in gaps[i:i + n - 1] and tuple(p[1] for p in run) in words:
                length = n
                break
        for k in range(i, i + length - 1):
            gaps[k] = NO_BREAK
        i += max(length, 1)
    out = [tokens[0]]
    for gap, token in zip(gaps, tokens[1:]):
        out += [gap, token]
    return ''.join(out)


def join_rows(rows, words=None):
    """A Localize table's rows (header first) with the Vietnamese column's words joined; other columns as given."""
    if not rows or COLUMN not in rows[0]:
        return rows
    words = load_words() if words is None else words
    column = rows[0].index(COLUMN)
    out = [rows[0]]
    for row in rows[1:]:
        if len(row) > column:
            row = row[:column] + [join(row[column], words)] + row[column + 1:]
        out.append(row)
    return out
