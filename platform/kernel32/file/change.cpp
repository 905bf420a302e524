/* Directory change notifications.  A notification counts the changes in
   its directory from the moment it is made: through inotify, whose queue
   keeps them until they are read, or, where inotify cannot be had (no
   support, or the host's limit of instances reached), by comparing listings
   of the directory.  Either way changes made by any process count.  One
   watcher thread wakes the waiters when something arrives. */
#include "object/object.h"
#include "path/path.h"
#include "base/errno_error.h"
#include "base/text.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <string.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

const DWORD valid_filters = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                            FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                            FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_LAST_ACCESS |
                            FILE_NOTIFY_CHANGE_CREATION | FILE_NOTIFY_CHANGE_SECURITY;

/* ---- comparing listings ---- */

struct Entry {
    bool dir;
    struct stat st;
};
using Listing = std::map<std::string, Entry>;

bool list_dir(const std::string &path, Listing &out)
{
    out.clear();
    DIR *d = opendir(path.c_str());
    if (!d)
        return false;
    while (struct dirent *e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        Entry entry{};
        if (fstatat(dirfd(d), e->d_name, &entry.st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; /* gone meanwhile: the next listing says so */
        entry.dir = S_ISDIR(entry.st.st_mode);
        out.emplace(e->d_name, entry);
    }
    closedir(d);
    return true;
}

bool same_time(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

DWORD name_change(const Entry &e)
{
    return e.dir ? FILE_NOTIFY_CHANGE_DIR_NAME : FILE_NOTIFY_CHANGE_FILE_NAME;
}

/* The kinds of change between two listings. */
DWORD differences(const Listing &before, const Listing &after)
{
    DWORD kinds = 0;
    for (auto &[name, b] : before)
        if (!after.count(name))
            kinds |= name_change(b);
    for (auto &[name, a] : after) {
        auto it = before.find(name);
        if (it == before.end()) {
            kinds |= name_change(a) | FILE_NOTIFY_CHANGE_CREATION;
            continue;
        }
        const struct stat &x = it->second.st, &y = a.st;
        bool content = x.st_size != y.st_size || !same_time(x.st_mtim, y.st_mtim);
        if (x.st_size != y.st_size)
            kinds |= FILE_NOTIFY_CHANGE_SIZE;
        if (!same_time(x.st_mtim, y.st_mtim))
            kinds |= FILE_NOTIFY_CHANGE_LAST_WRITE;
        if (!same_time(x.st_atim, y.st_atim))
            kinds |= FILE_NOTIFY_CHANGE_LAST_ACCESS;
        /* A status change that is no write is a change of attributes. */
        if (x.st_mode != y.st_mode || (!content && !same_time(x.st_ctim, y.st_ctim)))
            kinds |= FILE_NOTIFY_CHANGE_ATTRIBUTES;
        if (x.st_mode != y.st_mode || x.st_uid != y.st_uid || x.st_gid != y.st_gid)
            kinds |= FILE_NOTIFY_CHANGE_SECURITY;
    }
    return kinds;
}

/* ---- inotify ---- */

uint32_t inotify_mask(DWORD filter)
{
    uint32_t mask = 0;
    if (filter & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME))
        mask |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (filter & FILE_NOTIFY_CHANGE_CREATION)
        mask |= IN_CREATE | IN_MOVED_TO;
    if (filter & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY))
        mask |= IN_ATTRIB;
    if (filter & (FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE))
        mask |= IN_MODIFY;
    if (filter & FILE_NOTIFY_CHANGE_LAST_ACCESS)
        mask |= IN_ACCESS;
    return mask;
}

DWORD event_kinds(const struct inotify_event *e)
{
    if (e->mask & IN_Q_OVERFLOW)
        return valid_filters; /* events were lost: anything may have changed */
    if (!e->len)
        return 0; /* the directory itself, not its contents */
    DWORD kinds = 0;
    if (e->mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))
        kinds |= (e->mask & IN_ISDIR) ? FILE_NOTIFY_CHANGE_DIR_NAME : FILE_NOTIFY_CHANGE_FILE_NAME;
    if (e->mask & (IN_CREATE | IN_MOVED_TO))
        kinds |= FILE_NOTIFY_CHANGE_CREATION;
    if (e->mask & IN_ATTRIB)
        kinds |= FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY;
    if (e->mask & IN_MODIFY)
        kinds |= FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
    if (e->mask & IN_ACCESS)
        kinds |= FILE_NOTIFY_CHANGE_LAST_ACCESS;
    return kinds;
}

