#!/usr/bin/env python3
"""Writes a program's resource table from its resource description.

Usage: gen_resources.py DESCRIPTION OUTPUT

The description holds one statement a line ('#' starts a comment):
    language PRIMARY SUB    the language of the statements after it
                            (numbers; 0 0, LANG_NEUTRAL, to begin with)
    string ID "TEXT"        string ID of the string table, in that language;
                            TEXT may hold \\" \\\\ \\n \\t and \\uHHHH
The strings become RT_STRING blocks as the platform lays them out: string
ID is entry ID % 16 of block ID / 16 + 1, each entry a length word and as
many UTF-16 units, sixteen entries a block, missing ones empty.

The output defines __vorq_resources, the table kernel32's FindResource
reads through the program's module, in the layout of
platform/include/vorq_resource_table.h, which the output includes; the
program exports that one symbol.
"""
import re
import sys

RT_STRING = 6


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        n = text[i + 1:i + 2]
        if n in ('"', '\\'):
            out.append(n)
            i += 2
        elif n == 'n':
            out.append('\n')
            i += 2
        elif n == 't':
            out.append('\t')
            i += 2
        elif n == 'u' and re.fullmatch(r'[0-9A-Fa-f]{4}', text[i + 2:i + 6]):
            out.append(chr(int(text[i + 2:i + 6], 16)))
            i += 6
        else:
            sys.exit(f'{where}: unknown escape \\{n}')
    return ''.join(out)


def read(path):
    strings = {}  # (language, id) -> text
    language = 0
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        where = f'{path}:{number}'
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        m = re.fullmatch(r'language\s+(\d+)\s+(\d+)', line)
        if m:
            language = int(m[2]) << 10 | int(m[1])
            continue
        m = re.fullmatch(r'string\s+(\d+)\s+"((?:[^"\\]|\\.)*)"', line)
        if not m:
            sys.exit(f'{where}: not a statement: {line}')
        sid = int(m[1])
        if sid > 0xffff or (language, sid) in strings:
            sys.exit(f'{where}: string {sid} out of range or given twice')
        strings[(language, sid)] = unescape(m[2], where)
    return strings


def utf16(text):
    data = text.encode('utf-16-le')
    return [int.from_bytes(data[i:i + 2], 'little') for i in range(0, len(data), 2)]


def blocks(strings):
    out = {}  # (language, block) -> words
    for language, block in sorted({(l, s // 16 + 1) for l, s in strings}):
        words = []
        for entry in range(16):
            units = utf16(strings.get((language, (block - 1) * 16 + entry), ''))
            words += [len(units)] + units
        out[(language, block)] = words
    return out


def main(description, output):
    table = blocks(read(description))
    name = description.split('/')[-1]
    out = [f'/* The resources of the program, written by tools/gen_resources.py from {name}. */',
           '',
           '#include <vorq_resource_table.h>',
           '']
    for (language, block), words in table.items():
        out.append(f'static const unsigned short string_block_{block}_{language}[{len(words)}] = {{')
        for i in range(0, len(words), 12):
            out.append('    ' + ', '.join(f'0x{w:04x}' for w in words[i:i + 12]) + ',')
        out.append('};')
        out.append('')
    out.append(f'static const struct vorq_resource entries[{max(len(table), 1)}] = {{')
    for (language, block), words in table.items():
        out.append(f'    {{{RT_STRING}, {block}, 0x{language:04x}, {2 * len(words)}, string_block_{block}_{language}}},')
    out.append('};')
    out.append('')
    out.append('extern "C" __attribute__((visibility("default"))) const struct vorq_resource_table __vorq_resources;')
    out.append(f'const struct vorq_resource_table __vorq_resources = {{{len(table)}, entries}};')
    open(output, 'w').write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
