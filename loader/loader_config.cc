/*
 * Holds the one process-wide LoaderConfig and sends allocation and every file and process
 * operation through it. Each sys_* wrapper and loader_alloc calls the configured hook when one is
 * set, and otherwise the native_* call or malloc. The settings start as kLauncherConfig, so code
 * that never calls loader_configure gets the launcher's behaviour. loader_configure copies the
 * caller's structure, so that structure need not outlive the call.
 */
#include "loader_config.h"

#include <stdlib.h>
#include <string.h>

#include "platform.h"

const LoaderConfig kLauncherConfig = {kLauncherPathMax, nullptr, nullptr, nullptr, nullptr,
                                      nullptr,          nullptr, nullptr, nullptr};

namespace {
// Initialised from kLauncherConfig, defined above in this file, so the wrappers work before any
// loader_configure call.
LoaderConfig g_config = kLauncherConfig;
}  // namespace

void loader_configure(const LoaderConfig* config) {
  g_config = config ? *config : kLauncherConfig;
}

const LoaderConfig& loader_config() {
  return g_config;
}

void* loader_alloc(size_t size) {
  return g_config.alloc ? g_config.alloc(size) : malloc(size);
}

char* loader_strdup(const char* s) {
  // size counts the terminator, so "ab" takes 3 bytes; a failed allocation gives nullptr and
  // nothing is copied.
  size_t size = strlen(s) + 1;
  char* copy = static_cast<char*>(loader_alloc(size));
  if (copy)
    memcpy(copy, s, size);
  return copy;
}

int sys_status(const char* path, FileStatus* st) {
  return g_config.status ? g_config.status(path, st) : native_status(path, st);
}

int sys_access(const char* path, int mode) {
  return g_config.access ? g_config.access(path, mode) : native_access(path, mode);
}

int sys_open_read(const char* path) {
  return g_config.open_read ? g_config.open_read(path) : native_open_read(path);
}

long sys_read(int fd, void* buf, size_t size) {
  return g_config.read ? g_config.read(fd, buf, size) : native_read(fd, buf, size);
}

long long sys_seek(int fd, long long offset, int whence) {
  return g_config.seek ? g_config.seek(fd, offset, whence) : native_seek(fd, offset, whence);
}

int sys_close(int fd) {
  return g_config.close ? g_config.close(fd) : native_close(fd);
}

unsigned long sys_getpid() {
  return g_config.getpid ? g_config.getpid() : native_getpid();
}
