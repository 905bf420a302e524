/* What the files of kernel32 share: strings, locales, time, objects and
   handles, waits, host I/O, memory, the emulated machine with its paths and
   files, the environment and processes. */
#pragma once

#include <windows.h>

#include "base/calendar.h"
#include "base/case.h"
#include "base/copy_out.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <stdint.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace k32 {

/* ---- strings (base) ---- */

using base::wstring;
using base::wstring_view;
using base::wlen;
using base::upcase;
using base::downcase;
using base::equal_nocase;
using base::ansi_to_wide;
using base::wide_to_ansi;
using base::wide_to_utf8;
using base::utf8_to_wide;
using base::to_wide;
using base::from_wide;
using base::AnsiArg;
using base::text_length;
using base::error_from_errno;
using base::days_in_month;
using base::day_of_week;

/* ---- locales ---- */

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
int nls_text(wstring_view s, LPWSTR buf, int size);
int nls_text(wstring_view s, LPSTR buf, int size);
/* The output buffer of an NLS call: a size of 0 or more, and a buffer
   unless the size is 0.  Sets ERROR_INVALID_PARAMETER when not. */
bool nls_buffer_ok(const void *buf, int size);

/* Unicode data (generated into unicode_data.cpp; upcase and downcase are
   its simple case mappings). */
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

/* ---- time ---- */

/* FILETIME values count 100 ns intervals since 1601-01-01. */
FILETIME to_filetime(uint64_t v);
/* A host time, seconds and nanoseconds since 1970, as such a count. */
uint64_t filetime_from_unix(int64_t sec, long nsec);
/* The host's clock now; the machine's clock (GetSystemTime) may be set
   apart from it. */
uint64_t host_filetime();
/* ---- objects and handles ---- */

struct InheritedObject;

/* A kernel object.  Subclasses add their state; the wait mechanism calls the
   signal methods with wait_mutex held. */
struct Object {
    std::atomic<long> refs{0};
    std::atomic<long> handles{0}; /* open handles to the object */
    virtual ~Object() = default;

    /* Waitable objects return true from waitable() and answer signaled(). */
    virtual bool waitable() const { return false; }
    virtual bool signaled() { return false; }
    /* A wait was satisfied by this object: auto-reset events reset,
       semaphores count down, mutexes take their owner. */
    virtual void acquired() {}

    /* Byte I/O behind ReadFile and WriteFile; return an error code, 0 on
       success.  access is the mask of the handle used. */
    virtual DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov);
    virtual DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov);
    /* FlushFileBuffers: waits until what was written has gone where it goes
       (a pipe's reader); returns an error code.  The host descriptor, if
       any, is synced after. */
    virtual DWORD flush() { return 0; }
    virtual DWORD file_type() { return FILE_TYPE_UNKNOWN; }
    /* The host descriptor behind the object, for objects that have one. */
    virtual int host_fd() { return -1; }
    /* Called when the last handle to the object closes. */
    virtual void last_handle_closed() {}
    /* Describes the object for a child process that inherits a handle to
       it (see "processes" below); false when it has no form of its own.
       An object without one that has a host descriptor reaches the child
       as a byte stream over that descriptor. */
    virtual bool inherit(InheritedObject &) { return false; }
};

/* Whether an access mask lets a handle read or write data. */
inline bool can_read(DWORD access) { return access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA); }
inline bool can_write(DWORD access)
{
    return access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
}

/* A byte stream over a host descriptor: standard streams, anonymous pipes. */
struct FdStream : Object {
    int fd;
    bool is_pipe;
    bool owns_fd;
    FdStream(int f, bool pipe, bool owns = true) : fd(f), is_pipe(pipe), owns_fd(owns) {}
    ~FdStream() override;
    DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD file_type() override { return is_pipe ? FILE_TYPE_PIPE : FILE_TYPE_CHAR; }
    int host_fd() override { return fd; }
};

void object_ref(Object *o);
void object_unref(Object *o);

