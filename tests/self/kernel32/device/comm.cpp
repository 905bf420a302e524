/* Serial ports: device-control texts and the ports' default configuration. */
#include <string.h>
#include <windows.h>

#include "harness.h"

/* Run with the setting naming COM3 alone. */
void entry_comm(void)
{
    COMMCONFIG cc;
    DWORD size = sizeof(cc) - 1;
    DCB dcb;
    COMMTIMEOUTS to;

    ok(!GetDefaultCommConfigA("COM3", &cc, &size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER &&
           size == sizeof(cc),
       "short buffer: size %lu error %lu\n", size, GetLastError());
    ok(GetDefaultCommConfigA("com3", &cc, &size) && cc.dwSize == sizeof(cc) && cc.dcb.DCBlength == sizeof(DCB) &&
           cc.dcb.BaudRate == 9600 && cc.dcb.ByteSize == 8,
       "COM3 default configuration\n");
    ok(!GetDefaultCommConfigA("COM1", &cc, &size), "COM1 exists\n");

    memset(&dcb, 0, sizeof(dcb));
    ok(BuildCommDCBA("COM10:dtr=hs rts=tg", &dcb) && dcb.fDtrControl == DTR_CONTROL_HANDSHAKE &&
           dcb.fRtsControl == RTS_CONTROL_TOGGLE,
       "handshake settings: %u %u\n", dcb.fDtrControl, dcb.fRtsControl);
    memset(&to, 0x11, sizeof(to));
    ok(BuildCommDCBAndTimeoutsA("baud=96 to=off", &dcb, &to) && dcb.BaudRate == 9600 && to.ReadIntervalTimeout == 0 &&
           to.WriteTotalTimeoutConstant == 0,
       "abbreviated keyword baud %lu\n", dcb.BaudRate);
    static const char *refused[] = {"",       "COM1",      "COM1:",        "baud",    "baud=96 baud",
                                    "96,n,8", "96,n,8,1,", "data=8 xyz=1", "stop=1 ,"};
    for (size_t i = 0; i < sizeof(refused) / sizeof(refused[0]); i++) {
        SetLastError(0xdeadbeef);
        ok(!BuildCommDCBA(refused[i], &dcb) && GetLastError() == ERROR_INVALID_PARAMETER, "accepted \"%s\"\n",
           refused[i]);
    }
    SetLastError(0xdeadbeef);
    ok(!BuildCommDCBA(NULL, &dcb) && !BuildCommDCBA("baud=1", NULL) && GetLastError() == ERROR_INVALID_PARAMETER,
       "null arguments\n");
}
