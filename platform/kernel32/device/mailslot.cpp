/* Mailslots: clients write whole messages, the server reads them one at a
   time in order.  The names live in the process; the state changes under
   wait_mutex, and a read that waits does so in wait_block. */
#include "device/device.h"
#include "file/file.h"
#include "object/object.h"
#include "thread/thread.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {


/* What an open asked for, for the sharing rules. */
struct Share {
    DWORD access;
    DWORD share;
};

/* The usual file rule: each open's access must be shared by the other. */
bool conflicts(Share a, Share b)
{
    // Both directions are tested. Two clients that each ask to write and share only reading pass
    // against server_share, but the second conflicts with the first, which does not share writing.
    return (k32::can_read(a.access) && !(b.share & FILE_SHARE_READ)) ||
           (k32::can_write(a.access) && !(b.share & FILE_SHARE_WRITE)) ||
           (k32::can_read(b.access) && !(a.share & FILE_SHARE_READ)) ||
           (k32::can_write(b.access) && !(a.share & FILE_SHARE_WRITE));
}

/* The server's own open: it reads, and lets clients read and write. */
const Share server_share = {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE};

struct SlotClient;

// The server's end, which holds the queue. The map of names points to it without owning it, so
// last_handle_closed must take the entry out.
struct Mailslot : k32::Object {
    base::wstring key;
    DWORD max_size = 0;   /* 0: any size */
    DWORD timeout = 0;    /* of a read on an empty queue */
    // Set when the last server handle goes. Clients can keep the object alive after that, so they
    // need the flag to learn of it.
    bool closed = false;
    std::deque<std::string> messages;
    // Plain pointers, kept for the sharing check; each client takes itself out when its last
    // handle closes.
    std::vector<SlotClient *> clients;

    DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD write(DWORD, const void *, DWORD, DWORD *, OVERLAPPED *) override { return ERROR_ACCESS_DENIED; }
    void last_handle_closed() override;
};

struct SlotClient : k32::Object {
    // Keeps the slot's memory valid for a client that outlives the server.
    k32::Ref<Mailslot> slot;
    Share asked{};

    DWORD read(DWORD, void *, DWORD, DWORD *, OVERLAPPED *) override { return ERROR_ACCESS_DENIED; }
    DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    void last_handle_closed() override;
};

/* Mailslots by name, under wait_mutex. */
std::map<base::wstring, Mailslot *> &slots()
{
    // Made on first use and never destroyed, so it can be used while other static objects are
    // being built or torn down.
    static auto *m = new std::map<base::wstring, Mailslot *>;
    return *m;
}

// Strips the prefix and folds case, so \\.\mailslot\Foo gives FOO. The key may come out empty.
bool slot_key(base::wstring_view name, base::wstring &key)
{
    return k32::device_name_key(name, u"\\\\.\\MAILSLOT\\", key);
}

DWORD Mailslot::read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!k32::can_read(access))
        return ERROR_ACCESS_DENIED;
    bool forever = timeout == MAILSLOT_WAIT_FOREVER;
    // The deadline is fixed once, before the loop, so waking up without a message does not
    // lengthen the wait.
    auto deadline = forever ? k32::clock::time_point::max() : k32::deadline_after(timeout);
    std::unique_lock lock(k32::wait_mutex);
    k32::thread_checkpoint(lock);
    // The queue is looked at again after each wait, since another reader may have taken the
    // message first.
    while (messages.empty()) {
        if (!forever && k32::clock::now() >= deadline)
            return ERROR_SEM_TIMEOUT;
        k32::wait_block(lock, deadline, forever);
    }
    const std::string &m = messages.front();
    // Messages are not split: with room for 10 bytes, a message of 12 fails and stays at the
    // front.
    if (m.size() > len)
        return ERROR_INSUFFICIENT_BUFFER; /* the message stays for a larger buffer */
    // m refers into the queue, so the bytes and the size must be taken before pop_front destroys
    // it. An empty message succeeds with a count of 0.
    memcpy(buf, m.data(), m.size());
    *done = (DWORD)m.size();
    messages.pop_front();
    return 0;
}

void Mailslot::last_handle_closed()
{
    std::lock_guard g(k32::wait_mutex);
    closed = true;
    auto it = slots().find(key);
    // Only this slot's own entry is removed. A slot whose handle could not be created was never
    // entered, and must not remove another of that name.
    if (it != slots().end() && it->second == this)
        slots().erase(it);
}

