/* netapi32: the network management results (NERR_...), which stand beside
   the system's error codes. */
#ifndef VORQ_LMERR_H
#define VORQ_LMERR_H

#include <winerror.h>

#endif
