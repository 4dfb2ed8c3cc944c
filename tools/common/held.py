"""What a batch holds back: the files written while holding stay in memory until flush() writes each one once."""


class Held:
    def __init__(self, write):
        self.items = None  # key -> what write() puts on disk, while holding
        self._write = write

    def hold(self):
        self.items = {}

    def flush(self):
        items, self.items = self.items, None
        for key, value in items.items():
            self._write(key, value)

    def release(self):
        self.items = None
