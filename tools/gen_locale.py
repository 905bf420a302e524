#!/usr/bin/env python3
"""Writes the locale table of kernel32 (platform/kernel32/nls/locale_data.cpp).

Usage: gen_locale.py [CLDR_MAIN_DIR] OUTPUT

Sources:
- Names (days, months, languages, countries, currencies and the currency
  symbol) come from the Unicode Common Locale Data Repository, as Debian's
  package unicode-cldr-core installs it: /usr/share/unicode/cldr/common/main/
  {en,fr,pl}.xml (CLDR 41).
- The settings in the platform's own notation (pictures, numeric codes,
  separators, code pages, three-letter abbreviations) are the platform's
  documented defaults for each locale, written out below.  Separators are
  taken from here, not from CLDR: the platform's French thousands separator
  is the no-break space U+00A0, where CLDR has U+202F.
"""
import sys
import xml.etree.ElementTree as ET

# Every LCTYPE the table answers, in slot order.
TYPES = [
    ('ILANGUAGE', 0x01), ('SLANGUAGE', 0x02), ('SABBREVLANGNAME', 0x03), ('SNATIVELANGNAME', 0x04),
    ('ICOUNTRY', 0x05), ('SCOUNTRY', 0x06), ('SABBREVCTRYNAME', 0x07), ('SNATIVECTRYNAME', 0x08),
    ('IDEFAULTLANGUAGE', 0x09), ('IDEFAULTCOUNTRY', 0x0A), ('IDEFAULTCODEPAGE', 0x0B), ('SLIST', 0x0C),
    ('IMEASURE', 0x0D), ('SDECIMAL', 0x0E), ('STHOUSAND', 0x0F), ('SGROUPING', 0x10), ('IDIGITS', 0x11),
    ('ILZERO', 0x12), ('SNATIVEDIGITS', 0x13), ('SCURRENCY', 0x14), ('SINTLSYMBOL', 0x15),
    ('SMONDECIMALSEP', 0x16), ('SMONTHOUSANDSEP', 0x17), ('SMONGROUPING', 0x18), ('ICURRDIGITS', 0x19),
    ('IINTLCURRDIGITS', 0x1A), ('ICURRENCY', 0x1B), ('INEGCURR', 0x1C), ('SDATE', 0x1D), ('STIME', 0x1E),
    ('SSHORTDATE', 0x1F), ('SLONGDATE', 0x20), ('IDATE', 0x21), ('ILDATE', 0x22), ('ITIME', 0x23),
    ('ICENTURY', 0x24), ('ITLZERO', 0x25), ('IDAYLZERO', 0x26), ('IMONLZERO', 0x27), ('S1159', 0x28),
    ('S2359', 0x29),
] + [(f'SDAYNAME{i}', 0x29 + i) for i in range(1, 8)] \
  + [(f'SABBREVDAYNAME{i}', 0x30 + i) for i in range(1, 8)] \
  + [(f'SMONTHNAME{i}', 0x37 + i) for i in range(1, 13)] \
  + [(f'SABBREVMONTHNAME{i}', 0x43 + i) for i in range(1, 13)] + [
    ('SPOSITIVESIGN', 0x50), ('SNEGATIVESIGN', 0x51), ('IPOSSIGNPOSN', 0x52), ('INEGSIGNPOSN', 0x53),
    ('IPOSSYMPRECEDES', 0x54), ('IPOSSEPBYSPACE', 0x55), ('INEGSYMPRECEDES', 0x56), ('INEGSEPBYSPACE', 0x57),
    ('SISO639LANGNAME', 0x59), ('SISO3166CTRYNAME', 0x5A), ('SNAME', 0x5C),
    ('SENGLANGUAGE', 0x1001), ('SENGCOUNTRY', 0x1002), ('STIMEFORMAT', 0x1003),
    ('IDEFAULTANSICODEPAGE', 0x1004), ('ITIMEMARKPOSN', 0x1005), ('SYEARMONTH', 0x1006),
    ('SENGCURRNAME', 0x1007), ('SNATIVECURRNAME', 0x1008), ('ICALENDARTYPE', 0x1009),
    ('IPAPERSIZE', 0x100A), ('IOPTIONALCALENDAR', 0x100B), ('IFIRSTDAYOFWEEK', 0x100C),
    ('IFIRSTWEEKOFYEAR', 0x100D), ('SMONTHNAME13', 0x100E), ('SABBREVMONTHNAME13', 0x100F),
    ('INEGNUMBER', 0x1010), ('IDEFAULTMACCODEPAGE', 0x1011), ('IDEFAULTEBCDICCODEPAGE', 0x1012),
    ('SSORTNAME', 0x1013), ('IDIGITSUBSTITUTION', 0x1014),
]

