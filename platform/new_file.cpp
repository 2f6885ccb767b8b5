#include "platform/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/host_paths.h"
#include "platform/sysio.h"
#include "platform/whole_file.h"

int WriteNewFile(const std::string& dirHostPath, const std::string& stem, const std::string& ext,
                 std::string_view bytes, std::string& finalPath) {
  std::string tempPath;
  int err = DosErrorFromErrno(WriteSyncedTemp(dirHostPath + "/.new-", bytes, tempPath));
  if (err) return err;
  err = DosAccessDenied;
  for (int n = 1; n <= 9999; ++n) {
    finalPath = dirHostPath + "/" + stem + (n == 1 ? "" : "_" + std::to_string(n)) + ext;
    if (SysLink(tempPath.c_str(), finalPath.c_str()) == 0) {
      err = 0;
      break;
    }
    if (errno == EPERM || errno == EOPNOTSUPP) {
      // A file system without hard links (a FAT stick): the synced file takes the name by
      // a rename that refuses a taken one, so a crash still leaves no half-written file.
      if (SysRenameNoReplace(tempPath.c_str(), finalPath.c_str()) == 0) {
        err = 0;
        break;
      }
      if (errno == EEXIST) continue;
      if (errno != EINVAL && errno != ENOSYS) {
        err = DosErrorFromErrno(errno);
        break;
      }
      // Nor such a rename: the name is taken exclusively and the content written under it.
      const int e = WriteSyncedFile(finalPath, bytes, 0644);
      if (e == EEXIST) continue;
      err = DosErrorFromErrno(e);
      break;
    }
    if (errno != EEXIST) {
      err = DosErrorFromErrno(errno);
      break;
    }
  }
  SysUnlink(tempPath.c_str());
  if (!err) err = SyncDirectory(dirHostPath);
  return err;
}
