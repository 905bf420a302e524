/* Events. */
#include "object/object.h"
#include "base/text.h"

#include <windows.h>

#include <mutex>

namespace {

// An event is a flag that waits read through signaled() and, unless it is manual, clear through
// acquired(). Creating and opening by name share one table, whose lock stays held from the look-up
// until the handle is made. SetEvent and ResetEvent both go through set_state, which changes the
// flag under wait_mutex, the lock the wait mechanism holds when it calls the signal methods.
struct Event : k32::NamedObject {
    bool manual;
    bool state;
    Event(bool m, bool s) : manual(m), state(s) {}
    bool waitable() const override { return true; }
    bool signaled() override { return state; }
    void acquired() override { if (!manual) state = false; }
};

/* Named events of the process; never destroyed, for threads still at
   work when the program exits. */
k32::NameTable &names = *new k32::NameTable;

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
    // Only setting wakes the sleepers: clearing the flag cannot satisfy a wait.
    if (e->state)
        k32::wait_wake();
    return true;
}

} // namespace

HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES sa, BOOL manual, BOOL initial, LPCWSTR name)
{
    bool inherit = sa && sa->bInheritHandle;
    k32::Ref<Event> e; /* outlives the lock */
    if (!name || !*name) {
        e = new Event(manual, initial);
        return k32::handle_create(e.get(), EVENT_ALL_ACCESS, inherit);
    }
    std::lock_guard g(names.lock);
    // The downcast from NamedObject is unchecked, so this table may hold nothing but Event
    // objects.
    e = names.find(name);
    bool exists = bool(e);
    if (!exists) {
        e = new Event(manual, initial);
        names.add(e.get(), name);
    }
    // When the name is already in use, manual and initial have no effect: the caller gets a new
    // handle to the event as it stands.
    HANDLE h = k32::handle_create(e.get(), EVENT_ALL_ACCESS, inherit);
    if (h)
        SetLastError(exists ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES sa, BOOL manual, BOOL initial, LPCSTR name)
{
    base::AnsiArg w(name);
    return CreateEventW(sa, manual, initial, w.get());
}

HANDLE WINAPI OpenEventW(DWORD access, BOOL inherit, LPCWSTR name)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    k32::Ref<Event> e; /* outlives the lock */
    std::lock_guard g(names.lock);
    if (!(e = names.find(name))) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return k32::handle_create(e.get(), access, inherit);
}

HANDLE WINAPI OpenEventA(DWORD access, BOOL inherit, LPCSTR name)
{
    base::AnsiArg w(name);
    return OpenEventW(access, inherit, w.get());
}

BOOL WINAPI SetEvent(HANDLE h) { return set_state(h, true); }
BOOL WINAPI ResetEvent(HANDLE h) { return set_state(h, false); }
