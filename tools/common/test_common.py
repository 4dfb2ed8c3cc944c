"""Checks of the shared generator helpers on scratch tables and files: python3 tools/common/test_common.py"""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import common  # noqa: E402
from common import files, tables, ui, vi_words  # noqa: E402


class Scratch(unittest.TestCase):
    """An assets folder of its own, with one table."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        assets = self.dir.name
        os.makedirs(os.path.join(assets, 'tables'))
        for module, name, value in ((tables, 'TABLES', os.path.join(assets, 'tables')), (files, 'ASSETS', assets)):
            self.addCleanup(setattr, module, name, getattr(module, name))
            setattr(module, name, value)
        self.write_table('_idx,_en\na,A\nb,"B, too"\n')

    def write_table(self, text, name='T.csv'):
        with open(os.path.join(tables.TABLES, name), 'w', encoding='utf-8', newline='') as f:
            f.write(text)

    def table(self, name='T.csv'):
        with open(os.path.join(tables.TABLES, name), encoding='utf-8', newline='') as f:
            return f.read()


class TableTest(Scratch):
    def test_rows_are_replaced_in_place_and_new_ones_appended(self):
        tables.upsert('T.csv', [['b', 'B2'], ['c', 3]])
        self.assertEqual(self.table(), '_idx,_en\na,A\nb,B2\nc,3\n')

    def test_owned_rows_leave_and_come_back_together_at_the_end(self):
        self.write_table('_idx,_en\nx_1,old\na,A\nx_2,old\nb,B\n')
        tables.own_rows('T.csv', [['x_3', 'new'], ['a', 'A2']], owns=lambda key: key.startswith('x_'))
        self.assertEqual(self.table(), '_idx,_en\nb,B\nx_3,new\na,A2\n')

    def test_one_batch_settles_rows_added_after_an_owned_block(self):
        # Run one after another, the new row c would land after the owned block and move in front of it on the
        # next run; held, it lands where the next run keeps it.
        self.write_table('_idx,_en\na,A\nx,X\n')
        for _ in range(2):
            with common.batch():
                tables.own_rows('T.csv', [['x', 'X']])
                tables.upsert('T.csv', [['c', 'C']])
            self.assertEqual(self.table(), '_idx,_en\na,A\nc,C\nx,X\n')

    def test_a_row_of_the_wrong_width_is_refused(self):
        with self.assertRaises(AssertionError):
            tables.upsert('T.csv', [['d', 'D', 'extra']])
        self.assertEqual(self.table(), '_idx,_en\na,A\nb,"B, too"\n')


class BatchTest(Scratch):
    def test_each_file_is_written_once_and_read_back_while_held(self):
        path = os.path.join(files.ASSETS, 'settings', 'S.json')
        with common.batch():
            files.write_json(path, {'n': 1}, indent=2)
            tables.upsert('T.csv', [['c', 'C']])
            self.assertFalse(os.path.exists(path))
            self.assertEqual(files.read_json(path), {'n': 1})
            self.assertEqual(tables.read_rows('T.csv')[-1], ['c', 'C'])
            self.assertEqual(self.table(), '_idx,_en\na,A\nb,"B, too"\n')
        self.assertEqual(files.read_text(path), '{\n  "n": 1\n}\n')
        self.assertEqual(self.table(), '_idx,_en\na,A\nb,"B, too"\n' + 'c,C\n')

    def test_nothing_is_written_when_a_generator_fails(self):
        path = os.path.join(files.ASSETS, 'Popup.json')
        with self.assertRaises(RuntimeError), common.batch():
            files.write_text(path, '{}\n')
            tables.write_rows('T.csv', [['_idx', '_en']])
            raise RuntimeError('a generator failed')
        self.assertFalse(os.path.exists(path))
        self.assertEqual(self.table(), '_idx,_en\na,A\nb,"B, too"\n')


class BestFitTest(Scratch):
    LABEL = {"name": "Label", "components": [{"type": "Text", "text": "", "fontSize": 40}]}

    def test_templates_get_best_fit_as_written_in_their_own_layout(self):
        for indent in (1, 2):
            path = os.path.join(files.ASSETS, 'UI', 'Popup', 'P%d.json' % indent)
            files.write_json(path, self.LABEL, indent=indent)
            text = files.read_text(path)
            self.assertEqual(json.loads(text)["components"][0]["resizeTextMinSize"], 24)
            self.assertTrue(text.startswith('{\n' + ' ' * indent + '"name"'), text)

    def test_a_label_that_says_otherwise_and_files_that_are_no_templates_are_left_alone(self):
        fixed = {"type": "Text", "fontSize": 40, "resizeTextForBestFit": False}
        cases = [(os.path.join('UI', 'Fixed.json'), {"components": [fixed]}),
                 (os.path.join('anim', 'A.json'), self.LABEL),
                 (os.path.join('atlases', 'Atlas.json'), self.LABEL)]
        for rel, data in cases:
            path = os.path.join(files.ASSETS, rel)
            files.write_json(path, data, indent=1)
            self.assertEqual(files.read_json(path), data, rel)


class ViWordsTest(Scratch):
    WORDS = {('quảng', 'cáo'), ('quản', 'lý'), ('người', 'quản', 'lý'), ('nâng', 'cấp'), ('cấp', 'độ'),
             ('tín', 'đồ')}
    NB = vi_words.NO_BREAK

    def test_the_syllables_of_each_listed_word_are_joined_and_every_other_space_is_plain(self):
        nb = self.NB
        cases = [
            ('Xem quảng cáo', 'Xem quảng' + nb + 'cáo'),
            ('QUẢNG CÁO!', 'QUẢNG' + nb + 'CÁO!'),                       # any case, punctuation after
            ('(quảng cáo)', '(quảng' + nb + 'cáo)'),                       # and before
            ('quảng, cáo', 'quảng, cáo'),                                  # never between its syllables
            ('quảng\ncáo', 'quảng\ncáo'),                                  # nor across a line break
            ('Một người quản lý', 'Một người' + nb + 'quản' + nb + 'lý'),  # the longest of those starting together
            ('nâng cấp độ', 'nâng' + nb + 'cấp độ'),                       # the one that starts first
            ('Nâng cấp {0} lần', 'Nâng' + nb + 'cấp {0} lần'),
            ('{0} cáo', '{0} cáo'),
            ('quảng' + nb + 'cáo và tín đồ', 'quảng' + nb + 'cáo và tín' + nb + 'đồ'),  # joined already, it stays
            ('xem' + nb + 'ngay ', 'xem ngay '),                             # the list alone joins
        ]
        for text, joined in cases:
            self.assertEqual(vi_words.join(text, self.WORDS), joined, text)

    def test_only_the_vietnamese_column_of_the_localize_table_is_joined(self):
        self.write_table('_idx,_en,_vi\nk,quảng cáo,quảng cáo\n', 'Localize.csv')
        self.write_table('_idx,_vi\nk,quảng cáo\n')
        words = vi_words.load_words()
        self.assertIn(('quảng', 'cáo'), words)
        tables.upsert('Localize.csv', [['n', 'tín đồ', 'tín đồ']])
        tables.upsert('T.csv', [['n', 'tín đồ']])
        self.assertEqual(self.table('Localize.csv'),
                         '_idx,_en,_vi\nk,quảng cáo,quảng' + self.NB + 'cáo\nn,tín đồ,tín' + self.NB + 'đồ\n')
        self.assertEqual(self.table(), '_idx,_vi\nk,quảng cáo\nn,tín đồ\n')


class ClearOfCloseTest(unittest.TestCase):
    """An 800x600 panel whose close button's left edge stands at x 312, its foot at y 212 (from the centre)."""

    def test_a_centred_text_reaching_the_close_button_ends_short_of_it(self):
        cases = [  # (anchored position, size, alignment) -> width afterwards
            ((0, 250), (760, 80), ui.CENTER, 592),   # a title under the button: both ends 16 short of it
            ((20, 250), (760, 80), ui.CENTER, 552),  # off centre: cut about its own centre
            ((0, 250), (500, 80), ui.CENTER, 500),   # already short of it
            ((0, 100), (760, 80), ui.CENTER, 760),   # below the button
            ((0, 250), (760, 80), 3, 760),           # a left-aligned text is left as it is
        ]
        for pos, size, align, width in cases:
            label = ui.node("Title", ui.rect(pos, size), [ui.text("", 40, align=align)])
            ui.popup("P", {}, (800, 600), [label, ui.close_icon()])
            self.assertEqual(label["transform"]["sizeDelta"], [width, size[1]], (pos, size, align))

    def test_a_panel_without_a_corner_close_button_is_left_alone(self):
        label = ui.node("Title", ui.rect((0, 250), (760, 80)), [ui.text("", 40)])
        ui.popup("P", {}, (800, 600), [label])
        self.assertEqual(label["transform"]["sizeDelta"], [760, 80])


if __name__ == '__main__':
    unittest.main()
