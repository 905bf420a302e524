/* oleaut32: OLE Automation.  One file per area; oleaut32.h holds what they
   share. */
#include "oleaut32.h"
