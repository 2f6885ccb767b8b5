/*
 * Hands tests fresh directories, reads back what they hold and waits for files to change. The
 * directories made here go into one shared list, which a googletest environment walks after the
 * last test to delete them. WaitForFileBytes is WaitForFile with an equality test, and the bytes
 * themselves come from ReadFileBytes in the tmux helpers.
 */
#include "tests/support/scratch_files.h"

#include <dirent.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/tmux_session.h"

namespace {

// Built on first use, so the list is ready even if a static initializer in another file asks for a
// directory.
std::vector<std::string>& ScratchDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

struct ScratchCleanup : ::testing::Environment {
  void TearDown() override {
    // One failure anywhere in the program keeps all the directories, not only the failing test's.
    if (::testing::UnitTest::GetInstance()->Failed()) return;
    std::error_code ignored;
    for (const std::string& dir : ScratchDirs()) std::filesystem::remove_all(dir, ignored);
  }
};

// googletest owns the environment and deletes it; registering it in a static initializer puts it
// in place before main runs the tests.
[[maybe_unused]] ::testing::Environment* const Cleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

template <typename Lines>
std::string JoinCrlf(const Lines& lines) {
  std::string out;
  for (std::string_view l : lines) out.append(l).append("\r\n");
  return out;
}

}  // namespace

std::string ScratchDir(const std::string& tag) {
  const char* base = std::getenv("TMPDIR");
  return ScratchDirBelow(base && *base ? base : "/tmp", tag);
}

std::string ScratchDirBelow(const std::string& base, const std::string& tag) {
  std::string tmpl = base + "/veltrax-" + tag + "-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable buffer with its own end zero.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back(0);
  if (!mkdtemp(buf.data())) return {};
  ScratchDirs().push_back(buf.data());
  return buf.data();
}

std::string Crlf(std::initializer_list<std::string_view> lines) { return JoinCrlf(lines); }
std::string Crlf(const std::vector<std::string>& lines) { return JoinCrlf(lines); }

bool FileExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  // A directory that can't be opened gives the same empty list as an empty one.
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool WaitForFileBytes(const std::string& path, const std::string& bytes, int timeoutMs) {
  return WaitForFile(path, [&](const std::string& held) { return held == bytes; }, timeoutMs);
}

bool WaitForFile(const std::string& path, const std::function<bool(const std::string&)>& holds, int timeoutMs) {
  // Woken by each change in the file's directory; the watch is set before the first
  // look, so no change between the look and the wait is missed.
  std::string dir = std::filesystem::path(path).parent_path().string();
  int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch >= 0 &&
      inotify_add_watch(watch, dir.empty() ? "." : dir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
    close(watch);
    watch = -1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool held = false;
  for (;;) {
    held = FileExists(path) && holds(ReadFileBytes(path));
    long long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    // Tested after the look, so even a timeoutMs of 0 gets one look at the file.
    if (held || left <= 0) break;
    // Without a watch, a look every 20 ms.
    pollfd p = {watch, POLLIN, 0};
    poll(&p, 1, static_cast<int>(watch >= 0 ? left : std::min(left, 20LL)));
    char events[4096];
    // Empties the queue, or the next poll would return at once for old events; the non-blocking
    // read fails when nothing is left.
    while (watch >= 0 && read(watch, events, sizeof events) > 0) {
    }
  }
  if (watch >= 0) close(watch);
  return held;
}