/* ---- the notification ---- */

struct Notification : k32::Object {
    uint64_t id = 0;
    DWORD filter = 0;
    std::string dir;
    int fd = -1;      /* inotify; -1 when listings are compared */
    Listing baseline; /* the listing changes are measured from */
    bool pending = false; /* a change since the last re-arm; under wait_mutex */

    ~Notification() override
    {
        if (fd >= 0)
            close(fd);
    }
    bool waitable() const override { return true; }
    bool signaled() override
    {
        drain();
        return pending;
    }
    void last_handle_closed() override;

    /* Reads what inotify has queued, unless a change is already pending:
       what comes after it stays queued for the next round.  wait_mutex
       held. */
    void drain()
    {
        alignas(struct inotify_event) char buf[4096];
        bool before = pending;
        while (fd >= 0 && !pending) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                auto *e = (const struct inotify_event *)(buf + at);
                if (event_kinds(e) & filter)
                    pending = true;
                at += sizeof *e + e->len;
            }
        }
        if (pending && !before)
            k32::wait_wake();
    }
};

/* ---- the watcher thread ---- */

struct Watcher {
    int epoll = -1;
    int wake = -1; /* eventfd: the set of watches changed */
    uint64_t next_id = 1;
    size_t polled = 0; /* notifications that compare listings */
    std::map<uint64_t, k32::Ref<Notification>> watched; /* under wait_mutex */
};

/* Compares the listings of the watches that have no inotify; the listing
   is read outside the lock. */
void poll_listings(Watcher &w)
{
    std::vector<k32::Ref<Notification>> due;
    {
        std::lock_guard g(k32::wait_mutex);
        for (auto &[id, n] : w.watched)
            if (n->fd < 0 && !n->pending)
                due.push_back(n);
    }
    for (auto &n : due) {
        Listing now;
        bool listed = list_dir(n->dir, now);
        std::lock_guard g(k32::wait_mutex);
        if (!listed || n->pending)
            continue;
        if (differences(n->baseline, now) & n->filter) {
            n->pending = true;
            k32::wait_wake();
        }
        n->baseline = std::move(now);
    }
}

void *watch_loop(void *arg)
{
    Watcher &w = *(Watcher *)arg;
    for (;;) {
        int timeout;
        {
            std::lock_guard g(k32::wait_mutex);
            timeout = w.polled ? 10 : -1;
        }
        struct epoll_event events[16];
        int n = epoll_wait(w.epoll, events, 16, timeout);
        {
            std::lock_guard g(k32::wait_mutex);
            for (int i = 0; i < n; i++) {
                uint64_t id = events[i].data.u64;
                if (id == 0) {
                    uint64_t count;
                    while (read(w.wake, &count, sizeof count) > 0)
                        ;
                    continue;
                }
                auto it = w.watched.find(id);
                if (it != w.watched.end())
                    it->second->drain();
            }
        }
        poll_listings(w);
    }
    return nullptr;
}

/* The watcher, started on first use; NULL with an error code when the host
   refuses what it needs. */
