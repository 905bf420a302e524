/* National language support: locale information, time, date, currency and
   number formats, string comparison and mapping, string folding, default
   locales, language groups and locale settings. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

/* ---- optional functions ---- */

typedef BOOL(WINAPI *EnumSystemLanguageGroupsA_fn)(LANGUAGEGROUP_ENUMPROCA, DWORD, LONG_PTR);
// GetProcAddress returns an untyped function pointer, so nothing checks these signatures at
// compile or link time. They must match the exported functions in parameters and in the WINAPI
// calling convention, or a call through the pointer corrupts its arguments or the stack.
typedef BOOL(WINAPI *EnumLanguageGroupLocalesA_fn)(LANGGROUPLOCALE_ENUMPROCA, LGRPID, DWORD, LONG_PTR);
typedef int(WINAPI *FoldStringA_fn)(DWORD, LPCSTR, int, LPSTR, int);
typedef int(WINAPI *FoldStringW_fn)(DWORD, LPCWSTR, int, LPWSTR, int);
typedef BOOL(WINAPI *IsValidLanguageGroup_fn)(LGRPID, DWORD);

// These pointers have static storage and so start as null. A null pointer means the function is
// not there, and the tests that call through one return early when they find it null.
static EnumSystemLanguageGroupsA_fn fn_EnumSystemLanguageGroupsA;
static EnumLanguageGroupLocalesA_fn fn_EnumLanguageGroupLocalesA;
static FoldStringA_fn fn_FoldStringA;
static FoldStringW_fn fn_FoldStringW;
static IsValidLanguageGroup_fn fn_IsValidLanguageGroup;

// Looks the functions up at run time instead of linking to them, so the program still loads on a
// system whose kernel32 lacks some of them. It must run before the folding and language group
// tests, which would otherwise see null pointers and skip themselves.
static void load_optional_locale_functions(void)
{
    // GetModuleHandleA adds no reference to the module, so there is nothing to release here. If it
    // fails, the pointers simply stay null.
    HMODULE kernel32 = GetModuleHandleA("kernel32");
    if (!kernel32)
        return;
    fn_EnumSystemLanguageGroupsA = (EnumSystemLanguageGroupsA_fn)GetProcAddress(kernel32, "EnumSystemLanguageGroupsA");
    fn_EnumLanguageGroupLocalesA = (EnumLanguageGroupLocalesA_fn)GetProcAddress(kernel32, "EnumLanguageGroupLocalesA");
    fn_FoldStringA = (FoldStringA_fn)GetProcAddress(kernel32, "FoldStringA");
    fn_FoldStringW = (FoldStringW_fn)GetProcAddress(kernel32, "FoldStringW");
    fn_IsValidLanguageGroup = (IsValidLanguageGroup_fn)GetProcAddress(kernel32, "IsValidLanguageGroup");
}

/* ---- the format case protocol ---- */

#define BUFFER_SIZE 128
// Marks a row whose output text is not compared at all, as when no output buffer is passed. It
// differs from an empty text, which check_result does take, though it then compares zero
// characters.
#define NO_TEXT ((const char *)0)
/* An error check that accepts ERROR_INVALID_FLAGS or ERROR_INVALID_PARAMETER. */
#define FLAGS_OR_PARAMETER 0xffffffffUL

