/* Named pipes in byte mode.  The names live in the process.  Every state
   change happens under wait_mutex and every blocking step waits in
   wait_block, so that suspending or terminating a server or a client takes
   effect there and leaves no lock held. */
#include "device/device.h"
#include "file/file.h"
#include "object/object.h"
#include "thread/thread.h"
#include "base/text.h"

#include <string.h>
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

/* An instance starts listening; a client's open connects it; the client's
   close leaves it closing (the server may still read what is left);
   DisconnectNamedPipe makes it disconnected, and ConnectNamedPipe listening
   again. */
enum class State { listening, connected, closing, disconnected };

/* What one end of a pipe sees now: why it cannot move data at all (or
   0), the buffers it reads from and writes to with the room the latter
   may fill, and whether the other end is gone.  Under wait_mutex. */
struct Sight {
    DWORD error;
    std::string *in = nullptr, *out = nullptr;
    size_t out_quota = 0;
    bool other_gone = false;
};

/* Either end; the server's and the client's move data by the same rules. */
struct End : k32::Object {
    DWORD file_type() override { return FILE_TYPE_PIPE; }
    DWORD read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *ov) override;
    DWORD flush() override;
    virtual Sight sight() = 0;
};

struct Client;

struct Instance : End {
    base::wstring key;
    size_t in_quota = 0;   /* bytes client to server that may wait */
    size_t out_quota = 0;  /* and server to client */
    State state = State::listening;
    Client *client = nullptr; /* the connected client end */
    bool server_closed = false;
    std::string to_server, to_client;

    Sight sight() override;
    void last_handle_closed() override;
};

struct Client : End {
    k32::Ref<Instance> pipe; /* empty once the server disconnected it */

    Sight sight() override;
    void last_handle_closed() override;
};

/* The instances of a name; the first instance fixes the limit and the
   direction.  Under wait_mutex. */
struct Family {
    DWORD max_instances;
    DWORD direction;
    std::vector<Instance *> instances;
};

std::map<base::wstring, Family> &families()
{
    static auto *m = new std::map<base::wstring, Family>;
    return *m;
}


bool pipe_key(base::wstring_view name, base::wstring &key)
{
    return k32::device_name_key(name, u"\\\\.\\PIPE\\", key);
}

/* Moves bytes out of a buffer; wait_mutex held. */
DWORD take(std::string &from, void *buf, DWORD len)
{
    DWORD n = len < from.size() ? len : (DWORD)from.size();
    memcpy(buf, from.data(), n);
    from.erase(0, n);
    if (n)
        k32::wait_wake(); /* room for a blocked writer, an empty buffer for a flush */
    return n;
}

/* Moves as many bytes into a buffer as its quota allows; wait_mutex held. */
DWORD put(std::string &to, size_t quota, const void *buf, DWORD len)
{
    size_t room = quota > to.size() ? quota - to.size() : 0;
    DWORD n = len < room ? len : (DWORD)room;
    to.append((const char *)buf, n);
    if (n)
        k32::wait_wake();
    return n;
}

DWORD End::read(DWORD access, void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!k32::can_read(access))
        return ERROR_ACCESS_DENIED;
    std::unique_lock lock(k32::wait_mutex);
    k32::thread_checkpoint(lock);
    for (;;) {
        Sight s = sight();
        if (s.error)
            return s.error;
        if (!s.in->empty() || len == 0) {
            *done = take(*s.in, buf, len);
            return 0;
        }
        if (s.other_gone)
            return ERROR_BROKEN_PIPE;
        k32::wait_block(lock, {}, true);
    }
}

DWORD End::write(DWORD access, const void *buf, DWORD len, DWORD *done, OVERLAPPED *)
{
    if (!k32::can_write(access))
        return ERROR_ACCESS_DENIED;
    std::unique_lock lock(k32::wait_mutex);
    k32::thread_checkpoint(lock);
    for (;;) {
        Sight s = sight();
        if (s.error)
            return s.error;
        if (s.other_gone)
            return ERROR_NO_DATA;
        *done += put(*s.out, s.out_quota, (const char *)buf + *done, len - *done);
        if (*done == len)
            return 0;
        k32::wait_block(lock, {}, true);
    }
}

