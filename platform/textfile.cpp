/*
 * Reads and writes text files in the DOS manner: lines end in CR LF or LF alone when read, in CR
 * LF when written, and byte 0x1A can end a file. A reader pulls chunks into a buffer whose bytes
 * from Pos to End are unread; the line calls take from it and refill it when it runs out. A writer
 * collects text in a buffer, writes it out once it is large and remembers a failure in Error, so a
 * caller can check at the flush, sync or close.
 */
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/dos.h"
#include "platform/memory.h"
#include "platform/fault.h"
#include "platform/sysio.h"
#include "platform/whole_file.h"

namespace {
constexpr std::size_t ReadChunk = 1 << 18;
constexpr std::size_t WriteChunk = 1 << 16;

// Reads up to `chunk` bytes after End; false when nothing more can be read.
bool Refill(TextReader& r, std::size_t chunk) {
  if (r.SourceDone) return false;
  for (;;) {
    // Buffer must already have room for chunk bytes after End. A chunk of 0 would make read return
    // 0, which passes for the end of the file.
    ssize_t n = read(r.Fd, r.Buffer.data() + r.End, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.Error = DosErrorFromErrno(errno);
      // A read error ends the text just as the end of the file does; only Error tells the two
      // apart.
      r.SourceDone = true;
      return false;
    }
    if (n == 0) {
      r.SourceDone = true;
      return false;
    }
    if (r.StopAtCtrlZ) {
      void* z = std::memchr(r.Buffer.data() + r.End, 0x1A, static_cast<std::size_t>(n));
      if (z) {
        // Keeps only the bytes before the mark: of b, 0x1A, c just the b is left.
        n = static_cast<char*>(z) - (r.Buffer.data() + r.End);
        r.SourceDone = true;
        r.HitCtrlZ = true;
      }
    }
    r.End += static_cast<std::size_t>(n);
    // A mark as the first byte leaves n at 0 with SourceDone set, so true means that at least one
    // byte was added.
    return n > 0 || !r.SourceDone;
  }
}

// Moves what is left unread to the front of the buffer.
void KeepUnread(TextReader& r) {
  if (r.Pos == 0) return;
  std::memmove(r.Buffer.data(), r.Buffer.data() + r.Pos, r.End - r.Pos);
  r.End -= r.Pos;
  r.Pos = 0;
}

// Fills the buffer with the next chunk, keeping what is left unread; false when nothing
// more can be read.
bool Refill(TextReader& r) {
  if (r.SourceDone) return false;
  KeepUnread(r);
  if (r.Buffer.size() < r.End + ReadChunk) r.Buffer.resize(r.End + ReadChunk);
  return Refill(r, ReadChunk);
}
}  // namespace

namespace {

int OpenReader(TextReader& r, const std::string& hostPath, bool stopAtCtrlZ, bool regularOnly) {
  CloseTextReader(r);
  r = TextReader{};
  r.Name = hostPath;
  r.StopAtCtrlZ = stopAtCtrlZ;
  // Opening a pipe for reading waits for a writer; O_NONBLOCK lets the open return, so that the
  // type can be checked and the pipe refused.
  int fd = SysOpen(hostPath.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0), 0);
  if (fd < 0) return DosErrorFromErrno(errno);
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if ((known && S_ISDIR(st.st_mode)) || (regularOnly && !(known && S_ISREG(st.st_mode)))) {
    close(fd);
    return DosAccessDenied;
  }
  if (regularOnly) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  r.Fd = fd;
  // Only a hint for the buffer's size: the file may change later, and reading goes on to its real
  // end.
  if (known && S_ISREG(st.st_mode) && st.st_size > 0) r.SizeAtOpen = static_cast<std::size_t>(st.st_size);
  return DosOk;
}

}  // namespace

int OpenTextReader(TextReader& r, const std::string& hostPath, bool stopAtCtrlZ) {
  return OpenReader(r, hostPath, stopAtCtrlZ, false);
}

int OpenRegularTextReader(TextReader& r, const std::string& hostPath) {
  return OpenReader(r, hostPath, true, true);
}

void ReadRestOfText(TextReader& r) {
  KeepUnread(r);
  // A byte more than the file had at the opening: a file that has not grown then ends
  // in a read that finds nothing, not in a full buffer that has to grow.
  if (r.Buffer.size() < r.End + r.SizeAtOpen + 1) {
    // An unread 10-byte file gets 11 bytes of room: the first read can bring all 10, and the
    // second asks for 1 and gets none.
    ReserveMemory(r.Buffer, r.End + r.SizeAtOpen + 1);
    r.Buffer.resize(r.End + r.SizeAtOpen + 1);
  }
  while (!r.SourceDone) {
    // Makes room before the read, which must not ask for 0 bytes; growing by at least half limits
    // how often a large buffer is copied.
    if (r.End == r.Buffer.size()) r.Buffer.resize(r.End + std::max(r.End / 2, ReadChunk));
    Refill(r, r.Buffer.size() - r.End);
  }
}

