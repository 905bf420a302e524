/* BuildCommDCB and BuildCommDCBAndTimeouts, both widths, on device-control
   texts of both forms: which fields each call writes, on records filled
   with 0x00 and with 0xFF. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "harness.h"

// Runs every device-control text through the four BuildComm calls and checks the result, the last
// error and each field of the records. init_comm_cases first expands the compact rows into cases,
// each with expected records for a 0x00 and a 0xFF fill. test_BuildCommDCB then looks for a usable
// port, puts its digit into the texts that need one, and passes each case to the four testers. A
// tester fills its records, makes the call and hands the outcome to the shared checks. Using two
// fills shows a field that was written apart from one that merely held the right value beforehand.
struct comm_case {
    char string[100];
    BOOL result;
    BOOL old_syntax;
    DCB expected_dcb_00;
    DCB expected_dcb_ff;
    COMMTIMEOUTS expected_timeouts_00;
    COMMTIMEOUTS expected_timeouts_ff;
};

/* The fields a row's call writes, -1 where it writes none. */
#define N (-1)
struct written_fields {
    // Wider than the DWORD it ends up in, so that 4000000000 and the -1 marker can both be held.
    long long baud;
    // Parity and stop bits use the DCB encoding: parity 0 to 4 is none, odd, even, mark and space;
    // stop bits 0, 1 and 2 mean 1, 1.5 and 2.
    int byte_size, parity, stop_bits;
    // For the DTR and RTS controls, 0 is disable, 1 enable and 2 handshake, which is why the rows
    // ending in 'p' hold 2.
    int cts_flow, dsr_flow, dtr_control, dsr_sensitivity, out_x, in_x, rts_control;
};
// TO_NONE means the call leaves the timeouts alone, which differs from TO_OFF, where it writes
// zeros.
enum { TO_NONE, TO_ON, TO_OFF };

struct comm_row {
    const char *string;
    BOOL result;
    // True for the comma-separated form. It decides which fields compare_dcb checks strictly and
    // which may keep their fill.
    BOOL old_syntax;
    struct written_fields dcb;
    int timeouts;
};

