/* OLE controls: fonts. */
#ifndef VORQ_OLECTL_H
#define VORQ_OLECTL_H

#include <ocidl.h>

#endif
