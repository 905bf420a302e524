/* The locale texts that conversions read: separators, date and time
   pictures, day-period and month names.  The locales the machine has are
   English (United States), French and Polish. */
#include "convert.h"

using namespace conv;

namespace {

struct Texts {
    WORD language;
    const OLECHAR *decimal, *thousand, *short_date, *time_format, *am, *pm;
    const OLECHAR *months[12], *abbrev_months[12];
};

const Texts locales[] = {
    {LANG_ENGLISH, u".", u",", u"M/d/yyyy", u"h:mm:ss tt", u"AM", u"PM",
     {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September",
      u"October", u"November", u"December"},
     {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"}},
    {LANG_FRENCH, u",", u"\u00a0", u"dd/MM/yyyy", u"HH:mm:ss", u"", u"",
     {u"janvier", u"f\u00e9vrier", u"mars", u"avril", u"mai", u"juin", u"juillet", u"ao\u00fbt", u"septembre",
      u"octobre", u"novembre", u"d\u00e9cembre"},
     {u"janv.", u"f\u00e9vr.", u"mars", u"avr.", u"mai", u"juin", u"juil.", u"ao\u00fbt", u"sept.", u"oct.",
      u"nov.", u"d\u00e9c."}},
    {0x15 /* Polish */, u",", u"\u00a0", u"yyyy-MM-dd", u"HH:mm:ss", u"", u"",
     {u"stycze\u0144", u"luty", u"marzec", u"kwiecie\u0144", u"maj", u"czerwiec", u"lipiec", u"sierpie\u0144",
      u"wrzesie\u0144", u"pa\u017adziernik", u"listopad", u"grudzie\u0144"},
     {u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze", u"lip", u"sie", u"wrz", u"pa\u017a", u"lis", u"gru"}},
};

const Texts *texts_of(LCID lcid)
{
    WORD language = PRIMARYLANGID(LANGIDFROMLCID(locale_of(lcid)));
    for (const Texts &t : locales)
        if (t.language == language)
            return &t;
    return &locales[0];
}

} // namespace

int conv::locale_text(LCID lcid, int what, OLECHAR *buf, int size)
{
    const Texts *t = texts_of(lcid);
    const OLECHAR *s;
    switch (what) {
    case (int)LocaleText::Decimal:
        s = t->decimal;
        break;
    case (int)LocaleText::Thousand:
        s = t->thousand;
        break;
    case (int)LocaleText::ShortDate:
        s = t->short_date;
        break;
    case (int)LocaleText::TimeFormat:
        s = t->time_format;
        break;
    case (int)LocaleText::AM:
        s = t->am;
        break;
    case (int)LocaleText::PM:
        s = t->pm;
        break;
    default:
        if (what >= (int)LocaleText::Month1 && what < (int)LocaleText::Month1 + 12)
            s = t->months[what - (int)LocaleText::Month1];
        else if (what >= (int)LocaleText::AbbrevMonth1 && what < (int)LocaleText::AbbrevMonth1 + 12)
            s = t->abbrev_months[what - (int)LocaleText::AbbrevMonth1];
        else
            return 0;
    }
    int n = 0;
    while (s[n] && n < size - 1) {
        buf[n] = s[n];
        n++;
    }
    if (size > 0)
        buf[n] = 0;
    return n;
}

/* Conversions honour the locale they are given; no setting changes that. */
HRESULT WINAPI GetVarConversionLocaleSetting(ULONG *flags)
{
    if (!flags)
        return E_INVALIDARG;
    *flags = 0;
    return S_OK;
}