FillLaterBytes TakeRestOfText(TextReader& r) {
  ReadRestOfText(r);
  FillLaterBytes bytes = std::move(r.Buffer);
  bytes.resize(r.End);
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(r.Pos));
  r.Buffer = {};
  // SourceDone stays set, so TextEof is true from here on unless the reader is rewound or opened
  // again.
  r.Pos = r.End = 0;
  return bytes;
}

// May read from the file, and a refill overwrites the buffer, so a view from ReadTextLineView must
// not be used after this call.
bool TextEof(TextReader& r) {
  if (r.Pos < r.End) return false;
  while (r.Pos >= r.End) {
    if (!Refill(r)) return r.Pos >= r.End;
  }
  return false;
}

// Takes one line off the reader, across as many chunks as it spans. Bytes past maxLength are
// consumed but dropped, so the next call starts at the next line.
void ReadTextLine(TextReader& r, std::string& line, std::size_t maxLength) {
  line.clear();
  bool pendingCr = false;  // a CR at the end of a chunk: the line end, if LF follows
  auto keep = [&](const char* data, std::size_t n) {
    if (line.size() < maxLength) line.append(data, std::min(n, maxLength - line.size()));
  };
  for (;;) {
    if (r.Pos >= r.End && !Refill(r) && r.Pos >= r.End) return;  // end of file
    const char* start = r.Buffer.data() + r.Pos;
    std::size_t avail = r.End - r.Pos;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', avail));
    // The last chunk ended in CR. If this one starts with LF, the two were the line end and the CR
    // is dropped; otherwise it was a character and goes in before the new bytes.
    if (pendingCr && !(lf == start)) keep("\r", 1);
    pendingCr = false;
    if (!lf) {
      std::size_t n = avail;
      // avail is at least 1 here, because Refill returns true only after adding bytes.
      if (start[n - 1] == '\r') {
        pendingCr = true;
        --n;
      }
      keep(start, n);
      r.Pos = r.End;
      continue;
    }
    std::size_t len = static_cast<std::size_t>(lf - start);
    keep(start, len > 0 && start[len - 1] == '\r' ? len - 1 : len);
    r.Pos += len + 1;
    return;
  }
}

// A line that lies whole in the buffer is returned without copying; one cut by the end of the
// buffer or lacking a line end goes through Scratch. The view holds only until the next call on
// this reader.
std::string_view ReadTextLineView(TextReader& r, std::size_t maxLength) {
  if (r.Pos < r.End) {
    const char* start = r.Buffer.data() + r.Pos;
    const std::size_t avail = r.End - r.Pos;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', avail));
    if (lf) {
      std::size_t len = static_cast<std::size_t>(lf - start);
      r.Pos += len + 1;
      if (len > 0 && start[len - 1] == '\r') --len;
      return {start, len < maxLength ? len : maxLength};
    }
  }
  ReadTextLine(r, r.Scratch, maxLength);
  return r.Scratch;
}

std::string ReadTextLine(TextReader& r, std::size_t maxLength) {
  std::string line;
  ReadTextLine(r, line, maxLength);
  return line;
}

int RewindTextReader(TextReader& r) {
  if (r.Fd < 0) return DosFileNotOpen;
  if (lseek(r.Fd, 0, SEEK_SET) < 0) return DosErrorFromErrno(errno);
  // The buffered bytes belong to the old position, and a SourceDone left set would keep Refill
  // from reading again.
  r.Pos = r.End = 0;
  r.SourceDone = false;
  r.HitCtrlZ = false;
  return DosOk;
}

void CloseTextReader(TextReader& r) {
  if (r.Fd >= 0) close(r.Fd);
  // Makes a second close do nothing; the old number could by then belong to another file.
  r.Fd = -1;
  r.Buffer.clear();
  r.Buffer.shrink_to_fit();
  r.Pos = r.End = 0;
}

