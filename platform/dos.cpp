/*
 * Turns DOS-form names into host paths and back, looks them up without regard to ASCII case, and
 * ends the program in an orderly way. A lookup goes through DosToHostPath for the drive and the
 * slashes, then ResolvePath for the real spelling of each component; the existence tests and
 * ChangeDir build on FindExisting. The exits all meet in EndProgram, which runs the registered
 * restores before it reports anything.
 */
#include "platform/dos.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"
#include "platform/drives.h"
#include "platform/host_paths.h"

namespace {
constexpr int MaxRestores = 16;
void (*Restores[MaxRestores])() = {};
int RestoreCount = 0;
bool RestoresRun = false;
}  // namespace

void RegisterExitRestore(void (*restore)()) {
  // The table holds 16 functions; a further registration is ignored.
  if (RestoreCount < MaxRestores) Restores[RestoreCount++] = restore;
}

void RunExitRestores() {
  if (RestoresRun) return;
  // Set before the loop, so that a restore which itself ends the program doesn't start the whole
  // round again.
  RestoresRun = true;
  for (int i = RestoreCount - 1; i >= 0; --i) Restores[i]();
}

namespace {
void (*ExitHook)(int) = nullptr;
}

void SetExitHook(void (*hook)(int code)) { ExitHook = hook; }

namespace {

// Every end of the program: the terminal put back, then the line for standard error.
[[noreturn]] void EndProgram(int code, const std::string& errorLine) {
  // The hook must leave by other means, such as an exception; abort keeps the promise of
  // [[noreturn]] if it does return.
  if (ExitHook) {
    ExitHook(code);
    std::abort();
  }
  // The order matters: the terminal is put back and the buffered output flushed before the error
  // line, so that the line lands on the restored screen after everything else.
  RunExitRestores();
  std::fflush(stdout);
  if (!errorLine.empty()) std::fwrite(errorLine.data(), 1, errorLine.size(), stderr);
  std::exit(code);
}

}  // namespace

[[noreturn]] void ExitProgramWithCode(int code) { EndProgram(code, {}); }

[[noreturn]] void ExitWithErrorLine(std::string_view mazovia, int code) {
  EndProgram(code, MazoviaToUtf8(mazovia) + "\n");
}

[[noreturn]] void RunTimeError(int code, std::string_view fileName) {
  std::string line = "Runtime error " + std::to_string(code);
  if (!fileName.empty()) line += " (" + std::string(fileName) + ")";
  EndProgram(code, line + "\n");
}

std::string HostToDosPath(const std::string& host) {
  // A relative path has no drive to name, so only its slashes are turned.
  if (host.empty() || host[0] != '/') {
    std::string out;
    for (char c : host) out += c == '/' ? '\\' : c;
    return out;
  }
  const DrivePlace drive = DriveOfHostPath(host);
  std::string out{drive.Letter, ':'};
  // The drive's root is replaced by its letter: with D: mapped to "/mnt/d" (RootLength 6),
  // "/mnt/d/WORK" gives "D:\WORK". For C: RootLength is 0 and the leading "/" itself becomes the
  // "\".
  for (std::size_t i = drive.RootLength; i < host.size(); ++i) out += host[i] == '/' ? '\\' : host[i];
  // The root of a mapped drive leaves a bare "D:", which would not mean the root in DOS form.
  if (out.size() == 2) out += '\\';
  return out;
}

std::optional<std::string> DosToHostPath(std::string_view dos) {
  std::string rest(dos);
  std::string prefix;
  if (rest.size() >= 2 && rest[1] == ':') {
    const char letter = UpperAsciiChar(rest[0]);
    rest = rest.substr(2);
    if (letter == 'C') {
      prefix = "";
      if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) {
        // "C:name" is relative to the current directory of drive C:, which is ours.
      }
    } else {
      const auto root = DriveRoot(letter);
      if (!root) return std::nullopt;
      if (rest.empty()) return *root;
      // A root of "/" is dropped, because the rest brings its own slash: "\WORK" would otherwise
      // give "//WORK".
      prefix = *root == "/" ? std::string() : *root;
      if (rest[0] != '\\' && rest[0] != '/') prefix += '/';
    }
  }
  std::string out = prefix;
  for (char c : rest) out += c == '\\' ? '/' : c;
  return out;
}

std::string GetCurrentDir() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return "C:\\";
  return HostToDosPath(buf);
}

