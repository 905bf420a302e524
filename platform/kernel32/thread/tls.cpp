/* Thread-local storage slots.  Each slot carries a generation, so that a
   slot handed out again reads as NULL in every thread without visiting
   them. */
#include <windows.h>

#include <mutex>

enum { slot_count = TLS_MINIMUM_AVAILABLE + 1024 };

struct SlotValue {
    LPVOID value;
    unsigned generation;
};

static std::mutex slot_lock;
static bool slot_used[slot_count];
static unsigned slot_generation[slot_count];
static thread_local SlotValue thread_slots[slot_count] __attribute__((tls_model("initial-exec")));

DWORD WINAPI TlsAlloc(void)
{
    std::lock_guard g(slot_lock);
    for (DWORD i = 0; i < slot_count; i++) {
        if (!slot_used[i]) {
            slot_used[i] = true;
            __atomic_add_fetch(&slot_generation[i], 1, __ATOMIC_RELEASE);
            return i;
        }
    }
    SetLastError(ERROR_NO_MORE_ITEMS);
    return TLS_OUT_OF_INDEXES;
}

BOOL WINAPI TlsFree(DWORD index)
{
    std::lock_guard g(slot_lock);
    if (index >= slot_count || !slot_used[index]) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    slot_used[index] = false;
    return TRUE;
}

LPVOID WINAPI TlsGetValue(DWORD index)
{
    if (index >= slot_count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    /* The platform documents that a successful read clears the last error. */
    SetLastError(ERROR_SUCCESS);
    const SlotValue &v = thread_slots[index];
    if (v.generation != __atomic_load_n(&slot_generation[index], __ATOMIC_ACQUIRE))
        return nullptr;
    return v.value;
}

BOOL WINAPI TlsSetValue(DWORD index, LPVOID value)
{
    if (index >= slot_count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    thread_slots[index] = {value, __atomic_load_n(&slot_generation[index], __ATOMIC_ACQUIRE)};
    return TRUE;
}
