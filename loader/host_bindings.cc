#include "host_bindings.h"

#include <errno.h>
#include <string.h>

#include "env.h"
#include "loader_config.h"
#include "private_dir.h"

#define PERL_NO_GET_CONTEXT
#include <EXTERN.h>
#include <perl.h>
#include <XSUB.h>

HostRunState host_state;

EXTERN_C void boot_DynaLoader(pTHX_ CV* cv);
#ifdef _WIN32
EXTERN_C void boot_Win32CORE(pTHX_ CV* cv);
#endif

namespace {

const char kPackerVersion[] = "1.047";

// Drops the leading entries from @ARGV when the interpreter left them there:
// its first leading - 1 elements equal "-e", the bootstrap text and "--".
void strip_leading_arguments(pTHX) {
  AV* args = GvAVn(gv_fetchpv("ARGV", GV_ADD, SVt_PVAV));
  const int count = host_state.leading - 1;
  for (int i = 0; i < count; ++i) {
    SV** element = av_fetch(args, i, 0);
    if (element == nullptr) return;
    if (strcmp(SvPV_nolen(*element), host_state.vector[i + 1]) != 0) return;
  }
  for (int i = 0; i < count; ++i) SvREFCNT_dec(av_shift(args));
}

void set_scalar(pTHX_ const char* name, const char* value) {
  SV* sv = GvSVn(gv_fetchpv(name, GV_ADD, SVt_PV));
  sv_setpv(sv, value);
  SvSETMAGIC(sv);
}

// Internals::QOR::BOOT: prepares the environment when no launcher did,
// fixes @ARGV, $^X, $0 and $QOR::Packer::VERSION, then settles, records and
// creates the private directory. Croaks when there is none.
XS(qor_boot) {
  dXSARGS;
  PERL_UNUSED_VAR(items);
  // Values assigned below are tainted when the interpreter checks taint.
  TAINT_IF(TAINTING_get);
  const char* initialized = env_lookup("QOR_INITIALIZED", nullptr);
  if (initialized == nullptr || strcmp(initialized, "1") != 0) prepare_environment();
  strip_leading_arguments(aTHX);
  set_scalar(aTHX_ "\030", "perl");  // $^X
  const char* progname = env_lookup("QOR_PROGNAME", nullptr);
  set_scalar(aTHX_ "0", progname != nullptr ? progname : host_state.program_arg0);
  sv_setpv(get_sv("QOR::Packer::VERSION", GV_ADD), kPackerVersion);
  TAINT_NOT;

  const char* temp = env_lookup("QOR_TEMP", nullptr);
  char* dir = temp != nullptr ? loader_strdup(temp) : make_private_dir(host_state.vector);
  // The removal decision is fixed now, from the environment as the host
  // left it: what Perl code later assigns to %ENV must not change it.
  note_environment();
  clean_flag();
  if (dir == nullptr) croak_nocontext("Unable to create cache directory");
  host_state.recorded_dir = dir;
  if (PerlDir_mkdir(dir, 0700) != 0 && errno != EEXIST) {
    croak_nocontext("%s: creation of private cache subdirectory %s failed (errno=%i)\n",
                    host_state.program_arg0, dir, errno);
  }
  XSRETURN_EMPTY;
}

}  // namespace

void note_environment() {
  host_state.spawned = env_lookup("QOR_SPAWNED", nullptr) != nullptr;
  const char* temp = env_lookup("QOR_TEMP", nullptr);
  host_state.temp = temp != nullptr ? loader_strdup(temp) : nullptr;
}

void register_static_extensions(interpreter* my_perl) {
  newXS("DynaLoader::boot_DynaLoader", boot_DynaLoader, "perlxsi");
#ifdef _WIN32
  newXS("Win32CORE::bootstrap", boot_Win32CORE, "perlxsi");
#endif
}

extern "C" void host_xs_init(interpreter* my_perl) {
  register_static_extensions(my_perl);
  newXS_flags("Internals::QOR::BOOT", qor_boot, "", "", 0);
}