int ChangeDir(std::string_view dosPath) {
  auto existing = FindExisting(dosPath);
  if (!existing) return DosPathNotFound;
  if (chdir(existing->c_str()) != 0) {
    int e = errno;
    // What is missing here is a directory, so ENOENT becomes "path not found" and not the "file
    // not found" of the common table.
    return e == ENOENT ? DosPathNotFound : DosErrorFromErrno(e);
  }
  return DosOk;
}

namespace {

// Finds the entry of dir whose name equals name but for ASCII case.
std::optional<std::string> MatchInDirectory(const std::string& dir, const std::string& name) {
  // An empty dir means the current directory. When several entries differ only in case, the first
  // one readdir gives wins.
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = readdir(d)) {
    if (EqualIgnoringAsciiCase(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// Walks the path component by component, taking the exact name where it exists and a
// name of another case where it doesn't. With allowMissingLast the last component may
// be missing (it is then kept as given).
std::optional<std::string> ResolvePath(const std::string& host, bool allowMissingLast) {
  struct stat st;
  if (host.empty()) return std::nullopt;
  // The common case, a path spelled exactly, needs no directory reading. lstat lets a link count
  // as an entry even when it points to nothing.
  if (lstat(host.c_str(), &st) == 0) return host;
  std::string out;
  std::size_t i = 0;
  if (host[0] == '/') {
    out = "/";
    i = 1;
  }
  // Each round takes the part up to the next slash. For "/Work/dane.txt" on a disk holding
  // "/WORK/DANE.TXT", "/Work" fails, the search in "/" finds "WORK", and out becomes "/WORK/"; the
  // second round finds "DANE.TXT" there.
  while (i <= host.size()) {
    std::size_t slash = host.find('/', i);
    if (slash == std::string::npos) slash = host.size();
    std::string part = host.substr(i, slash - i);
    bool last = slash >= host.size();
    i = slash + 1;
    // Doubled and trailing slashes give empty parts, which are skipped.
    if (part.empty()) continue;
    std::string candidate = out + part;
    std::string dirOfPart = out.empty() ? "." : out;
    if (lstat(candidate.c_str(), &st) != 0) {
      // "." and ".." are never searched for by case; if they fail, the directory before them can't
      // be entered.
      auto match = (part == "." || part == "..") ? std::nullopt : MatchInDirectory(dirOfPart, part);
      if (match) candidate = out + *match;
      else if (last && allowMissingLast) candidate = out + part;
      else return std::nullopt;
    }
    out = candidate;
    if (!last) out += '/';
  }
  return out;
}

}  // namespace

std::optional<std::string> FindExisting(std::string_view dosPath) {
  auto host = DosToHostPath(dosPath);
  if (!host) return std::nullopt;
  auto r = ResolvePath(*host, false);
  if (!r) return std::nullopt;
  struct stat st;
  // ResolvePath accepts a link to nothing; stat follows the link, so such a name does not count as
  // existing here.
  if (stat(r->c_str(), &st) != 0) return std::nullopt;
  return r;
}

std::string HostPathForWrite(std::string_view dosPath) {
  auto host = DosToHostPath(dosPath);
  if (!host) return std::string(dosPath);
  auto r = ResolvePath(*host, true);
  // When a directory on the way is missing, the converted path goes back unresolved, and the
  // caller's own open or create meets the error.
  return r ? *r : *host;
}

namespace {
// The mode is that of a link's target, so a link to a FIFO counts as a FIFO.
std::optional<mode_t> ModeOf(std::string_view dosPath) {
  auto p = FindExisting(dosPath);
  struct stat st;
  if (!p || stat(p->c_str(), &st) != 0) return std::nullopt;
  return st.st_mode;
}
}  // namespace

bool RegularFileExists(std::string_view dosPath) {
  auto mode = ModeOf(dosPath);
  return mode && S_ISREG(*mode);
}

bool SpecialFileExists(std::string_view dosPath) {
  auto mode = ModeOf(dosPath);
  return mode && !S_ISREG(*mode) && !S_ISDIR(*mode);
}

std::string ExecutablePath() {
  char buf[PATH_MAX];
  // readlink writes no terminating zero, so one byte of the buffer is kept back for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return buf;
}

std::string ExecutableDir() {
  std::string p = ExecutablePath();
  auto slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  // For a program directly in the root, such as "/prog", cutting at the slash would leave an empty
  // string.
  return slash == 0 ? "/" : p.substr(0, slash);
}

std::optional<std::string> GetEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}
