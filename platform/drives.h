// DOS drive letters on Linux: C: is "/", another letter X a drive only where
// VELTRAX_DRIVE_X maps it to a directory. Each drive keeps its own current directory for
// the run, as DOS did, starting at its root.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The directory a drive letter stands for (host form, no trailing slash but for "/");
// nullopt for a letter that is not a drive.
std::optional<std::string> DriveRoot(char letter);

// The drive a host path lies on: the mapped directory that is the longest one
// containing it, else C:. RootLength: how much of the path the drive's root takes
// (0 for C:, whose root is the "/" every path starts with).
struct DrivePlace {
  char Letter = 'C';
  std::size_t RootLength = 0;
};
DrivePlace DriveOfHostPath(const std::string& host);

// The drive the current directory lies on, and whether it is that drive's root.
char CurrentDrive();
bool AtDriveRoot();

// Goes to the current directory of the drive (where the run last was on it, else its
// root; the letter in either case). DOS error, 0 on success; on failure the current
// directory stays where it was.
int ChangeDrive(char letter);
