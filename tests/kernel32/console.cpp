/* The console screen buffer: the cursor inside and just outside the buffer,
   and WriteConsoleA with processed output and wrapping at the end of a line
   on and off, read back cell by cell. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// Checks cursor placement and the four combinations of processed output and end-of-line wrapping
// by reading back the characters, colours and cursor position. entry_console opens the console,
// creating one if needed, and passes its output handle and buffer size to the tests. Text is
// written in TEST_ATTRIB over cells reset to DEFAULT_ATTRIB, so a blank written by a tab can be
// told from an untouched cell. That relies on the text attribute being set first and on the buffer
// being reset before each write test.
#define TEST_ATTRIB (BACKGROUND_BLUE | FOREGROUND_GREEN)
#define DEFAULT_ATTRIB (FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE)

/* The text of the mode tests: a line feed and a tab among letters. */
static const char mytest[] = "abcd\nf\tg";

/* One cell: its character, then its attribute. */
#define ok_cell(con, pos, expect_char, expect_attr)                                                            \
    do {                                                                                                        \
        COORD c_ = (pos);                                                                                       \
        char ch_ = 0;                                                                                           \
        WORD attr_ = 0;                                                                                         \
        DWORD n_ = 0;                                                                                           \
        BOOL r_ = ReadConsoleOutputCharacterA((con), &ch_, 1, c_, &n_);                                        \
        ok(r_ == 1 && n_ == 1 && ch_ == (expect_char), "At (%d,%d): expecting char '%c'/%02x got '%c'/%02x\n", \
           c_.X, c_.Y, (expect_char), (expect_char), ch_, ch_);                                                 \
        r_ = ReadConsoleOutputAttribute((con), &attr_, 1, c_, &n_);                                            \
        ok(r_ == 1 && n_ == 1 && attr_ == (expect_attr), "At (%d,%d): expecting attr %04x got %04x\n", c_.X,   \
           c_.Y, (expect_attr), attr_);                                                                         \
    } while (0)

// The position is copied once into c_, so an argument with a call in it, such as at(...), is
// evaluated a single time.
#define ok_cursor(con, pos)                                                                                     \
    do {                                                                                                        \
        COORD c_ = (pos);                                                                                       \
        CONSOLE_SCREEN_BUFFER_INFO sbi_;                                                                        \
        memset(&sbi_, 0, sizeof(sbi_));                                                                         \
        BOOL r_ = GetConsoleScreenBufferInfo((con), &sbi_);                                                     \
        ok(r_ && sbi_.dwCursorPosition.X == c_.X && sbi_.dwCursorPosition.Y == c_.Y,                            \
           "Expected cursor at (%d,%d), got (%d,%d)\n", c_.X, c_.Y, sbi_.dwCursorPosition.X,                    \
           sbi_.dwCursorPosition.Y);                                                                            \
    } while (0)

// Narrows to the SHORT fields of COORD; negative values are kept, as the tests outside the buffer
// need.
static COORD at(int x, int y)
{
    COORD c;
    c.X = (SHORT)x;
    c.Y = (SHORT)y;
    return c;
}

static void reset_screen_buffer(HANDLE con, COORD size)
{
    static const WORD attr = DEFAULT_ATTRIB;
    DWORD n;
    for (int x = 0; x < size.X; x++)
        for (int y = 0; y < size.Y; y++) {
            // Writes straight to the cell with an attribute of its own, so neither the cursor nor
            // the current text attribute plays a part.
            WriteConsoleOutputAttribute(con, &attr, 1, at(x, y), &n);
            WriteConsoleOutputCharacterA(con, " ", 1, at(x, y), &n);
        }
}

/* Sets the start, writes the mode tests' text and checks it all went. */
static void write_text_at(HANDLE con, COORD start, const char *label)
{
    DWORD len, mylen = strlen(mytest);
    ok(SetConsoleCursorPosition(con, start) != 0, "%s", label);
    // The line feed and the tab count as written characters in every mode, so all eight must be
    // reported.
    ok(WriteConsoleA(con, mytest, mylen, &len, NULL) != 0 && len == mylen, "WriteConsole\n");
}

/* The row after a processed line feed: 'f', the tab's blanks up to column
   8, 'g', then the untouched cell. */
static void check_tab_row(HANDLE con, int y)
{
    ok_cell(con, at(0, y), 'f', TEST_ATTRIB);
    // Tab stops are eight columns apart, so from column 1 the tab fills columns 1 to 7. These
    // blanks carry the text attribute because they were written.
    for (int x = 1; x < 8; x++)
        ok_cell(con, at(x, y), ' ', TEST_ATTRIB);
    ok_cell(con, at(8, y), 'g', TEST_ATTRIB);
    ok_cell(con, at(9, y), ' ', DEFAULT_ATTRIB);
}