# The platform's settings per locale; 'cldr' names the CLDR file, 'lang',
# 'terr' and 'currency' the codes whose names CLDR gives.
LOCALES = [
    dict(lcid=0x0409, group=1, cldr='en', lang='en', terr='US', currency='USD', settings=dict(
        SABBREVLANGNAME='ENU', ICOUNTRY='1', SABBREVCTRYNAME='USA', IDEFAULTCODEPAGE='437',
        IDEFAULTANSICODEPAGE='1252', IDEFAULTMACCODEPAGE='10000', IDEFAULTEBCDICCODEPAGE='037',
        SLIST=',', IMEASURE='1', SDECIMAL='.', STHOUSAND=',', SGROUPING='3;0', IDIGITS='2', ILZERO='1',
        INEGNUMBER='1', SINTLSYMBOL='USD', SMONDECIMALSEP='.', SMONTHOUSANDSEP=',', SMONGROUPING='3;0',
        ICURRDIGITS='2', IINTLCURRDIGITS='2', ICURRENCY='0', INEGCURR='0', SDATE='/', STIME=':',
        SSHORTDATE='M/d/yyyy', SLONGDATE='dddd, MMMM dd, yyyy', STIMEFORMAT='h:mm:ss tt',
        SYEARMONTH='MMMM, yyyy', IDATE='0', ILDATE='0', ITIME='0', ITIMEMARKPOSN='0', ICENTURY='1',
        ITLZERO='0', IDAYLZERO='0', IMONLZERO='0', S1159='AM', S2359='PM', ICALENDARTYPE='1',
        IOPTIONALCALENDAR='0', IFIRSTDAYOFWEEK='6', IFIRSTWEEKOFYEAR='0', SPOSITIVESIGN='',
        SNEGATIVESIGN='-', IPOSSIGNPOSN='3', INEGSIGNPOSN='0', IPOSSYMPRECEDES='1', IPOSSEPBYSPACE='0',
        INEGSYMPRECEDES='1', INEGSEPBYSPACE='0', IPAPERSIZE='1', SSORTNAME='Default',
        IDIGITSUBSTITUTION='1')),
    dict(lcid=0x040C, group=1, cldr='fr', lang='fr', terr='FR', currency='EUR', settings=dict(
        SABBREVLANGNAME='FRA', ICOUNTRY='33', SABBREVCTRYNAME='FRA', IDEFAULTCODEPAGE='850',
        IDEFAULTANSICODEPAGE='1252', IDEFAULTMACCODEPAGE='10000', IDEFAULTEBCDICCODEPAGE='20297',
        SLIST=';', IMEASURE='0', SDECIMAL=',', STHOUSAND='\u00a0', SGROUPING='3;0', IDIGITS='2',
        ILZERO='1', INEGNUMBER='1', SINTLSYMBOL='EUR', SMONDECIMALSEP=',', SMONTHOUSANDSEP='\u00a0',
        SMONGROUPING='3;0', ICURRDIGITS='2', IINTLCURRDIGITS='2', ICURRENCY='3', INEGCURR='8',
        SDATE='/', STIME=':', SSHORTDATE='dd/MM/yyyy', SLONGDATE='dddd d MMMM yyyy',
        STIMEFORMAT='HH:mm:ss', SYEARMONTH='MMMM yyyy', IDATE='1', ILDATE='1', ITIME='1',
        ITIMEMARKPOSN='0', ICENTURY='1', ITLZERO='1', IDAYLZERO='1', IMONLZERO='1', S1159='',
        S2359='', ICALENDARTYPE='1', IOPTIONALCALENDAR='0', IFIRSTDAYOFWEEK='0',
        IFIRSTWEEKOFYEAR='2', SPOSITIVESIGN='', SNEGATIVESIGN='-', IPOSSIGNPOSN='1',
        INEGSIGNPOSN='1', IPOSSYMPRECEDES='0', IPOSSEPBYSPACE='1', INEGSYMPRECEDES='0',
        INEGSEPBYSPACE='1', IPAPERSIZE='9', SSORTNAME='Default', IDIGITSUBSTITUTION='1')),
    dict(lcid=0x0415, group=2, cldr='pl', lang='pl', terr='PL', currency='PLN', settings=dict(
        SABBREVLANGNAME='PLK', ICOUNTRY='48', SABBREVCTRYNAME='POL', IDEFAULTCODEPAGE='852',
        IDEFAULTANSICODEPAGE='1250', IDEFAULTMACCODEPAGE='10029', IDEFAULTEBCDICCODEPAGE='20880',
        SLIST=';', IMEASURE='0', SDECIMAL=',', STHOUSAND='\u00a0', SGROUPING='3;0', IDIGITS='2',
        ILZERO='1', INEGNUMBER='1', SINTLSYMBOL='PLN', SMONDECIMALSEP=',', SMONTHOUSANDSEP='\u00a0',
        SMONGROUPING='3;0', ICURRDIGITS='2', IINTLCURRDIGITS='2', ICURRENCY='3', INEGCURR='8',
        SDATE='.', STIME=':', SSHORTDATE='dd.MM.yyyy', SLONGDATE='d MMMM yyyy',
        STIMEFORMAT='HH:mm:ss', SYEARMONTH='MMMM yyyy', IDATE='1', ILDATE='1', ITIME='1',
        ITIMEMARKPOSN='0', ICENTURY='1', ITLZERO='1', IDAYLZERO='1', IMONLZERO='1', S1159='',
        S2359='', ICALENDARTYPE='1', IOPTIONALCALENDAR='0', IFIRSTDAYOFWEEK='0',
        IFIRSTWEEKOFYEAR='2', SPOSITIVESIGN='', SNEGATIVESIGN='-', IPOSSIGNPOSN='1',
        INEGSIGNPOSN='1', IPOSSYMPRECEDES='0', IPOSSEPBYSPACE='1', INEGSYMPRECEDES='0',
        INEGSEPBYSPACE='1', IPAPERSIZE='9', SSORTNAME='Default', IDIGITSUBSTITUTION='1')),
]