/* Waits until the other end has read everything, so that a disconnect
   after it loses nothing. */
DWORD End::flush()
{
    std::unique_lock lock(k32::wait_mutex);
    k32::thread_checkpoint(lock);
    for (;;) {
        Sight s = sight();
        if (s.error)
            return s.error;
        if (s.out->empty())
            return 0;
        if (s.other_gone)
            return ERROR_BROKEN_PIPE;
        k32::wait_block(lock, {}, true);
    }
}

Sight Instance::sight()
{
    if (server_closed)
        return {ERROR_INVALID_HANDLE}; /* closed by another thread while we waited */
    if (state == State::listening)
        return {ERROR_PIPE_LISTENING};
    if (state == State::disconnected)
        return {ERROR_PIPE_NOT_CONNECTED};
    return {0, &to_server, &to_client, out_quota, state == State::closing};
}

Sight Client::sight()
{
    Instance *p = pipe.get();
    if (!p)
        return {ERROR_PIPE_NOT_CONNECTED};
    return {0, &p->to_client, &p->to_server, p->in_quota, p->server_closed};
}

void Instance::last_handle_closed()
{
    std::lock_guard g(k32::wait_mutex);
    server_closed = true;
    auto it = families().find(key);
    if (it != families().end()) {
        auto &list = it->second.instances;
        std::erase(list, this);
        if (list.empty())
            families().erase(it);
    }
    k32::wait_wake();
}

void Client::last_handle_closed()
{
    std::lock_guard g(k32::wait_mutex);
    if (!pipe)
        return;
    if (pipe->client == this) {
        pipe->client = nullptr;
        pipe->state = State::closing;
    }
    pipe = {};
    k32::wait_wake();
}

/* Joins a client to a listening instance of the name. */
DWORD connect_client(Client *c, const base::wstring &key, DWORD access)
{
    std::lock_guard g(k32::wait_mutex);
    auto it = families().find(key);
    if (it == families().end())
        return ERROR_FILE_NOT_FOUND;
    DWORD direction = it->second.direction;
    if ((k32::can_read(access) && !(direction & PIPE_ACCESS_OUTBOUND)) ||
        (k32::can_write(access) && !(direction & PIPE_ACCESS_INBOUND)))
        return ERROR_ACCESS_DENIED;
    for (Instance *p : it->second.instances) {
        if (p->state == State::listening) {
            p->state = State::connected;
            p->client = c;
            c->pipe = k32::Ref<Instance>(p);
            k32::wait_wake();
            return 0;
        }
    }
    return ERROR_PIPE_BUSY;
}

bool open_pipe(const k32::OpenRequest &req, HANDLE *result)
{
    base::wstring key;
    if (!pipe_key(req.name, key))
        return false;
    *result = INVALID_HANDLE_VALUE;
    k32::Ref<Client> c(new Client);
    HANDLE h = k32::handle_create(c.get(), req.access, req.sa && req.sa->bInheritHandle);
    if (!h)
        return true;
    if (DWORD err = connect_client(c.get(), key, req.access)) {
        k32::handle_close(h);
        SetLastError(err);
        return true;
    }
    *result = h;
    return true;
}

k32::OpenerRegistration registration(open_pipe);

size_t quota(DWORD size) { return size ? size : 4096; }

} // namespace

