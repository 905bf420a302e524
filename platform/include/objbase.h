/* COM base: memory and interface identifiers. */
#ifndef VORQ_OBJBASE_H
#define VORQ_OBJBASE_H

#include <windows.h>
#include <unknwn.h>

#endif
