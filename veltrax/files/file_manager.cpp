#include "veltrax/files/file_manager.h"

#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/directory.h"
#include "platform/dos.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/speaker.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/files/create_empty_data_file.h"
#include "veltrax/files/delete_entry_screen.h"
#include "veltrax/files/dir_listing.h"
#include "veltrax/files/info_box_lines.h"
#include "veltrax/files/list_scroll.h"
#include "veltrax/files/make_directory_screen.h"
#include "veltrax/files/manager_boxes.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/menu_bar.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"

namespace {

constexpr int InfoWidth = 40;  // cells inside the info box
constexpr char CheckMark = '\xFB', LightShade = '\xB0', FullBlock = '\xDB';

void DrawDiskLine(int row, std::string_view label, uint64_t bytes) {
  GotoXY(1, row);
  TextColor(LightGreen);
  Write(label);
  TextColor(White);
  Write(DiskFigures(bytes, InfoWidth - static_cast<int>(label.size())));
}

void DrawInfoBox() {
  DrawFrame(35, 7, 76, 15, White, Black);
  GotoXY(1, 1);
  TextColor(LightGreen);
  Write(" Napęd:   "_mz);
  TextColor(Yellow);
  Write(std::string{CurrentDrive(), ':'});
  GotoXY(1, 2);
  TextColor(LightGreen);
  Write(" Katalog: ");
  TextColor(Yellow);
  const std::string dir = ShownName(GetCurrentDir());
  Write(LastCharacters(dir, 28));
  DiskSpace space;
  GetDiskSpace(space);  // a disk that gives no figures shows zeros
  DrawDiskLine(3, " Wielkość dysku:   "_mz, space.Size);
  DrawDiskLine(4, " Wolna przestrzeń: "_mz, space.Free);
  GotoXY(2, 7);
  Write(std::string(DiskBarCells, LightShade));
  GotoXY(2, 7);
  Write(std::string(static_cast<std::size_t>(UsedBarCells(space.Size, space.Free)), FullBlock));
}

void DrawKeyBox() {
  struct KeyLine {
    std::string_view Text, Key;
    uint8_t Colour;
  };
  static const KeyLine Lines[] = {
      {" Wgranie danych z pliku      ENTER", "ENTER", LightGreen},
      {" Kopia bieżącego pliku       F5"_mz, "F5", DarkGrey},  // no copy function: dimmed
      {" Utworzenie pustego pliku    F6", "F6", LightGreen},
      {" Utworzenie katalogu         F7", "F7", LightGreen},
      {" Skasowanie pliku/katalogu   F8", "F8", LightGreen},
      {" Zmiana stacji               A-Z", "A-Z", LightGreen},
  };
  DrawFrame(35, 16, 76, 23, White, Black);
  int row = 1;
  for (const KeyLine& line : Lines) {
    GotoXY(1, row++);
    TextColor(line.Colour);
    Write(line.Text);
  }
  TextColor(Cyan);
  row = 1;
  for (const KeyLine& line : Lines) {
    GotoXY(30, row++);
    Write(line.Key);
  }
}

void DrawListRow(const DirectoryEntry& entry, int row, bool highlighted) {
  // Columns of the list's interior: the mark at 3, the name from 5, a file's size from 20
  // (from earlier when it has more digits than the 8 that fit before the frame).
  constexpr int LastColumn = 27, SizeColumn = 20;
  const uint8_t colour = entry.IsDirectory ? Yellow : entry.ReadOnly ? LightRed : LightGreen;
  const std::string size = entry.IsDirectory ? std::string() : std::to_string(entry.Size);
  int sizeColumn = LastColumn + 1 - static_cast<int>(size.size());
  if (sizeColumn > SizeColumn) sizeColumn = SizeColumn;
  const int nameCells = entry.IsDirectory ? LastColumn - 4 : sizeColumn - 6;
  std::string name = ShownName(entry.Name);
  if (static_cast<int>(name.size()) > nameCells) name.resize(static_cast<std::size_t>(nameCells));
  if (highlighted) {
    GotoXY(3, row);
    TextColor(White);
    Write(std::string_view(&CheckMark, 1));
  }
  GotoXY(5, row);
  TextColor(highlighted ? uint8_t{White} : colour);
  Write(name);
  if (!entry.IsDirectory) {
    GotoXY(sizeColumn, row);
    TextColor(colour);
    Write(size);
  }
}

void DrawList(const DirListingRecord& listing, const ListView& view) {
  DrawOpenFrame(1, 4, 29, 23, White, Black);
  const int shown = RowsShown(view, listing.Count);
  for (int row = 1; row <= shown; ++row)
    DrawListRow(listing.Entries[static_cast<std::size_t>(view.Offset + row)], row, row == view.Row);
}

void Rebuild(DirListingRecord& listing, ListView& view) {
  BuildDirListing(listing);
  FitViewToListing(view, listing.Count);
  ClearWorkArea();
  DrawInfoBox();
  DrawKeyBox();
  DrawList(listing, view);
}

// The chosen file becomes the data file: sorted, counted and loaded. False when its
// reading failed (reported here; the manager stays, the last file's picture whole).
bool LoadChosenFile(const std::string& name) {
  Shell.MenuOpen = false;
  DrawMessageBox(BoxLeft, BoxTop, BoxRight, BoxBottom, BoxKind::Error, " Proszę czekać - trwa sortownie pliku !"_mz);
  const std::string previous = Database.DataFileName;
  // Set first, so that a file gone since it was listed is reported by its own name and
  // the load empties the name (a missing file is no data file).
  Database.DataFileName = name;
  if (LoadDataFile(name, true, true, ReadFailure::Return) != 0) {
    Database.DataFileName = previous;
    Shell.MenuOpen = true;
    ShowFileError("            Błąd odczytu !"_mz);
    return false;
  }
  ClearWorkArea();
  return true;
}

bool IsLetter(uint8_t k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

}  // namespace

void FileManager() {
  DirListingRecord listing;
  ListView view{0, Shell.MenuCursor[1]};
  Rebuild(listing, view);
  for (;;) {
    Shell.MenuCursor[1] = static_cast<uint8_t>(view.Row);
    if (WaitKeyOrSaver(Settings.Options[ScreenSaver], Shell.HomeDir)) return;
    const uint8_t k = ReadKeyCode();
    // A move of the highlight only draws the list again; the listing stays as built.
    if (ScrollList(view, k, listing.Count)) {
      DrawList(listing, view);
      continue;
    }
    const int chosen = HighlightedEntry(view, listing.Count);
    const DirectoryEntry* entry = chosen ? &listing.Entries[static_cast<std::size_t>(chosen)] : nullptr;
    switch (k) {
      case KeyEsc:
      case KeyLeft:
      case KeyRight:
        LeaveSubmenuOnKey(k);
        return;
      case KeyEnter:
        if (!entry) continue;
        if (entry->IsDirectory) {
          PlayTone(100, 50);
          EnterDirectory(entry->Name);  // one that can't be entered leaves the listing as it is
          view = ListView{};
        } else if (IsDataFileName(entry->Name)) {
          if (LoadChosenFile(entry->Name)) return;
        } else {
          continue;
        }
        break;
      case KeyF6:
        CreateEmptyDataFile();
        break;
      case KeyF7:
        if (!MakeDirectoryScreen()) return;
        break;
      case KeyF8:
      case KeyDel:
        if (DeleteEntryScreen(entry ? entry->Name : std::string())) view.Row = 1;
        break;
      default:  // F5 among them: the copy function is not there
        if (!IsLetter(k)) continue;
        if (ChangeDrive(static_cast<char>(k)) != 0) ShowFileError("         Brak dysku lub stacji."_mz);
        break;
    }
    Rebuild(listing, view);
  }
}
