/*
 * Configures a host-like LoaderConfig with a counting allocator and stub status and access hooks,
 * checks that the environment and directory helpers go through them, then restores the defaults
 * with loader_configure(nullptr).
 */
#include "loader_config.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "env.h"
#include "paths.h"
#include "private_dir.h"
#include "test_util.h"

namespace {

int g_allocations;
std::string g_queried;

void* counting_alloc(size_t size) {
  ++g_allocations;
  return malloc(size);
}

int recording_status(const char* path, FileStatus* st) {
  g_queried += std::string(path) + ";";
  memset(st, 0, sizeof *st);
  st->mode = kModeDirectory;
  return 0;
}

int allow_all(const char*, int) {
  return 0;
}

TEST(LoaderConfig, TheHostsAllocatorAndFileLayerAreUsed) {
  std::string report = in_child([] {
    LoaderConfig host = kLauncherConfig;
    host.path_max = kHostPathMax;
    host.alloc = counting_alloc;
    host.status = recording_status;
    host.access = allow_all;
    loader_configure(&host);
    env_assign("QOR_X", "1");
    int after_assign = g_allocations;
    int writable = is_writable_dir("/no/such/dir/");
    std::string r = std::to_string(after_assign) + " " + env_or_unset("QOR_X") + " " +
                    std::to_string(writable) + " " + g_queried;
    loader_configure(nullptr);
    return r + " " + std::to_string(loader_config().path_max) + " " +
           std::to_string(is_writable_dir("/no/such/dir/"));
  });
  // Expected: env_assign made one allocation and set QOR_X; is_writable_dir gave 1 because the
  // stubs call any path a writable directory; its path reached the status hook without the
  // trailing slash; then path_max is 32767 again and the same query gives 0.
  EXPECT_EQ(report, "1 1 1 /no/such/dir; 32767 0");
}

}  // namespace
