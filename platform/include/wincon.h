/* Consoles. */
#ifndef VORQ_WINCON_H
#define VORQ_WINCON_H

#include <windef.h>

/* Describes a console's screen buffer, its cursor and its visible window, all in character cells. */
VORQ_BEGIN_DECLS

typedef struct _COORD { SHORT X; SHORT Y; } COORD, *PCOORD;
/* Edges are inclusive: Left 0 and Right 79 span 80 columns. */
typedef struct _SMALL_RECT { SHORT Left; SHORT Top; SHORT Right; SHORT Bottom; } SMALL_RECT, *PSMALL_RECT;

typedef struct _CONSOLE_SCREEN_BUFFER_INFO {
    COORD dwSize;
    COORD dwCursorPosition;
    WORD wAttributes;
    SMALL_RECT srWindow;
    COORD dwMaximumWindowSize;
} CONSOLE_SCREEN_BUFFER_INFO, *PCONSOLE_SCREEN_BUFFER_INFO;

VORQ_END_DECLS

#endif
