/* Control interfaces: IFont. */
#ifndef VORQ_OCIDL_H
#define VORQ_OCIDL_H

#include <oaidl.h>

#endif