HANDLE WINAPI CreateNamedPipeW(LPCWSTR name, DWORD open_mode, DWORD pipe_mode, DWORD max_instances, DWORD out_size,
                               DWORD in_size, DWORD, LPSECURITY_ATTRIBUTES sa)
{
    if (!name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    base::wstring key;
    if (!pipe_key(name, key) || key.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    DWORD direction = open_mode & PIPE_ACCESS_DUPLEX;
    if (!direction || !max_instances || max_instances > PIPE_UNLIMITED_INSTANCES || (pipe_mode & ~0xfUL)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    /* Only blocking byte pipes are built. */
    if ((pipe_mode & (PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_NOWAIT)) || (open_mode & FILE_FLAG_OVERLAPPED)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return INVALID_HANDLE_VALUE;
    }
    k32::Ref<Instance> p(new Instance);
    p->key = key;
    p->in_quota = quota(in_size);
    p->out_quota = quota(out_size);
    DWORD access = SYNCHRONIZE | ((direction & PIPE_ACCESS_INBOUND) ? GENERIC_READ : 0) |
                   ((direction & PIPE_ACCESS_OUTBOUND) ? GENERIC_WRITE : 0);

    std::lock_guard g(k32::wait_mutex);
    auto it = families().find(key);
    if (it != families().end()) {
        const Family &f = it->second;
        DWORD err = (open_mode & FILE_FLAG_FIRST_PIPE_INSTANCE) ? ERROR_ACCESS_DENIED
                    : f.instances.size() >= f.max_instances   ? ERROR_PIPE_BUSY
                    : f.direction != direction                 ? ERROR_ACCESS_DENIED
                                                               : 0;
        if (err) {
            SetLastError(err);
            return INVALID_HANDLE_VALUE;
        }
    }
    HANDLE h = k32::handle_create(p.get(), access, sa && sa->bInheritHandle);
    if (!h)
        return INVALID_HANDLE_VALUE;
    if (it == families().end())
        it = families().emplace(key, Family{max_instances, direction, {}}).first;
    it->second.instances.push_back(p.get());
    return h;
}

HANDLE WINAPI CreateNamedPipeA(LPCSTR name, DWORD open_mode, DWORD pipe_mode, DWORD max_instances, DWORD out_size,
                               DWORD in_size, DWORD timeout, LPSECURITY_ATTRIBUTES sa)
{
    base::AnsiArg w(name);
    return CreateNamedPipeW(w.get(), open_mode, pipe_mode, max_instances, out_size, in_size, timeout, sa);
}

BOOL WINAPI ConnectNamedPipe(HANDLE h, LPOVERLAPPED)
{
    k32::Ref<Instance> p = k32::handle_get<Instance>(h);
    if (!p)
        return FALSE;
    std::unique_lock lock(k32::wait_mutex);
    k32::thread_checkpoint(lock);
    DWORD err = p->state == State::connected ? ERROR_PIPE_CONNECTED : p->state == State::closing ? ERROR_NO_DATA : 0;
    if (!err) {
        p->state = State::listening;
        while (p->state == State::listening && !p->server_closed)
            k32::wait_block(lock, {}, true);
        if (p->server_closed)
            err = ERROR_INVALID_HANDLE;
        else if (p->state == State::disconnected)
            err = ERROR_PIPE_NOT_CONNECTED; /* another thread disconnected it */
    }
    if (err) {
        SetLastError(err);
        return FALSE;
    }
    return TRUE;
}

/* Breaks the client off and drops what neither end has read. */
BOOL WINAPI DisconnectNamedPipe(HANDLE h)
{
    k32::Ref<Instance> p = k32::handle_get<Instance>(h);
    if (!p)
        return FALSE;
    std::lock_guard g(k32::wait_mutex);
    if (p->state == State::listening || p->state == State::disconnected) {
        SetLastError(p->state == State::listening ? ERROR_PIPE_LISTENING : ERROR_PIPE_NOT_CONNECTED);
        return FALSE;
    }
    p->to_server.clear();
    p->to_client.clear();
    if (p->client) {
        p->client->pipe = {};
        p->client = nullptr;
    }
    p->state = State::disconnected;
    k32::wait_wake();
    return TRUE;
}
