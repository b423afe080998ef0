// Throw-away directories left behind by runs that were killed: a run that
// ends normally removes its "temp-<pid>" directory, one that is killed
// cannot. Before a run chooses its own directory, such leftovers in the
// per-user directory are removed.
#ifndef QOR_LOADER_STALE_DIRS_H_
#define QOR_LOADER_STALE_DIRS_H_

// A leftover is removed only when its last change lies at least this far in
// the past, so that a directory being set up right now is never touched.
enum { kStaleTempDirAge = 3600 };

// The process id in the name of a throw-away directory: "temp-<pid>" or
// "temp-<pid>-<n>", both numbers decimal without leading zeros, pid from 1
// to INT_MAX and n at least 1, as make_temp_dir forms them. Returns 1 and
// sets *pid, or 0 for any other name.
int temp_dir_pid(const char* name, unsigned long* pid);

// Removes from user_dir every entry whose name temp_dir_pid accepts, that is
// a real directory (examined without following links: a link is never
// touched), whose modification time lies kStaleTempDirAge seconds or more
// before now, and whose process no longer exists (kill(pid, 0) fails with
// ESRCH; a process of another user counts as existing). Removal is
// remove_tree's: nothing below is followed either. Nothing is reported.
void remove_stale_temp_dirs(const char* user_dir);

#endif  // QOR_LOADER_STALE_DIRS_H_
