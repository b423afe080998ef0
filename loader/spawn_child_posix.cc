#include "spawn_child.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace {

volatile sig_atomic_t g_child = 0;

void forward_signal(int sig) {
  int saved = errno;
  if (g_child > 0) kill(static_cast<pid_t>(g_child), sig);
  errno = saved;
}

// The launcher's signal dispositions while a child runs; restored by the
// destructor, so the process leaves the wait as it entered it.
class WaitSignals {
 public:
  WaitSignals() {
    sigset_t forwarded;
    sigemptyset(&forwarded);
    sigaddset(&forwarded, SIGTERM);
    sigaddset(&forwarded, SIGHUP);
    // Held back until the child's pid is known, so none is lost or sent to
    // nobody; delivered when the mask is restored after the spawn.
    sigprocmask(SIG_BLOCK, &forwarded, &old_mask_);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int_);
    sigaction(SIGQUIT, &ignore, &old_quit_);
    struct sigaction pass = {};
    pass.sa_handler = forward_signal;
    sigemptyset(&pass.sa_mask);
    sigaction(SIGTERM, &pass, &old_term_);
    sigaction(SIGHUP, &pass, &old_hup_);
  }
  ~WaitSignals() {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGQUIT, &old_quit_, nullptr);
    sigaction(SIGTERM, &old_term_, nullptr);
    sigaction(SIGHUP, &old_hup_, nullptr);
    sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
    g_child = 0;
  }
  WaitSignals(const WaitSignals&) = delete;
  WaitSignals& operator=(const WaitSignals&) = delete;

  // The child starts with the signal mask and the dispositions that the
  // launcher itself was given: a signal the caller ignores stays ignored,
  // the others are back at their defaults.
  void configure(posix_spawnattr_t* attr) const {
    sigset_t defaults;
    sigemptyset(&defaults);
    if (old_int_.sa_handler != SIG_IGN) sigaddset(&defaults, SIGINT);
    if (old_quit_.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
    if (old_term_.sa_handler != SIG_IGN) sigaddset(&defaults, SIGTERM);
    if (old_hup_.sa_handler != SIG_IGN) sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigdefault(attr, &defaults);
    posix_spawnattr_setsigmask(attr, &old_mask_);
    posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  void unblock() const { sigprocmask(SIG_SETMASK, &old_mask_, nullptr); }

 private:
  sigset_t old_mask_;
  struct sigaction old_int_, old_quit_, old_term_, old_hup_;
};

}  // namespace

int spawn_and_wait(const char* path, char* const argv[], int* status) {
  WaitSignals signals;
  posix_spawnattr_t attr;
  int rc = posix_spawnattr_init(&attr);
  if (rc != 0) {
    errno = rc;
    return -1;
  }
  signals.configure(&attr);
  pid_t pid;
  rc = posix_spawn(&pid, path, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    errno = rc;
    return -1;
  }
  g_child = pid;
  signals.unblock();
  int raw;
  while (waitpid(pid, &raw, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  *status = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
  return 0;
}

namespace {

// Whether dir lies on a file system mounted without the right to run
// programs (noexec), so that no host written there can start.
bool is_noexec_dir(const char* dir) {
  struct statvfs st;
  return statvfs(dir, &st) == 0 && (st.f_flag & ST_NOEXEC) != 0;
}

}  // namespace

int report_spawn_failure(const char* arg0, const char* host, const char* dir, int err) {
  if ((err == EACCES || err == EPERM) && is_noexec_dir(dir))
    fprintf(stderr,
            "%s: can't run %s: %s is on a file system mounted noexec "
            "(set QOR_GLOBAL_TMPDIR to a directory where programs may run)\n",
            arg0, host, dir);
  else
    fprintf(stderr, "%s: can't run %s: %s\n", arg0, host, strerror(err));
  return 255;
}

void allow_child_foreground() {}