/* Counted reference to an object. */
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T *p) : p_(p) { if (p_) object_ref(p_); }
    Ref(const Ref &r) : Ref(r.p_) {}
    Ref(Ref &&r) noexcept : p_(std::exchange(r.p_, nullptr)) {}
    template <class U> Ref(const Ref<U> &r) : Ref(static_cast<T *>(r.get())) {}
    ~Ref() { if (p_) object_unref(p_); }
    Ref &operator=(Ref r) { std::swap(p_, r.p_); return *this; }
    T *get() const { return p_; }
    T *operator->() const { return p_; }
    T &operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    T *p_ = nullptr;
};

/* For tables that list objects without owning them: a reference unless
   the last one is already gone (the object's destructor is about to take
   it off the table). */
bool object_ref_live(Object *o);
template <class T>
Ref<T> live_ref(T *o)
{
    if (!object_ref_live(o))
        return {};
    Ref<T> r(o);
    object_unref(o);
    return r;
}

/* What ResumeThread, SuspendThread and GetExitCodeThread work on: threads
   of this process, and the stand-in for a child process's main thread. */
struct ThreadBase : Object {
    virtual DWORD thread_id() = 0;
    /* Return an error code; *previous gets the suspend count before. */
    virtual DWORD suspend(DWORD *previous) = 0;
    virtual DWORD resume(DWORD *previous) = 0;
    /* STILL_ACTIVE while the thread runs. */
    virtual DWORD exit_code() = 0;
};

/* Pseudo-handles of the current process and thread. */
inline HANDLE const current_process_handle = (HANDLE)(LONG_PTR)-1;
inline HANDLE const current_thread_handle = (HANDLE)(LONG_PTR)-2;

struct HandleEntry {
    Ref<Object> object;
    DWORD access = 0;
    DWORD flags = 0; /* HANDLE_FLAG_* */
};

/* Handle values are small multiples of 4 and are not reused while open.
   handle_create takes its own reference; it fails only when the table is
   full (ERROR_NO_SYSTEM_RESOURCES set, NULL returned). */
HANDLE handle_create(Object *o, DWORD access, bool inherit);
/* Puts an object at a given value (a child process rebuilding the handles it
   inherited); false when the value is taken. */
bool handle_create_at(HANDLE h, Object *o, DWORD access, DWORD flags);
/* Looks a handle up (pseudo-handles included); sets ERROR_INVALID_HANDLE and
   returns false when it is not open.  Never dereferences the value. */
bool handle_lookup(HANDLE h, HandleEntry *out);
bool handle_close(HANDLE h);
/* Every open handle, for a child process that inherits them. */
void handle_enumerate(void (*cb)(HANDLE, const HandleEntry &, void *), void *ctx);
template <class F> void handle_for_each(F &&f)
{
    handle_enumerate([](HANDLE h, const HandleEntry &e, void *c) { (*static_cast<F *>(c))(h, e); }, &f);
}

/* The object behind a handle when it has type T, else ERROR_INVALID_HANDLE. */
template <class T>
Ref<T> handle_get(HANDLE h, DWORD *access = nullptr)
{
    HandleEntry e;
    if (!handle_lookup(h, &e))
        return {};
    T *t = dynamic_cast<T *>(e.object.get());
    if (!t) {
        SetLastError(ERROR_INVALID_HANDLE);
        return {};
    }
    if (access)
        *access = e.access;
    return Ref<T>(t);
}

/* Objects of the pseudo-handles; process.cpp and thread.cpp own them. */
Ref<Object> current_process_object();
Ref<Object> current_thread_object();

/* ---- named objects ---- */

/* Objects that a name finds (events, file mappings).  Each kind has a
   table of its own; names compare without case, and a name lasts as long
   as its object. */
struct NameTable;
struct NamedObject : Object {
    NameTable *table = nullptr;
    wstring key;
    ~NamedObject() override; /* takes the name off its table */
};

struct NameTable {
    /* Held across a look-up and the creation that may follow it.  A
       reference taken under it must outlive it: dropping the last one
       takes the lock again. */
    std::mutex lock;
    /* With lock held: the object of a name, or empty. */
    Ref<NamedObject> find(wstring_view name);
    /* With lock held: gives the object the name. */
    void add(NamedObject *o, wstring_view name);

