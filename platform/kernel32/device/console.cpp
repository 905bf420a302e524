/* The emulated console: a screen buffer of cells with its cursor, text
   attribute and output mode, the input mode and the two code pages.  It
   lives in shared memory, so a parent and the children that inherit its
   console see one state; each process tree that starts on its own gets a
   console of its own.  The C run-time's standard output is not routed
   here. */
#include "device/device.h"
#include "file/file.h"
#include "machine/machine.h"
#include "object/object.h"
#include "base/case.h"
#include "base/text.h"

#include <errno.h>
#include <pthread.h>
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <mutex>
#include <vector>

namespace {

// The grid is fixed at 80 * 300 = 24000 cells. The cells array and the size field both come from
// this pair, which keeps the index made by cell_at inside the array.
constexpr SHORT buffer_width = 80, buffer_height = 300;
constexpr uint32_t console_magic = 0x766f7263; /* "vorc" */
// The mode bits SetConsoleMode accepts: an output mode of 0x20 lies outside 0x1f and is refused.
constexpr DWORD input_modes = 0x3ff, output_modes = 0x1f;

struct Cell {
    char ch;
    WORD attr;
};

// Processes may map this at different addresses, so it holds values and no pointers. A change of
// layout must reach every process that shares a console.
struct Shared {
    uint32_t magic;
    pthread_mutex_t lock; /* process-shared and robust */
    COORD size, cursor, max_window;
    SMALL_RECT window;
    WORD attr;
    DWORD input_mode, output_mode;
    UINT input_cp, output_cp;
    Cell cells[buffer_width * buffer_height];
};

// This process's view of one shared console. Handles keep plain pointers to it and nothing here
// frees it. The descriptor stays open so that it can be handed to children, and device and inode
// tell one console from another.
struct Console {
    int fd;
    Shared *shared;
    dev_t dev;
    ino_t ino;
};

/* Holds the console's lock; a process that died holding it leaves the
   state as it was, which is still whole enough to go on with. */
class Locked {
  public:
    explicit Locked(Console *c) : s_(c->shared)
    {
        // With EOWNERDEAD the lock is already ours, but it must be marked consistent before the
        // unlock, or the mutex becomes unusable for every process.
        if (pthread_mutex_lock(&s_->lock) == EOWNERDEAD)
            pthread_mutex_consistent(&s_->lock);
    }
    ~Locked() { pthread_mutex_unlock(&s_->lock); }
    Shared *operator->() const { return s_; }
    Shared *get() const { return s_; }

  private:
    Shared *s_;
};

// Guards start, attached and mapped within this process. It is not held together with a console's
// own lock: current_console releases it before its callers lock the screen.
std::mutex state_lock;
k32::ConsoleStart start = k32::ConsoleStart::own;
Console *attached;
std::vector<Console *> mapped; /* every console this process has seen */

// Call with state_lock held. On success the descriptor belongs to the Console, or is closed as a
// duplicate; on null it is still open and the caller's.
Console *map_console(int fd)
{
    struct stat st;
    // The size must match exactly, since touching mapped pages beyond the end of a shorter file
    // would raise a signal.
    if (fstat(fd, &st) != 0 || st.st_size != (off_t)sizeof(Shared))
        return nullptr;
    // One console can arrive through several descriptors, such as an inherited input and an
    // inherited output handle. They share device and inode, so they get one mapping and one
    // Console.
    for (Console *c : mapped)
        if (c->dev == st.st_dev && c->ino == st.st_ino) {
            close(fd);
            return c;
        }
    void *p = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED)
        return nullptr;
    auto *s = (Shared *)p;
    if (s->magic != console_magic) {
        munmap(p, sizeof(Shared));
        return nullptr;
    }
    auto *c = new Console{fd, s, st.st_dev, st.st_ino};
    mapped.push_back(c);
    return c;
}

