/* netapi32: the network management functions. */
#ifndef VORQ_LM_H
#define VORQ_LM_H

#include <lmcons.h>
#include <lmerr.h>
#include <lmaccess.h>
#include <lmapibuf.h>
#include <lmwksta.h>

#endif