  private:
    friend NamedObject;
    std::map<wstring, NamedObject *> names;
};

/* ---- waits ---- */

/* One lock and one condition serve every waitable object of the process:
   change an object's signal state with wait_mutex held, then wait_wake(). */
extern std::mutex wait_mutex;
void wait_wake();
using clock = std::chrono::steady_clock;
clock::time_point deadline_after(DWORD ms);
/* Blocks the calling thread with wait_mutex held until woken or the deadline
   passes; returns false at the deadline.  Suspension and termination of the
   thread by others take effect here (thread_checkpoint). */
bool wait_block(std::unique_lock<std::mutex> &lock, clock::time_point deadline, bool infinite);
/* Where a thread that others suspended or terminated stops; called with
   wait_mutex held by every blocking call of the layer. */
void thread_checkpoint(std::unique_lock<std::mutex> &lock);
/* Waits for the next wait_wake, without a checkpoint: for the checkpoint
   itself. */
void wait_idle(std::unique_lock<std::mutex> &lock);

/* ---- host I/O ---- */

/* read() and write() past interruptions; each returns 0 or an errno value.
   write_all writes the whole buffer, and counts in *done what it wrote
   before an error. */
int read_some(int fd, void *buf, size_t len, size_t *done);
int write_all(int fd, const void *buf, size_t len, size_t *done);
/* Reads to the end of the descriptor, or until limit bytes or more are
   in; appends to out. */
int read_to_end(int fd, std::string &out, size_t limit = SIZE_MAX);

/* ---- processors ---- */

/* The processors the process may run on, one bit each (the first 32), and
   how many the machine has. */
DWORD_PTR process_affinity();
DWORD processor_count();

/* ---- the emulated machine ---- */

/* Host directory of drive C:, created with the Windows tree on first use. */
const std::string &machine_root();
/* Windows forms of the machine's directories, without trailing backslash. */
const wstring &windows_dir();
const wstring &system_dir();
const wstring &temp_dir();

/* The top of the address space the host gives a 32-bit process; its stack
   lies just below, so every address up to here can be asked about. */
inline constexpr uintptr_t highest_user_address = 0xffffdfff;
/* Pages, and the granularity at which address space is handed out. */
inline constexpr uintptr_t page_size = 0x1000;
inline constexpr uintptr_t allocation_granularity = 0x10000;

/* ---- memory ---- */

/* Blocks of heaps and of global memory come from the host allocator; a
   block of no bytes still gets an address of its own (heap.cpp).  Larger
   blocks than largest_block do not fit the host's signed sizes. */
inline constexpr SIZE_T largest_block = 0x7fff0000;
void *block_alloc(SIZE_T size, bool zero);
/* Reserves inaccessible address space for len bytes (whole pages) at a
   multiple of the allocation granularity; null when the host has no room
   (virtual.cpp). */
void *reserve_granules(SIZE_T len);

/* ---- paths ---- */

