/* Conversions to VT_BSTR: numbers in the locale's decimal notation,
   booleans as words, dates and times in the locale's short date and time
   pictures. */
#include "convert/convert.h"

#include "date/date.h"
#include "locale/locale.h"
#include "math/number.h"

#include <math.h>

using namespace oa;

namespace {

/* A growing text in a fixed buffer, written for a locale; what does not fit
   is dropped. */
struct Text {
    LCID lcid;
    ULONG flags; /* LOCALE_NOUSEROVERRIDE and the date flags */
    OLECHAR buf[256];
    int n = 0;

    void put(OLECHAR c)
    {
        if (n < (int)(sizeof buf / sizeof buf[0]))
            buf[n++] = c;
    }
    void put(const OLECHAR *s)
    {
        while (*s)
            put(*s++);
    }
    void put_locale(LocaleItem item, int index = 0) { put(locale_text(lcid, item, index, flags)); }
    void put_number(ULONG v, int width)
    {
        char d[12];
        int k = 0;
        do
            d[k++] = (char)('0' + v % 10);
        while (v /= 10);
        while (k < width)
            d[k++] = '0';
        while (k)
            put((OLECHAR)d[--k]);
    }
};

/* An exact decimal written with the locale's separator: D digits with the
   point `scale` places from the right. */
void put_decimal(Text &t, const Number &n)
{
    char d[80];
    int count = n.mag.digits(d);
    if (n.neg && !n.mag.zero())
        t.put('-');
    if (n.scale <= 0) {
        for (int i = 0; i < count; i++)
            t.put((OLECHAR)d[i]);
        for (int i = 0; i < -n.scale && !n.mag.zero(); i++)
            t.put('0');
        return;
    }
    int whole = count - n.scale;
    if (whole > 0)
        for (int i = 0; i < whole; i++)
            t.put((OLECHAR)d[i]);
    else
        t.put('0');
    t.put_locale(LocaleItem::decimal);
    for (int i = whole; i < 0; i++)
        t.put('0');
    for (int i = whole > 0 ? whole : 0; i < count; i++)
        t.put((OLECHAR)d[i]);
}

/* Trailing zeros after the point say nothing. */
void trim(Number &n)
{
    while (n.scale > 0 && !n.mag.zero()) {
        UInt256 q = n.mag;
        if (q.div_small(10))
            break;
        n.mag = q;
        n.scale--;
    }
    if (n.mag.zero())
        n.scale = 0;
}

/* A real at the given precision: plain notation while it has no more
   whole digits than the precision and not too many leading zeros, else a
   mantissa and a power of ten ("1.5E+20"). */
void put_real(Text &t, double v, int digits)
{
    Number n = number_of_real(v, digits);
    char d[80];
    int count = n.mag.digits(d);
    int exp10 = count - 1 - n.scale;
    if (n.mag.zero() || (exp10 >= -4 && exp10 < digits)) {
        put_decimal(t, n);
        return;
    }
    if (n.neg)
        t.put('-');
    t.put((OLECHAR)d[0]);
    if (count > 1) {
        t.put_locale(LocaleItem::decimal);
        for (int i = 1; i < count; i++)
            t.put((OLECHAR)d[i]);
    }
    t.put('E');
    t.put(exp10 < 0 ? '-' : '+');
    t.put_number(exp10 < 0 ? -exp10 : exp10, 2);
}

/* A date or time picture: runs of d, M, y, h, H, m, s and t, quoted
   literals, and anything else as it stands. */
void put_picture(Text &t, const OLECHAR *pic, int year, int month, int day, int hour, int minute, int second)
{
    while (*pic) {
        OLECHAR c = *pic;
        if (c == '\'') {
            for (pic++; *pic && *pic != '\''; pic++)
                t.put(*pic);
            if (*pic)
                pic++;
            continue;
        }
        int run = 1;
        while (pic[run] == c)
            run++;
        pic += run;
        switch (c) {
        case 'd':
            t.put_number(day, run > 1 ? 2 : 1);
            break;
        case 'M':
            if (run >= 3)
                t.put_locale(run == 3 ? LocaleItem::month_abbreviation : LocaleItem::month_name, month - 1);
            else
                t.put_number(month, run);
            break;
        case 'y':
            if (run <= 2)
                t.put_number(year % 100, run);
            else
                t.put_number(year, 4);
            break;
        case 'h':
            t.put_number(hour % 12 ? hour % 12 : 12, run > 1 ? 2 : 1);
            break;
        case 'H':
            t.put_number(hour, run > 1 ? 2 : 1);
            break;
        case 'm':
            t.put_number(minute, run > 1 ? 2 : 1);
            break;
        case 's':
            t.put_number(second, run > 1 ? 2 : 1);
            break;
        case 't': {
            const OLECHAR *period = locale_text(t.lcid, hour < 12 ? LocaleItem::am : LocaleItem::pm, 0, t.flags);
            if (run > 1)
                t.put(period);
            else if (*period)
                t.put(*period);
            break;
        }
        default:
            while (run--)
                t.put(c);
        }
    }
}

/* A DATE's day and time, the time rounded to the second.  A negative DATE
   counts its days back from the epoch and its fraction forward from
   midnight. */
HRESULT put_date(Text &t, DATE d)
{
    if (!date_in_range(d))
        return E_INVALIDARG;
    double whole = trunc(d);
    LONG days = (LONG)whole;
    LONG secs = (LONG)floor(fabs(d - whole) * 86400 + 0.5);
    if (secs >= 86400) {
        secs -= 86400;
        days++;
    }
    ULONG flags = t.flags;
    bool nls = flags & LOCALE_USE_NLS;
    bool show_date = !(flags & VAR_TIMEVALUEONLY) && (nls || (flags & VAR_DATEVALUEONLY) || days);
    bool show_time = !(flags & VAR_DATEVALUEONLY) && (nls || (flags & VAR_TIMEVALUEONLY) || secs);
    if (!show_date && !show_time)
        show_time = true;
    int year, month, day;
    civil_from_days(days, &year, &month, &day);
    if (show_date)
        put_picture(t, locale_text(t.lcid, LocaleItem::short_date, 0, flags), year, month, day, 0, 0, 0);
    if (show_time) {
        if (show_date)
            t.put(' ');
        put_picture(t, locale_text(t.lcid, LocaleItem::time_format, 0, flags), year, month, day, secs / 3600,
                    secs / 60 % 60, secs % 60);
    }
    return S_OK;
}

HRESULT finish(const Text &t, BSTR *out)
{
    *out = SysAllocStringLen(t.buf, t.n);
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

HRESULT oa::to_bstr(const Value &v, BSTR *out)
{
    if (!out)
        return E_INVALIDARG;
    LCID lcid = locale_of(v.lcid);
    Text t;
    t.lcid = lcid;
    t.flags = v.flags;
    switch (v.kind) {
    case Kind::Int:
        put_decimal(t, Number{UInt256::of(magnitude(v.i)), 0, v.i < 0, false});
        break;
    case Kind::UInt:
        put_decimal(t, Number{UInt256::of(v.u), 0, false, false});
        break;
    case Kind::Bool:
        t.put(bool_word(lcid, v.b != 0, v.flags & VAR_LOCALBOOL));
        break;
    case Kind::R4:
    case Kind::R8:
        /* An infinity or a NaN has no digits to write. */
        if (!isfinite(v.r))
            return DISP_E_OVERFLOW;
        put_real(t, v.r, v.kind == Kind::R4 ? 7 : 15);
        break;
    case Kind::Date: {
        HRESULT hr = put_date(t, v.r);
        if (FAILED(hr))
            return hr;
        break;
    }
    case Kind::Cy: {
        Number n = number_of_cy(v.cy);
        trim(n);
        put_decimal(t, n);
        break;
    }
    case Kind::Dec: {
        if (dec_invalid(v.dec))
            return E_INVALIDARG;
        Number n = number_of(v.dec);
        trim(n);
        put_decimal(t, n);
        break;
    }
    case Kind::Str:
        *out = SysAllocString(v.s);
        return *out || !v.s ? S_OK : E_OUTOFMEMORY;
    case Kind::Disp:
        return through_dispatch(v, [out](const Value &x) { return to_bstr(x, out); });
    }
    return finish(t, out);
}

HRESULT WINAPI VarBstrFromR4(FLOAT v, LCID lcid, ULONG flags, BSTR *out)
{
    Value x = r4_value(v);
    x.lcid = lcid;
    x.flags = flags;
    return to_bstr(x, out);
}

HRESULT WINAPI VarBstrFromDate(DATE v, LCID lcid, ULONG flags, BSTR *out)
{
    Value x = date_value(v);
    x.lcid = lcid;
    x.flags = flags;
    return to_bstr(x, out);
}
