/* Conversions to VT_BOOL: zero is VARIANT_FALSE, anything else, fractions
   included, VARIANT_TRUE.  A text is a boolean word or a number. */
#include "convert/convert.h"

#include "base/case.h"
#include "base/text.h"
#include "locale/locale.h"
#include "math/number.h"
#include "parse/parse.h"

using namespace oa;

namespace {

// The first row doubles as the fallback: bool_word starts from it and moves away only when a
// language matches, so English must stay at index 0.
struct Words {
    WORD language;
    const OLECHAR *yes, *no;
};

/* The words of the languages the library knows; others use English. */
const Words words[] = {
    {LANG_ENGLISH, u"True", u"False"},
    {LANG_FRENCH, u"Vrai", u"Faux"},
    {0x15 /* Polish */, u"Prawda", u"Fa\u0142sz"},
};

bool blank(OLECHAR c) { return c == ' ' || c == '\t'; }

/* The text without the blanks around it. */
base::wstring_view trimmed(base::wstring_view s)
{
    // A text of blanks alone ends up empty here, which is why each loop tests for empty before it
    // looks at a character.
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

HRESULT bool_of_text(const OLECHAR *s, LCID lcid, ULONG flags, VARIANT_BOOL *out)
{
    // This has to come before the view is built, since finding the length would read through the
    // null pointer.
    if (!s)
        return DISP_E_TYPEMISMATCH;
    /* The locale-independent forms, exactly as written. */
    base::wstring_view text(s);
    // The comparison is on the untrimmed text and minds case, so "#true#" or a form with a blank
    // before it falls through to the steps below. After a match the second character is T or F and
    // decides the value.
    if (text == u"#TRUE#" || text == u"#FALSE#") {
        *out = s[1] == 'T' ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    base::wstring_view word = trimmed(text);
    // The first pass tries the English words and the second, run only under VAR_LOCALBOOL, those
    // of the locale. With a French locale and the flag, "False", "True", "Faux" and "Vrai" all
    // match; without it "Vrai" goes on to the number parser.
    for (int local = 0; local <= ((flags & VAR_LOCALBOOL) != 0); local++) {
        for (int value = 0; value <= 1; value++) {
            if (base::equal_nocase(word, bool_word(lcid, value, local))) {
                *out = value ? VARIANT_TRUE : VARIANT_FALSE;
                return S_OK;
            }
        }
    }
    // The parser gets the whole text, not the trimmed word. "0.5" has a nonzero magnitude and is
    // true, and a number marked huge is true whatever its magnitude holds.
    Number n;
    HRESULT hr = number_of_text(s, lcid, flags, &n);
    if (FAILED(hr))
        return hr;
    *out = n.huge || !n.mag.zero() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

} // namespace

// The result points to a static literal, so callers must not free it. The locale matters only when
// local is set.
const OLECHAR *oa::bool_word(LCID lcid, bool value, bool local)
{
    const Words *w = &words[0];
    if (local) {
        WORD language = PRIMARYLANGID(LANGIDFROMLCID(locale_of(lcid)));
        for (const Words &c : words)
            if (c.language == language)
                w = &c;
    }
    return value ? w->yes : w->no;
}

// Writes *out only on success; a failed conversion leaves the caller's variable as it was.
HRESULT oa::to_bool(const Value &v, VARIANT_BOOL *out)
{
    bool yes;
    switch (v.kind) {
    case Kind::Int:
        yes = v.i != 0;
        break;
    case Kind::UInt:
        yes = v.u != 0;
        break;
    case Kind::Bool:
        yes = v.b != 0;
        break;
    case Kind::R4:
    case Kind::R8:
    case Kind::Date:
        yes = v.r != 0; /* a NaN is not zero */
        break;
    // The amount is scaled by 10000, so even 0.0001, held as 1, is true.
    case Kind::Cy:
        yes = v.cy != 0;
        break;
    case Kind::Dec:
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        // Scale and sign are left out of the test, so a zero written as 0.00 or with a minus sign
        // is still false.
        yes = v.dec->Hi32 || v.dec->Lo64;
        break;
    case Kind::Str:
        return bool_of_text(v.s, v.lcid, v.flags, out);
    case Kind::Disp:
        // The object's value comes back through this function once at most, because
        // through_dispatch refuses a second object.
        return through_dispatch(v, [out](const Value &x) { return to_bool(x, out); });
    default:
        return DISP_E_TYPEMISMATCH;
    }
    *out = yes ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT WINAPI VarBoolFromI1(CHAR v, VARIANT_BOOL *out) { return to_bool(int_value(v), out); }
HRESULT WINAPI VarBoolFromUI1(BYTE v, VARIANT_BOOL *out) { return to_bool(uint_value(v), out); }
HRESULT WINAPI VarBoolFromI2(SHORT v, VARIANT_BOOL *out) { return to_bool(int_value(v), out); }
HRESULT WINAPI VarBoolFromUI2(USHORT v, VARIANT_BOOL *out) { return to_bool(uint_value(v), out); }
HRESULT WINAPI VarBoolFromI4(LONG v, VARIANT_BOOL *out) { return to_bool(int_value(v), out); }
HRESULT WINAPI VarBoolFromUI4(ULONG v, VARIANT_BOOL *out) { return to_bool(uint_value(v), out); }
HRESULT WINAPI VarBoolFromI8(LONG64 v, VARIANT_BOOL *out) { return to_bool(int_value(v), out); }
HRESULT WINAPI VarBoolFromUI8(ULONG64 v, VARIANT_BOOL *out) { return to_bool(uint_value(v), out); }
HRESULT WINAPI VarBoolFromR4(FLOAT v, VARIANT_BOOL *out) { return to_bool(r4_value(v), out); }
HRESULT WINAPI VarBoolFromR8(DOUBLE v, VARIANT_BOOL *out) { return to_bool(real_value(v), out); }
HRESULT WINAPI VarBoolFromCy(CY v, VARIANT_BOOL *out) { return to_bool(cy_value(v), out); }
HRESULT WINAPI VarBoolFromDec(const DECIMAL *v, VARIANT_BOOL *out) { return to_bool(dec_value(v), out); }
HRESULT WINAPI VarBoolFromDate(DATE v, VARIANT_BOOL *out) { return to_bool(date_value(v), out); }
HRESULT WINAPI VarBoolFromStr(const OLECHAR *s, LCID lcid, ULONG flags, VARIANT_BOOL *out)
{
    return to_bool(str_value(s, lcid, flags), out);
}