static void test_SetConsoleCursorPosition(HANDLE con, COORD size)
{
    /* Just past each edge. */
    COORD positions[4] = {at(size.X, size.Y - 1), at(size.X - 1, size.Y), at(-1, 0), at(0, -1)};

    // A null handle must fail on the handle, since the position itself is valid.
    ok(SetConsoleCursorPosition(0, at(0, 0)) == 0, "No handle\n");
    ok(GetLastError() == ERROR_INVALID_HANDLE, "GetLastError: expecting %u got %lu\n",
       (unsigned)ERROR_INVALID_HANDLE, GetLastError());

    ok(SetConsoleCursorPosition(con, at(0, 0)) != 0, "Cursor in upper-left\n");
    ok_cursor(con, at(0, 0));
    // The size is a count, so the last valid cell is one less in each direction.
    ok(SetConsoleCursorPosition(con, at(size.X - 1, size.Y - 1)) != 0, "Cursor in lower-right\n");
    ok_cursor(con, at(size.X - 1, size.Y - 1));

    for (int i = 0; i < 4; i++) {
        ok(SetConsoleCursorPosition(con, positions[i]) == 0, "Cursor is outside\n");
        ok(GetLastError() == ERROR_INVALID_PARAMETER, "GetLastError: expecting %u got %lu\n",
           (unsigned)ERROR_INVALID_PARAMETER, GetLastError());
    }
}

static void test_WriteConsoleA(HANDLE con)
{
    static const char text[] = "abcdefg";
    DWORD len;

    ok(SetConsoleCursorPosition(con, at(0, 0)) != 0, "Cursor in upper-left\n");
    ok(WriteConsoleA(con, text, 7, &len, NULL) != 0 && len == 7, "WriteConsole\n");
    for (int i = 0; i < 7; i++)
        ok_cell(con, at(i, 0), text[i], TEST_ATTRIB);
    // The cursor rests on the first cell after the text, and that cell must not have been written.
    ok_cursor(con, at(7, 0));
    ok_cell(con, at(7, 0), ' ', DEFAULT_ATTRIB);
}

static void test_write_wrap_off_processed_off(HANDLE con, COORD size)
{
    int mylen = strlen(mytest);
    DWORD mode;

    // The other mode bits are kept. The mode is read first, and && makes sure it is set only if
    // that worked.
    ok(GetConsoleMode(con, &mode) &&
           SetConsoleMode(con, mode & ~(ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT)),
       "clearing wrap at EOL & processed output\n");

    /* Past the last column, the output goes back to where it began. */
    write_text_at(con, at(size.X - 3, 0), "Cursor in upper-left-3\n");
    // Eight characters go round three columns, so only the last three survive. Index 5 ('f') lands
    // in the last column, 6 (the tab) in the first of the three and 7 ('g') in the middle one.
    for (int p = mylen - 3; p < mylen; p++)
        ok_cell(con, at(size.X - 3 + p % 3, 0), mytest[p], TEST_ATTRIB);
    // Nothing may have spilled onto the next row.
    ok_cell(con, at(0, 1), ' ', DEFAULT_ATTRIB);
    // 8 % 3 is 2, which puts the cursor on the last column.
    ok_cursor(con, at(size.X - 3 + mylen % 3, 0));

    /* Line feed and tab are stored as they are. */
    write_text_at(con, at(size.X - mylen, 0), "Cursor in upper-left-3\n");
    // The text now fits exactly, and it covers every cell the first write touched, so no reset is
    // needed in between.
    for (int p = 0; p < mylen; p++)
        ok_cell(con, at(size.X - mylen + p, 0), mytest[p], TEST_ATTRIB);
    ok_cell(con, at(0, 1), ' ', DEFAULT_ATTRIB);
    // Filling the last column sends the cursor back to the starting column, not to the next row.
    ok_cursor(con, at(size.X - mylen, 0));
}

static void test_write_wrap_off_processed_on(HANDLE con, COORD size)
{
    // Four: the number of letters ahead of the line feed.
    int lf = strchr(mytest, '\n') - mytest;
    DWORD mode;

    ok(GetConsoleMode(con, &mode) &&
           SetConsoleMode(con, (mode | ENABLE_PROCESSED_OUTPUT) & ~ENABLE_WRAP_AT_EOL_OUTPUT),
       "clearing wrap at EOL & setting processed output\n");

    write_text_at(con, at(size.X - 5, 0), "Cursor in upper-left-5\n");
    for (int p = 0; p < lf; p++)
        ok_cell(con, at(size.X - 5 + p, 0), mytest[p], TEST_ATTRIB);
    // The four letters stop one column short of the edge, and the line feed leaves that last cell
    // as it was.
    ok_cell(con, at(size.X - 1, 0), ' ', DEFAULT_ATTRIB);
    check_tab_row(con, 1);
    ok_cursor(con, at(9, 1));

    write_text_at(con, at(size.X - 4, 0), "Cursor in upper-left-4\n");
    // Here the letters reach the edge exactly. The cursor returns to the starting column, and the
    // line feed moves down one row, not two.
    for (int p = 0; p < lf; p++)
        ok_cell(con, at(size.X - 4 + p, 0), mytest[p], TEST_ATTRIB);
    check_tab_row(con, 1);
    ok_cursor(con, at(9, 1));

    write_text_at(con, at(size.X - 3, 0), "Cursor in upper-left-4\n");
    // In three columns 'd' overwrites 'a', leaving "dbc", so the check starts at index 1.
    for (int p = 1; p < lf; p++)
        ok_cell(con, at(size.X - 3 + p % 3, 0), mytest[p], TEST_ATTRIB);
    check_tab_row(con, 1);
    ok_cursor(con, at(9, 1));
}

