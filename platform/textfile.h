// Text files read and written the way the DOS run-time did.
//  - A read line is cut to the length the caller asks for (255 by default) and the
//    rest of that line is skipped.
//  - CR LF and LF alone end a read line; every written line ends with CR LF.
//  - With StopAtCtrlZ a byte 0x1A ends the file for the reader.
//  - An append writes over a 0x1A found in the file's last 128 bytes.
// Opening functions return a DOS error number (0 on success); they take host paths.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory.h"

inline constexpr std::size_t MaxTextLength = 255;
inline constexpr std::size_t MaxFieldLength = 100;

struct TextReader {
  int Fd = -1;
  std::string Name;
  FillLaterBytes Buffer;
  std::size_t Pos = 0;
  std::size_t End = 0;
  bool SourceDone = false;  // nothing more to read from the descriptor
  bool StopAtCtrlZ = true;
  bool HitCtrlZ = false;
  int Error = 0;  // DOS error of a failed read, 0 otherwise
  std::string Scratch;  // a line that crosses the end of the buffer
  // The file's size when it was opened: room to reserve for its text, no promise of
  // what the reads will find.
  std::size_t SizeAtOpen = 0;
};

int OpenTextReader(TextReader& r, const std::string& hostPath, bool stopAtCtrlZ = true);
// The same for a file that must be a regular one: it is opened without blocking, so that
// a FIFO or a device under its name never holds the program up, and refused (access
// denied) when it is anything else.
int OpenRegularTextReader(TextReader& r, const std::string& hostPath);
// Reads one line into `line` (an empty text at end of file). Lines longer than
// maxLength are cut there and the rest of the line is skipped.
void ReadTextLine(TextReader& r, std::string& line, std::size_t maxLength = MaxTextLength);
std::string ReadTextLine(TextReader& r, std::size_t maxLength = MaxTextLength);
// The same without a copy for the lines that lie whole in the buffer: the view is valid
// until the next read from r.
std::string_view ReadTextLineView(TextReader& r, std::size_t maxLength = MaxTextLength);
// True when no character is left before the end of the file (or its 0x1A).
bool TextEof(TextReader& r);
// Reads all that is left of the file at once: afterwards the buffer holds it whole from
// Pos to End (up to a 0x1A when the reader stops there), and views into it stay valid
// until the reader is closed or its buffer taken. A failed read leaves what came before
// it, with Error set.
void ReadRestOfText(TextReader& r);
// Reads all that is left of the file and hands it over (up to a 0x1A when the reader
// stops there), for a reader that keeps the whole file in memory; the reader is empty
// afterwards. A failed read leaves what came before it, with Error set.
FillLaterBytes TakeRestOfText(TextReader& r);
// Back to the start of the file (a fresh read of the same open file).
int RewindTextReader(TextReader& r);
void CloseTextReader(TextReader& r);

struct TextWriter {
  int Fd = -1;
  std::string Name;
  std::string Buffer;
  int Error = 0;  // first DOS error of a write, 0 otherwise
  long long AppendStart = 0;  // appending: where the new text begins
  int LastByte = -1;  // appending: the byte the new text follows (-1: empty file)
  long long Written = 0;      // bytes handed to the file so far
  long long WrittenBack = 0;  // of them, those whose writing to the disk has been started
};

// Creates (or empties) the file.
int CreateTextWriter(TextWriter& w, const std::string& hostPath);
// Creates the file fresh, never through a link planted under its name: an existing
// entry of that name is removed first and the file made with O_EXCL | O_NOFOLLOW.
int CreateTextWriterFresh(TextWriter& w, const std::string& hostPath);
// Opens for appending; a 0x1A in the last 128 bytes is written over.
int AppendTextWriter(TextWriter& w, const std::string& hostPath);
// After a failed append: the file is cut back to where the append began, so that no
// half-written text stays in it. Returns a DOS error (0 when the file is as it was).
int RollBackAppend(TextWriter& w);
void WriteText(TextWriter& w, std::string_view text);
void WriteTextLine(TextWriter& w, std::string_view text = {});
int FlushTextWriter(TextWriter& w);
// Flushes and syncs the file to the disk.
int SyncTextWriter(TextWriter& w);
// Flushes and closes; returns the first error of the file's life (0 when all went well).
int CloseTextWriter(TextWriter& w);

