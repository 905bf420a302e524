/* Own tests of DATE values: dates before 1899, rounding of times, and the
   two-digit years. */
#include <windows.h>
#include <ole2.h>

#include "harness.h"

/* Before 30 December 1899 the fraction still counts forward in the day. */
void entry_dates(void)
{
    UDATE u;
    DATE d = 0;
    ok(VarUdateFromDate(-1.25, 0, &u) == S_OK && u.st.wYear == 1899 && u.st.wMonth == 12 && u.st.wDay == 29 &&
           u.st.wHour == 6,
       "-1.25: %d-%d-%d %d\n", u.st.wYear, u.st.wMonth, u.st.wDay, u.st.wHour);
    ok(VarDateFromUdate(&u, 0, &d) == S_OK && d == -1.25, "back to -1.25: %.10g\n", d);
    ok(VarUdateFromDate(0.99999999, 0, &u) == S_OK && u.st.wDay == 31 && u.st.wHour == 0,
       "rounding into the next day: %d %d\n", u.st.wDay, u.st.wHour);
    ok(VarUdateFromDate(-657434.5, 0, &u) == S_OK && u.st.wYear == 100 && u.st.wHour == 12,
       "first day at noon: %d %d\n", u.st.wYear, u.st.wHour);
}

/* A two-digit year names 1930 to 2029, in an unpacked date as in a text;
   three digits are a year of their own. */
void entry_two_digit_years(void)
{
    static const struct {
        WORD year;
        const char16_t *text;
        WORD full;
    } cases[] = {
        {0, u"1/1/00", 2000}, {5, u"1/1/5", 2005}, {29, u"1/1/29", 2029},
        {30, u"1/1/30", 1930}, {99, u"1/1/99", 1999}, {100, u"1/1/100", 100},
    };
    for (const auto &c : cases) {
        UDATE two = {}, four = {};
        two.st.wYear = c.year;
        four.st.wYear = c.full;
        two.st.wMonth = two.st.wDay = four.st.wMonth = four.st.wDay = 1;
        DATE from_two = 0, from_four = 1, from_text = 2;
        ok(VarDateFromUdate(&two, 0, &from_two) == S_OK && VarDateFromUdate(&four, 0, &from_four) == S_OK &&
               from_two == from_four,
           "year %u: %.1f, not the date of %u (%.1f)\n", c.year, from_two, c.full, from_four);
        ok(VarDateFromStr((OLECHAR *)c.text, MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT), 0,
                          &from_text) == S_OK &&
               from_text == from_four,
           "year %u in a text: %.1f, not %.1f\n", c.year, from_text, from_four);
    }
}
