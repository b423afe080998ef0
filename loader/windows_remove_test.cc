// remove_tree and remove_private_dir over the runtime's own directory
// listing, with the files Windows refuses to delete: read-only files, open
// files and the files of loaded libraries.
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <string>

#include "remove.h"
#include "windows_test_util.h"

namespace {

std::string probe_library() {
  std::string self = self_path();
  return self.substr(0, self.rfind('\\')) + "\\qor-removal-probe.dll";
}

using ProbeFunction = int (*)();

// Whether a library named name is loaded and still answers.
bool library_answers(const char* name) {
  HMODULE module = GetModuleHandleA(name);
  if (!module)
    return false;
  auto probe = reinterpret_cast<ProbeFunction>(
      reinterpret_cast<void*>(GetProcAddress(module, "qor_removal_probe")));
  return probe && probe() == 42;
}

// "<tmp>\.cache\qor-6162\temp-1": files (one read-only), nested and empty
// subdirectories and names with leading dots; beside it a cache directory
// that must stay.
class RemoveTree : public ::testing::Test {
 protected:
  void SetUp() override {
    user_ = tmp_ / ".cache\\qor-6162";
    dir_ = user_ + "\\temp-1";
    for (const std::string& d : {tmp_ / ".cache", user_, user_ + "\\cache-x", dir_, dir_ + "\\sub",
                                 dir_ + "\\sub\\deeper", dir_ + "\\empty", dir_ + "\\.dotted"})
      ASSERT_TRUE(make_dir(d) || is_dir(d)) << d;
    for (const std::string& f : {dir_ + "\\a.txt", dir_ + "\\sub\\b.pm", dir_ + "\\sub\\deeper\\c",
                                 dir_ + "\\.dotted\\..d", dir_ + "\\read-only.pm",
                                 user_ + "\\cache-x\\keep"})
      ASSERT_TRUE(write_file(f, "contents")) << f;
    ASSERT_TRUE(SetFileAttributesA((dir_ + "\\read-only.pm").c_str(), FILE_ATTRIBUTE_READONLY));
  }

  WinTempDir tmp_;
  std::string user_;
  std::string dir_;
};

TEST_F(RemoveTree, RemovesEverythingBelowTheDirectoryAndNothingBeside) {
  const char* const kSuffixes[] = {"", "\\", "\\\\"};
  for (const char* suffix : kSuffixes) {
    SCOPED_TRACE(std::string("path ending \"") + suffix + "\"");
    if (!exists(dir_))
      SetUp();
    remove_tree((dir_ + suffix).c_str());
    EXPECT_FALSE(exists(dir_));
    EXPECT_TRUE(exists(user_ + "\\cache-x\\keep"));
  }
}

TEST_F(RemoveTree, ALoadedLibraryIsReleasedAndDeleted) {
  const std::string library = dir_ + "\\sub\\qor-probe.dll";
  ASSERT_TRUE(CopyFileA(probe_library().c_str(), library.c_str(), TRUE));
  // Loaded three times: three releases before the file can go.
  for (int i = 0; i < 3; ++i)
    ASSERT_NE(LoadLibraryA(library.c_str()), nullptr);
  ASSERT_TRUE(library_answers("qor-probe.dll"));
  ASSERT_NE(_unlink(library.c_str()), 0) << "a loaded library could be deleted at once";

  remove_tree(dir_.c_str());
  EXPECT_FALSE(exists(dir_));
  EXPECT_EQ(GetModuleHandleA("qor-probe.dll"), nullptr);
}

// A file that stays open cannot be deleted: after the attempts it stays with
// its directories, the rest goes. A library of the same name loaded from
// elsewhere is not this file and must not be released.
TEST_F(RemoveTree, AnOpenFileStaysAndALibraryOfTheSameNameElsewhereStaysLoaded) {
  const std::string elsewhere = tmp_ / "qor-probe.dll";
  ASSERT_TRUE(CopyFileA(probe_library().c_str(), elsewhere.c_str(), TRUE));
  HMODULE module = LoadLibraryA(elsewhere.c_str());
  ASSERT_NE(module, nullptr);
  const std::string held = dir_ + "\\sub\\qor-probe.dll";
  ASSERT_TRUE(write_file(held, "not a library"));
  HANDLE handle = CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);

  remove_tree(dir_.c_str());
  CloseHandle(handle);
  EXPECT_TRUE(exists(held));
  EXPECT_FALSE(exists(dir_ + "\\a.txt"));
  EXPECT_FALSE(exists(dir_ + "\\sub\\deeper"));
  EXPECT_TRUE(library_answers("qor-probe.dll"));
  FreeLibrary(module);
}

TEST_F(RemoveTree, NothingHappensWithoutADirectory) {
  remove_tree(nullptr);
  remove_tree("");
  remove_tree((dir_ + "\\a.txt").c_str());  // a file: no listing
  remove_tree((dir_ + "\\missing").c_str());
  EXPECT_TRUE(exists(dir_ + "\\a.txt"));
  EXPECT_TRUE(exists(dir_ + "\\sub\\deeper\\c"));
}

// remove_private_dir in a process whose clean flag comes from its
// environment.
TEST_F(RemoveTree, PrivateDirectoryGoesOnlyInThrowAwayModeUnderAQorDirectory) {
  const std::string capital = tmp_ / "QOR-6162";
  ASSERT_TRUE(make_dir(capital));
  ASSERT_TRUE(make_dir(capital + "\\temp-1"));
  struct Case {
    const char* clean;  // the QOR_CLEAN entry
    std::string path;
    std::string gone;   // "" when nothing may be removed
  };
  const Case kCases[] = {
      {"QOR_CLEAN=1", dir_ + "\\\\", dir_},
      {"QOR_CLEAN=0", dir_, ""},
      {"QOR_CLEAN=", dir_, ""},
      {"qor_clean=yes", capital + "\\temp-1", ""},
      {"QOR_CLEAN=1", user_ + "\\cache-x\\..", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.clean) + " " + c.path);
    if (!exists(dir_))
      SetUp();
    ChildRun run;
    run.env = base_environment();
    run.env.push_back(c.clean);
    run.steps = {"remove=" + c.path};
    ASSERT_EQ(run_child(run).status, 0u);
    if (!c.gone.empty()) {
      EXPECT_FALSE(exists(c.gone));
    }
    EXPECT_TRUE(exists(user_ + "\\cache-x\\keep"));
    EXPECT_TRUE(exists(capital + "\\temp-1"));
    if (c.gone.empty()) {
      EXPECT_TRUE(exists(dir_ + "\\sub\\b.pm"));
    }
  }
}

}  // namespace