DWORD SlotClient::write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!k32::can_write(access))
        return ERROR_ACCESS_DENIED;
    std::lock_guard g(k32::wait_mutex);
    // After the server has closed nobody could read the message, so the write fails instead of
    // queueing it.
    if (slot->closed)
        return ERROR_NO_DATA;
    if (slot->max_size && len > slot->max_size)
        return ERROR_INVALID_PARAMETER;
    // The bytes are copied as one message, so the caller's buffer is free on return. The number of
    // messages is not limited, and a write never waits for a reader.
    slot->messages.emplace_back((const char *)buf, len);
    *done = len;
    k32::wait_wake();
    return 0;
}

void SlotClient::last_handle_closed()
{
    std::lock_guard g(k32::wait_mutex);
    // Ends this client's part in the sharing check and removes the pointer before it could dangle.
    std::erase(slot->clients, this);
}

bool open_slot(const k32::OpenRequest &req, HANDLE *result)
{
    base::wstring key;
    if (!slot_key(req.name, key))
        return false;
    *result = INVALID_HANDLE_VALUE;
    Share asked = {req.access, req.share};
    // Held from the lookup until the client is listed, so the server cannot close in between and
    // two clashing opens cannot both pass.
    std::lock_guard g(k32::wait_mutex);
    auto it = slots().find(key);
    if (it == slots().end()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return true;
    }
    Mailslot *slot = it->second;
    // A newcomer must agree with the server's open and with that of every client still listed.
    bool refused = conflicts(asked, server_share);
    for (SlotClient *c : slot->clients)
        refused = refused || conflicts(asked, c->asked);
    if (refused) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return true;
    }
    k32::Ref<SlotClient> c(new SlotClient);
    c->slot = k32::Ref<Mailslot>(slot);
    c->asked = asked;
    HANDLE h = k32::handle_create(c.get(), req.access, req.sa && req.sa->bInheritHandle);
    if (!h)
        return true;
    // Listed only once it has a handle, because closing the last handle is what removes it again.
    slot->clients.push_back(c.get());
    *result = h;
    return true;
}

k32::OpenerRegistration registration(open_slot);

} // namespace

HANDLE WINAPI CreateMailslotW(LPCWSTR name, DWORD max_size, DWORD timeout, LPSECURITY_ATTRIBUTES sa)
{
    if (!name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    base::wstring key;
    // A name that is nothing but the prefix is refused too.
    if (!slot_key(name, key) || key.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    std::lock_guard g(k32::wait_mutex);
    // Unlike a pipe name, which can have several instances, a mailslot name has one server. The
    // lock held since above keeps the name free until it is entered below.
    if (slots().count(key)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return INVALID_HANDLE_VALUE;
    }
    k32::Ref<Mailslot> slot(new Mailslot);
    // The slot keeps its key so that last_handle_closed can find its entry.
    slot->key = key;
    slot->max_size = max_size;
    slot->timeout = timeout;
    HANDLE h = k32::handle_create(slot.get(), GENERIC_READ | SYNCHRONIZE, sa && sa->bInheritHandle);
    if (!h)
        return INVALID_HANDLE_VALUE;
    // Entered after the handle exists, so a failed creation leaves no name behind.
    slots()[key] = slot.get();
    return h;
}

HANDLE WINAPI CreateMailslotA(LPCSTR name, DWORD max_size, DWORD timeout, LPSECURITY_ATTRIBUTES sa)
{
    base::AnsiArg w(name);
    return CreateMailslotW(w.get(), max_size, timeout, sa);
}

BOOL WINAPI GetMailslotInfo(HANDLE h, LPDWORD max_size, LPDWORD next, LPDWORD count, LPDWORD timeout)
{
    k32::Ref<Mailslot> slot = k32::handle_get<Mailslot>(h);
    if (!slot)
        return FALSE;
    // The values come from one moment, and each null pointer is skipped.
    std::lock_guard g(k32::wait_mutex);
    if (max_size)
        *max_size = slot->max_size;
    // An empty queue gives MAILSLOT_NO_MESSAGE, which differs from the 0 of a waiting message
    // without bytes.
    if (next)
        *next = slot->messages.empty() ? MAILSLOT_NO_MESSAGE : (DWORD)slot->messages.front().size();
    if (count)
        *count = (DWORD)slot->messages.size();
    if (timeout)
        *timeout = slot->timeout;
    return TRUE;
}