/* clang-format off */
static const struct comm_row comm_rows[] = {
    /*                                                                                      baud  data par stop cts dsr dtr idsr outx inx rts */
    {"baud=9600 parity=e data=5 stop=1 xon=on odsr=off octs=off dtr=on rts=on idsr=on", TRUE, FALSE, {9600, 5, 2, 0, 0, 0, 1, 1, 1, 1, 1}, TO_NONE},
    {"baud=0 parity=M data=6 stop=1.5 xon=off odsr=on octs=ON dtr=off rts=off idsr=OFF", TRUE, FALSE, {0, 6, 3, 1, 1, 1, 0, 0, 0, 0, 0}, TO_NONE},
    {"BAUD=4000000000 parity=n data=7 stop=2 to=off", TRUE, FALSE, {4000000000LL, 7, 0, 2, N, N, N, N, N, N, N}, TO_OFF},
    {"Baud=115200 Parity=O Data=8 To=On", TRUE, FALSE, {115200, 8, 1, 0, N, N, N, N, N, N, N}, TO_ON},
    {"PaRiTy=s           Data=7          DTR=on", TRUE, FALSE, {N, 7, 4, 0, N, N, 1, N, N, N, N}, TO_NONE},
    {"data=4", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"data=9", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"parity=no", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"stop=0", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"stop=1.501", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"stop=3", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"to=foobar", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {" baud=9600", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"baud= 9600", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"baud=9600,data=8", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"11,n,8,1", TRUE, TRUE, {110, 8, 0, 0, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"30 ,E, 5,1.5", TRUE, TRUE, {300, 5, 2, 1, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"60, m, 6, 2 ", TRUE, TRUE, {600, 6, 3, 2, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"12 , o , 7 , 1", TRUE, TRUE, {1200, 7, 1, 0, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"24,s,8,1.5", TRUE, TRUE, {2400, 8, 4, 1, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"48,n,8,1,p", TRUE, TRUE, {4800, 8, 0, 0, 1, 1, 2, N, 0, 0, 2}, TO_NONE},
    {"96,N,8,1 , x ", TRUE, TRUE, {9600, 8, 0, 0, 0, 0, 1, N, 1, 1, 1}, TO_NONE},
    {"19, e, 7, 1, x", TRUE, TRUE, {19200, 7, 2, 0, 0, 0, 1, N, 1, 1, 1}, TO_NONE},
    {"0,M,7,1,P", TRUE, TRUE, {0, 7, 3, 0, 1, 1, 2, N, 0, 0, 2}, TO_NONE},
    {"4000000000,O,7,1.5,X", TRUE, TRUE, {4000000000LL, 7, 1, 1, 0, 0, 1, N, 1, 1, 1}, TO_NONE},
    {"96,N,8,1 to=on", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"96,NO,8,1", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"96,N,4,1", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"96,N,9,1", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"96,N,8,0", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"96,N,8,3", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"96,N,8,1,K", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"COM0:baud=115200", FALSE, FALSE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"COMx:baud=38400 data=8", TRUE, FALSE, {38400, 8, N, 0, N, N, N, N, N, N, N}, TO_NONE},
    {"COMx  :to=on stop=1.5", TRUE, FALSE, {N, N, N, 1, N, N, N, N, N, N, N}, TO_ON},
    {"COMx:               baud=12345     data=7", TRUE, FALSE, {12345, 7, N, 0, N, N, N, N, N, N, N}, TO_NONE},
    {"COMx : xon=on odsr=off", TRUE, FALSE, {N, N, N, 0, N, 0, N, N, 1, 1, N}, TO_NONE},
    {"COM0:9600,N,8,1", FALSE, TRUE, {N, N, N, N, N, N, N, N, N, N, N}, TO_NONE},
    {"COMx:9600,N,8,1", TRUE, TRUE, {9600, 8, 0, 0, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"COMx:  11,E,7,2", TRUE, TRUE, {110, 7, 2, 2, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"COMx  :19,M,5,1", TRUE, TRUE, {19200, 5, 3, 0, 0, 0, 1, N, 0, 0, 1}, TO_NONE},
    {"COMx  :    57600,S,6,2,x", TRUE, TRUE, {57600, 6, 4, 2, 0, 0, 1, N, 1, 1, 1}, TO_NONE},
};
/* clang-format on */

#define COMM_CASES (sizeof(comm_rows) / sizeof(comm_rows[0]))

/* Written into by the port digit, so not constant. */
static struct comm_case comm_cases[COMM_CASES];

// Fields marked -1 are skipped and keep the fill already in the record. A row without a baud rate,
// for example, still expects 0 in one record and 0xFFFFFFFF in the other.
static void apply_fields(DCB *dcb, const struct written_fields *f)
{
    if (f->baud != N) dcb->BaudRate = (DWORD)f->baud;
    if (f->byte_size != N) dcb->ByteSize = (BYTE)f->byte_size;
    if (f->parity != N) dcb->Parity = (BYTE)f->parity;
    if (f->stop_bits != N) dcb->StopBits = (BYTE)f->stop_bits;
    // From here on, the targets are bit-fields: one bit for the flow and sensitivity flags, two
    // bits for the DTR and RTS controls.
    if (f->cts_flow != N) dcb->fOutxCtsFlow = f->cts_flow;
    if (f->dsr_flow != N) dcb->fOutxDsrFlow = f->dsr_flow;
    if (f->dtr_control != N) dcb->fDtrControl = f->dtr_control;
    if (f->dsr_sensitivity != N) dcb->fDsrSensitivity = f->dsr_sensitivity;
    if (f->out_x != N) dcb->fOutX = f->out_x;
    if (f->in_x != N) dcb->fInX = f->in_x;
    if (f->rts_control != N) dcb->fRtsControl = f->rts_control;
}

static void apply_timeouts(COMMTIMEOUTS *t, int timeouts)
{
    if (timeouts == TO_NONE)
        return;
    // Both settings overwrite the whole record, so even the 0xFF record expects zeros here. Only
    // "to=on" then adds a write timeout of 60000 ms.
    memset(t, 0, sizeof(*t));
    if (timeouts == TO_ON)
        t->WriteTotalTimeoutConstant = 60000;
}

/* Each expected record is its fill pattern with the row's fields set. */
static void init_comm_cases(void)
{
    size_t i;

    for (i = 0; i < COMM_CASES; i++) {
        const struct comm_row *r = &comm_rows[i];
        struct comm_case *c = &comm_cases[i];
        // The zeroing also serves as the 0x00 fill for expected_dcb_00 and expected_timeouts_00.
        memset(c, 0, sizeof(*c));
        // The copy has no length check, so a row's text must stay within 99 characters plus the
        // terminator.
        strcpy(c->string, r->string);
        c->result = r->result;
        c->old_syntax = r->old_syntax;
        // The fill has to come before apply_fields, which writes only some of the fields.
        memset(&c->expected_dcb_ff, 0xff, sizeof(DCB));
        memset(&c->expected_timeouts_ff, 0xff, sizeof(COMMTIMEOUTS));
        apply_fields(&c->expected_dcb_00, &r->dcb);
        apply_fields(&c->expected_dcb_ff, &r->dcb);
        apply_timeouts(&c->expected_timeouts_00, r->timeouts);
        apply_timeouts(&c->expected_timeouts_ff, r->timeouts);
    }
}

// Has to be called straight after the function under test, before anything else can change the
// last error.
static void check_build_result(const char *function, const struct comm_case *ptest, int initial_value, BOOL result)
{
    // Saved first, because reporting through ok may itself make calls that change it.
    DWORD last_error = GetLastError();
    // A successful call must leave the planted marker as it was; a rejected text must give
    // ERROR_INVALID_PARAMETER.
    DWORD expected_error = ptest->result ? 0xdeadbeef : ERROR_INVALID_PARAMETER;

    ok(last_error == expected_error, "%s(\"%s\"), 0x%02x: GetLastError() returned 0x%08lx, should be 0x%08lx\n",
       function, ptest->string, initial_value, last_error, expected_error);
    ok(result == ptest->result, "%s(\"%s\"), 0x%02x: return value should be %s\n", function, ptest->string,
       initial_value, ptest->result ? "TRUE" : "FALSE");
}

/* Exact checks, and checks that also pass on one alternative value. */
#define check_exact(field, conv, cast)                                                                             \
    ok(pdcb1->field == pdcb2->field, "%s(\"%s\"), 0x%02x: " #field " is " conv ", should be " conv "\n", function,  \
       ptest->string, initial_value, (cast)pdcb1->field, (cast)pdcb2->field)
// Like check_exact, this works only where function, ptest, initial_value, pdcb1 and pdcb2 are in
// scope; pdcb1 is the record the call produced and pdcb2 the expected one.
#define check_alternative(field, conv, cast, alternative)                                                          \
    ok(pdcb1->field == pdcb2->field || pdcb1->field == (alternative),                                              \
       "%s(\"%s\"), 0x%02x: " #field " is " conv ", should be " conv " or " conv "\n", function, ptest->string,      \
       initial_value, (cast)pdcb1->field, (cast)pdcb2->field, (cast)(alternative))
/* A flow field that the positional form may also leave as filled: f is
   the fill's low bits, and the check is exact where the expected value is
   f already. */
#define check_flow(field, f)                                                                                       \
    do {                                                                                                           \
        if (pdcb2->field == (f))                                                                                   \
            check_exact(field, "%u", unsigned);                                                                    \
        else                                                                                                       \
            check_alternative(field, "%u", unsigned, f);                                                           \
    } while (0)

static void compare_dcb(const char *function, const struct comm_case *ptest, int initial_value, const DCB *pdcb1,
                        const DCB *pdcb2)
{
    // What the fill leaves in a one-bit and in a two-bit field: 0 and 0 for 0x00, 1 and 3 for
    // 0xFF.
    unsigned f1 = initial_value & 1, f2 = initial_value & 3;

    // apply_fields never sets the length, so the expected value is the fill, 0 or 0xFFFFFFFF. The
    // call may leave it that way or store the size of the structure.
    if (pdcb2->DCBlength == sizeof(DCB))
        check_exact(DCBlength, "%lu", unsigned long);
    else
        check_alternative(DCBlength, "%lu", unsigned long, sizeof(DCB));

    // Only an accepted positional text gets this leeway. For "11,n,8,1" the expected fDtrControl
    // is 1, so with the 0xFF fill both 1 and 3 pass, and with the 0x00 fill both 1 and 0.
    if (ptest->result && ptest->old_syntax) {
        check_flow(fOutxCtsFlow, f1);
        check_flow(fDtrControl, f2);
        check_flow(fOutX, f1);
        check_flow(fInX, f1);
        check_flow(fRtsControl, f2);
    } else {
        // Keyword texts must set exactly what they name, and rejected texts must leave these
        // fields at their fill.
        check_exact(fOutxCtsFlow, "%u", unsigned);
        check_exact(fDtrControl, "%u", unsigned);
        check_exact(fOutX, "%u", unsigned);
        check_exact(fInX, "%u", unsigned);
        check_exact(fRtsControl, "%u", unsigned);
    }

    // A rejected text must not have written either DSR field.
    if (!ptest->result) {
        check_exact(fOutxDsrFlow, "%u", unsigned);
        check_exact(fDsrSensitivity, "%u", unsigned);
    } else if (ptest->old_syntax) {
        check_flow(fOutxDsrFlow, f1);
        // The positional rows set no sensitivity, so the fill must still be there.
        check_exact(fDsrSensitivity, "%u", unsigned);
    } else if (pdcb2->fOutxDsrFlow == pdcb2->fDsrSensitivity) {
        // Mixing up two equal settings would make no difference, so the check can be exact.
        check_exact(fOutxDsrFlow, "%u", unsigned);
        check_exact(fDsrSensitivity, "%u", unsigned);
    } else {
        /* The two DSR settings may be taken for each other. */
        check_alternative(fOutxDsrFlow, "%u", unsigned, pdcb2->fDsrSensitivity);
        // For "COMx : xon=on odsr=off" on the 0xFF fill, the expected flow is 0 and the expected
        // sensitivity 1, so each field may hold either value.
        check_alternative(fDsrSensitivity, "%u", unsigned, pdcb2->fOutxDsrFlow);
    }

    // Of the fields from here down, a row can set only BaudRate, ByteSize, Parity and StopBits.
    // The others must keep their fill, whatever the text says.
    check_exact(BaudRate, "%lu", unsigned long);
    check_exact(fBinary, "%u", unsigned);
    check_exact(fParity, "%u", unsigned);
    check_exact(fTXContinueOnXoff, "%u", unsigned);
    check_exact(fErrorChar, "%u", unsigned);
    check_exact(fNull, "%u", unsigned);
    check_exact(fAbortOnError, "%u", unsigned);
    check_exact(fDummy2, "%u", unsigned);
    check_exact(wReserved, "%u", unsigned);
    check_exact(XonLim, "%u", unsigned);
    check_exact(XoffLim, "%u", unsigned);
    check_exact(ByteSize, "%u", unsigned);
    check_exact(Parity, "%u", unsigned);
    check_exact(StopBits, "%u", unsigned);
    // Printed as signed numbers, so an untouched 0xFF character shows as -1.
    check_exact(XonChar, "%d", signed char);
    check_exact(XoffChar, "%d", signed char);
    check_exact(ErrorChar, "%d", signed char);
    check_exact(EofChar, "%d", signed char);
    check_exact(EvtChar, "%d", signed char);
    check_exact(wReserved1, "%u", unsigned);
}

// The parameters are called pdcb1 and pdcb2, although they point to timeouts, because check_exact
// refers to its operands by those names.
static void compare_timeouts(const char *function, const struct comm_case *ptest, int initial_value,
                             const COMMTIMEOUTS *pdcb1, const COMMTIMEOUTS *pdcb2)
{
    check_exact(ReadIntervalTimeout, "%lu", unsigned long);
    check_exact(ReadTotalTimeoutMultiplier, "%lu", unsigned long);
    check_exact(ReadTotalTimeoutConstant, "%lu", unsigned long);
    check_exact(WriteTotalTimeoutMultiplier, "%lu", unsigned long);
    check_exact(WriteTotalTimeoutConstant, "%lu", unsigned long);
}

static void test_BuildCommDCBA(const struct comm_case *ptest, int initial_value, const DCB *pexpected_dcb)
{
    BOOL result;
    DCB dcb;

    // The fill must be the one pexpected_dcb was built on, or every untouched field would differ.
    memset(&dcb, initial_value, sizeof(DCB));
    // Planted right before the call, so that a change can only come from the call itself.
    SetLastError(0xdeadbeef);
    result = BuildCommDCBA(ptest->string, &dcb);
    check_build_result("BuildCommDCBA", ptest, initial_value, result);
    // Rejected texts are compared too. For "baud=9600,data=8" the record must still hold its fill,
    // with no baud rate left behind.
    compare_dcb("BuildCommDCBA", ptest, initial_value, &dcb, pexpected_dcb);
}

static void test_BuildCommDCBAndTimeoutsA(const struct comm_case *ptest, int initial_value, const DCB *pexpected_dcb,
                                          const COMMTIMEOUTS *pexpected_timeouts)
{
    BOOL result;
    DCB dcb;
    COMMTIMEOUTS timeouts;

    memset(&dcb, initial_value, sizeof(DCB));
    // The timeouts get the same fill as the DCB, so a text without "to=" must leave all five of
    // them at that value.
    memset(&timeouts, initial_value, sizeof(COMMTIMEOUTS));
    SetLastError(0xdeadbeef);
    result = BuildCommDCBAndTimeoutsA(ptest->string, &dcb, &timeouts);
    check_build_result("BuildCommDCBAndTimeoutsA", ptest, initial_value, result);
    compare_dcb("BuildCommDCBAndTimeoutsA", ptest, initial_value, &dcb, pexpected_dcb);
    compare_timeouts("BuildCommDCBAndTimeoutsA", ptest, initial_value, &timeouts, pexpected_timeouts);
}

static void test_BuildCommDCBW(const struct comm_case *ptest, int initial_value, const DCB *pexpected_dcb)
{
    BOOL result;
    DCB dcb;
    // sizeof does not evaluate ptest. It gives the 100 bytes of the text, so there is one wide
    // unit for each byte.
    WCHAR wide_string[sizeof(ptest->string)];

    memset(&dcb, initial_value, sizeof(DCB));
    // The length of -1 converts the terminator as well. The conversion comes before SetLastError
    // so that it cannot disturb the marker.
    MultiByteToWideChar(CP_ACP, 0, ptest->string, -1, wide_string, sizeof(wide_string) / sizeof(WCHAR));
    SetLastError(0xdeadbeef);
    result = BuildCommDCBW(wide_string, &dcb);
    // Where the wide call is only a stub there is nothing to compare, so the case ends without a
    // failure.
    if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    check_build_result("BuildCommDCBW", ptest, initial_value, result);
    compare_dcb("BuildCommDCBW", ptest, initial_value, &dcb, pexpected_dcb);
}

static void test_BuildCommDCBAndTimeoutsW(const struct comm_case *ptest, int initial_value, const DCB *pexpected_dcb,
                                          const COMMTIMEOUTS *pexpected_timeouts)
{
    BOOL result;
    DCB dcb;
    COMMTIMEOUTS timeouts;
    WCHAR wide_string[sizeof(ptest->string)];

    memset(&dcb, initial_value, sizeof(DCB));
    memset(&timeouts, initial_value, sizeof(COMMTIMEOUTS));
    // Done ahead of SetLastError, as in test_BuildCommDCBW.
    MultiByteToWideChar(CP_ACP, 0, ptest->string, -1, wide_string, sizeof(wide_string) / sizeof(WCHAR));
    SetLastError(0xdeadbeef);
    result = BuildCommDCBAndTimeoutsW(wide_string, &dcb, &timeouts);
    // Checked before check_build_result, which would report this error as a wrong one.
    if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED)
        return;
    check_build_result("BuildCommDCBAndTimeoutsW", ptest, initial_value, result);
    compare_dcb("BuildCommDCBAndTimeoutsW", ptest, initial_value, &dcb, pexpected_dcb);
    compare_timeouts("BuildCommDCBAndTimeoutsW", ptest, initial_value, &timeouts, pexpected_timeouts);
}

static void test_BuildCommDCB(void)
{
    char port_name[] = "COMx";
    // Stays 0 when none of COM1 to COM9 answers.
    char port = 0;
    unsigned int i;
    char *ptr;

    // Fills comm_cases, which the loop below reads, so it must come first.
    init_comm_cases();

    /* The first port whose default configuration can be read. */
    for (port_name[3] = '1'; port_name[3] <= '9'; port_name[3]++) {
        COMMCONFIG commconfig;
        // In and out: the call reads the buffer size from it and may change it, so it is set
        // afresh for each port.
        DWORD size = sizeof(COMMCONFIG);

        if (GetDefaultCommConfigA(port_name, &commconfig, &size)) {
            // Keeps the digit character, not its number, ready to be written into a text.
            port = port_name[3];
            break;
        }
    }

    if (!port)
        trace("Could not find a valid COM port.  Some tests will be skipped.\n");

    for (i = 0; i < COMM_CASES; i++) {
        struct comm_case *ptest = &comm_cases[i];

        /* Rows that name a port get the digit of the one found. */
        ptr = strstr(ptest->string, "COMx");
        // Texts without "COMx" need no port and run on any machine, among them the "COM0:" rows,
        // which expect a rejection.
        if (ptr) {
            if (!port)
                continue;
            // Only the fourth character changes, so the length stays the same: with port '3',
            // "COMx  :19,M,5,1" becomes "COM3  :19,M,5,1".
            ptr[3] = port;
        }

        // Each fill value goes with the expected records built on it, here and in the seven calls
        // below.
        test_BuildCommDCBA(ptest, 0x00, &ptest->expected_dcb_00);
        test_BuildCommDCBA(ptest, 0xff, &ptest->expected_dcb_ff);
        test_BuildCommDCBAndTimeoutsA(ptest, 0x00, &ptest->expected_dcb_00, &ptest->expected_timeouts_00);
        test_BuildCommDCBAndTimeoutsA(ptest, 0xff, &ptest->expected_dcb_ff, &ptest->expected_timeouts_ff);
        test_BuildCommDCBW(ptest, 0x00, &ptest->expected_dcb_00);
        test_BuildCommDCBW(ptest, 0xff, &ptest->expected_dcb_ff);
        test_BuildCommDCBAndTimeoutsW(ptest, 0x00, &ptest->expected_dcb_00, &ptest->expected_timeouts_00);
        test_BuildCommDCBAndTimeoutsW(ptest, 0xff, &ptest->expected_dcb_ff, &ptest->expected_timeouts_ff);
    }
}

void entry_comm(void)
{
    test_BuildCommDCB();
}
