/* The user and computer names that the tests "access" and "wksta" read
   once and compare with what netapi32 reports. */
#pragma once

#include <windows.h>
#include <lmcons.h>

extern WCHAR user_name[UNLEN + 1];
extern WCHAR computer_name[32];
