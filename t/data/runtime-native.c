/* The native part of QORTest::Native, a module that exists nowhere but in the
 * test archives: QORTest::Native::answer() returns 42. Built by the runtime
 * tests (t/lib/QOR/Test/RuntimeApp.pm) with the interpreter's own flags. */
#define PERL_NO_GET_CONTEXT
#include "EXTERN.h"
#include "perl.h"
#include "XSUB.h"

XS_EXTERNAL(XS_QORTest__Native_answer)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    XSRETURN_IV(42);
}

XS_EXTERNAL(boot_QORTest__Native)
{
    dXSARGS;
    PERL_UNUSED_VAR(items);
    newXS("QORTest::Native::answer", XS_QORTest__Native_answer, __FILE__);
    XSRETURN_YES;
}