namespace {

int FinishOpen(TextWriter& w, int fd, const std::string& hostPath) {
  CloseTextWriter(w);
  w = TextWriter{};
  w.Name = hostPath;
  if (fd < 0) return DosErrorFromErrno(errno);
  w.Fd = fd;
  return DosOk;
}

// A large file is handed to the disk in stretches of this size as it is written, so that
// its sync at the end finds little left to do.
constexpr long long WriteBackStretch = 4ll << 20;

// Writes the whole buffer, going on after short writes. Once Error is set the loop no longer runs,
// yet the buffer is still emptied: later text is dropped and Error keeps the first cause.
void WriteOut(TextWriter& w) {
  std::size_t done = 0;
  while (done < w.Buffer.size() && w.Error == 0) {
    ssize_t n = SysWrite(w.Fd, w.Buffer.data() + done, w.Buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing sets no errno; counting it as a full disk also keeps the loop
      // from running for ever.
      w.Error = DosErrorFromErrno(n < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  w.Written += static_cast<long long>(done);
  // Written and WrittenBack count from where this writer began, so AppendStart is added to get the
  // offset in the file. With buffers of about 64 KiB the stretch is full after some 64 of them.
  if (w.Written - w.WrittenBack >= WriteBackStretch) {
    // Only starts the writing and does not wait for it; where it is not known, nothing
    // changes but the time the sync takes.
    sync_file_range(w.Fd, w.AppendStart + w.WrittenBack, w.Written - w.WrittenBack, SYNC_FILE_RANGE_WRITE);
    w.WrittenBack = w.Written;
  }
  w.Buffer.clear();
}

}  // namespace

int CreateTextWriter(TextWriter& w, const std::string& hostPath) {
  int fd = SysOpen(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return FinishOpen(w, fd, hostPath);
}

int CreateTextWriterFresh(TextWriter& w, const std::string& hostPath) {
  struct stat st;
  if (lstat(hostPath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    if (SysUnlink(hostPath.c_str()) != 0 && errno != ENOENT) return FinishOpen(w, -1, hostPath);
  }
  // O_EXCL fails if the name has come back since the unlink, even as a link, so the file opened is
  // one that this call made.
  int fd = SysOpen(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  return FinishOpen(w, fd, hostPath);
}

// Opens an existing file, without creating one, and continues at the first 0x1A within its last
// 128 bytes, or else at its end. For a, CR, LF, 0x1A the size is 4, cut becomes 3 and LastByte is
// the LF; an empty file leaves LastByte at -1.
int AppendTextWriter(TextWriter& w, const std::string& hostPath) {
  int fd = SysOpen(hostPath.c_str(), O_RDWR | O_CLOEXEC, 0);
  off_t cut = 0;
  int last = -1;
  if (fd >= 0) {
    const off_t size = lseek(fd, 0, SEEK_END);
    const off_t from = size > 128 ? size - 128 : 0;
    char tail[128];
    cut = size;
    const ssize_t got = size > 0 ? pread(fd, tail, static_cast<std::size_t>(size - from), from) : 0;
    if (got == size - from) {
      for (off_t i = 0; i < got; ++i)
        if (tail[i] == 0x1A) {
          cut = from + i;
          break;
        }
      // A mark in the first place of tail has its preceding byte outside it, which then takes a
      // read of its own.
      if (cut > from) last = static_cast<unsigned char>(tail[cut - from - 1]);
      else if (cut > 0 && pread(fd, tail, 1, cut - 1) == 1) last = static_cast<unsigned char>(tail[0]);
    }
    if (cut < size && ftruncate(fd, cut) != 0) {
      // close may change errno, which still has to carry the reason for the failed cut.
      int e = errno;
      close(fd);
      errno = e;
      fd = -1;
    } else if (fd >= 0) {
      // The position still stands at the old end; writing there after a cut would leave a gap of
      // zero bytes.
      lseek(fd, cut, SEEK_SET);
    }
  }
  int err = FinishOpen(w, fd, hostPath);
  // Set only now, because FinishOpen resets the whole writer.
  w.AppendStart = cut;
  w.LastByte = last;
  return err;
}

// Drops the text not yet written, cuts the file back to where the append began and syncs that. A
// 0x1A removed at the opening doesn't come back, since AppendStart is the place where it stood.
int RollBackAppend(TextWriter& w) {
  if (w.Fd < 0) return DosFileNotOpen;
  w.Buffer.clear();
  if (ftruncate(w.Fd, static_cast<off_t>(w.AppendStart)) != 0) return DosErrorFromErrno(errno);
  return SysFsync(w.Fd) != 0 ? DosErrorFromErrno(errno) : DosOk;
}

void WriteText(TextWriter& w, std::string_view text) {
  if (w.Fd < 0) {
    if (w.Error == 0) w.Error = DosFileNotOpen;
    return;
  }
  w.Buffer.append(text);
  // A failure here isn't returned; it shows in Error and in the result of the next flush, sync or
  // close.
  if (w.Buffer.size() >= WriteChunk) WriteOut(w);
}

void WriteTextLine(TextWriter& w, std::string_view text) {
  WriteText(w, text);
  WriteText(w, "\r\n");
}

int FlushTextWriter(TextWriter& w) {
  if (w.Fd >= 0 && !w.Buffer.empty()) WriteOut(w);
  return w.Error;
}

int SyncTextWriter(TextWriter& w) {
  FlushTextWriter(w);
  if (w.Fd >= 0 && w.Error == 0 && SysFsync(w.Fd) != 0) w.Error = DosErrorFromErrno(errno);
  return w.Error;
}

// Closing writes out the buffer but doesn't sync: call SyncTextWriter first where the text must
// have reached the disk. An error from close is kept only if none came before it.
int CloseTextWriter(TextWriter& w) {
  if (w.Fd < 0) return w.Error;
  FlushTextWriter(w);
  if (close(w.Fd) != 0 && w.Error == 0) w.Error = DosErrorFromErrno(errno);
  w.Fd = -1;
  return w.Error;
}

