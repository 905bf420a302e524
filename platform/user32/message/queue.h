/* The message queues, one for each thread that uses windows: the messages
   posted to it, the messages other threads send it and wait for, and its
   quit flag.  Private to message/; every field is read and written with
   the window manager's lock held. */
#pragma once

#include <windef.h>
#include <winuser.h>

#include "object/object.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace wm {

struct Queue;

/* A message that another thread sends and waits for, or a call it has the
   queue's thread make (call set, for the engines that act on a window of
   another thread).  It lives on the sender's stack until done. */
struct SentMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    bool ansi;                        /* the width of the texts it carries */
    LRESULT (*call)(void *context);
    void *context;
    std::shared_ptr<Queue> sender;    /* woken when done */
    LRESULT result;
    bool done;
    bool failed;                      /* the window or its thread went first */
};

struct Queue {
    DWORD thread;
    std::deque<MSG> posted;               /* the oldest first */
    std::deque<SentMessage *> sent;       /* waiting, the oldest first */
    std::vector<SentMessage *> handling;  /* being handled, the innermost last */
    bool quit;
    int quit_code;
    /* The queue's thread waits on it, for a message posted or sent to it
       and for the answer to a message it sent. */
    std::condition_variable wake;
};

/* The calling thread's queue, made on its first use; it ends with the
   thread, and what was sent to it then fails. */
const std::shared_ptr<Queue> &own_queue();
/* The queue of a thread, null when it has none (or has ended). */
std::shared_ptr<Queue> queue_of(DWORD thread);

/* Handles the oldest message sent to the calling thread, when one waits:
   moves it to those being handled, lets go of the caller's lock (resets
   it: no procedure runs under the lock), handles it and wakes its sender,
   and gives true.  Gives false, the lock still held, when none waits. */
bool handle_next_sent(std::optional<Lock> &lock);

/* The thread's key state as its retrieved key messages leave it. */
void note_key_message(const MSG &m);

} // namespace wm
