/*
 * Maps errno through one switch in which several causes share a DOS number; a value not listed
 * becomes DosAccessDenied, so that a nonzero errno never reads as success.
 */
#include "platform/dos_errors.h"

#include <cerrno>

int DosErrorFromErrno(int err) {
  switch (err) {
    case 0: return DosOk;
    // Also given when a directory on the way is missing; a caller that wants DosPathNotFound must
    // tell the cases apart itself.
    case ENOENT: return DosFileNotFound;
    case ENOTDIR: return DosPathNotFound;
    case ENAMETOOLONG: return DosPathNotFound;
    case EMFILE: case ENFILE: return DosTooManyOpenFiles;
    case EACCES: case EPERM: case EISDIR: case EEXIST: case ELOOP: case ENOTEMPTY: case EBUSY:
    case ETXTBSY:
      return DosAccessDenied;
    case EROFS: return DosWriteProtected;
    case ENOSPC: case EDQUOT: case EFBIG: return DosDiskWriteError;
    case EBADF: return DosFileNotOpen;
    case ENXIO: case ENODEV: return DosDriveNotReady;
    case EIO: return DosHardwareFailure;
    default: return DosAccessDenied;
  }
}
