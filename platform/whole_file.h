// Files read or written whole, with the system's reason (an errno value, 0 when all went
// well) for a message when that fails.
#pragma once
#include <string>
#include <string_view>

int ReadFileBytes(const std::string& hostPath, std::string& bytes);

// Every byte to an open descriptor (a pipe or a socket may take them in parts).
int WriteAllBytes(int fd, std::string_view bytes);

// A new file (never one that is there, never through a planted link) holding the bytes,
// synced; on a failure nothing of it is left. EEXIST when the name is taken.
int WriteSyncedFile(const std::string& path, std::string_view bytes, unsigned mode);

// A fresh temporary file holding the bytes, synced: its name is `prefix` (a directory and
// the start of a name) and a number of its own, and it is made without following a link
// planted there. On a failure nothing of it is left.
int WriteSyncedTemp(const std::string& prefix, std::string_view bytes, std::string& tempPath);

// Puts the bytes under the name so that no moment shows a half-written file there: a
// fresh temporary file beside it is written, synced and renamed over the name. On a
// failure the temporary file goes and whatever stood under the name stays. A file that
// is replaced keeps its access rights.
int ReplaceFileBytes(const std::string& hostPath, std::string_view bytes);

// True when both names lead to one existing file (a link or another spelling included).
bool SameFile(const std::string& a, const std::string& b);

// The system's reason as a short Polish phrase (UTF-8) for a message.
std::string FileErrorText(int err);
