/* Own tests of DATE values: dates before 1899 and rounding of times. */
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
