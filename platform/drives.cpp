#include "platform/drives.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/dos_errors.h"

namespace {

constexpr int Letters = 26;

// Where the run last was on each drive that is not the current one (empty: its root).
std::string RememberedDir[Letters];

bool Contains(const std::string& root, const std::string& host) {
  return host.compare(0, root.size(), root) == 0 && (host.size() == root.size() || host[root.size()] == '/');
}

// Empty when the current directory has gone (removed by someone else meanwhile).
std::string HostCurrentDirOrEmpty() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string HostCurrentDir() {
  const std::string here = HostCurrentDirOrEmpty();
  return here.empty() ? std::string("/") : here;
}

}  // namespace

std::optional<std::string> DriveRoot(char letter) {
  letter = UpperAsciiChar(letter);
  if (letter == 'C') return std::string("/");
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const std::string var = std::string("VELTRAX_DRIVE_") + letter;
  const char* value = std::getenv(var.c_str());
  if (!value || !*value) return std::nullopt;
  std::string root = value;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

DrivePlace DriveOfHostPath(const std::string& host) {
  DrivePlace best;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (letter == 'C') continue;
    const auto root = DriveRoot(letter);
    if (!root) continue;
    // The current directory comes back with its links resolved, the variable may name
    // one: either spelling of the root counts.
    std::string spellings[2] = {*root, {}};
    if (char* real = realpath(root->c_str(), nullptr)) {
      spellings[1] = real;
      std::free(real);
    }
    for (const std::string& r : spellings) {
      // A drive mapped onto "/" itself is C: under another name; C: wins the tie.
      if (r.size() <= 1 || r.size() <= best.RootLength || !Contains(r, host)) continue;
      best.Letter = letter;
      best.RootLength = r.size();
    }
  }
  return best;
}

char CurrentDrive() { return DriveOfHostPath(HostCurrentDir()).Letter; }

bool AtDriveRoot() {
  const std::string here = HostCurrentDir();
  const DrivePlace place = DriveOfHostPath(here);
  return place.RootLength == 0 ? here == "/" : here.size() == place.RootLength;
}

int ChangeDrive(char letter) {
  letter = UpperAsciiChar(letter);
  const auto root = DriveRoot(letter);
  if (!root) return DosInvalidDrive;
  const std::string here = HostCurrentDirOrEmpty();
  const char hereDrive = here.empty() ? '\0' : DriveOfHostPath(here).Letter;
  // A current directory that has gone leaves the drive's letter as the way out of it.
  if (letter == hereDrive) return DosOk;
  std::string& remembered = RememberedDir[letter - 'A'];
  // A remembered directory that has gone since leaves the drive at its root.
  const bool back = !remembered.empty() && DriveOfHostPath(remembered).Letter == letter &&
                    chdir(remembered.c_str()) == 0;
  if (!back && chdir(root->c_str()) != 0) return DosErrorFromErrno(errno);
  if (hereDrive) RememberedDir[hereDrive - 'A'] = here;
  return DosOk;
}
