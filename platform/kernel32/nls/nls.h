/* What the national-language functions share: the machine's locales, the
   NLS copy-out rule with the last error, the OEM code page's table, the
   Unicode character data and the sort keys of collation. */
#pragma once

#include <windows.h>

#include <stddef.h>

#include <string>
#include <string_view>

namespace k32 {

/* One locale of the machine: its settings in the order of locale_types
   (generated into locale_data.cpp). */
struct LocaleRecord {
    LCID lcid;
    LGRPID group;
    const WCHAR *const *values;
};
extern const LCTYPE locale_types[];
extern const char *const locale_type_names[];
extern const unsigned locale_type_count;
extern const LocaleRecord locale_records[];
extern const unsigned locale_record_count;

/* The machine's record of a locale, defaults resolved; null when the
   machine lacks it. */
const LocaleRecord *locale_find(LCID lcid);
/* A setting: the user's own value for the user's locale unless no_override,
   else the table's; null for a type the table does not know.  The text
   stays valid for the life of the process. */
const WCHAR *locale_value(const LocaleRecord *rec, LCTYPE type, bool no_override);
/* The setting as a number (the I... types). */
int locale_number(const LocaleRecord *rec, LCTYPE type, bool no_override);

/* The NLS copy-out rule (base/copy_out.h) with the thread's last error set
   on failure. */
int nls_out(const WCHAR *s, int n, LPWSTR buf, int size);
int nls_out(const char *s, int n, LPSTR buf, int size);
int nls_text(std::u16string_view s, LPWSTR buf, int size);
int nls_text(std::u16string_view s, LPSTR buf, int size);
/* The output buffer of an NLS call: a size of 0 or more, and a buffer
   unless the size is 0.  Sets ERROR_INVALID_PARAMETER when not. */
bool nls_buffer_ok(const void *buf, int size);

/* One character of code page 437, the OEM code page (generated into
   codepage_data.cpp); wide_to_cp437 returns -1 for a character the code
   page cannot show. */
WCHAR cp437_to_wide(unsigned char c);
int wide_to_cp437(WCHAR c);

/* Unicode data (generated into unicode_data.cpp; the case mappings are
   base's). */
/* General category of a UTF-16 unit as the two-letter UCD abbreviation
   packed into 16 bits ('L' << 8 | 'u'); surrogates are "Cs". */
unsigned short char_category(WCHAR c);
/* The UCD digit value, or -1. */
int char_digit(WCHAR c);
/* The decomposition of c (UCD field 5, one level): its length, 0 when it
   has none; *tag tells whether it is canonical or which compatibility
   mapping it is. */
enum DecompTag : unsigned char { decomp_none, decomp_canonical, decomp_wide, decomp_narrow, decomp_other };
int char_decomposition(WCHAR c, const WCHAR **seq, DecompTag *tag);
/* The canonical composite of a pair, or 0. */
WCHAR char_compose(WCHAR first, WCHAR second);
/* The wide (or narrow) compatibility form of c, or 0. */
WCHAR char_widen(WCHAR c);
WCHAR char_narrow(WCHAR c);
/* The platform's expansion of a ligature (length, 0 for none) and its
   fold of a compatibility-zone character (0 for none). */
int char_ligature(WCHAR c, const WCHAR **seq);
WCHAR char_czone(WCHAR c);

/* Collation: the sort key of a text by the machine's word sort (or string
   sort), with the NORM_ flags; appended to key, ending in a zero byte. */
void sort_key(const WCHAR *s, size_t n, DWORD flags, std::string &key);

} // namespace k32
