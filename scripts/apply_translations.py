#!/usr/bin/env python3
"""Fills the translation sources from tab-separated translation tables.

Each table line: context, source, then the fr, de, sv, zh, ru and es texts,
separated by tabs; "\\n", "\\t" and "\\\\" stand for a line feed, a tab and a
backslash; lines starting with "#" are comments. Only messages that lupdate
has already put into the .ts files are filled, so run the brelvanta_lupdate
target first.

usage: apply_translations.py TABLE.tsv [TABLE.tsv ...]
"""
import html
import re
import sys
from pathlib import Path

LANGUAGES = ["fr", "de", "sv", "zh", "ru", "es"]
TS_DIR = Path(__file__).resolve().parent.parent / "resources" / "translations"


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_tables(paths):
    table = {}
    for path in paths:
        for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 2 + len(LANGUAGES):
                sys.exit(f"{path}:{number}: expected {2 + len(LANGUAGES)} cells, found {len(cells)}")
            context, source = unescape(cells[0]), unescape(cells[1])
            table[(context, source)] = [unescape(c) for c in cells[2:]]
    return table


CONTEXT = re.compile(r"<context>.*?</context>", re.S)
MESSAGE = re.compile(r"<message>.*?</message>", re.S)
UNFINISHED = re.compile(r'<translation type="unfinished">(.*?)</translation>|<translation type="unfinished"/>', re.S)


def fill(ts_path, column, table):
    # Text edits rather than an XML rewrite keep lupdate's own layout.
    content = Path(ts_path).read_text(encoding="utf-8")
    filled = 0
    by_source = {source: texts for (_, source), texts in table.items()}

    def fill_context(match):
        nonlocal filled
        block = match.group(0)
        name = html.unescape(re.search(r"<name>(.*?)</name>", block, re.S).group(1))

        def fill_message(m):
            nonlocal filled
            message = m.group(0)
            source = re.search(r"<source>(.*?)</source>", message, re.S)
            if source is None or "numerus=" in message:
                return message
            key = (name, html.unescape(source.group(1)))
            # A table may name the class that declares a text rather than
            # the one lupdate files it under: fall back to the source alone.
            texts = table.get(key) or by_source.get(key[1])
            if not texts or not texts[column]:
                return message
            text = escape(texts[column])
            new, count = UNFINISHED.subn(lambda _: f"<translation>{text}</translation>", message)
            filled += count
            return new

        return MESSAGE.sub(fill_message, block)

    content = CONTEXT.sub(fill_context, content)
    Path(ts_path).write_text(content, encoding="utf-8")
    return filled


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    table = read_tables(sys.argv[1:])
    for column, language in enumerate(LANGUAGES):
        ts_path = TS_DIR / f"brelvanta_{language}.ts"
        print(f"{ts_path.name}: {fill(ts_path, column, table)} filled")


if __name__ == "__main__":
    main()