// Call with state_lock held, as this adds to mapped. Null means that the memory could not be made
// or mapped.
Console *new_console()
{
    // Close-on-exec keeps the descriptor from slipping into a child by itself; it is offered
    // through console_share_fd or a handle's inherit.
    int fd = memfd_create("vorq-console", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    void *p = MAP_FAILED;
    // A new memfd is empty, so it must be sized before it is mapped. A failure of either step
    // leaves p at MAP_FAILED and takes the same way out.
    if (ftruncate(fd, sizeof(Shared)) == 0)
        p = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    auto *s = (Shared *)p;
    pthread_mutexattr_t a;
    pthread_mutexattr_init(&a);
    // The mutex lies in memory used by several processes, so it must be process-shared; the robust
    // setting is what gives Locked its EOWNERDEAD.
    pthread_mutexattr_setpshared(&a, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&a, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&s->lock, &a);
    pthread_mutexattr_destroy(&a);
    s->size = {buffer_width, buffer_height};
    s->cursor = {0, 0};
    // Right and bottom are inclusive: columns 0 to 79 and rows 0 to 24 make a window of 80 by 25.
    s->window = {0, 0, buffer_width - 1, 24};
    s->max_window = {buffer_width, 50};
    s->attr = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
    s->input_mode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
    s->output_mode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
    s->input_cp = s->output_cp = GetOEMCP();
    for (auto &cell : s->cells)
        cell = {' ', s->attr};
    // The mark goes in after all other fields, so map_console refuses memory whose set-up did not
    // finish.
    s->magic = console_magic;
    struct stat st;
    fstat(fd, &st);
    auto *c = new Console{fd, s, st.st_dev, st.st_ino};
    mapped.push_back(c);
    return c;
}

/* The process's console; a process that owns one makes it when first
   asked. */
Console *current_console()
{
    // Test and creation share one lock, so two threads that ask first at the same time get the
    // same console.
    std::lock_guard g(state_lock);
    // A failed creation leaves attached null, and the next call tries again. A process started
    // with none gets null until AllocConsole succeeds.
    if (!attached && start == k32::ConsoleStart::own)
        attached = new_console();
    return attached;
}

/* ---- handles ---- */

struct ConsoleHandle : k32::Object {
    Console *console;
    // Only the pointer is kept, so it must be a string that lasts, as the literals below do. It
    // also has to equal the name of a registered maker.
    const char *kind;
    ConsoleHandle(Console *c, const char *k) : console(c), kind(k) {}
    DWORD file_type() override { return FILE_TYPE_CHAR; }
    // Records the kind and the console's descriptor, from which make_handle builds an equal handle
    // on the same shared memory.
    bool inherit(k32::InheritedObject &rec) override
    {
        rec.kind = kind;
        rec.fds = {console->fd};
        return true;
    }
};

struct ConsoleInput : ConsoleHandle {
    explicit ConsoleInput(Console *c) : ConsoleHandle(c, "console-input") {}
};

DWORD write_console(Console *c, const char *text, DWORD len);

struct ConsoleOutput : ConsoleHandle {
    explicit ConsoleOutput(Console *c) : ConsoleHandle(c, "console-output") {}
    // Takes the same path as WriteConsoleA. The access mask and the overlapped argument are
    // ignored, and the count reported is the full length.
    DWORD write(DWORD, const void *buf, DWORD len, DWORD *done, OVERLAPPED *) override
    {
        *done = write_console(console, (const char *)buf, len);
        return 0;
    }
};

template <class T>
k32::Object *make_handle(const k32::InheritedObject &rec)
{
    if (rec.fds.size() != 1)
        return nullptr;
    // map_console searches and extends mapped, which needs this lock.
    std::lock_guard g(state_lock);
    Console *c = map_console(rec.fds[0]);
    return c ? new T(c) : nullptr;
}

// These names must match the kinds given in the constructors above, or an inherited handle would
// find no maker.
k32::ObjectMakerRegistration input_maker("console-input", make_handle<ConsoleInput>);
k32::ObjectMakerRegistration output_maker("console-output", make_handle<ConsoleOutput>);

bool open_console(const k32::OpenRequest &req, HANDLE *result)
{
    base::wstring_view name = req.name;
    // Accepts the device form too: \\.\CONOUT$ loses its first four characters and is compared as
    // CONOUT$, in any case.
    if (name.size() > 4 && name.substr(0, 4) == u"\\\\.\\")
        name.remove_prefix(4);
    bool in = base::equal_nocase(name, u"CONIN$");
    if (!in && !base::equal_nocase(name, u"CONOUT$"))
        return false;
    Console *c = current_console();
    if (!c) {
        SetLastError(ERROR_INVALID_HANDLE);
        *result = INVALID_HANDLE_VALUE;
        // True says that the name was this opener's, even when the open failed; false is returned
        // just for other names.
        return true;
    }
    // The cast gives both branches one pointer type, which the conditional operator needs for two
    // unrelated pointers.
    k32::Ref<k32::Object> o(in ? (k32::Object *)new ConsoleInput(c) : new ConsoleOutput(c));
    HANDLE h = k32::handle_create(o.get(), req.access, req.sa && req.sa->bInheritHandle);
    *result = h ? h : INVALID_HANDLE_VALUE;
    if (h)
        SetLastError(ERROR_SUCCESS);
    return true;
}

k32::OpenerRegistration console_opener(open_console);

/* The console behind an output handle, else ERROR_INVALID_HANDLE. */
Console *output_of(HANDLE h)
{
    // The reference to the handle's object ends on return, but the Console stays valid because the
    // handle does not own it.
    k32::Ref<ConsoleOutput> o = k32::handle_get<ConsoleOutput>(h);
    return o ? o->console : nullptr;
}

/* ---- the screen buffer ---- */

bool inside(const Shared *s, COORD pos) { return pos.X >= 0 && pos.Y >= 0 && pos.X < s->size.X && pos.Y < s->size.Y; }

// Cells lie row after row: x = 5, y = 2 is cell 2 * 80 + 5 = 165. Nothing is checked here, so the
// position must already be inside the buffer.
Cell &cell_at(Shared *s, int x, int y) { return s->cells[y * s->size.X + x]; }

// Drops the top row and moves the other 299 up by one. The caller's row number does not change, so
// a pen on the last row stays there.
void scroll_up(Shared *s)
{
    // Source and target overlap, hence memmove.
    memmove(&cell_at(s, 0, 0), &cell_at(s, 0, 1), sizeof(Cell) * s->size.X * (s->size.Y - 1));
    // The freed row takes the current attribute, not the one the console started with.
    for (int x = 0; x < s->size.X; x++)
        cell_at(s, x, s->size.Y - 1) = {' ', s->attr};
}

/* Where text goes as it is written.  Without wrapping, a character put in
   the last column sends the output back to the column where the run of
   text began, on the same row. */
struct Pen {
    Shared *s;
    // x and y always name a cell inside the buffer, even after the last column is filled. home is
    // the column where the run began, or 0 after a line feed or carriage return.
    int x, y, home;

    // Also returns to column 0, so a lone '\n' starts a new line. On row 299 the text scrolls
    // instead of y growing.
    void line_feed()
    {
        x = home = 0;
        if (y + 1 < s->size.Y)
            y++;
        else
            scroll_up(s);
    }

    /* Puts one character; false when the output left its row or went back
       to the run's start. */
    bool put(char c)
    {
        cell_at(s, x, y) = {c, s->attr};
        if (x + 1 < s->size.X) {
            x++;
            return true;
        }
        // Wrapping happens as column 79 is filled, not at the next character. Without it, a run
        // begun at column 70 fills 70 to 79, and its eleventh character overwrites column 70.
        if (s->output_mode & ENABLE_WRAP_AT_EOL_OUTPUT)
            line_feed();
        else
            x = home;
        return false;
    }

    /* Processed output: line feed, carriage return, tab, backspace and
       bell act instead of being stored. */
    bool control(char c)
    {
        switch (c) {
        case '\n': line_feed(); return true;
        case '\r': x = home = 0; return true;
        case '\t':
            // Writes spaces up to the next multiple of 8, over whatever was there: from column 10,
            // n is 6 and the pen ends at 16. The loop also ends when put reports the row's end, so
            // a tab does not run on into the next row.
            for (int n = 8 - x % 8; n > 0 && put(' '); n--)
                ;
            return true;
        // Moves left without erasing, and stops at column 0 rather than going up a row.
        case '\b':
            if (x > 0)
                x--;
            return true;
        case '\a': return true;
        }
        return false;
    }
};

DWORD write_console(Console *c, const char *text, DWORD len)
{
    // One lock covers the whole text, so writes by other threads or processes cannot fall between
    // its characters. The pen works on copies of the cursor, stored back at the end.
    Locked s(c);
    Pen pen{s.get(), s->cursor.X, s->cursor.Y, s->cursor.X};
    bool processed = s->output_mode & ENABLE_PROCESSED_OUTPUT;
    // With processing off, control is not asked, and a '\n' is stored in a cell like a letter.
    for (DWORD i = 0; i < len; i++)
        if (!processed || !pen.control(text[i]))
            pen.put(text[i]);
    s->cursor = {(SHORT)pen.x, (SHORT)pen.y};
    return len;
}

/* Walks cells from a position, row after row, to the end of the buffer. */
template <class F>
BOOL for_cells(HANDLE h, DWORD count, COORD pos, LPDWORD done, F &&f)
{
    Console *c = output_of(h);
    if (!c)
        return FALSE;
    // The count is required here, unlike in WriteConsoleA. It is zeroed before the position is
    // checked, so a refused position reports no cells.
    if (!done) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *done = 0;
    Locked s(c);
    if (!inside(s.get(), pos)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Position {10, 2} gives first = 2 * 80 + 10 = 170. The check above ensures that first is
    // below total, so the subtraction below cannot wrap.
    DWORD first = pos.Y * s->size.X + pos.X, total = s->size.X * s->size.Y;
    // A run past the end is cut short, not refused: from {70, 299} first is 23990, so a count of
    // 25 becomes 10. Comparing with the remainder avoids the overflow that first + count could
    // have.
    DWORD n = count < total - first ? count : total - first;
    // The callback runs under the console's lock; i indexes the caller's array from 0.
    for (DWORD i = 0; i < n; i++)
        f(s->cells[first + i], i);
    *done = n;
    return TRUE;
}

} // namespace

// In shared mode this takes over shared_fd, which is kept, or closed as a duplicate or on failure.
// In the other modes it is ignored.
void k32::console_start(ConsoleStart how, int shared_fd)
{
    std::lock_guard g(state_lock);
    start = how;
    attached = nullptr;
    if (how == ConsoleStart::shared) {
        attached = map_console(shared_fd);
        if (!attached) {
            close(shared_fd);
            start = ConsoleStart::own; /* the parent's could not be reached */
        }
    }
}

// The Console still owns the descriptor returned, so the caller must not close it.
int k32::console_share_fd()
{
    Console *c = current_console();
    return c ? c->fd : -1;
}

BOOL WINAPI AllocConsole(void)
{
    std::lock_guard g(state_lock);
    // A process that starts with its own console counts as having one even before first use. Only
    // one started with none, and not yet given a console, gets further.
    if (attached || start == k32::ConsoleStart::own) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    attached = new_console();
    if (!attached) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}

UINT WINAPI GetConsoleCP(void)
{
    Console *c = current_console();
    // The temporary lock lasts to the end of the full expression, so the value is read before the
    // unlock.
    return c ? Locked(c)->input_cp : 0;
}

UINT WINAPI GetConsoleOutputCP(void)
{
    Console *c = current_console();
    return c ? Locked(c)->output_cp : 0;
}

// Only records the number; write_console stores bytes as they come, whatever the code page.
static BOOL set_code_page(UINT cp, bool output)
{
    Console *c = current_console();
    if (!c) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!IsValidCodePage(cp)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Locked s(c);
    (output ? s->output_cp : s->input_cp) = cp;
    return TRUE;
}

BOOL WINAPI SetConsoleCP(UINT cp) { return set_code_page(cp, false); }
BOOL WINAPI SetConsoleOutputCP(UINT cp) { return set_code_page(cp, true); }

BOOL WINAPI GetConsoleMode(HANDLE h, LPDWORD mode)
{
    // Asking for the base type admits input and output handles alike; the cast below then picks
    // which of the two modes is meant.
    k32::Ref<ConsoleHandle> o = k32::handle_get<ConsoleHandle>(h);
    if (!o)
        return FALSE;
    if (!mode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Locked s(o->console);
    *mode = dynamic_cast<ConsoleInput *>(o.get()) ? s->input_mode : s->output_mode;
    return TRUE;
}

BOOL WINAPI SetConsoleMode(HANDLE h, DWORD mode)
{
    k32::Ref<ConsoleHandle> o = k32::handle_get<ConsoleHandle>(h);
    if (!o)
        return FALSE;
    bool input = dynamic_cast<ConsoleInput *>(o.get());
    // The new mode replaces the old one whole, so a bit left out is switched off. One unknown bit
    // refuses the call and changes nothing.
    if (mode & ~(input ? input_modes : output_modes)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Locked s(o->console);
    (input ? s->input_mode : s->output_mode) = mode;
    return TRUE;
}

BOOL WINAPI GetConsoleScreenBufferInfo(HANDLE h, PCONSOLE_SCREEN_BUFFER_INFO info)
{
    Console *c = output_of(h);
    if (!c)
        return FALSE;
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // All fields are copied under one lock, so the cursor and attribute belong to the same moment.
    Locked s(c);
    info->dwSize = s->size;
    info->dwCursorPosition = s->cursor;
    info->wAttributes = s->attr;
    info->srWindow = s->window;
    info->dwMaximumWindowSize = s->max_window;
    return TRUE;
}

BOOL WINAPI SetConsoleCursorPosition(HANDLE h, COORD pos)
{
    Console *c = output_of(h);
    if (!c)
        return FALSE;
    Locked s(c);
    if (!inside(s.get(), pos)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    s->cursor = pos;
    return TRUE;
}

BOOL WINAPI SetConsoleTextAttribute(HANDLE h, WORD attr)
{
    Console *c = output_of(h);
    if (!c)
        return FALSE;
    // Affects text written later and rows blanked by scrolling; cells already on the screen keep
    // their colours.
    Locked(c)->attr = attr;
    return TRUE;
}

BOOL WINAPI WriteConsoleA(HANDLE h, const VOID *buf, DWORD len, LPDWORD written, LPVOID)
{
    Console *c = output_of(h);
    if (!c)
        return FALSE;
    // A null buffer is accepted for a length of 0.
    if (!buf && len) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The range is tested before write_console takes the shared lock and starts to read it.
    if (!k32::caller_can_read(buf, len)) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    DWORD n = write_console(c, (const char *)buf, len);
    if (written)
        *written = n;
    return TRUE;
}

BOOL WINAPI WriteConsoleOutputCharacterA(HANDLE h, LPCSTR chars, DWORD count, COORD pos, LPDWORD written)
{
    if (!chars && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!k32::caller_can_read(chars, count)) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    // Changes just the characters: attributes and cursor stay, and control characters are stored
    // without acting.
    return for_cells(h, count, pos, written, [&](Cell &cell, DWORD i) { cell.ch = chars[i]; });
}

BOOL WINAPI WriteConsoleOutputAttribute(HANDLE h, const WORD *attrs, DWORD count, COORD pos, LPDWORD written)
{
    if (!attrs && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The count is in attributes of two bytes, so 10 of them need 20 readable bytes.
    if (!k32::caller_can_read(attrs, (size_t)count * sizeof *attrs)) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    return for_cells(h, count, pos, written, [&](Cell &cell, DWORD i) { cell.attr = attrs[i]; });
}

BOOL WINAPI ReadConsoleOutputCharacterA(HANDLE h, LPSTR chars, DWORD count, COORD pos, LPDWORD read)
{
    if (!chars && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The whole count must be writable, even if the end of the buffer cuts the read short.
    if (!k32::caller_can_write(chars, count)) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    // No terminating null is added; the count tells the caller how much was filled.
    return for_cells(h, count, pos, read, [&](Cell &cell, DWORD i) { chars[i] = cell.ch; });
}

BOOL WINAPI ReadConsoleOutputAttribute(HANDLE h, LPWORD attrs, DWORD count, COORD pos, LPDWORD read)
{
    if (!attrs && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!k32::caller_can_write(attrs, (size_t)count * sizeof *attrs)) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    return for_cells(h, count, pos, read, [&](Cell &cell, DWORD i) { attrs[i] = cell.attr; });
}
