/* Events. */
#include "k32.h"

#include <map>

namespace {

// Implements events and the process's table of named ones. Creating or opening by name looks the
// folded name up under names_lock and adds a handle to the live event; setting and resetting go
// through the handle to set_state, which changes the state under the wait mutex. The table holds
// plain pointers without references, so an event removes its own entry when it dies.
struct Event : k32::Object {
    bool manual;
    bool state;
    k32::wstring name;
    Event(bool m, bool s) : manual(m), state(s) {}
    bool waitable() const override { return true; }
    bool signaled() override { return state; }
    void acquired() override { if (!manual) state = false; }
    ~Event() override;
};

/* Named events of the process; an entry lives as long as its event. */
std::mutex names_lock;
std::map<k32::wstring, Event *> names;

Event::~Event()
{
    if (!name.empty()) {
        std::lock_guard g(names_lock);
        auto it = names.find(name);
        // By now CreateEventW may have put a new event under this name; comparing with this keeps
        // that entry in place.
        if (it != names.end() && it->second == this)
            names.erase(it);
    }
}

/* A reference to a named event unless its last one is already gone. */
k32::Ref<Event> take(Event *e)
{
    // The count may rise only from above zero: at zero the destructor is already due, though the
    // entry stays until it gets names_lock. A failed exchange reloads n, so the loop tests the
    // fresh count.
    long n = e->refs.load();
    while (n > 0)
        if (e->refs.compare_exchange_weak(n, n + 1))
            break;
    if (n == 0)
        return {};
    k32::Ref<Event> r(e);
    // The Ref holds its own reference, so the one added by the exchange is given back.
    k32::object_unref(e);
    return r;
}

k32::wstring name_key(LPCWSTR name)
{
    k32::wstring key(name);
    for (auto &c : key)
        c = k32::upcase(c);
    return key;
}

bool set_state(HANDLE h, bool on)
{
    DWORD access;
    k32::Ref<Event> e = k32::handle_get<Event>(h, &access);
    if (!e)
        return false;
    if (!(access & (EVENT_MODIFY_STATE | GENERIC_WRITE | GENERIC_ALL))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    std::lock_guard g(k32::wait_mutex);
    e->state = on;
    // Only setting can release a waiter; a reset wakes nobody.
    if (e->state)
        k32::wait_wake();
    return true;
}

} // namespace

HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES sa, BOOL manual, BOOL initial, LPCWSTR name)
{
    bool inherit = sa && sa->bInheritHandle;
    if (name && *name) {
        // Held from lookup to insertion, so two threads creating one name can't both insert it.
        std::lock_guard g(names_lock);
        auto it = names.find(name_key(name));
        if (k32::Ref<Event> old = it != names.end() ? take(it->second) : k32::Ref<Event>()) {
            // The existing event keeps its type and state; manual and initial are ignored.
            HANDLE h = k32::handle_create(old.get(), EVENT_ALL_ACCESS, inherit);
            if (h)
                SetLastError(ERROR_ALREADY_EXISTS);
            return h;
        }
        Event *e = new Event(manual, initial);
        e->name = name_key(name);
        names[e->name] = e;
        HANDLE h = k32::handle_create(e, EVENT_ALL_ACCESS, inherit);
        if (h)
            SetLastError(ERROR_SUCCESS);
        return h;
    }
    return k32::handle_create(new Event(manual, initial), EVENT_ALL_ACCESS, inherit);
}

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES sa, BOOL manual, BOOL initial, LPCSTR name)
{
    k32::AnsiArg w(name);
    return CreateEventW(sa, manual, initial, w.get());
}

HANDLE WINAPI OpenEventW(DWORD access, BOOL inherit, LPCWSTR name)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard g(names_lock);
    auto it = names.find(name_key(name));
    k32::Ref<Event> e = it != names.end() ? take(it->second) : k32::Ref<Event>();
    if (!e) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return k32::handle_create(e.get(), access, inherit);
}

HANDLE WINAPI OpenEventA(DWORD access, BOOL inherit, LPCSTR name)
{
    k32::AnsiArg w(name);
    return OpenEventW(access, inherit, w.get());
}

BOOL WINAPI SetEvent(HANDLE h) { return set_state(h, true); }
BOOL WINAPI ResetEvent(HANDLE h) { return set_state(h, false); }
