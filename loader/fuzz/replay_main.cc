// Runs the fuzz target once over each file named on the command line and
// over every file in each directory named, in name order: the seed corpus
// replayed by the tests with whatever compiler builds them. Status 1 when a
// file cannot be read or nothing was replayed.
#include <dirent.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool replay_file(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) {
    perror(path.c_str());
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0)
    bytes.insert(bytes.end(), buf, buf + n);
  bool ok = !ferror(f);
  fclose(f);
  if (!ok) {
    perror(path.c_str());
    return false;
  }
  // An empty vector's data() may be null: give the target a real pointer.
  LLVMFuzzerTestOneInput(bytes.empty() ? buf : bytes.data(), bytes.size());
  return true;
}

// The regular files directly in dir, sorted.
std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (struct dirent* e = readdir(d)) {
      std::string path = dir + "/" + e->d_name;
      struct stat st;
      if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        files.push_back(path);
    }
    closedir(d);
  } else {
    perror(dir.c_str());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    struct stat st;
    std::vector<std::string> files;
    if (stat(argv[i], &st) == 0 && S_ISDIR(st.st_mode))
      files = files_in(argv[i]);
    else
      files.push_back(argv[i]);
    for (const std::string& file : files) {
      ok = replay_file(file) && ok;
      ++replayed;
    }
  }
  printf("replayed %d inputs\n", replayed);
  return ok && replayed > 0 ? 0 : 1;
}