def load(cldr_dir, name):
    return ET.parse(f'{cldr_dir}/{name}.xml').getroot()


def plain(elements):
    return [e for e in elements if 'alt' not in e.attrib]


def width(root, kind, ctx, context, w):
    cal = root.find(".//calendar[@type='gregorian']")
    node = cal.find(f"{kind}/{ctx}Context[@type='{context}']/{ctx}Width[@type='{w}']")
    vals = [e.text for e in plain(node.findall(ctx))] if node is not None else []
    return vals


def names(root, kind, ctx, w):
    # Stand-alone forms are the names as the platform lists them (the
    # nominative in languages that inflect); format forms where CLDR gives
    # no stand-alone list.
    return width(root, kind, ctx, 'stand-alone', w) or width(root, kind, ctx, 'format', w)


def display(root, path, code):
    for e in plain(root.findall(path)):
        if e.get('type') == code:
            return e.text
    raise KeyError(f'{path} {code}')


def currency(root, code, what):
    c = root.find(f".//currencies/currency[@type='{code}']")
    return [e.text for e in c.findall(what) if not e.attrib][0]


def values_of(loc, cldr_dir):
    own = load(cldr_dir, loc['cldr'])
    en = load(cldr_dir, 'en')
    v = dict(loc['settings'])
    hexid = f"{loc['lcid']:04x}"
    v['ILANGUAGE'] = hexid
    v['IDEFAULTLANGUAGE'] = hexid
    v['IDEFAULTCOUNTRY'] = v['ICOUNTRY']
    lang_en = display(en, './/languages/language', loc['lang'])
    terr_en = display(en, './/territories/territory', loc['terr'])
    v['SENGLANGUAGE'] = lang_en
    v['SENGCOUNTRY'] = terr_en
    v['SLANGUAGE'] = f'{lang_en} ({terr_en})'
    v['SCOUNTRY'] = terr_en
    v['SNATIVELANGNAME'] = display(own, './/languages/language', loc['lang'])
    v['SNATIVECTRYNAME'] = display(own, './/territories/territory', loc['terr'])
    v['SENGCURRNAME'] = currency(en, loc['currency'], 'displayName')
    v['SNATIVECURRNAME'] = currency(own, loc['currency'], 'displayName')
    v['SCURRENCY'] = currency(own, loc['currency'], 'symbol')
    v['SNATIVEDIGITS'] = '0123456789'
    v['SISO639LANGNAME'] = loc['lang']
    v['SISO3166CTRYNAME'] = loc['terr']
    v['SNAME'] = f"{loc['lang']}-{loc['terr']}"
    days = names(own, 'days', 'day', 'wide')
    abbrev_days = names(own, 'days', 'day', 'abbreviated')
    # CLDR starts the week on Sunday, the platform's names on Monday.
    for i in range(7):
        v[f'SDAYNAME{i + 1}'] = days[(i + 1) % 7]
        v[f'SABBREVDAYNAME{i + 1}'] = abbrev_days[(i + 1) % 7]
    months = names(own, 'months', 'month', 'wide')
    abbrev_months = names(own, 'months', 'month', 'abbreviated')
    for i in range(12):
        v[f'SMONTHNAME{i + 1}'] = months[i]
        v[f'SABBREVMONTHNAME{i + 1}'] = abbrev_months[i]
    v['SMONTHNAME13'] = ''
    v['SABBREVMONTHNAME13'] = ''
    missing = [n for n, _ in TYPES if n not in v]
    if missing:
        raise SystemExit(f'{hexid}: no value for {missing}')
    return v


