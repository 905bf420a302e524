#!/usr/bin/env python3
"""Writes a layout test ("generated") from a type list.

Usage: gen_layout.py LIST OUTPUT [HEADER...]

The output includes <windows.h> and then each HEADER given (as in
"urlmon.h").

Each line of the list is  type|kind|alignment,size|pointee alignment,size|fields
where kind is "structure", "type only", "pointer typedef", "fields only" or
"empty" (a function that makes no check, called in its place in the order),
"-" marks an absent part, and fields are ";"-separated
"name,declared type,size,alignment,offset".  The numbers are those of the
platform's 32-bit x86 ABI.  Every layout check stands on a line of its own,
so that a failure's line tells which type, pointee or field it concerns.
"""
import sys


def check(cond, text, value):
    text = text.replace('"', '\\"')
    return f'ok({cond}, "{text}\\n", {value});'


def type_check(t, a, s):
    return ' '.join([
        check(f'TYPE_ALIGNMENT({t}) == {a}', f'TYPE_ALIGNMENT({t}) == %d (expected {a})', f'(int)TYPE_ALIGNMENT({t})'),
        check(f'sizeof({t}) == {s}', f'sizeof({t}) == %d (expected {s})', f'(int)sizeof({t})'),
    ])


def field_check(t, name, ft, s, a, o):
    return ' '.join([
        check(f'sizeof({ft}) == {s}', f'sizeof({ft}) == %d (expected {s})', f'(int)sizeof({ft})'),
        check(f'FIELD_ALIGNMENT({t}, {name}) == {a}', f'FIELD_ALIGNMENT({t}, {name}) == %d (expected {a})',
              f'(int)FIELD_ALIGNMENT({t}, {name})'),
        check(f'FIELD_OFFSET({t}, {name}) == {o}', f'FIELD_OFFSET({t}, {name}) == %ld (expected {o})',
              f'(long)FIELD_OFFSET({t}, {name})'),
    ])


def main(list_path, out_path, headers):
    rows = []
    for line in open(list_path):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        rows.append(line.split('|'))
    rows.sort(key=lambda r: r[0].encode())
    out = ['/* Layouts of the platform\'s public types.  Written by tools/gen_layout.py',
           '   from ' + list_path.split('/')[-1] + '; every layout check stands on a line of its own. */',
           '#include <windows.h>'] + [f'#include <{h}>' for h in headers] + ['', '#include "harness.h"', '#include "layout.h"', '']
    for typ, kind, tl, pl, fields in rows:
        out.append(f'static void layout_check_{typ}(void)')
        out.append('{')
        if kind in ('structure', 'type only', 'pointer typedef'):
            a, s = tl.split(',')
            out.append('    ' + type_check(typ, a, s))
        if kind == 'pointer typedef':
            a, s = pl.split(',')
            out.append('    ' + type_check(f'*({typ})0', a, s))
        if kind in ('structure', 'fields only') and fields != '-':
            for f in fields.split(';'):
                name, ft, s, a, o = f.split(',')
                out.append('    ' + field_check(typ, name, ft, s, a, o))
        out.append('}')
        out.append('')
    out.append('static void layout_check_all(void)')
    out.append('{')
    for r in rows:
        out.append(f'    layout_check_{r[0]}();')
    out.append('}')
    out.append('')
    out.append('void entry_generated(void)')
    out.append('{')
    out.append('    layout_check_all();')
    out.append('}')
    open(out_path, 'w').write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