// Compares the calling thread's last error with the one a row expects. Callers set the last error
// to 0 just before the tested call, because a successful call need not reset it and an older error
// would otherwise be read. A code without a case here falls through the switch unchecked, so a new
// expected error needs a new case.
static void check_error(DWORD expected)
{
    // The value is read once, before ok runs, because reporting a result may itself call functions
    // that change the last error.
    DWORD error = GetLastError();
    switch (expected) {
    case 0:
        ok(error == 0, "Expected GetLastError() == 0, got %ld\n", error);
        break;
    case ERROR_INVALID_PARAMETER:
        ok(error == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", error);
        break;
    case ERROR_INSUFFICIENT_BUFFER:
        ok(error == ERROR_INSUFFICIENT_BUFFER, "Expected ERROR_INSUFFICIENT_BUFFER, got %ld\n", error);
        break;
    case ERROR_INVALID_FLAGS:
        ok(error == ERROR_INVALID_FLAGS, "Expected ERROR_INVALID_FLAGS, got %ld\n", error);
        break;
    // This value is a marker for the tables and is never expected from the system itself. It
    // covers calls with two things wrong at once, a flag and a record, where either complaint is
    // accepted.
    case FLAGS_OR_PARAMETER:
        ok(error == ERROR_INVALID_FLAGS || error == ERROR_INVALID_PARAMETER,
           "Expected ERROR_INVALID_FLAGS, got %ld\n", error);
        break;
    }
}

/* Error, length and text, in this order. */
static void check_result(int ret, DWORD error, int length, const char *expected, const char *output)
{
    // The error comes first because the last error is easily overwritten by later calls.
    check_error(error);
    // On success the format functions return the number of characters with the terminating null,
    // so lengths in the tables are one more than the visible text: "AM 08:56@13" has 11 characters
    // and length 12. On failure the length is 0.
    ok(ret == length, "Expected Len %d, got %d\n", length, ret);
    // The comparison covers only as many characters as the expected text has, so it accepts output
    // that goes on after it. The length check above is what catches extra characters on success.
    // After a failed call with a short buffer it lets a row state just the part that was written,
    // such as "A".
    if (expected)
        ok(!strncmp(output, expected, strlen(expected)), "Expected '%s', got '%s'\n", expected, output);
}

/* ---- locale information ---- */

static void test_GetLocaleInfoA(void)
{
    int ret;
    // MAKELCID puts the sort order above the 16-bit language identifier. With the default sort,
    // which is 0, the result is the language identifier itself, 0x409, the 1033 used as a plain
    // number in the tables below.
    LCID lcid = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    char buffer[BUFFER_SIZE];

    ok(lcid == 0x409, "wrong LCID calculated - %ld\n", lcid);

    // Clearing the buffer first gives the later comparisons a known terminator and shows whether
    // the call wrote anything.
    memset(buffer, 0, sizeof buffer);
    SetLastError(0);
    // A size of 0 asks for the needed length and must leave the buffer alone. "Monday" has 6
    // characters, so the answer is 7 with the terminator.
    ret = GetLocaleInfoA(lcid, LOCALE_NOUSEROVERRIDE | LOCALE_SDAYNAME1, buffer, 0);
    ok(ret == 7 && !buffer[0], "Expected len=7, got %d\n", ret);

    memset(buffer, 0, sizeof buffer);
    SetLastError(0);
    // Three bytes cannot hold the 7 that are needed. The call must fail and return 0, yet still
    // leave the first three characters in the buffer.
    ret = GetLocaleInfoA(lcid, LOCALE_NOUSEROVERRIDE | LOCALE_SDAYNAME1, buffer, 3);
    ok(GetLastError() == ERROR_INSUFFICIENT_BUFFER, "Expected ERROR_INSUFFICIENT_BUFFER, got %ld\n", GetLastError());
    ok(ret == 0, "Expected Len %d, got %d\n", 0, ret);
    // Four bytes are compared: the three letters and the zero that memset left behind them. This
    // also proves that the call wrote nothing past the third byte.
    ok(!memcmp(buffer, "Mon", 4), "Expected 'Mon', got '%s'\n", buffer);

    memset(buffer, 0, sizeof buffer);
    SetLastError(0);
    // LOCALE_NOUSEROVERRIDE keeps the user's own regional settings out of the result, so the text
    // can be fixed in the test.
    ret = GetLocaleInfoA(lcid, LOCALE_NOUSEROVERRIDE | LOCALE_SDAYNAME1, buffer, 10);
    ok(GetLastError() == 0, "Expected GetLastError() == 0, got %ld\n", GetLastError());
    ok(ret == 7, "Expected Len %d, got %d\n", 7, ret);
    ok(!memcmp(buffer, "Monday", 7), "Expected 'Monday', got '%s'\n", buffer);
}

/* ---- time formats ---- */

#define KEEP -1

// One call of GetTimeFormatA and its outcome. A null picture asks for the locale's own format, and
// null_output passes a null buffer. The size is given separately from null_output, so a row can
// combine a real buffer with size 0.
struct time_case {
    DWORD flags;
    // KEEP in hour leaves minute and second alone too, because the runner looks at hour alone
    // before it writes the three of them.
    int hour, minute, second, month; /* KEEP leaves the field */
    const char *picture;
    BOOL null_output;
    int size;
    DWORD error;
    int length;
    const char *expected;
};

// The rows run in order on one shared SYSTEMTIME. The first row must stay first: it keeps the fill
// value in the hour and so expects ERROR_INVALID_PARAMETER, before the second row stores 8:56:13.
// The last row puts 60 into the month and still succeeds, which shows that the date fields are not
// checked when a time is formatted.
static const struct time_case time_cases[] = {
    {8, KEEP, KEEP, KEEP, KEEP, "tt HH':'mm'@'ss", FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {8, 8, 56, 13, KEEP, "tt HH':'mm'@'ss", FALSE, 128, 0, 12, "AM 08:56@13"},
    {8, 8, 56, 13, KEEP, "tt HH':'mm'@'ss", FALSE, 2, ERROR_INSUFFICIENT_BUFFER, 0, "A"},
    {8, 8, 56, 13, KEEP, "tt HH':'mm'@'ss", TRUE, 0, 0, 12, NO_TEXT},
    {LOCALE_NOUSEROVERRIDE | TIME_NOMINUTESORSECONDS, 8, 56, 13, KEEP, NULL, FALSE, 128, 0, 5, "8 AM"},
    {1, 8, 56, 13, KEEP, "m1s2m3s4", FALSE, 128, 0, 1, ""},
    {LOCALE_NOUSEROVERRIDE | TIME_NOSECONDS, 8, 56, 13, KEEP, NULL, FALSE, 128, 0, 8, "8:56 AM"},
    {2, 8, 56, 13, KEEP, "h:m:s tt", FALSE, 128, 0, 8, "8:56 AM"},
    {2, 8, 56, 13, KEEP, "h.@:m.@:s.@:tt", FALSE, 128, 0, 9, "8.@:56AM"},
    {2, 8, 56, 13, KEEP, "s1s2s3", FALSE, 128, 0, 1, ""},
    {0, 8, 56, 13, KEEP, "t/tt", FALSE, 128, 0, 5, "A/AM"},
    {0, 13, 56, 13, KEEP, "t/tt", FALSE, 128, 0, 5, "P/PM"},
    {4, 13, 56, 13, KEEP, "h1t2tt3m", FALSE, 128, 0, 4, "156"},
    {8, 13, 56, 13, KEEP, "h:m:s tt", FALSE, 128, 0, 12, "13:56:13 PM"},
    {8, 13, 56, 13, KEEP, "h:m:s", FALSE, 128, 0, 9, "13:56:13"},
    {0, 14, 5, 3, KEEP, "h hh H HH m mm s ss t tt", FALSE, 128, 0, 26, "2 02 14 14 5 05 3 03 P PM"},
    {0, 0, 5, 3, KEEP, "h/H/hh/HH", FALSE, 128, 0, 11, "12/0/12/00"},
    {0, 0, 5, 3, KEEP, "h:m:s tt", FALSE, 128, 0, 10, "12:5:3 AM"},
    {0, 8, 56, 13, KEEP, "h:hh:hhh H:HH:HHH m:mm:mmm M:MM:MMM s:ss:sss S:SS:SSS", FALSE, 128, 0, 52,
     "8:08:08 8:08:08 56:56:56 M:MM:MMM 13:13:13 S:SS:SSS"},
    {0, 8, 56, 13, KEEP, "h", FALSE, 0, 0, 2, "text"},
    {0, 8, 56, 13, KEEP, "h 'h' H 'H' HH 'HH' m 'm' s 's' t 't' tt 'tt'", FALSE, 128, 0, 34,
     "8 h 8 H 08 HH 56 m 13 s A t AM tt"},
    {0, 8, 56, 13, KEEP, "'''", FALSE, 128, 0, 2, "'"},
    {0, 8, 56, 13, KEEP, "''''", FALSE, 128, 0, 2, "'"},
    {0, 8, 56, 13, KEEP, "''HHHHHH", FALSE, 128, 0, 3, "08"},
    {0, 8, 56, 13, KEEP, "'''HHHHHH'", FALSE, 128, 0, 8, "'HHHHHH"},
    {0, 8, 56, 13, KEEP, "'''HHHHHH", FALSE, 128, 0, 8, "'HHHHHH"},
    {4, 8, 56, 13, KEEP, "'123'tt", FALSE, 128, 0, 1, ""},
    {0, 25, 56, 13, KEEP, "'123'tt", FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, 12, 56, 13, 60, "h:m:s", FALSE, 128, 0, 9, "12:56:13"},
};

// Runs the table against locale 1033. The time carries over from row to row and changes just where
// a row sets it, whereas the last error and the output buffer are set afresh for each row.
static void test_GetTimeFormatA(void)
{
    int ret;
    unsigned i;
    SYSTEMTIME curtime;
    char buffer[BUFFER_SIZE], input[BUFFER_SIZE], expected[BUFFER_SIZE];

    // Filling with the byte 2 makes each 16-bit field 0x0202, which is 514. That is no valid hour,
    // minute or second, so the first row, which keeps the fields, must be rejected.
    memset(&curtime, 2, sizeof curtime);
    memset(buffer, 0, sizeof buffer);
    for (i = 0; i < sizeof time_cases / sizeof *time_cases; i++) {
        const struct time_case *c = &time_cases[i];
        // KEEP is -1, which no row uses as a real hour. Impossible hours are still allowed in the
        // table: the row with 25 is stored here and must make the call fail.
        if (c->hour != KEEP) {
            curtime.wHour = c->hour;
            curtime.wMinute = c->minute;
            curtime.wSecond = c->second;
            // The milliseconds are set to a valid value together with the rest, since the fill
            // value of 514 would otherwise remain there.
            curtime.wMilliseconds = 22;
        }
        if (c->month != KEEP)
            curtime.wMonth = c->month;
        // With no picture the old contents of input stay in place, but the call below then gets a
        // null pointer and not this buffer.
        if (c->picture)
            strcpy(input, c->picture);
        // A row without text still needs a valid string here, as strcpy cannot take a null
        // pointer. The check below goes back to c->expected to tell the two cases apart.
        strcpy(expected, c->expected ? c->expected : "");
        SetLastError(0);
        // A real buffer with size 0 is a length query and must not be written. The buffer is
        // preset to "text" and the row expects "text" back with length 2, for "8" and its
        // terminator.
        if (c->size == 0 && !c->null_output)
            strcpy(buffer, "text");
        else
            buffer[0] = 0;
        // The two conditional arguments turn the row's choices into null pointers: no picture
        // means the locale's format, and no output buffer belongs with a length query.
        ret = GetTimeFormatA(1033, c->flags, &curtime, c->picture ? input : NULL, c->null_output ? NULL : buffer,
                             c->size);
        check_result(ret, c->error, c->length, c->expected ? expected : NO_TEXT, buffer);
    }
}

/* ---- date formats ---- */

struct date_case {
    // With a null picture these flags choose the locale's format. Together with a picture, the
    // DATE_ values are expected to fail with ERROR_INVALID_FLAGS.
    DWORD flags;
    // FALSE leaves the date as the rows before it left it, or at the fill value in the first row.
    BOOL set_date;
    // The date rows use the hour 36, which no clock has, and still expect success where the rest
    // is valid: the time part plays no role in formatting a date.
    int hour; /* KEEP leaves it */
    const char *picture;
    BOOL null_output;
    int size;
    DWORD error;
    int length;
    const char *expected;
};

// The first row sees the fill value in the date and must fail, so it has to stay first. In the
// pictures, text between single quotes is copied, and a doubled quote inside it gives one quote:
// four quotes before yy yield '02. That text, "Sat, May 04 '02", has 15 characters and so length
// 16. The row without an output buffer expects the same 16, while the row with size 2 must fail.
static const struct date_case date_cases[] = {
    {0, FALSE, KEEP, "ddd',' MMM dd yy", FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, TRUE, KEEP, "ddd',' MMM dd yy", FALSE, 128, 0, 15, "Sat, May 04 02"},
    {0, TRUE, KEEP, "ddd',' MMM dd yy", FALSE, 128, 0, 15, "Sat, May 04 02"},
    {0, TRUE, 36, "ddd',' MMM dd ''''yy", FALSE, 128, 0, 16, "Sat, May 04 '02"},
    {0, TRUE, 36, "ddd',' MMM dd ''''yy", TRUE, 0, 0, 16, ""},
    {0, TRUE, 36, "ddd',' MMM dd ''''yy", FALSE, 2, ERROR_INSUFFICIENT_BUFFER, 0, ""},
    {LOCALE_NOUSEROVERRIDE, TRUE, 36, NULL, FALSE, 128, 0, 9, "5/4/2002"},
    {LOCALE_NOUSEROVERRIDE | DATE_LONGDATE, TRUE, 36, NULL, FALSE, 128, 0, 23, "Saturday, May 04, 2002"},
    {LOCALE_NOUSEROVERRIDE | DATE_YEARMONTH, TRUE, 36, "ddd',' MMM dd ''''yy", FALSE, 128, ERROR_INVALID_FLAGS, 0,
     ""},
    {DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH, TRUE, 36, "m/d/y", FALSE, 128, ERROR_INVALID_FLAGS, 0, ""},
};

// Runs the date table on one SYSTEMTIME that persists between rows, in the same way as the time
// test.
static void test_GetDateFormatA(void)
{
    int ret;
    unsigned i;
    SYSTEMTIME curtime;
    char buffer[BUFFER_SIZE], input[BUFFER_SIZE], expected[BUFFER_SIZE];

    // Year, month and day become 514 each. There is no such month or day, so the row that leaves
    // the date unset gets ERROR_INVALID_PARAMETER.
    memset(&curtime, 2, sizeof curtime);
    memset(buffer, 0, sizeof buffer);
    for (i = 0; i < sizeof date_cases / sizeof *date_cases; i++) {
        const struct date_case *c = &date_cases[i];
        // May 4, 2002 was a Saturday, while wDayOfWeek 3 stands for Wednesday. The expected "Sat"
        // and "Saturday" therefore prove that the day name is computed from the date.
        if (c->set_date) {
            curtime.wYear = 2002;
            curtime.wMonth = 5;
            curtime.wDay = 4;
            curtime.wDayOfWeek = 3; /* a Saturday: the function must not believe this */
        }
        if (c->hour != KEEP)
            curtime.wHour = c->hour;
        if (c->picture)
            strcpy(input, c->picture);
        // Unlike the time table, this one has a text in each row, so no null check is needed
        // before the copy. A new row must not use NO_TEXT here.
        strcpy(expected, c->expected);
        SetLastError(0);
        buffer[0] = 0;
        ret = GetDateFormatA(1033, c->flags, &curtime, c->picture ? input : NULL, c->null_output ? NULL : buffer,
                             c->size);
        check_result(ret, c->error, c->length, expected, buffer);
    }
}

// A call of the wide version. Its texts are stored as plain char strings and converted in the
// runner, which keeps the table readable.
struct date_w_case {
    LCID lcid;
    DWORD flags;
    // FALSE passes a null time, which makes the function use the current date. Such rows cannot
    // expect a real date, so their pictures are empty.
    BOOL has_time;
    const char *picture;
    BOOL null_output;
    int size;
    DWORD error;
    int length;
    const char *expected;
};

// The second and third rows differ just in size: a null buffer with size 128 is an error, while
// with size 0 it is a length query that gives 1 for the terminator of an empty text. In the last
// row "Wednesday 23 October 2002" has 25 characters and so length 26.
static const struct date_w_case date_w_cases[] = {
    {LOCALE_SYSTEM_DEFAULT, DATE_LONGDATE, FALSE, "", FALSE, 128, ERROR_INVALID_FLAGS, 0, ""},
    {1033, 0, FALSE, "", TRUE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {1033, 0, FALSE, "", TRUE, 0, 0, 1, ""},
    {1033, 0, TRUE, "dddd d MMMM yyyy", FALSE, 128, 0, 26, "Wednesday 23 October 2002"},
};

// Checks the wide function with its own comparison, since check_result works on char strings. The
// error check is shared with the other format tests.
static void test_GetDateFormatW(void)
{
    int ret;
    unsigned i;
    SYSTEMTIME curtime;
    WCHAR buffer[BUFFER_SIZE], input[BUFFER_SIZE], expected[BUFFER_SIZE];

    for (i = 0; i < sizeof date_w_cases / sizeof *date_w_cases; i++) {
        const struct date_w_case *c = &date_w_cases[i];
        // curtime is not initialized before this point. That is harmless for the rows without a
        // time, because they pass a null pointer instead of it.
        if (c->has_time) {
            curtime.wYear = 2002;
            curtime.wMonth = 10;
            curtime.wDay = 23;
            // SYSTEMTIME counts Sunday as 0 to Saturday as 6, so this value is far out of range
            // and must neither fail the call nor reach the output.
            curtime.wDayOfWeek = 45612; /* the day of the week is computed */
            curtime.wHour = 65432;      /* the time fields are ignored */
            curtime.wMinute = 34512;
            curtime.wSecond = 65535;
            curtime.wMilliseconds = 12345;
        }
        // The length -1 converts up to and including the terminator, so both wide strings are
        // properly ended.
        MultiByteToWideChar(CP_ACP, 0, c->picture, -1, input, BUFFER_SIZE);
        MultiByteToWideChar(CP_ACP, 0, c->expected, -1, expected, BUFFER_SIZE);
        SetLastError(0);
        buffer[0] = 0;
        ret = GetDateFormatW(c->lcid, c->flags, c->has_time ? &curtime : NULL, input, c->null_output ? NULL : buffer,
                             c->size);
        // A system without the wide version reports ERROR_CALL_NOT_IMPLEMENTED, and then the whole
        // table is skipped. Asking on the first row is enough, since it depends on the function
        // and not on the arguments.
        if (i == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
            return;
        check_error(c->error);
        ok(ret == c->length, "Expected Len %d, got %d\n", c->length, ret);
        // memcmp counts bytes, hence the factor sizeof(WCHAR). The terminator is left out, so an
        // empty expected text compares nothing and the length check decides alone.
        ok(!memcmp(buffer, expected, lstrlenW(expected) * sizeof(WCHAR)), "Bad conversion\n");
    }
}

/* ---- currency and number formats ---- */

enum record_use { NO_RECORD, RECORD };

// A row for both the currency and the number function, which take the same kinds of arguments.
// RECORD passes the format record while it is still zeroed, with null separator pointers. These
// tables use it just for calls that must fail.
struct number_case {
    DWORD flags;
    // The input is a plain number: an optional leading minus, digits and at most one point.
    // Separators, a trailing minus, a second point and a leading space are rejected in the first
    // rows of both tables.
    const char *text;
    enum record_use record;
    BOOL null_output;
    int size;
    DWORD error;
    int length;
    const char *expected;
};

// The valid rows show rounding to two decimals: 2353.111 gives "$2,353.11", but 2353.119 gives
// "$2,353.12". The short buffer row expects "$" to have been written although the call returns 0.
// "($2,353.00)" has 11 characters and so length 12, the negative form of this locale being in
// parentheses.
static const struct number_case currency_cases[] = {
    {0, "23", NO_RECORD, TRUE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "23,53", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "--", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "0-", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "0..", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, " 0.1", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {LOCALE_NOUSEROVERRIDE, "1234", NO_RECORD, FALSE, 2, ERROR_INSUFFICIENT_BUFFER, 0, "$"},
    {LOCALE_NOUSEROVERRIDE, "2353", RECORD, FALSE, 128, FLAGS_OR_PARAMETER, 0, ""},
    {0, "2353", RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {LOCALE_NOUSEROVERRIDE, "2353", NO_RECORD, FALSE, 128, 0, 10, "$2,353.00"},
    {LOCALE_NOUSEROVERRIDE, "-2353", NO_RECORD, FALSE, 128, 0, 12, "($2,353.00)"},
    {LOCALE_NOUSEROVERRIDE, "2353.1", NO_RECORD, FALSE, 128, 0, 10, "$2,353.10"},
    {LOCALE_NOUSEROVERRIDE, "2353.111", NO_RECORD, FALSE, 128, 0, 10, "$2,353.11"},
    {LOCALE_NOUSEROVERRIDE, "2353.119", NO_RECORD, FALSE, 128, 0, 10, "$2,353.12"},
};

/* Rows that pass the record, each setting some of its fields. */
struct record_case {
    const char *text;
    // Grouping gives the digits in a group: 2 turns 2353 into 23,53, and 0 gives no separators.
    // The digits field counts decimals after the point.
    int digits, leading_zero, grouping; /* KEEP leaves the field */
    // TRUE stores the separator pointers in the record. They stay there, so the first row of each
    // table sets them and the later rows rely on it.
    BOOL set_texts;
    // These numbers select where the sign, and for currency the symbol, stand around the amount.
    // The number table leaves positive_order at KEEP, since that record has no such field.
    int negative_order, positive_order;
    int length;
    const char *expected;
};

// The rows build on each other and cannot be reordered or removed singly. The first sets the whole
// record, the second sets one decimal, the third groups by 2, and the fourth turns on the leading
// zero, so ".5" becomes "$0.5". From then on the decimals stay at 1, which is why "1" prints as
// 1.0. The rows for "-1" step through the negative orders 0 to 15, each moving the sign, the
// symbol or a space.
static const struct record_case currency_record_cases[] = {
    {"2353", 0, 0, 0, TRUE, 0, 0, 6, "$2353"},
    {"2353", 1, KEEP, KEEP, FALSE, KEEP, KEEP, 8, "$2353.0"},
    {"2353", KEEP, KEEP, 2, FALSE, KEEP, KEEP, 9, "$23,53.0"},
    {".5", KEEP, 1, KEEP, FALSE, KEEP, KEEP, 5, "$0.5"},
    {"1", KEEP, KEEP, KEEP, FALSE, KEEP, 1, 5, "1.0$"},
    {"1", KEEP, KEEP, KEEP, FALSE, KEEP, 2, 6, "$ 1.0"},
    {"1", KEEP, KEEP, KEEP, FALSE, KEEP, 3, 6, "1.0 $"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 0, KEEP, 7, "($1.0)"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 1, KEEP, 6, "-$1.0"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 2, KEEP, 6, "$-1.0"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 3, KEEP, 6, "$1.0-"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 4, KEEP, 7, "(1.0$)"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 5, KEEP, 6, "-1.0$"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 6, KEEP, 6, "1.0-$"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 7, KEEP, 6, "1.0$-"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 8, KEEP, 7, "-1.0 $"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 9, KEEP, 7, "-$ 1.0"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 10, KEEP, 7, "1.0 $-"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 11, KEEP, 7, "$ 1.0-"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 12, KEEP, 7, "$ -1.0"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 13, KEEP, 7, "1.0- $"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 14, KEEP, 8, "($ 1.0)"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 15, KEEP, 8, "(1.0 $)"},
};

// These are arrays and not literals because the record's fields are pointers to non-const char.
// They have static storage, so the pointers kept in the record stay valid through the loop.
static char currency_decimal[] = ".", currency_thousand[] = ",", currency_symbol[] = "$";

// Writes a record field unless the row says KEEP. Without the test, KEEP would be converted from
// -1 to the largest UINT and stored as a real setting.
static void set_field(UINT *field, int value)
{
    if (value != KEEP)
        *field = value;
}

// Works in two passes over one record. The first needs it zeroed, for the rows that must fail. The
// second fills it step by step from the other table and expects success in each row.
static void test_GetCurrencyFormatA(void)
{
    int ret;
    unsigned i;
    CURRENCYFMTA format;
    char buffer[BUFFER_SIZE], input[BUFFER_SIZE], expected[BUFFER_SIZE];

    // Null separator and symbol pointers make the record unusable, which the RECORD rows depend
    // on. The second pass must therefore not run before the first.
    memset(&format, 0, sizeof format);
    memset(buffer, 0, sizeof buffer);
    for (i = 0; i < sizeof currency_cases / sizeof *currency_cases; i++) {
        const struct number_case *c = &currency_cases[i];
        strcpy(input, c->text);
        strcpy(expected, c->expected);
        SetLastError(0);
        buffer[0] = 0;
        // Without a record the function takes the format from the locale, with
        // LOCALE_NOUSEROVERRIDE keeping the user's changes out.
        ret = GetCurrencyFormatA(1033, c->flags, input, c->record == RECORD ? &format : NULL,
                                 c->null_output ? NULL : buffer, c->size);
        check_result(ret, c->error, c->length, expected, buffer);
    }
    for (i = 0; i < sizeof currency_record_cases / sizeof *currency_record_cases; i++) {
        const struct record_case *c = &currency_record_cases[i];
        // The fields are updated in place and nothing is reset between rows, which is what gives
        // KEEP its meaning.
        set_field(&format.NumDigits, c->digits);
        set_field(&format.LeadingZero, c->leading_zero);
        set_field(&format.Grouping, c->grouping);
        if (c->set_texts) {
            format.lpDecimalSep = currency_decimal;
            format.lpThousandSep = currency_thousand;
            format.lpCurrencySymbol = currency_symbol;
        }
        set_field(&format.NegativeOrder, c->negative_order);
        set_field(&format.PositiveOrder, c->positive_order);
        strcpy(input, c->text);
        strcpy(expected, c->expected);
        SetLastError(0);
        buffer[0] = 0;
        // The flags are 0 because the record already describes the whole format. The earlier rows
        // show that LOCALE_NOUSEROVERRIDE together with a record is an error.
        ret = GetCurrencyFormatA(1033, 0, input, &format, buffer, BUFFER_SIZE);
        check_result(ret, 0, c->length, expected, buffer);
    }
}

// The same inputs as for currency, so the two functions can be compared directly. Here a negative
// number gets a leading minus, "-2,353.00" with length 10, and "-353" shows that three digits get
// no separator.
static const struct number_case number_cases[] = {
    {0, "23", NO_RECORD, TRUE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "23,53", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "--", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "0-", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, "0..", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {0, " 0.1", NO_RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {LOCALE_NOUSEROVERRIDE, "1234", NO_RECORD, FALSE, 2, ERROR_INSUFFICIENT_BUFFER, 0, "1"},
    {LOCALE_NOUSEROVERRIDE, "2353", RECORD, FALSE, 128, FLAGS_OR_PARAMETER, 0, ""},
    {0, "2353", RECORD, FALSE, 128, ERROR_INVALID_PARAMETER, 0, ""},
    {LOCALE_NOUSEROVERRIDE, "2353", NO_RECORD, FALSE, 128, 0, 9, "2,353.00"},
    {LOCALE_NOUSEROVERRIDE, "-2353", NO_RECORD, FALSE, 128, 0, 10, "-2,353.00"},
    {LOCALE_NOUSEROVERRIDE, "-353", NO_RECORD, FALSE, 128, 0, 8, "-353.00"},
    {LOCALE_NOUSEROVERRIDE, "2353.1", NO_RECORD, FALSE, 128, 0, 9, "2,353.10"},
    {LOCALE_NOUSEROVERRIDE, "2353.111", NO_RECORD, FALSE, 128, 0, 9, "2,353.11"},
    {LOCALE_NOUSEROVERRIDE, "2353.119", NO_RECORD, FALSE, 128, 0, 9, "2,353.12"},
};

// Again each row builds on the record as the row before left it. With one decimal and the leading
// zero kept, the rows for "-1" go through the negative orders 0 to 4, from "(1.0)" to "1.0 -".
// Lengths include the terminator: "(1.0)" counts 6.
static const struct record_case number_record_cases[] = {
    {"2353", 0, 0, 0, TRUE, 0, KEEP, 5, "2353"},
    {"2353", 1, KEEP, KEEP, FALSE, KEEP, KEEP, 7, "2353.0"},
    {"2353", KEEP, KEEP, 2, FALSE, KEEP, KEEP, 8, "23,53.0"},
    {".5", KEEP, 1, KEEP, FALSE, KEEP, KEEP, 4, "0.5"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 0, KEEP, 6, "(1.0)"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 1, KEEP, 5, "-1.0"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 2, KEEP, 6, "- 1.0"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 3, KEEP, 5, "1.0-"},
    {"-1", KEEP, KEEP, KEEP, FALSE, 4, KEEP, 6, "1.0 -"},
};

// The number record needs just these two texts. It has no currency symbol.
static char number_decimal[] = ".", number_thousand[] = ",";

// Follows the two passes of the currency test with a NUMBERFMTA, then adds one check of a second
// locale, whose separators differ.
static void test_GetNumberFormatA(void)
{
    int ret;
    unsigned i;
    NUMBERFMTA format;
    char buffer[BUFFER_SIZE], input[BUFFER_SIZE], expected[BUFFER_SIZE];

    // The zeroed record has null separators, and the RECORD rows of the first table expect it to
    // be refused.
    memset(&format, 0, sizeof format);
    memset(buffer, 0, sizeof buffer);
    for (i = 0; i < sizeof number_cases / sizeof *number_cases; i++) {
        const struct number_case *c = &number_cases[i];
        strcpy(input, c->text);
        strcpy(expected, c->expected);
        SetLastError(0);
        buffer[0] = 0;
        ret = GetNumberFormatA(1033, c->flags, input, c->record == RECORD ? &format : NULL,
                               c->null_output ? NULL : buffer, c->size);
        check_result(ret, c->error, c->length, expected, buffer);
    }
    for (i = 0; i < sizeof number_record_cases / sizeof *number_record_cases; i++) {
        const struct record_case *c = &number_record_cases[i];
        set_field(&format.NumDigits, c->digits);
        set_field(&format.LeadingZero, c->leading_zero);
        set_field(&format.Grouping, c->grouping);
        if (c->set_texts) {
            format.lpDecimalSep = number_decimal;
            format.lpThousandSep = number_thousand;
        }
        // NUMBERFMTA has no positive order, so the row's positive_order is not read here.
        set_field(&format.NegativeOrder, c->negative_order);
        strcpy(input, c->text);
        strcpy(expected, c->expected);
        SetLastError(0);
        buffer[0] = 0;
        ret = GetNumberFormatA(1033, 0, input, &format, buffer, BUFFER_SIZE);
        check_result(ret, 0, c->length, expected, buffer);
    }

    // The last check needs locale 1036. Where it is not valid the test ends here, after the two
    // tables have run.
    if (!IsValidLocale(1036, 0))
        return;
    strcpy(input, "-12345");
    // The literal is split because a hex escape takes in as many hex digits as follow it. Written
    // in one piece, \xa0345 would be read as a single character value. The compiler joins the two
    // parts after reading the escape.
    strcpy(expected, "-12\xa0"
                     "345,00");
    SetLastError(0);
    buffer[0] = 0;
    // This locale separates groups with the byte 0xa0 and decimals with a comma. The text has 10
    // characters: the minus, 12, the separator, 345, the comma and 00. With the terminator that
    // makes 11.
    ret = GetNumberFormatA(1036, LOCALE_NOUSEROVERRIDE, input, NULL, buffer, BUFFER_SIZE);
    check_result(ret, 0, 11, expected, buffer);
}

/* ---- string comparison ---- */

struct compare_case {
    // The locale is part of the row, since the sort order may depend on it.
    LCID lcid;
    DWORD flags;
    const char *first;
    // A length of -1 means that the text ends at its zero. Any other value counts characters, so 0
    // makes the text empty and a larger one can reach past an embedded zero.
    int first_length;
    const char *second;
    int second_length;
    // CompareStringA returns 1 for less, 2 for equal and 3 for greater. 0 means failure, so no row
    // can mistake an error for a result.
    int expected;
    // A complete format string with one %d, which receives the actual result. A percent sign in a
    // compared text would have to be doubled here.
    const char *message;
};

// With case ignored, "Salut" equals "SaLuT" but is less than the longer "Salute". "haha" is less
// than "hoho", yet greater when the second length is 0, because that makes the second text empty.
// In the last row the length 5 covers "Salut" exactly, so a counted and a zero-ended text compare
// as equal.
static const struct compare_case compare_cases[] = {
    {1036, NORM_IGNORECASE, "Salut", -1, "Salute", -1, 1, "(Salut/Salute) Expected 1, got %d\n"},
    {1036, NORM_IGNORECASE, "Salut", -1, "SaLuT", -1, 2, "(Salut/SaLuT) Expected 2, got %d\n"},
    {1036, NORM_IGNORECASE, "Salut", -1, "hola", -1, 3, "(Salut/hola) Expected 3, got %d\n"},
    {1036, NORM_IGNORECASE, "haha", -1, "hoho", -1, 1, "(haha/hoho) Expected 1, got %d\n"},
    {1033, NORM_IGNORECASE, "haha", -1, "hoho", -1, 1, "(haha/hoho) Expected 1, got %d\n"},
    {1033, NORM_IGNORECASE, "haha", -1, "hoho", 0, 3, "(haha/hoho) Expected 3, got %d\n"},
    {1033, NORM_IGNORECASE, "Salut", 5, "saLuT", -1, 2, "(Salut/saLuT) Expected 2, got %d\n"},
};

// Case counts just when the letters are otherwise equal: "AAA" is greater than "aaa" but less than
// "aab". A hyphen or an apostrophe has little weight by default, so "-o" sorts by its letter after
// "/m"; SORT_STRINGSORT treats both as ordinary symbols and reverses the result. The last rows
// cover counted lengths: a trailing zero makes no difference, and "A" after an embedded zero still
// gives equality. With length 7 the first text lacks its last letter and is less.
static const struct compare_case collation_cases[] = {
    {LOCALE_SYSTEM_DEFAULT, 0, "EndDialog", -1, "_Property", -1, 3, "EndDialog vs _Property ... expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "osp_vba.sreg0070", -1, "_IEWWBrowserComp", -1, 3,
     "osp_vba.sreg0070 vs _IEWWBrowserComp ... expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "r", -1, "\\", -1, 3, "r vs \\ ... expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "osp_vba.sreg0031", -1, "OriginalDatabase", -1, 3,
     "osp_vba.sreg0031 vs OriginalDatabase ... expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "AAA", -1, "aaa", -1, 3, "AAA vs aaa expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "AAA", -1, "aab", -1, 1, "AAA vs aab expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "AAA", -1, "Aab", -1, 1, "AAA vs Aab expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, ".AAA", -1, "Aab", -1, 1, ".AAA vs Aab expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, ".AAA", -1, "A.ab", -1, 1, ".AAA vs A.ab expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "aa", -1, "AB", -1, 1, "aa vs AB expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "aa", -1, "Aab", -1, 1, "aa vs Aab expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "aB", -1, "Aab", -1, 3, "aB vs Aab expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "Ba", -1, "bab", -1, 1, "Ba vs bab expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "{100}{83}{71}{71}{71}", -1, "Global_DataAccess_JRO", -1, 1,
     "{100}{83}{71}{71}{71} vs Global_DataAccess_JRO expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "a", -1, "{", -1, 3, "a vs { expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "A", -1, "{", -1, 3, "A vs { expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "3.5", 0, "4.0", -1, 1, "3.5/0 vs 4.0/-1 expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "3.5", -1, "4.0", -1, 1, "3.5 vs 4.0 expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "3.520.4403.2", -1, "4.0.2927.10", -1, 1,
     "3.520.4403.2 vs 4.0.2927.10 expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "-o", -1, "/m", -1, 3, "-o vs /m expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "/m", -1, "-o", -1, 1, "/m vs -o expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT, "-o", -1, "/m", -1, 1, "-o vs /m expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT, "/m", -1, "-o", -1, 3, "/m vs -o expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "'o", -1, "/m", -1, 3, "'o vs /m expected 3, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, 0, "/m", -1, "'o", -1, 1, "/m vs 'o expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT, "'o", -1, "/m", -1, 1, "'o vs /m expected 1, got %d\n"},
    {LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT, "/m", -1, "'o", -1, 3, "/m vs 'o expected 3, got %d\n"},
    {LOCALE_USER_DEFAULT, 0, "aLuZkUtZ", 8, "aLuZkUtZ", 9, 2, "aLuZkUtZ vs aLuZkUtZ\\0 expected 2, got %d\n"},
    {LOCALE_USER_DEFAULT, 0, "aLuZkUtZ", 7, "aLuZkUtZ\0A", 10, 1, "aLuZkUtZ vs aLuZkUtZ\\0A expected 1, got %d\n"},
    {LOCALE_USER_DEFAULT, 0, "aLuZkUtZ", 8, "aLuZkUtZ\0A", 10, 2, "aLuZkUtZ vs aLuZkUtZ\\0A expected 2, got %d\n"},
    {LOCALE_USER_DEFAULT, 0, "aLu\0ZkUtZ", 8, "aLu\0ZkUtZ\0A", 10, 2,
     "aLu\\0ZkUtZ vs aLu\\0ZkUtZ\\0A expected 2, got %d\n"},
};

// Passes the row's own message as the format string. The count is handed in because an array
// parameter is just a pointer and its size is lost here.
static void run_compare_cases(const struct compare_case *cases, unsigned count)
{
    unsigned i;
    for (i = 0; i < count; i++) {
        const struct compare_case *c = &cases[i];
        int ret = CompareStringA(c->lcid, c->flags, c->first, c->first_length, c->second, c->second_length);
        ok(ret == c->expected, c->message, ret);
    }
}

// Runs the general rows, then the invalid flag and the null handling of lstrcmpA, and last the
// collation rows for the default locales.
static void test_CompareStringA(void)
{
    int ret;

    run_compare_cases(compare_cases, sizeof compare_cases / sizeof *compare_cases);

    // The last error is preset to a value the function would not report, so the check proves that
    // this very call set ERROR_INVALID_FLAGS.
    SetLastError(0xdeadbeef);
    ret = CompareStringA(LOCALE_SYSTEM_DEFAULT, 0x10, "NULL", -1, "NULL", -1);
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());
    ok(!ret, "CompareStringA must fail with invalid flag\n");

    // lstrcmpA accepts null pointers: two nulls are equal, and a null sorts before even an empty
    // string. Its results are -1, 0 and 1, not the 1 to 3 of CompareStringA.
    ret = lstrcmpA("", "");
    ok(ret == 0, "lstrcmpA(\"\", \"\") should return 0, got %d\n", ret);
    ret = lstrcmpA(NULL, NULL);
    ok(ret == 0, "lstrcmpA(NULL, NULL) should return 0, got %d\n", ret);
    ret = lstrcmpA("", NULL);
    ok(ret == 1, "lstrcmpA(\"\", NULL) should return 1, got %d\n", ret);
    ret = lstrcmpA(NULL, "");
    ok(ret == -1, "lstrcmpA(NULL, \"\") should return -1, got %d\n", ret);

    run_compare_cases(collation_cases, sizeof collation_cases / sizeof *collation_cases);
}

/* ---- string mapping ---- */

static const char upper_case[] = "\tJUST! A, TEST; STRING 1/*+-.\r\n";
// This must be upper_case letter for letter apart from case, with the same 31 characters. The
// mapping tests convert each into the other and compare the results and lengths.
static const char lower_case[] = "\tjust! a, test; string 1/*+-.\r\n";
// What remains of lower_case when NORM_IGNORESYMBOLS drops spaces, control characters and
// punctuation: 16 letters and digits, so a mapping returns 17.
static const char symbols_stripped[] = "justateststring1";

// Two calls whose sort keys must come out identical. Each side has its own flags, text and length,
// so a row can state that ignoring a difference gives the same key as a text without it.
struct sort_key_pair {
    DWORD flags_a;
    const char *source_a;
    int length_a;
    DWORD flags_b;
    const char *source_b;
    int length_b;
};

// The first row shows that the key does not depend on how the length is given: -1, or the 31
// characters without the terminator. The second says that ignoring case gives upper case the key
// of the lower case text. The third expects no change, as the text has no nonspacing marks to
// ignore. The fourth gives the full text the key of the stripped one.
static const struct sort_key_pair sort_key_pairs[] = {
    {LCMAP_SORTKEY, upper_case, -1, LCMAP_SORTKEY, upper_case, sizeof upper_case - 1},
    {LCMAP_SORTKEY | NORM_IGNORECASE, upper_case, -1, LCMAP_SORTKEY, lower_case, -1},
    {LCMAP_SORTKEY | NORM_IGNORENONSPACE, lower_case, -1, LCMAP_SORTKEY, lower_case, -1},
    {LCMAP_SORTKEY | NORM_IGNORESYMBOLS, lower_case, -1, LCMAP_SORTKEY, symbols_stripped, -1},
};

// Goes from refused flag combinations through plain mappings, short buffers and mapping in place
// to sort keys. buf is reused all the way, so a step that needs known contents copies them in
// first.
static void test_LCMapStringA(void)
{
    int ret, ret2;
    unsigned i;
    char buf[256], buf2[256];

    // Each of the next four calls joins two flags that contradict each other. The function must
    // refuse the pair and not pick one of them.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE | LCMAP_UPPERCASE, upper_case, -1, buf, sizeof buf);
    ok(!ret, "LCMAP_LOWERCASE and LCMAP_UPPERCASE are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_HIRAGANA | LCMAP_KATAKANA, upper_case, -1, buf, sizeof buf);
    ok(!ret, "LCMAP_HIRAGANA and LCMAP_KATAKANA are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_HALFWIDTH | LCMAP_FULLWIDTH, upper_case, -1, buf, sizeof buf);
    ok(!ret, "LCMAP_HALFWIDTH | LCMAP_FULLWIDTH are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_TRADITIONAL_CHINESE | LCMAP_SIMPLIFIED_CHINESE, upper_case, -1,
                       buf, sizeof buf);
    ok(!ret, "LCMAP_TRADITIONAL_CHINESE and LCMAP_SIMPLIFIED_CHINESE are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    SetLastError(0xdeadbeef);
    // SORT_STRINGSORT only affects how sort keys are built, so with a plain case mapping it must
    // be refused.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, SORT_STRINGSORT | LCMAP_LOWERCASE, upper_case, -1, buf, sizeof buf);
    ok(GetLastError() == ERROR_INVALID_FLAGS, "expected ERROR_INVALID_FLAGS, got %ld\n", GetLastError());
    ok(!ret, "SORT_STRINGSORT without LCMAP_SORTKEY must fail\n");

    // With length -1 the terminator is mapped too and counted in the result: 31 characters give
    // 32. That also means buf is a complete string for lstrcmpA.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, upper_case, -1, buf, sizeof buf);
    ok(ret == lstrlenA(upper_case) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
       lstrlenA(upper_case) + 1);
    ok(!lstrcmpA(buf, lower_case), "LCMapStringA should return %s, but not %s\n", lower_case, buf);

    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, lower_case, -1, buf, sizeof buf);
    ok(ret == lstrlenA(lower_case) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
       lstrlenA(lower_case) + 1);
    ok(!lstrcmpA(buf, upper_case), "LCMapStringA should return %s, but not %s\n", upper_case, buf);

    SetLastError(0xdeadbeef);
    // Four bytes are too few for the 32 that are needed. The call must fail, not return a
    // shortened text.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, lower_case, -1, buf, 4);
    ok(!ret && GetLastError() == ERROR_INSUFFICIENT_BUFFER,
       "should return 0 and ERROR_INSUFFICIENT_BUFFER, got %d\n", ret);

    // A case mapping may write over its own source, as the length does not change. The text is put
    // in buf afresh because the step before left a partial or unknown result there.
    lstrcpyA(buf, lower_case);
    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, buf, -1, buf, sizeof buf);
    // A failure is only traced here, because some systems do not support mapping in place. The
    // result is checked just where the call succeeds.
    if (!ret)
        trace("Ignoring LCMapStringA(LCMAP_UPPERCASE, buf, buf) error on Win9x\n");
    else {
        ok(ret == lstrlenA(lower_case) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
           lstrlenA(lower_case) + 1);
        ok(!lstrcmpA(buf, upper_case), "LCMapStringA should return %s, but not %s\n", upper_case, buf);
    }

    lstrcpyA(buf, upper_case);
    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, buf, -1, buf, sizeof buf);
    if (!ret)
        trace("Ignoring LCMapStringA(LCMAP_LOWERCASE, buf, buf) error on Win9x\n");
    else {
        ok(ret == lstrlenA(upper_case) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
           lstrlenA(upper_case) + 1);
        ok(!lstrcmpA(buf, lower_case), "LCMapStringA should return %s, but not %s\n", lower_case, buf);
    }

    SetLastError(0xdeadbeef);
    // A sort key differs in length and content from its source, so it cannot be built in place.
    // The case flag does not make this allowed. Either of two errors is accepted, since both the
    // flags and the pointers are at fault.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | LCMAP_UPPERCASE, buf, 10, buf, sizeof buf);
    ok(GetLastError() == ERROR_INVALID_FLAGS || GetLastError() == ERROR_INVALID_PARAMETER,
       "unexpected error code %ld\n", GetLastError());
    ok(!ret, "src == dst without LCMAP_UPPERCASE or LCMAP_LOWERCASE must fail\n");

    for (i = 0; i < sizeof sort_key_pairs / sizeof *sort_key_pairs; i++) {
        const struct sort_key_pair *p = &sort_key_pairs[i];
        // The keys go into separate buffers, because both have to exist for the comparison.
        ret = LCMapStringA(LOCALE_USER_DEFAULT, p->flags_a, p->source_a, p->length_a, buf, sizeof buf);
        ok(ret, "LCMapStringA must succeed\n");
        ret2 = LCMapStringA(LOCALE_USER_DEFAULT, p->flags_b, p->source_b, p->length_b, buf2, sizeof buf2);
        ok(ret2, "LCMapStringA must succeed\n");
        // For a sort key the return value is its length in bytes, with the zero at its end. Equal
        // lengths are checked first, and then the contents.
        ok(ret == ret2, "lengths of sort keys must be equal\n");
        ok(!lstrcmpA(buf, buf2), "sort keys must be equal\n");
    }

    // Overwrites what the loop left in buf, so a call that reported success without writing could
    // not pass by chance.
    lstrcpyA(buf, "foo");
    // Without any LCMAP_ flag the NORM_ flags act as a mapping of their own. This text has nothing
    // to drop, so it must come back whole.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, NORM_IGNORENONSPACE, lower_case, -1, buf, sizeof buf);
    ok(ret == lstrlenA(lower_case) + 1, "LCMapStringA should return %d, ret = %d\n", lstrlenA(lower_case) + 1, ret);
    ok(!lstrcmpA(buf, lower_case), "LCMapStringA should return %s, but not %s\n", lower_case, buf);

    lstrcpyA(buf, "foo");
    // Here characters are removed, so the result is shorter than the source: 17 with the
    // terminator instead of 32.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, NORM_IGNORESYMBOLS, lower_case, -1, buf, sizeof buf);
    ok(ret == lstrlenA(symbols_stripped) + 1, "LCMapStringA should return %d, ret = %d\n",
       lstrlenA(symbols_stripped) + 1, ret);
    ok(!lstrcmpA(buf, symbols_stripped), "LCMapStringA should return %s, but not %s\n", symbols_stripped, buf);

    SetLastError(0xdeadbeef);
    // A source length of 0 is an error, not an empty text. An empty string would have to be passed
    // with its terminator counted.
    ret = LCMapStringA(LOCALE_USER_DEFAULT, 0, upper_case, 0, buf, sizeof buf);
    ok(!ret, "LCMapStringA should fail with srclen = 0\n");
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "unexpected error code %ld\n", GetLastError());
}

// The wide texts must stay the same as their char counterparts above, since the same expectations
// are built on them.
static const WCHAR upper_caseW[] = u"\tJUST! A, TEST; STRING 1/*+-.\r\n";
static const WCHAR lower_caseW[] = u"\tjust! a, test; string 1/*+-.\r\n";
static const WCHAR symbols_strippedW[] = u"justateststring1";

// The wide counterpart of sort_key_pair. Its lengths count characters, not bytes.
struct sort_key_pairW {
    DWORD flags_a;
    const WCHAR *source_a;
    int length_a;
    DWORD flags_b;
    const WCHAR *source_b;
    int length_b;
};

// The division by sizeof(WCHAR) turns the array size into characters before the terminator is
// taken off. A size in bytes would tell the function to read past the end of the text.
static const struct sort_key_pairW sort_key_pairsW[] = {
    {LCMAP_SORTKEY, upper_caseW, -1, LCMAP_SORTKEY, upper_caseW, sizeof upper_caseW / sizeof(WCHAR) - 1},
    {LCMAP_SORTKEY | NORM_IGNORECASE, upper_caseW, -1, LCMAP_SORTKEY, lower_caseW, -1},
    {LCMAP_SORTKEY | NORM_IGNORENONSPACE, lower_caseW, -1, LCMAP_SORTKEY, lower_caseW, -1},
    {LCMAP_SORTKEY | NORM_IGNORESYMBOLS, lower_caseW, -1, LCMAP_SORTKEY, symbols_strippedW, -1},
};

// Repeats the steps of the char version. The difference to watch is the unit of the output size,
// which is why the two constants below exist: chars for a mapping and bytes for a sort key.
static void test_LCMapStringW(void)
{
    int ret, ret2;
    unsigned i;
    WCHAR buf[256], buf2[256];
    /* A sort key's size counts bytes, a mapping's characters. */
    const int chars = sizeof buf / sizeof(WCHAR), bytes = sizeof buf;

    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE | LCMAP_UPPERCASE, upper_caseW, -1, buf, chars);
    // A system without the wide function reports this error on the first call, and the whole test
    // is then skipped.
    if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        trace("Skipping LCMapStringW tests on Win9x\n");
        return;
    }
    ok(!ret, "LCMAP_LOWERCASE and LCMAP_UPPERCASE are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_HIRAGANA | LCMAP_KATAKANA, upper_caseW, -1, buf, chars);
    ok(!ret, "LCMAP_HIRAGANA and LCMAP_KATAKANA are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_HALFWIDTH | LCMAP_FULLWIDTH, upper_caseW, -1, buf, chars);
    ok(!ret, "LCMAP_HALFWIDTH | LCMAP_FULLWIDTH are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_TRADITIONAL_CHINESE | LCMAP_SIMPLIFIED_CHINESE, upper_caseW, -1,
                       buf, chars);
    ok(!ret, "LCMAP_TRADITIONAL_CHINESE and LCMAP_SIMPLIFIED_CHINESE are mutually exclusive\n");
    ok(GetLastError() == ERROR_INVALID_FLAGS, "unexpected error code %ld\n", GetLastError());

    SetLastError(0xdeadbeef);
    ret = LCMapStringW(LOCALE_USER_DEFAULT, SORT_STRINGSORT | LCMAP_LOWERCASE, upper_caseW, -1, buf, chars);
    ok(GetLastError() == ERROR_INVALID_FLAGS, "expected ERROR_INVALID_FLAGS, got %ld\n", GetLastError());
    ok(!ret, "SORT_STRINGSORT without LCMAP_SORTKEY must fail\n");

    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, upper_caseW, -1, buf, chars);
    ok(ret == lstrlenW(upper_caseW) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
       lstrlenW(upper_caseW) + 1);
    ok(!lstrcmpW(buf, lower_caseW), "string compare mismatch\n");

    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, lower_caseW, -1, buf, chars);
    ok(ret == lstrlenW(lower_caseW) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
       lstrlenW(lower_caseW) + 1);
    ok(!lstrcmpW(buf, upper_caseW), "string compare mismatch\n");

    SetLastError(0xdeadbeef);
    // The 4 counts characters here, so eight bytes may be written. That is still too few for the
    // text.
    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, lower_caseW, -1, buf, 4);
    ok(!ret && GetLastError() == ERROR_INSUFFICIENT_BUFFER,
       "should return 0 and ERROR_INSUFFICIENT_BUFFER, got %d\n", ret);

    lstrcpyW(buf, lower_caseW);
    // Mapping in place must succeed here. Unlike the char version, this one has no branch that
    // tolerates a failure.
    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, buf, -1, buf, chars);
    ok(ret == lstrlenW(lower_caseW) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
       lstrlenW(lower_caseW) + 1);
    ok(!lstrcmpW(buf, upper_caseW), "string compare mismatch\n");

    lstrcpyW(buf, upper_caseW);
    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, buf, -1, buf, chars);
    ok(ret == lstrlenW(upper_caseW) + 1, "ret %d, error %ld, expected value %d\n", ret, GetLastError(),
       lstrlenW(upper_caseW) + 1);
    ok(!lstrcmpW(buf, lower_caseW), "string compare mismatch\n");

    SetLastError(0xdeadbeef);
    // Overlapping source and output are refused for a sort key, just as in the char version. The
    // size is passed in bytes because a key is asked for.
    ret = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | LCMAP_UPPERCASE, buf, 10, buf, bytes);
    ok(GetLastError() == ERROR_INVALID_FLAGS || GetLastError() == ERROR_INVALID_PARAMETER,
       "unexpected error code %ld\n", GetLastError());
    ok(!ret, "src == dst without LCMAP_UPPERCASE or LCMAP_LOWERCASE must fail\n");

    for (i = 0; i < sizeof sort_key_pairsW / sizeof *sort_key_pairsW; i++) {
        const struct sort_key_pairW *p = &sort_key_pairsW[i];
        // Here buf holds 512 bytes, twice its number of characters. The returned length is in
        // bytes as well.
        ret = LCMapStringW(LOCALE_USER_DEFAULT, p->flags_a, p->source_a, p->length_a, buf, bytes);
        ok(ret, "LCMapStringW must succeed\n");
        ret2 = LCMapStringW(LOCALE_USER_DEFAULT, p->flags_b, p->source_b, p->length_b, buf2, bytes);
        ok(ret2, "LCMapStringW must succeed\n");
        ok(ret == ret2, "lengths of sort keys must be equal\n");
        // A sort key is a zero-ended string of bytes even when the wide function builds it, so it
        // is compared through char pointers. A wide comparison would join its bytes in pairs and
        // could miss the end.
        ok(!lstrcmpA((const char *)buf, (const char *)buf2), "sort keys must be equal\n");
    }

    lstrcpyW(buf, u"foo");
    // From here on mappings are tested again, so the size goes back to characters.
    ret = LCMapStringW(LOCALE_USER_DEFAULT, NORM_IGNORENONSPACE, lower_caseW, -1, buf, chars);
    ok(ret == lstrlenW(lower_caseW) + 1, "LCMapStringW should return %d, ret = %d\n", lstrlenW(lower_caseW) + 1, ret);
    ok(!lstrcmpW(buf, lower_caseW), "string comparison mismatch\n");

    lstrcpyW(buf, u"foo");
    ret = LCMapStringW(LOCALE_USER_DEFAULT, NORM_IGNORESYMBOLS, lower_caseW, -1, buf, chars);
    ok(ret == lstrlenW(symbols_strippedW) + 1, "LCMapStringW should return %d, ret = %d\n",
       lstrlenW(symbols_strippedW) + 1, ret);
    ok(!lstrcmpW(buf, symbols_strippedW), "string comparison mismatch\n");

    /* A mapping, so its size counts characters: the buffer's, not its bytes. */
    SetLastError(0xdeadbeef);
    ret = LCMapStringW(LOCALE_USER_DEFAULT, 0, upper_caseW, 0, buf, chars);
    ok(!ret, "LCMapStringW should fail with srclen = 0\n");
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "unexpected error code %ld\n", GetLastError());
}

/* ---- string folding ---- */

static const unsigned char digit_input[] = {0xb9, 0xb2, 0xb3, 0x00};
// The seven bytes before the terminator must expand to 14 letters, two for each, which gives the
// length 15 expected below.
static const unsigned char ligature_input[] = {0x8c, 0x9c, 0xc6, 0xde, 0xdf, 0xe6, 0xfe, 0x00};
// 60 characters and a terminator. The loop over single characters skips these, as they are the
// ones that MAP_COMPOSITE changes.
static const unsigned char composite_src[61] = {
    0x8a, 0x8e, 0x9a, 0x9e, 0x9f, 0xc0, 0xc1, 0xc2, 0xc3, 0xc4, 0xc5, 0xc7,
    0xc8, 0xc9, 0xca, 0xcb, 0xcc, 0xcd, 0xce, 0xcf, 0xd1, 0xd2, 0xd3, 0xd4,
    0xd5, 0xd6, 0xd8, 0xd9, 0xda, 0xdb, 0xdc, 0xdd, 0xe0, 0xe1, 0xe2, 0xe3,
    0xe4, 0xe5, 0xe7, 0xe8, 0xe9, 0xea, 0xeb, 0xec, 0xed, 0xee, 0xef, 0xf1,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf8, 0xf9, 0xfa, 0xfb, 0xfc, 0xfd, 0xff,
    0x00,
};
// Holds two bytes for each byte of composite_src, in the same order, and one terminator: 2 * 60 +
// 1 = 121. A change to one table needs the matching pair in the other.
static const unsigned char composite_dst[121] = {
    0x53, 0x3f, 0x5a, 0x3f, 0x73, 0x3f, 0x7a, 0x3f, 0x59, 0xa8, 0x41, 0x60,
    0x41, 0xb4, 0x41, 0x5e, 0x41, 0x7e, 0x41, 0xa8, 0x41, 0xb0, 0x43, 0xb8,
    0x45, 0x60, 0x45, 0xb4, 0x45, 0x5e, 0x45, 0xa8, 0x49, 0x60, 0x49, 0xb4,
    0x49, 0x5e, 0x49, 0xa8, 0x4e, 0x7e, 0x4f, 0x60, 0x4f, 0xb4, 0x4f, 0x5e,
    0x4f, 0x7e, 0x4f, 0xa8, 0x4f, 0x3f, 0x55, 0x60, 0x55, 0xb4, 0x55, 0x5e,
    0x55, 0xa8, 0x59, 0xb4, 0x61, 0x60, 0x61, 0xb4, 0x61, 0x5e, 0x61, 0x7e,
    0x61, 0xa8, 0x61, 0xb0, 0x63, 0xb8, 0x65, 0x60, 0x65, 0xb4, 0x65, 0x5e,
    0x65, 0xa8, 0x69, 0x60, 0x69, 0xb4, 0x69, 0x5e, 0x69, 0xa8, 0x6e, 0x7e,
    0x6f, 0x60, 0x6f, 0xb4, 0x6f, 0x5e, 0x6f, 0x7e, 0x6f, 0xa8, 0x6f, 0x3f,
    0x75, 0x60, 0x75, 0xb4, 0x75, 0x5e, 0x75, 0xa8, 0x79, 0xb4, 0x79, 0xa8,
    0x00,
};

/* Case triple: length, last error, then the step's own check. */
static void check_length_and_error(int ret, int length)
{
    // Checks the result before the last error, so the caller must not have made another call in
    // between. A single character folded with length -1 gives 2: the character and its terminator.
    ok(ret == length, "Expected Len %d, got %d\n", length, ret);
    ok(GetLastError() == 0, "Expected GetLastError() == 0, got %ld\n", GetLastError());
}

// Tells whether a byte belongs to a zero-ended table. strchr converts c to char, so values from
// 0x80 up match the same byte in the table even where char is signed.
static BOOL byte_in(const unsigned char *set, int c)
{
    // strchr also finds the terminator, so 0 would count as a member of the set. The loops that
    // call this start at 1.
    return strchr((const char *)set, c) != NULL;
}

// For each of the first three foldings, checks a table of characters that change and then that the
// remaining ones do not. The last two foldings must leave all 255 nonzero bytes as they are.
static void test_FoldStringA(void)
{
    int ret, c;
    char src[2], dst[256];

    if (!fn_FoldStringA)
        return;
    // The byte tables are written for code page 1252. Under another code page the same bytes stand
    // for other characters, and the expected results would not hold.
    if (GetACP() != 1252) {
        trace("Skipping FoldStringA tests for a not Latin 1 locale\n");
        return;
    }

    SetLastError(0);
    ret = fn_FoldStringA(MAP_FOLDDIGITS, (const char *)digit_input, -1, dst, 256);
    // The function can exist and still not be implemented, which shows in the first call's last
    // error.
    if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    // Three characters and the terminator. The digits replace them one for one, so the length does
    // not grow.
    check_length_and_error(ret, 4);
    ok(strcmp(dst, "123") == 0, "MAP_FOLDDIGITS: Expected '%s', got '%s'\n", "123", dst);

    for (c = 1; c < 256; c++) {
        // The bytes already covered by the call above do change, so they are left out of this
        // check.
        if (byte_in(digit_input, c))
            continue;
        src[0] = (char)c;
        // The second byte is always zero, so the source is a one-character string that fits the
        // length -1.
        src[1] = 0;
        SetLastError(0);
        ret = fn_FoldStringA(MAP_FOLDDIGITS, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        ok(src[0] == dst[0], "MAP_FOLDDIGITS: Expected '%s', got '%s'\n", src, dst);
    }

    SetLastError(0);
    // Folding can lengthen a text, here from 7 characters to 14. The output buffer of 256 leaves
    // room for that.
    ret = fn_FoldStringA(MAP_EXPAND_LIGATURES, (const char *)ligature_input, -1, dst, 256);
    check_length_and_error(ret, 15);
    ok(strcmp(dst, "OEoeAETHssaeth") == 0, "MAP_EXPAND_LIGATURES: Expected '%s', got '%s'\n", "OEoeAETHssaeth", dst);

    for (c = 1; c < 256; c++) {
        if (byte_in(ligature_input, c))
            continue;
        src[0] = (char)c;
        src[1] = 0;
        SetLastError(0);
        ret = fn_FoldStringA(MAP_EXPAND_LIGATURES, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        ok(src[0] == dst[0], "MAP_EXPAND_LIGATURES: Expected '%s', got '%s'\n", src, dst);
    }

    SetLastError(0);
    // The largest result of this test: 121 bytes into a buffer of 256.
    ret = fn_FoldStringA(MAP_COMPOSITE, (const char *)composite_src, -1, dst, 256);
    ok(GetLastError() == 0, "Expected GetLastError() == 0, got %ld\n", GetLastError());
    todo_vorq
    {
        ok(ret == 121, "Expected Len %d, got %d\n", 121, ret);
        ok(strcmp(dst, (const char *)composite_dst) == 0, "MAP_COMPOSITE: Expected '%s', got '%s'\n",
           (const char *)composite_dst, dst);
    }

    for (c = 1; c < 256; c++) {
        if (byte_in(composite_src, c))
            continue;
        src[0] = (char)c;
        src[1] = 0;
        SetLastError(0);
        ret = fn_FoldStringA(MAP_COMPOSITE, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        // The casts to unsigned char keep bytes from 0x80 up from being sign-extended when they
        // are printed in hex.
        ok(src[0] == dst[0], "0x%02x, 0x%02x,0x%02x,0x%02x,\n", (unsigned char)src[0], (unsigned char)dst[0],
           (unsigned char)dst[1], (unsigned char)dst[2]);
    }

    // No byte is skipped here: this folding concerns the Unicode compatibility zone, and no
    // character of this code page changes under it.
    for (c = 1; c < 256; c++) {
        src[0] = (char)c;
        src[1] = 0;
        SetLastError(0);
        ret = fn_FoldStringA(MAP_FOLDCZONE, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        ok(src[0] == dst[0], "MAP_FOLDCZONE: Expected 0x%02x, got 0x%02x\n", (unsigned char)src[0],
           (unsigned char)dst[0]);
    }

    for (c = 1; c < 256; c++) {
        src[0] = (char)c;
        src[1] = 0;
        SetLastError(0);
        // A single character has nothing to combine with, so composing must return it unchanged.
        ret = fn_FoldStringA(MAP_PRECOMPOSED, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        ok(src[0] == dst[0], "MAP_PRECOMPOSED: Expected 0x%02x, got 0x%02x\n", (unsigned char)src[0],
           (unsigned char)dst[0]);
    }
}

// Flags that must be refused: none at all, and pairs that cannot go together, since composing and
// decomposing exclude each other and ligature expansion excludes both.
static const DWORD fold_bad_flags[] = {0, MAP_PRECOMPOSED | MAP_COMPOSITE, MAP_EXPAND_LIGATURES | MAP_PRECOMPOSED,
                                       MAP_EXPAND_LIGATURES | MAP_COMPOSITE};

// The first character of each run of ten, where start + n should fold to the digit n. The values
// must ascend, because the test walks the gaps between them. The closing 0xFFFF is no block: it
// ends the last gap and stops the loop.
static const WCHAR digit_block_starts[] = {
    0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0E50, 0x0ED0, 0x2070, 0x2080, 0x245F, 0x2473, 0x2487, 0x2775, 0x277F, 0x2789, 0xFF10, 0xFFFF,
};
// Digits that lie outside their block. They are folded by fold_digit in place of an empty position
// in the block, so fold_digit_plain must not demand that they stay unchanged.
static const WCHAR displaced_digits[] = {0x00B9, 0x00B2, 0x00B3, 0x24EA, 0};
// Blocks whose first position holds no zero digit, so what it folds to is not checked. The values
// are also block starts in the table above, and the final 0 ends the list for wide_in.
static const WCHAR blocks_without_zero[] = {0x0BE6, 0x2473, 0x2487, 0x2775, 0x277F, 0x2789, 0};

// 35 characters that MAP_EXPAND_LIGATURES changes, ended by a zero. The zero serves both the call
// with length -1 and the search in wide_in.
static const WCHAR ligature_chars[] = {
    0x00C6, 0x00DE, 0x00DF, 0x00E6, 0x00FE, 0x0132, 0x0133, 0x0152, 0x0153, 0x01C4, 0x01C5, 0x01C6,
    0x01C7, 0x01C8, 0x01C9, 0x01CA, 0x01CB, 0x01CC, 0x01E2, 0x01E3, 0x01F1, 0x01F2, 0x01F3, 0x01FC,
    0x01FD, 0x05F0, 0x05F1, 0x05F2, 0xFB00, 0xFB01, 0xFB02, 0xFB03, 0xFB04, 0xFB05, 0xFB06, 0,
};
// The expansions joined together in the order of ligature_chars. Of the 35 characters, 33 become
// two and the two at 0xFB03 and 0xFB04 become three: 66 + 6 + the terminator = 73.
static const WCHAR ligature_expansions[] = {
    'A', 'E', 'T', 'H', 's', 's', 'a', 'e', 't', 'h', 'I', 'J', 'i', 'j', 'O', 'E', 'o', 'e',
    'D', 0x017D, 'D', 0x017E, 'd', 0x017E, 'L', 'J', 'L', 'j', 'l', 'j', 'N', 'J', 'N', 'j', 'n', 'j',
    0x0100, 0x0112, 0x0101, 0x0113, 'D', 'Z', 'D', 'z', 'd', 'z', 0x00C1, 0x00C9, 0x00E1, 0x00E9,
    0x05D5, 0x05D5, 0x05D5, 0x05D9, 0x05D9, 0x05D9, 'f', 'f', 'f', 'i', 'f', 'l', 'f', 'f', 'i',
    'f', 'f', 'l', 0x017F, 't', 's', 't', 0,
};

/* What MAP_FOLDCZONE gives in the compatibility zone; 0 is the character itself. */
static const WCHAR czone_map_F900[304] = {
    0x8c48, 0x66f4, 0x8eca, 0x8cc8, 0x6ed1, 0x4e32, 0x53e5, 0x9f9c, 0x9f9c, 0x5951,
    0x91d1, 0x5587, 0x5948, 0x61f6, 0x7669, 0x7f85, 0x863f, 0x87ba, 0x88f8, 0x908f,
    0x6a02, 0x6d1b, 0x70d9, 0x73de, 0x843d, 0x916a, 0x99f1, 0x4e82, 0x5375, 0x6b04,
    0x721b, 0x862d, 0x9e1e, 0x5d50, 0x6feb, 0x85cd, 0x8964, 0x62c9, 0x81d8, 0x881f,
    0x5eca, 0x6717, 0x6d6a, 0x72fc, 0x0000, 0x4f86, 0x51b7, 0x52de, 0x64c4, 0x6ad3,
    0x7210, 0x76e7, 0x8001, 0x8606, 0x865c, 0x8def, 0x9732, 0x9b6f, 0x9dfa, 0x788c,
    0x797f, 0x7da0, 0x83c9, 0x9304, 0x9e7f, 0x8ad6, 0x58df, 0x5f04, 0x7c60, 0x807e,
    0x7262, 0x78ca, 0x8cc2, 0x96f7, 0x58d8, 0x5c62, 0x6a13, 0x6dda, 0x6f0f, 0x7d2f,
    0x7e37, 0x964b, 0x52d2, 0x808b, 0x51dc, 0x51cc, 0x7a1c, 0x7dbe, 0x83f1, 0x9675,
    0x8b80, 0x62cf, 0x6a02, 0x8afe, 0x4e39, 0x5be7, 0x6012, 0x7387, 0x7570, 0x5317,
    0x78fb, 0x4fbf, 0x5fa9, 0x4e0d, 0x6ccc, 0x6578, 0x7d22, 0x53c3, 0x585e, 0x7701,
    0x8449, 0x8aaa, 0x6bba, 0x8fb0, 0x6c88, 0x62fe, 0x82e5, 0x63a0, 0x7565, 0x4eae,
    0x5169, 0x0000, 0x6881, 0x7ce7, 0x826f, 0x8ad2, 0x91cf, 0x52f5, 0x5442, 0x5973,
    0x5eec, 0x65c5, 0x6ffe, 0x792a, 0x95ad, 0x9a6a, 0x9e97, 0x9ece, 0x529b, 0x66c6,
    0x6b77, 0x8f62, 0x5e74, 0x6190, 0x6200, 0x649a, 0x6f23, 0x7149, 0x7489, 0x0000,
    0x7df4, 0x806f, 0x8f26, 0x84ee, 0x9023, 0x934a, 0x5217, 0x52a3, 0x54bd, 0x70c8,
    0x88c2, 0x8aaa, 0x5ec9, 0x5ff5, 0x637b, 0x6bae, 0x7c3e, 0x7375, 0x4ee4, 0x56f9,
    0x5be7, 0x5dba, 0x601c, 0x73b2, 0x7469, 0x7f9a, 0x8046, 0x9234, 0x96f6, 0x9748,
    0x9818, 0x4f8b, 0x79ae, 0x91b4, 0x96b8, 0x60e1, 0x4e86, 0x50da, 0x5bee, 0x5c3f,
    0x6599, 0x6a02, 0x71ce, 0x7642, 0x84fc, 0x907c, 0x9f8d, 0x6688, 0x962e, 0x5289,
    0x677b, 0x67f3, 0x6d41, 0x6e9c, 0x7409, 0x7559, 0x786b, 0x7d10, 0x985e, 0x516d,
    0x622e, 0x9678, 0x502b, 0x5d19, 0x6dea, 0x8f2a, 0x5f8b, 0x6144, 0x6817, 0x7387,
    0x9686, 0x5229, 0x540f, 0x5c65, 0x6613, 0x674e, 0x68a8, 0x6ce5, 0x7406, 0x75e2,
    0x7f79, 0x0000, 0x88e1, 0x91cc, 0x96e2, 0x533f, 0x6eba, 0x541d, 0x71d0, 0x7498,
    0x85fa, 0x0000, 0x9c57, 0x9e9f, 0x6797, 0x6dcb, 0x81e8, 0x7acb, 0x7b20, 0x7c92,
    0x72c0, 0x7099, 0x8b58, 0x4ec0, 0x8336, 0x523a, 0x5207, 0x5ea6, 0x62d3, 0x7cd6,
    0x5b85, 0x6d1e, 0x66b4, 0x8f3b, 0x884c, 0x964d, 0x898b, 0x5ed3, 0x0000, 0x0000,
    0x0000, 0x0000, 0x585a, 0x0000, 0x6674, 0x0000, 0x0000, 0x51de, 0x8c6c, 0x76ca,
    0x0000, 0x795e, 0x7965, 0x798f, 0x9756, 0x7cbe, 0x7fbd, 0x0000, 0x0000, 0x0000,
    0x8af8, 0x0000, 0x0000, 0x9038, 0x90fd, 0x0000, 0x0000, 0x0000, 0x98ef, 0x98fc,
    0x9928, 0x9db4, 0x0000, 0x0000,
};
// Covers 0xFE30 to 0xFEF7, indexed by the distance from 0xFE30. As in the first table, a 0 entry
// means no change, so gaps must stay filled with zeros or the later entries would shift.
static const WCHAR czone_map_FE30[200] = {
    0x2025, 0x2014, 0x2013, 0x005f, 0x005f, 0x0028, 0x0029, 0x007b, 0x007d, 0x3014,
    0x3015, 0x3010, 0x3011, 0x300a, 0x300b, 0x3008, 0x3009, 0x300c, 0x300d, 0x300e,
    0x300f, 0x0000, 0x0000, 0x0000, 0x0000, 0x203e, 0x203e, 0x203e, 0x203e, 0x005f,
    0x005f, 0x005f, 0x002c, 0x3001, 0x002e, 0x0000, 0x003b, 0x003a, 0x003f, 0x0021,
    0x2014, 0x0028, 0x0029, 0x007b, 0x007d, 0x3014, 0x3015, 0x0023, 0x0026, 0x002a,
    0x002b, 0x002d, 0x003c, 0x003e, 0x003d, 0x0000, 0x0000, 0x0024, 0x0025, 0x0040,
    0x0000, 0x0000, 0x0000, 0x0000, 0x064b, 0x064b, 0x064c, 0x0000, 0x064d, 0x0000,
    0x064e, 0x064e, 0x064f, 0x064f, 0x0650, 0x0650, 0x0651, 0x0651, 0x0652, 0x0652,
    0x0621, 0x0622, 0x0622, 0x0623, 0x0623, 0x0624, 0x0624, 0x0625, 0x0625, 0x0626,
    0x0626, 0x0626, 0x0626, 0x0627, 0x0627, 0x0628, 0x0628, 0x0628, 0x0628, 0x0629,
    0x0629, 0x062a, 0x062a, 0x062a, 0x062a, 0x062b, 0x062b, 0x062b, 0x062b, 0x062c,
    0x062c, 0x062c, 0x062c, 0x062d, 0x062d, 0x062d, 0x062d, 0x062e, 0x062e, 0x062e,
    0x062e, 0x062f, 0x062f, 0x0630, 0x0630, 0x0631, 0x0631, 0x0632, 0x0632, 0x0633,
    0x0633, 0x0633, 0x0633, 0x0634, 0x0634, 0x0634, 0x0634, 0x0635, 0x0635, 0x0635,
    0x0635, 0x0636, 0x0636, 0x0636, 0x0636, 0x0637, 0x0637, 0x0637, 0x0637, 0x0638,
    0x0638, 0x0638, 0x0638, 0x0639, 0x0639, 0x0639, 0x0639, 0x063a, 0x063a, 0x063a,
    0x063a, 0x0641, 0x0641, 0x0641, 0x0641, 0x0642, 0x0642, 0x0642, 0x0642, 0x0643,
    0x0643, 0x0643, 0x0643, 0x0644, 0x0644, 0x0644, 0x0644, 0x0645, 0x0645, 0x0645,
    0x0645, 0x0646, 0x0646, 0x0646, 0x0646, 0x0647, 0x0647, 0x0647, 0x0647, 0x0648,
    0x0648, 0x0649, 0x0649, 0x064a, 0x064a, 0x064a, 0x064a, 0x0000, 0x0000, 0x0000,
};
// Covers 0xFF00 to 0xFFEF, 240 entries. Index 0x21 holds 0x0041, so 0xFF21 is expected to fold to
// 0x0041.
static const WCHAR czone_map_FF00[240] = {
    0x0000, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002a, 0x002b, 0x002c, 0x002d, 0x002e, 0x002f, 0x0030, 0x0031, 0x0032, 0x0033,
    0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003a, 0x003b, 0x003c, 0x003d,
    0x003e, 0x003f, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004a, 0x004b, 0x004c, 0x004d, 0x004e, 0x004f, 0x0050, 0x0051,
    0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005a, 0x005b,
    0x0000, 0x005d, 0x005e, 0x005f, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065,
    0x0066, 0x0067, 0x0068, 0x0069, 0x006a, 0x006b, 0x006c, 0x006d, 0x006e, 0x006f,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079,
    0x007a, 0x007b, 0x007c, 0x007d, 0x007e, 0x0000, 0x0000, 0x3002, 0x300c, 0x300d,
    0x3001, 0x30fb, 0x30f2, 0x30a1, 0x30a3, 0x30a5, 0x30a7, 0x30a9, 0x30e3, 0x30e5,
    0x30e7, 0x30c3, 0x30fc, 0x30a2, 0x30a4, 0x30a6, 0x30a8, 0x30aa, 0x30ab, 0x30ad,
    0x30af, 0x30b1, 0x30b3, 0x30b5, 0x30b7, 0x30b9, 0x30bb, 0x30bd, 0x30bf, 0x30c1,
    0x30c4, 0x30c6, 0x30c8, 0x30ca, 0x30cb, 0x30cc, 0x30cd, 0x30ce, 0x30cf, 0x30d2,
    0x30d5, 0x30d8, 0x30db, 0x30de, 0x30df, 0x30e0, 0x30e1, 0x30e2, 0x30e4, 0x30e6,
    0x30e8, 0x30e9, 0x30ea, 0x30eb, 0x30ec, 0x30ed, 0x30ef, 0x30f3, 0x309b, 0x309c,
    0x3164, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3138, 0x3139,
    0x313a, 0x313b, 0x313c, 0x313d, 0x313e, 0x313f, 0x3140, 0x3141, 0x3142, 0x3143,
    0x3144, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149, 0x314a, 0x314b, 0x314c, 0x314d,
    0x314e, 0x0000, 0x0000, 0x0000, 0x314f, 0x3150, 0x3151, 0x3152, 0x3153, 0x3154,
    0x0000, 0x0000, 0x3155, 0x3156, 0x3157, 0x3158, 0x3159, 0x315a, 0x0000, 0x0000,
    0x315b, 0x315c, 0x315d, 0x315e, 0x315f, 0x3160, 0x0000, 0x0000, 0x3161, 0x3162,
    0x3163, 0x0000, 0x0000, 0x0000, 0x00a2, 0x00a3, 0x00ac, 0x00af, 0x00a6, 0x00a5,
    0x20a9, 0x0000, 0x2502, 0x2190, 0x2191, 0x2192, 0x2193, 0x25a0, 0x25cb, 0x0000,
};

// Searches a zero-ended set. Zero itself is never found, unlike in byte_in, because the loop stops
// before it is compared.
static BOOL wide_in(const WCHAR *set, WCHAR c)
{
    for (; *set; set++)
        if (*set == c)
            return TRUE;
    return FALSE;
}

// Gives the character that MAP_FOLDCZONE should return. The three ranges do not overlap, and their
// bounds match the table sizes exactly: 0xFA2F - 0xF900 + 1 = 304, for instance. A changed bound
// needs a changed table.
static WCHAR czone_expected(WCHAR c)
{
    WCHAR e = 0;
    if (c >= 0xF900 && c <= 0xFA2F)
        e = czone_map_F900[c - 0xF900];
    else if (c >= 0xFE30 && c <= 0xFEF7)
        e = czone_map_FE30[c - 0xFE30];
    else if (c >= 0xFF00 && c <= 0xFFEF)
        e = czone_map_FF00[c - 0xFF00];
    // Both a character outside the ranges and one with a 0 entry come back as themselves: 0xFF00
    // has the entry 0 and is expected unchanged.
    return e ? e : c;
}

// Checks a character that lies outside the digit blocks. It should stay as it is, but a change is
// accepted where the character is a digit all the same. Both buffers belong to the caller and are
// overwritten, and dst must hold 256 characters.
static void fold_digit_plain(WCHAR *src, WCHAR *dst, WCHAR ch)
{
    int ret;
    WORD type;
    BOOL pass;

    src[0] = ch;
    src[1] = 0;
    // Cleared so that the result of the previous character cannot be taken for this one's.
    dst[0] = 0;
    SetLastError(0);
    ret = fn_FoldStringW(MAP_FOLDDIGITS, src, -1, dst, 256);
    check_length_and_error(ret, 2);
    pass = dst[0] == ch || wide_in(displaced_digits, ch);
    if (!pass) {
        // Set to 0 first, so that a failed GetStringTypeW leaves no digit bit and the check does
        // not pass on an undefined value.
        type = 0;
        GetStringTypeW(CT_CTYPE1, &ch, 1, &type);
        // Digits of scripts that the block table does not list are recognized by the system's own
        // C1_DIGIT type. The circled range and 0x24FF are named separately, as a second way to
        // pass beside that type.
        pass = (type & C1_DIGIT) || (ch >= 0x24F5 && ch <= 0x24FD) || ch == 0x24FF;
    }
    ok(pass, "MAP_FOLDDIGITS: ch %d 0x%04x Expected unchanged got %d\n", ch, ch, dst[0]);
}

// Checks one position of a digit block. The expected digit is the distance from the start: 0x0663
// in the block at 0x0660 must give '3'. ch must lie within ten of start, or the sum would leave
// the range of digits.
static void fold_digit(WCHAR *src, WCHAR *dst, WCHAR ch, WCHAR start)
{
    int ret;
    // expected is worked out from the position before source is replaced. The character at 0x2071
    // is thus swapped for 0x00B9 but still has to fold to '1', and 0x24EA, standing in for 0x245F,
    // to '0'.
    WCHAR source = ch, expected = (WCHAR)('0' + (ch - start));

    /* Their places hold the Latin-1 superscripts and the circled zero. */
    if (ch == 0x2071)
        source = 0x00B9;
    else if (ch == 0x2072)
        source = 0x00B2;
    else if (ch == 0x2073)
        source = 0x00B3;
    else if (ch == 0x245F)
        source = 0x24EA;
    src[0] = source;
    src[1] = 0;
    dst[0] = 0;
    SetLastError(0);
    ret = fn_FoldStringW(MAP_FOLDDIGITS, src, -1, dst, 256);
    check_length_and_error(ret, 2);
    // For a block without a zero, the first position passes with any result, though its length and
    // last error have been checked above. The other nine positions must give their digit.
    ok((dst[0] == expected && dst[1] == 0) || wide_in(blocks_without_zero, source),
       "MAP_FOLDDIGITS: ch %d Expected %d got %d\n", ch, expected, dst[0]);
}

// Tests refused flags and arguments first, then how lengths are treated, and then the foldings
// over nearly the whole 16-bit range. The tables above supply the expected values.
static void test_FoldStringW(void)
{
    int ret;
    unsigned i, j;
    WCHAR src[256], dst[256], ch, prev_ch = 1;

    if (!fn_FoldStringW)
        return;

    /* The whole source is set, so that a call that wrongly accepted the
       flags would read no undefined characters. */
    memset(src, 0, sizeof src);
    for (i = 0; i < sizeof fold_bad_flags / sizeof *fold_bad_flags; i++) {
        src[0] = dst[0] = 0;
        SetLastError(0);
        // The arguments other than the flags are valid here, so the refusal can come just from the
        // flags.
        ret = fn_FoldStringW(fold_bad_flags[i], src, 256, dst, 256);
        if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
            return;
        ok(ret == 0, "Expected Len %d, got %d\n", 0, ret);
        ok(GetLastError() == ERROR_INVALID_FLAGS, "Expected ERROR_INVALID_FLAGS, got %ld\n", GetLastError());
    }

    SetLastError(0);
    // Source and output are the same buffer, which folding does not allow. The next three calls
    // each break one other rule: a null source, a source length of 0 and a negative output size.
    ret = fn_FoldStringW(MAP_FOLDCZONE, src, -1, src, 256);
    ok(ret == 0, "Expected Len %d, got %d\n", 0, ret);
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());
    SetLastError(0);
    ret = fn_FoldStringW(MAP_FOLDCZONE, NULL, -1, dst, 256);
    ok(ret == 0, "Expected Len %d, got %d\n", 0, ret);
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());
    SetLastError(0);
    ret = fn_FoldStringW(MAP_FOLDCZONE, src, 0, dst, 256);
    ok(ret == 0, "Expected Len %d, got %d\n", 0, ret);
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());
    SetLastError(0);
    ret = fn_FoldStringW(MAP_FOLDCZONE, src, -1, dst, -1);
    ok(ret == 0, "Expected Len %d, got %d\n", 0, ret);
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());

    SetLastError(0);
    src[0] = 'A';
    src[1] = 0;
    dst[0] = 0;
    // With length -1 the terminator is folded and counted too, so one letter gives 2.
    ret = fn_FoldStringW(MAP_FOLDCZONE, src, -1, dst, 256);
    check_length_and_error(ret, 2);
    ok(dst[0] == 'A' && dst[1] == 0, "srclen=-1: Expected ret=2 [%d,%d], got ret=%d [%d,%d], err=%ld\n", 'A', 0,
       ret, dst[0], dst[1], GetLastError());

    SetLastError(0);
    // The second 'A' is there to show that a source length of 1 is respected. The 'X' after the
    // first place shows whether a terminator is added.
    src[0] = 'A';
    src[1] = 'A';
    dst[0] = 'X';
    dst[1] = 'X';
    ret = fn_FoldStringW(MAP_FOLDCZONE, src, 1, dst, 256);
    check_length_and_error(ret, 1);
    // With a counted length the function writes that many characters and no terminator, so dst[1]
    // must still be 'X'.
    ok(dst[0] == 'A' && dst[1] == 'X', "srclen=1: Expected ret=1, [%d,%d], got ret=%d,[%d,%d], err=%ld\n", 'A',
       'X', ret, dst[0], dst[1], GetLastError());

    for (j = 0; j < sizeof digit_block_starts / sizeof *digit_block_starts; j++) {
        WCHAR start = digit_block_starts[j];
        // Tests the gap before the block. prev_ch starts at 1, so the first gap is 1 to 0x2F,
        // before the digits at 0x30. For adjoining blocks, such as 0x2775 and 0x277F, the gap is
        // empty.
        for (ch = prev_ch; ch < start; ch++)
            fold_digit_plain(src, dst, ch);
        // The gap before the end marker has been tested by now, and the marker itself has no ten
        // digits to check.
        if (start == 0xFFFF)
            break;
        for (ch = start; ch < start + 10; ch++)
            fold_digit(src, dst, ch, start);
        // The next gap starts after the ten positions. For the block at 0x30 that is 0x3A.
        prev_ch = start + 10;
    }

    // The bound stays below 0xFFFF because ch is a 16-bit WCHAR. With <= it would wrap from 0xFFFF
    // to 0 and the loop would not end.
    for (ch = 1; ch < 0xFFFF; ch++) {
        WCHAR expected = czone_expected(ch);
        src[0] = ch;
        src[1] = 0;
        dst[0] = 0;
        SetLastError(0);
        ret = fn_FoldStringW(MAP_FOLDCZONE, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        ok(dst[0] == expected, "MAP_FOLDCZONE: ch %d 0x%04x Expected 0x%04x got 0x%04x\n", ch, ch, expected, dst[0]);
    }

    SetLastError(0);
    ret = fn_FoldStringW(MAP_EXPAND_LIGATURES, ligature_chars, -1, dst, 256);
    check_length_and_error(ret, 73);
    // The 73 characters include the terminator, so the comparison also confirms where the result
    // ends.
    ok(!memcmp(dst, ligature_expansions, 73 * sizeof(WCHAR)), "MAP_EXPAND_LIGATURES: Expanded incorrectly\n");

    // The counter is wider than a WCHAR, which lets this loop include 0xFFFF without wrapping.
    for (i = 1; i <= 0xFFFF; i++) {
        ch = (WCHAR)i;
        // These characters were checked together in the call above and do expand.
        if (wide_in(ligature_chars, ch))
            continue;
        src[0] = ch;
        src[1] = 0;
        SetLastError(0);
        ret = fn_FoldStringW(MAP_EXPAND_LIGATURES, src, -1, dst, 256);
        check_length_and_error(ret, 2);
        ok(dst[0] == src[0], "MAP_EXPAND_LIGATURES: 0x%02x : Expected 0x%02x, got 0x%02x\n", ch, src[0], dst[0]);
    }
}

/* ---- default locales, language groups and locale settings ---- */

struct convert_case {
    LCID argument;
    LCID expected;
};

// A language without a sublanguage gets its default one: 0x0009 becomes 0x0409. The sort order
// above the low 16 bits is kept, so 0x10011 becomes 0x10411 and not 0x0411. Complete identifiers
// come back unchanged. The last two rows are the special values for the system and user defaults
// with a sort order added, and they are then no longer replaced.
static const struct convert_case convert_cases[] = {
    {0x0409, 0x0409}, {0x0809, 0x0809}, {0x0411, 0x0411}, {0x10411, 0x10411}, {0x0009, 0x0409},
    {0x0011, 0x0411}, {0x10011, 0x10411}, {0x047F, 0x047F}, {0x007F, 0x047F}, {0x10800, 0x10800},
    {0x10400, 0x10400},
};

static void test_ConvertDefaultLocale(void)
{
    unsigned i;
    LCID lcid;

    for (i = 0; i < sizeof convert_cases / sizeof *convert_cases; i++) {
        lcid = ConvertDefaultLocale(convert_cases[i].argument);
        ok(lcid == convert_cases[i].expected, "Expected lcid = %08lx, got %08lx\n", convert_cases[i].expected, lcid);
    }
    // The special values depend on the machine, so they are compared with what the system reports
    // and cannot stand in the table.
    lcid = ConvertDefaultLocale(LOCALE_SYSTEM_DEFAULT);
    ok(lcid == GetSystemDefaultLCID(), "Expected lcid = %08lx, got %08lx\n", GetSystemDefaultLCID(), lcid);
    lcid = ConvertDefaultLocale(LOCALE_USER_DEFAULT);
    ok(lcid == GetUserDefaultLCID(), "Expected lcid = %08lx, got %08lx\n", GetUserDefaultLCID(), lcid);
    // The neutral locale resolves to the user's default, not the system's.
    lcid = ConvertDefaultLocale(LOCALE_NEUTRAL);
    ok(lcid == GetUserDefaultLCID(), "Expected lcid = %08lx, got %08lx\n", GetUserDefaultLCID(), lcid);
}

// Called once for each language group. It uses fn_IsValidLanguageGroup without testing it for
// null, so the enumeration must not be started before that pointer is checked.
static BOOL CALLBACK language_group_callback(LGRPID group, LPSTR number, LPSTR name, DWORD flags, LONG_PTR param)
{
    trace("%08lx, %s, %s, %08lx, %08lx\n", group, number, name, flags, param);
    ok(fn_IsValidLanguageGroup(group, flags) == TRUE, "Enumerated grp %ld not valid (flags %ld)\n", group, flags);
    // param tells the callback whether to check the flags. It is 1 just for the enumeration
    // started with flags 0, which must still report one of the two named values.
    ok(!param || flags == LGRPID_INSTALLED || flags == LGRPID_SUPPORTED,
       "Expected dwFlags == LGRPID_INSTALLED || dwFlags == LGRPID_SUPPORTED, got %ld\n", flags);
    // TRUE continues the enumeration. FALSE would stop it after the first group.
    return TRUE;
}

static void test_EnumSystemLanguageGroupsA(void)
{
    // The second pointer is needed by the callback, not by this function itself.
    if (!fn_EnumSystemLanguageGroupsA || !fn_IsValidLanguageGroup)
        return;

    SetLastError(0);
    fn_EnumSystemLanguageGroupsA(NULL, LGRPID_INSTALLED, 0);
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());

    SetLastError(0);
    // Either flag is valid alone, but the two exclude each other.
    fn_EnumSystemLanguageGroupsA(language_group_callback, LGRPID_INSTALLED | LGRPID_SUPPORTED, 0);
    ok(GetLastError() == ERROR_INVALID_FLAGS, "Expected ERROR_INVALID_FLAGS, got %ld\n", GetLastError());

    SetLastError(0);
    // Flags of 0 are accepted as a default. The 1 reaches the callback as param and turns on its
    // check of the reported flags.
    fn_EnumSystemLanguageGroupsA(language_group_callback, 0, 1);
    ok(GetLastError() == 0, "Expected GetLastError() == 0, got %ld\n", GetLastError());

    // These two calls have no check of their own. The callback tests that each reported group is
    // valid for the flags it came with.
    fn_EnumSystemLanguageGroupsA(language_group_callback, LGRPID_INSTALLED, 0);
    fn_EnumSystemLanguageGroupsA(language_group_callback, LGRPID_SUPPORTED, 0);
}

// Checks that both the group and the locale it was reported with are supported. Like the other
// callback, it relies on its caller having tested fn_IsValidLanguageGroup.
static BOOL CALLBACK group_locale_callback(LGRPID group, LCID lcid, LPSTR number, LONG_PTR param)
{
    trace("%08lx, %08lx, %s, %08lx\n", group, lcid, number, param);
    ok(fn_IsValidLanguageGroup(group, LGRPID_SUPPORTED) == TRUE, "Enumerated grp %ld not valid\n", group);
    ok(IsValidLocale(lcid, LCID_SUPPORTED) == TRUE, "Enumerated grp locale %ld not valid\n", lcid);
    return TRUE;
}

// Arguments that the function must refuse. FALSE in with_callback passes a null callback.
struct group_locale_case {
    BOOL with_callback;
    LGRPID group;
    DWORD flags;
};

// The two middle rows have a callback and flags of 0, so their refusal must come from the group, 0
// or 18. The first and last rows have no callback.
static const struct group_locale_case group_locale_cases[] = {
    {FALSE, LGRPID_WESTERN_EUROPE, 0, },
    {TRUE, 0, 0},
    {TRUE, 18, 0},
    {FALSE, 1, 1},
};

static void test_EnumLanguageGroupLocalesA(void)
{
    unsigned i;

    if (!fn_EnumLanguageGroupLocalesA || !fn_IsValidLanguageGroup)
        return;

    for (i = 0; i < sizeof group_locale_cases / sizeof *group_locale_cases; i++) {
        const struct group_locale_case *c = &group_locale_cases[i];
        SetLastError(0);
        // The result is judged by the last error alone, which is why it is reset before each row.
        fn_EnumLanguageGroupLocalesA(c->with_callback ? group_locale_callback : NULL, c->group, c->flags, 0);
        ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());
    }

    // A valid group at last: the callback checks the locales that it receives, and it does not run
    // at all if the enumeration fails.
    fn_EnumLanguageGroupLocalesA(group_locale_callback, 1, 0, 0);
}

// Each call here is expected to fail. That matters beyond the test, because a successful
// SetLocaleInfoA changes the user's own regional settings.
static void test_SetLocaleInfoA(void)
{
    LCID lcid = GetUserDefaultLCID();
    /* Any text will do: a type that cannot be set is rejected unread. */
    static const char value[] = "0";

    SetLastError(0);
    // The date separator can be set, so the null text is what must be refused.
    SetLocaleInfoA(lcid, LOCALE_SDATE, NULL);
    ok(GetLastError() == ERROR_INVALID_PARAMETER, "Expected ERROR_INVALID_PARAMETER, got %ld\n", GetLastError());

    SetLastError(0);
    // The order of the date parts follows from the date format and cannot be set on its own. The
    // text is valid, so the refusal concerns the type, hence ERROR_INVALID_FLAGS and not
    // ERROR_INVALID_PARAMETER.
    SetLocaleInfoA(lcid, LOCALE_IDATE, value);
    ok(GetLastError() == ERROR_INVALID_FLAGS, "Expected ERROR_INVALID_FLAGS, got %ld\n", GetLastError());

    SetLastError(0);
    SetLocaleInfoA(lcid, LOCALE_ILDATE, value);
    ok(GetLastError() == ERROR_INVALID_FLAGS, "Expected ERROR_INVALID_FLAGS, got %ld\n", GetLastError());
}

// Loads the optional functions before the tests that use them. Otherwise the tests share no state
// apart from constant tables and those pointers, and each sets up its own buffers and records.
void entry_locale(void)
{
    load_optional_locale_functions();
    test_GetLocaleInfoA();
    test_GetTimeFormatA();
    test_GetDateFormatA();
    test_GetDateFormatW();
    test_GetCurrencyFormatA();
    test_GetNumberFormatA();
    test_CompareStringA();
    test_LCMapStringA();
    test_LCMapStringW();
    test_FoldStringA();
    test_FoldStringW();
    test_ConvertDefaultLocale();
    test_EnumSystemLanguageGroupsA();
    test_EnumLanguageGroupLocalesA();
    test_SetLocaleInfoA();
}