/* Windows paths take either separator. */
inline bool is_path_sep(WCHAR c) { return c == '\\' || c == '/'; }
inline bool is_drive_letter(WCHAR c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
/* Characters that no file name holds, besides ':' ('*' and '?' are
   wildcards).  The host would accept most of them. */
inline bool is_reserved_name_char(WCHAR c)
{
    return c < 0x20 || wstring_view(u"<>\"|?*").find(c) != wstring_view::npos;
}

/* The current directory in Windows form, without trailing backslash unless it
   is a root. */
wstring current_dir();
void set_current_dir(const wstring &dir);

/* Full Windows path of a name, by the platform's rules (relative, drive
   relative, rooted, "." and "..", both separators).  Returns false with an
   error code for names that have no full form. */
bool full_path(wstring_view name, wstring &out, DWORD *error);

/* Host path of a full Windows path on the machine.  Each component is found
   exactly or, failing that, without case or as an 8.3 alias; components that
   do not exist are kept as given.  Nothing outside the machine root can be named: links are
   not followed and ".." never passes the root.  Returns an error code. */
enum class Lookup {
    existing,     /* the whole path must exist */
    parent,       /* the directory must exist, the last name may not */
};
DWORD host_path(wstring_view full, Lookup mode, std::string &out);
/* Both steps at once, for a name as the caller gave it. */
DWORD resolve(LPCWSTR name, Lookup mode, std::string &host, wstring *full = nullptr);
/* Windows form of a host path inside the root, or empty when it lies outside. */
wstring windows_path_of(const std::string &host);

/* 8.3 aliases (shortname.cpp).  short_name gives the alias of the entry
   named entry (host name) in the host directory host_dir, for
   GetShortPathName and cAlternateFileName, or empty when the entry's own
   name is a valid 8.3 name.  find_short_name gives the host name of the
   entry of host_dir that has the alias, or empty.  An alias is made the
   first time it is needed and kept while the entry keeps its name, by every
   process of the machine. */
wstring short_name(const std::string &host_dir, const std::string &entry);
std::string find_short_name(const std::string &host_dir, wstring_view alias);
/* A directory was removed: its aliases go with it (device and inode from
   stat before the removal). */
void short_names_forget(unsigned long long dev, unsigned long long ino);

/* ---- opening names ---- */

/* What CreateFile was asked for. */
struct OpenRequest {
    wstring_view name;   /* as the caller gave it */
    DWORD access;
    DWORD share;
    LPSECURITY_ATTRIBUTES sa;
    DWORD creation;
    DWORD flags;         /* attributes and FILE_FLAG_* */
};

/* Names outside the file system (devices, pipes, mailslots) belong to the
   files that implement them: an opener returns false for a name it does not
   own, else true with *result set (INVALID_HANDLE_VALUE and the last error
   on failure).  Openers register from a static initializer. */
using Opener = bool (*)(const OpenRequest &req, HANDLE *result);
void register_opener(Opener opener);
struct OpenerRegistration {
    explicit OpenerRegistration(Opener opener) { register_opener(opener); }
};

/* The null device: "nul" as a whole name or as the last component of one,
   with or without an extension. */
bool is_nul_device(wstring_view name);
/* For names under a device directory such as \\.\pipe\: true when name
   starts with prefix (given in upper case with backslashes), and key gets
   the rest in upper case; either separator is accepted, as in paths. */
inline bool device_name_key(wstring_view name, wstring_view prefix, wstring &key)
{
    if (name.size() < prefix.size())
        return false;
    key.clear();
    for (size_t i = 0; i < name.size(); i++) {
        WCHAR c = name[i] == '/' ? u'\\' : upcase(name[i]);
        if (i < prefix.size() && c != prefix[i])
            return false;
        if (i >= prefix.size())
            key.push_back(c);
    }
    return true;
}

/* ---- disk files ---- */

/* An open disk file.  Opens of one file (device and inode) check each
   other's access and sharing, and share its byte-range locks, across the
   process. */
struct DiskFile : Object {
    int fd;
    uint64_t dev, ino;
    DWORD access, share;
    std::mutex io_lock; /* a file position moved and used in one step */
    DiskFile(int f, uint64_t d, uint64_t i, DWORD a, DWORD s) : fd(f), dev(d), ino(i), access(a), share(s) {}
    ~DiskFile() override;
    DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD file_type() override { return FILE_TYPE_DISK; }
    int host_fd() override { return fd; }
    void last_handle_closed() override;
};

/* Whether an open of the file without FILE_SHARE_DELETE stands in the way
   of deleting or renaming it. */
bool delete_blocked(uint64_t dev, uint64_t ino);
/* Drops the byte-range locks an open holds (lock.cpp). */
void release_locks(DiskFile *file);

/* Attributes of a host file (FILE_ATTRIBUTE_*): read-only from its mode,
   the others kept with the file.  path_attributes returns
   INVALID_FILE_ATTRIBUTES with the last error set. */
DWORD path_attributes(const std::string &host);
DWORD fd_attributes(int fd);
/* Stores attributes on a file: an error code, 0 on success. */
DWORD set_path_attributes(const std::string &host, DWORD attributes);
DWORD set_fd_attributes(int fd, DWORD attributes);

/* ---- environment ---- */

/* The process's environment block; names compare without case. */
bool env_get(wstring_view name, wstring &value);
void env_set(wstring_view name, const WCHAR *value);
/* The block as "name=value\0...\0\0". */
wstring env_block();
void env_replace(wstring_view block);

/* ---- processes ---- */

/* What a child process needs to make an inherited object again: the kind
   of object, bytes of state and the host descriptors it uses (the child
   sees them at other numbers).  Each kind has a maker, registered from a
   static initializer, that the child calls at start-up. */
struct InheritedObject {
    std::string kind;
    std::string data;
    std::vector<int> fds;
};
using ObjectMaker = Object *(*)(const InheritedObject &);
void register_object_maker(const char *kind, ObjectMaker maker);
struct ObjectMakerRegistration {
    ObjectMakerRegistration(const char *kind, ObjectMaker maker) { register_object_maker(kind, maker); }
};
/* Makes an inherited object again, or returns null (the descriptors are
   then closed). */
Object *make_inherited(const InheritedObject &rec);

/* The hand-off from a parent to its child (handoff.cpp): all that the
   child's start-up needs, written to a descriptor the child inherits.
   Descriptors travel beside it; the record names them by index. */
struct HandOffString {
    bool null = true;
    std::string a;
    wstring w;
};
struct HandOff {
    std::string machine_root;
    /* The host settings of the machine ("VORQ_..."), which are the
       parent's whatever the environment block holds. */
    std::vector<std::string> machine_settings;
    std::string launch_dir;   /* where relative program names start */
    std::string command_line_a;
    wstring command_line_w;
    HandOffString desktop, title;
    DWORD x = 0, y = 0, x_size = 0, y_size = 0, x_chars = 0, y_chars = 0, fill = 0, flags = 0;
    WORD show = 0;
    DWORD std_handles[3] = {};
    DWORD creation_flags = 0;
    wstring environment;      /* the block, "name=value\0...\0" */
    wstring current_dir;
    int console = -1;         /* descriptor index of a shared console */
    int gate = -1;            /* read end that a suspended start waits on */
    int debug = -1;           /* socket to the debugger */
    struct Handle {
        DWORD value, access, flags;
        InheritedObject object; /* fds hold descriptor indices */
    };
    std::vector<Handle> handles;
    std::vector<int> fds;     /* the parent's descriptors, in index order */
};
std::string handoff_encode(const HandOff &h);
bool handoff_decode(std::string_view bytes, HandOff &h);
/* Where the child finds descriptor index 0; the record itself is below. */
inline constexpr int handoff_record_fd = 3;
inline constexpr int handoff_first_fd = 4;
/* The argument that tells a program it is a child: "--vorq-child". */
extern const char handoff_argument[];

/* The host directory the first process of the tree started in, where a
   relative host name of a program begins (process.cpp). */
const std::string &launch_dir();
/* The running program's host path, and its directory, which holds the
   layer's libraries and the programs a process may start (module.cpp);
   empty when the host does not say. */
const std::string &program_path();
const std::string &program_dir();

/* The console (console.cpp).  A process has its own console, made when
   first used, shares its parent's, or has none (a detached child). */
enum class ConsoleStart { own, shared, none };
void console_start(ConsoleStart how, int shared_fd);
/* The descriptor of the process's console for a child to share, made now
   if need be; -1 when the process has none. */
int console_share_fd();

/* Debugging of child processes (debug.cpp).  A debugged child reports its
   start over a socket and waits until its debugger continues; the parent
   follows the socket until the child closes it, then reports the exit. */
void debug_report_start(int fd);
void debug_follow(int fd, DWORD pid, DWORD tid, Object *process, Object *thread);
void debug_post_exit(DWORD pid, DWORD tid, DWORD code);

} // namespace k32
