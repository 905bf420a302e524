#ifndef VORQ_OLE2_H
#define VORQ_OLE2_H

#include <objbase.h>
#include <oleauto.h>

#endif