static void test_write_wrap_on_processed_off(HANDLE con, COORD size)
{
    int mylen = strlen(mytest);
    DWORD mode;

    ok(GetConsoleMode(con, &mode) &&
           SetConsoleMode(con, (mode | ENABLE_WRAP_AT_EOL_OUTPUT) & ~ENABLE_PROCESSED_OUTPUT),
       "setting wrap at EOL & clearing processed output\n");

    write_text_at(con, at(size.X - 9, 0), "Cursor in upper-left-9\n");
    for (int p = 0; p < mylen; p++)
        ok_cell(con, at(size.X - 9 + p, 0), mytest[p], TEST_ATTRIB);
    // Eight characters in nine columns leave the last cell free, so no wrap takes place.
    ok_cell(con, at(size.X - 1, 0), ' ', DEFAULT_ATTRIB);
    ok_cell(con, at(0, 1), ' ', DEFAULT_ATTRIB);

    /* The line feed and the tab take one cell each on the next row. */
    write_text_at(con, at(size.X - 3, 0), "Cursor in upper-left-3\n");
    for (int p = 0; p < 3; p++)
        ok_cell(con, at(size.X - 3 + p, 0), mytest[p], TEST_ATTRIB);
    // The remaining five, 'd', line feed, 'f', tab and 'g', fill columns 0 to 4 of the next row,
    // and the cursor stops at column 5.
    for (int p = 0; p < mylen - 3; p++)
        ok_cell(con, at(p, 1), mytest[3 + p], TEST_ATTRIB);
    ok_cell(con, at(mylen - 3, 1), ' ', DEFAULT_ATTRIB);
    ok_cursor(con, at(mylen - 3, 1));
}

static void test_write_wrap_on_processed_on(HANDLE con, COORD size)
{
    int lf = strchr(mytest, '\n') - mytest;
    DWORD mode;

    ok(GetConsoleMode(con, &mode) && SetConsoleMode(con, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT),
       "setting wrap at EOL & processed output\n");

    write_text_at(con, at(size.X - 9, 0), "Cursor in upper-left-9\n");
    for (int p = 0; p < lf; p++)
        ok_cell(con, at(size.X - 9 + p, 0), mytest[p], TEST_ATTRIB);
    // The cell right after 'd': a processed line feed moves the cursor but paints nothing.
    ok_cell(con, at(size.X - 5, 0), ' ', DEFAULT_ATTRIB);
    check_tab_row(con, 1);
    ok_cursor(con, at(9, 1));

    /* 'd' wraps to the next row, and the line feed then moves one more. */
    write_text_at(con, at(size.X - 3, 2), "Cursor in upper-left-3\n");
    // Starting on row 2 keeps this write off the rows used above. It reaches row 4, so the buffer
    // needs at least five rows.
    for (int p = 0; p < 3; p++)
        ok_cell(con, at(size.X - 3 + p, 2), mytest[p], TEST_ATTRIB);
    ok_cell(con, at(0, 3), 'd', TEST_ATTRIB);
    ok_cell(con, at(1, 3), ' ', DEFAULT_ATTRIB);
    check_tab_row(con, 4);
    ok_cursor(con, at(9, 4));
}

static void test_write_modes(HANDLE con, COORD size)
{
    // WriteConsoleA paints with this attribute, so it must be set before the first write test.
    ok(SetConsoleTextAttribute(con, TEST_ATTRIB) != 0, "Setting default text color\n");
    // Repeated before each test, because the checks for untouched cells would otherwise meet text
    // from the one before.
    reset_screen_buffer(con, size);
    test_WriteConsoleA(con);
    reset_screen_buffer(con, size);
    test_write_wrap_off_processed_off(con, size);
    reset_screen_buffer(con, size);
    test_write_wrap_off_processed_on(con, size);
    reset_screen_buffer(con, size);
    test_write_wrap_on_processed_off(con, size);
    reset_screen_buffer(con, size);
    test_write_wrap_on_processed_on(con, size);
}

void entry_console(void)
{
    HANDLE in, out;
    CONSOLE_SCREEN_BUFFER_INFO sbi;
    BOOL ret;

    in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    // A process without a console cannot open these names, so one is allocated and both are opened
    // again.
    if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE) {
        AllocConsole();
        in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
        out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    }
    ok(in != INVALID_HANDLE_VALUE, "Opening ConIn\n");
    ok(out != INVALID_HANDLE_VALUE, "Opening ConOut\n");

    ret = GetConsoleScreenBufferInfo(out, &sbi);
    ok(ret, "Getting sb info\n");
    // Without the buffer size no position can be worked out, so the tests stop here.
    if (!ret)
        return;
    test_SetConsoleCursorPosition(out, sbi.dwSize);
    test_write_modes(out, sbi.dwSize);
}