Watcher *watcher(DWORD *error)
{
    static DWORD failure = 0;
    static Watcher *w = [] {
        auto *x = new Watcher;
        x->epoll = epoll_create1(EPOLL_CLOEXEC);
        x->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        struct epoll_event ev = {};
        ev.events = EPOLLIN;
        ev.data.u64 = 0;
        pthread_t t;
        if (x->epoll < 0 || x->wake < 0 || epoll_ctl(x->epoll, EPOLL_CTL_ADD, x->wake, &ev) != 0 ||
            pthread_create(&t, nullptr, watch_loop, x) != 0) {
            failure = base::error_from_errno(errno ? errno : ENOMEM);
            return (Watcher *)nullptr;
        }
        pthread_detach(t);
        return x;
    }();
    *error = failure;
    return w;
}

void Notification::last_handle_closed()
{
    DWORD error;
    Watcher *w = watcher(&error);
    if (!w)
        return;
    k32::Ref<Notification> keep(this); /* so that it cannot go while the lock is held */
    std::lock_guard g(k32::wait_mutex);
    if (fd >= 0)
        epoll_ctl(w->epoll, EPOLL_CTL_DEL, fd, nullptr);
    else if (w->watched.count(id))
        w->polled--;
    w->watched.erase(id);
}

/* Starts watching the directory; wait_mutex not held. */
DWORD start(Notification *n, Watcher *w)
{
    n->fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (n->fd >= 0 && inotify_add_watch(n->fd, n->dir.c_str(), inotify_mask(n->filter) | IN_ONLYDIR | IN_DONT_FOLLOW) < 0) {
        close(n->fd);
        n->fd = -1;
    }
    if (n->fd < 0 && !list_dir(n->dir, n->baseline))
        return base::error_from_errno(errno);
    std::lock_guard g(k32::wait_mutex);
    n->id = w->next_id++;
    if (n->fd >= 0) {
        struct epoll_event ev = {};
        ev.events = EPOLLIN | EPOLLET;
        ev.data.u64 = n->id;
        if (epoll_ctl(w->epoll, EPOLL_CTL_ADD, n->fd, &ev) != 0)
            return base::error_from_errno(errno);
    } else {
        w->polled++;
        uint64_t one = 1;
        if (write(w->wake, &one, sizeof one) < 0) { /* the watcher wakes within its tick anyway */
        }
    }
    w->watched.emplace(n->id, k32::Ref<Notification>(n));
    return 0;
}

} // namespace

HANDLE WINAPI FindFirstChangeNotificationW(LPCWSTR path, BOOL subtree, DWORD filter)
{
    if (!filter || (filter & ~valid_filters)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    /* Watching whole trees is not built. */
    if (subtree) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return INVALID_HANDLE_VALUE;
    }
    std::string host;
    DWORD err = k32::resolve(path, k32::Lookup::existing, host);
    struct stat st;
    if (!err && stat(host.c_str(), &st) != 0)
        err = base::error_from_errno(errno);
    if (!err && !S_ISDIR(st.st_mode))
        err = ERROR_DIRECTORY;
    Watcher *w = err ? nullptr : watcher(&err);
    if (err) {
        SetLastError(err);
        return INVALID_HANDLE_VALUE;
    }
    k32::Ref<Notification> n(new Notification);
    n->filter = filter;
    n->dir = host;
    if ((err = start(n.get(), w))) {
        SetLastError(err);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = k32::handle_create(n.get(), SYNCHRONIZE | FILE_LIST_DIRECTORY, false);
    if (!h) {
        n->last_handle_closed();
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

HANDLE WINAPI FindFirstChangeNotificationA(LPCSTR path, BOOL subtree, DWORD filter)
{
    base::AnsiArg w(path);
    return FindFirstChangeNotificationW(w.get(), subtree, filter);
}

/* Re-arms the notification: it is signalled again by the next change. */
BOOL WINAPI FindNextChangeNotification(HANDLE h)
{
    k32::Ref<Notification> n = k32::handle_get<Notification>(h);
    if (!n)
        return FALSE;
    std::lock_guard g(k32::wait_mutex);
    n->pending = false;
    return TRUE;
}

BOOL WINAPI FindCloseChangeNotification(HANDLE h)
{
    if (!k32::handle_get<Notification>(h))
        return FALSE;
    return k32::handle_close(h) ? TRUE : FALSE;
}
