/* Devices: byte streams over host descriptors and the process's console,
   for the other areas; the naming rule that pipes and mailslots share. */
#pragma once

#include "object/object.h"

#include <string>
#include <string_view>

namespace k32 {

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

/* The console (console.cpp).  A process has its own console, made when
   first used, shares its parent's, or has none (a detached child). */
enum class ConsoleStart { own, shared, none };
void console_start(ConsoleStart how, int shared_fd);
/* The descriptor of the process's console for a child to share, made now
   if need be; -1 when the process has none. */
int console_share_fd();

/* For names under a device directory such as \\.\pipe\: true when name
   starts with prefix (given in upper case with backslashes), and key gets
   the rest in upper case; either separator is accepted, as in paths. */
bool device_name_key(std::u16string_view name, std::u16string_view prefix, std::u16string &key);

} // namespace k32
