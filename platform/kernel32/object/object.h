/* Kernel objects and the process's handle table, named objects, the lock
   under which waitable objects change state, and what a child needs to
   make an inherited object again. */
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace k32 {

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
       it (see InheritedObject below); false when it has no form of its own.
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

/* ---- handles ---- */

/* Pseudo-handles of the current process and thread. */
inline HANDLE const current_process_handle = (HANDLE)(LONG_PTR)-1;
inline HANDLE const current_thread_handle = (HANDLE)(LONG_PTR)-2;

/* The object of the running process, which its pseudo-handle stands for. */
Ref<Object> current_process_object();
/* The object of the calling thread comes from thread/, which makes the
   objects of threads; it provides it from a static initializer. */
using CurrentObject = Ref<Object> (*)();
void provide_current_thread(CurrentObject source);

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

/* ---- named objects ---- */

/* Objects that a name finds (events, file mappings).  Each kind has a
   table of its own; names compare without case, and a name lasts as long
   as its object. */
struct NameTable;
struct NamedObject : Object {
    NameTable *table = nullptr;
    std::u16string key;
    ~NamedObject() override; /* takes the name off its table */
};

struct NameTable {
    /* Held across a look-up and the creation that may follow it.  A
       reference taken under it must outlive it: dropping the last one
       takes the lock again. */
    std::mutex lock;
    /* With lock held: the object of a name, or empty. */
    Ref<NamedObject> find(std::u16string_view name);
    /* With lock held: gives the object the name. */
    void add(NamedObject *o, std::u16string_view name);

  private:
    friend NamedObject;
    std::map<std::u16string, NamedObject *> names;
};

/* ---- signal state ---- */

/* One lock and one condition serve every waitable object of the process:
   change an object's signal state with wait_mutex held, then wait_wake().
   The waits themselves are thread/'s, where a blocked thread may be
   suspended or ended. */
extern std::mutex wait_mutex;
void wait_wake();
/* With wait_mutex held: sleeps until the next wait_wake, or until the
   deadline (false when it passed). */
using clock = std::chrono::steady_clock;
void wait_idle(std::unique_lock<std::mutex> &lock);
bool wait_idle_until(std::unique_lock<std::mutex> &lock, clock::time_point deadline);
clock::time_point deadline_after(DWORD ms);

/* ---- inheritance ---- */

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

} // namespace k32