def literal(s):
    out = []
    for ch in s:
        c = ord(ch)
        if ch in '"\\':
            out.append('\\' + ch)
        elif 0x20 <= c < 0x7f:
            out.append(ch)
        else:
            out.append(f'\\u{c:04x}')
    return 'u"' + ''.join(out) + '"'


def main(argv):
    cldr_dir = argv[1] if len(argv) > 2 else '/usr/share/unicode/cldr/common/main'
    out_path = argv[-1]
    lines = [
        '/* Generated by tools/gen_locale.py from CLDR 41 (Debian unicode-cldr-core,',
        '   common/main/{en,fr,pl}.xml) and the platform\'s documented locale',
        '   settings.  Do not edit. */',
        '#include "nls/nls.h"',
        '',
        'namespace k32 {',
        '',
        'const LCTYPE locale_types[] = {',
    ]
    for i in range(0, len(TYPES), 8):
        lines.append('    ' + ' '.join(f'0x{t:04x},' for _, t in TYPES[i:i + 8]))
    lines += ['};', 'const char *const locale_type_names[] = {']
    for i in range(0, len(TYPES), 6):
        lines.append('    ' + ' '.join(f'"{n}",' for n, _ in TYPES[i:i + 6]))
    lines += ['};', f'const unsigned locale_type_count = {len(TYPES)};', '']
    for loc in LOCALES:
        v = values_of(loc, cldr_dir)
        lines.append(f"static const WCHAR *const values_{loc['lcid']:04x}[] = {{")
        for name, t in TYPES:
            lines.append(f'    {literal(v[name])}, /* {name} */')
        lines += ['};', '']
    lines.append('const LocaleRecord locale_records[] = {')
    for loc in LOCALES:
        lines.append(f"    {{0x{loc['lcid']:04x}, {loc['group']}, values_{loc['lcid']:04x}}},")
    lines += ['};', f'const unsigned locale_record_count = {len(LOCALES)};', '', '} // namespace k32', '']
    with open(out_path, 'w') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main(sys.argv)
