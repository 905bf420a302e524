/* What kernel32 offers the other libraries of the layer, and nothing else.

   Libraries depend one way: base <- kernel32 <- gdi32 and advapi32 <-
   user32 <- comctl32; the small libraries (winmm, netapi32, winspool,
   rpcrt4) on kernel32 alone; never back.  No library includes another
   library's private headers: what crosses goes through one of the three
   cross-library headers, each in a namespace named after its library:
   - kernel32/layer.h (kernel32::), this one: the machine, its names and
     paths, caller buffers, thread ends, start-up;
   - gdi32/layer.h (gdi32::): the GDI objects, with which user32 validates
     a brush;
   - advapi32/layer.h (advapi32::): the values of HKEY_CURRENT_USER, which
     user32's system parameters are kept in.

   These are C++ functions, exported from kernel32.so; GetProcAddress finds
   no name reserved to the implementation (a leading "__", or "_" and a
   capital, as C++ names are mangled), so a program cannot reach them. */
#pragma once

#include <windef.h>

#include <stddef.h>

#include <string>
#include <string_view>

namespace kernel32 __attribute__((visibility("default"))) {

/* The host directory of drive C:, made with the machine's Windows tree on
   first use. */
const std::string &machine_root();

/* The host path of a machine path, relative names resolved against the
   process's current directory: each component found exactly or, failing
   that, without case or as an 8.3 alias.  With must_exist the whole path
   must exist, else only its directory.  Returns an error code, 0 on
   success; no path reaches outside the machine root. */
DWORD host_path(std::u16string_view windows_path, bool must_exist, std::string &host);

/* The machine's user, who runs every program of it: the setting
   VORQ_USER_NAME, else the host user's login name. */
const std::u16string &user_name();

/* The machine's computer name in its NetBIOS form: the setting
   VORQ_COMPUTER_NAME, else the host name up to its first dot, in upper
   case and at most MAX_COMPUTERNAME_LENGTH characters. */
const std::u16string &computer_name();

/* Whether every byte of a caller's buffer can be read, or written, without
   a fault: a call that hands a caller's buffer to a host call asks first,
   and fails with ERROR_NOACCESS, having done nothing, when the answer is
   no.  An empty buffer always can. */
bool caller_can_read(const void *p, size_t len);
bool caller_can_write(void *p, size_t len);

/* Asks for call() to run on each thread of the process that ends through
   ExitThread or the return of its procedure, before a wait for the thread
   returns: another library's thread detach.  Never undone. */
void at_thread_end(void (*call)());

/* The process entry (platform/startup) calls this before the program's
   main: it starts the layer, as a top-level program or as the child of
   another, and may change the argument vector. */
void startup(int *argc, char ***argv);

} // namespace kernel32
