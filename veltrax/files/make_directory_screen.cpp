/*
 * Asks for a name, cuts it and makes the directory; a failed creation still returns true, so the
 * manager rebuilds its listing and stays open.
 */
#include "veltrax/files/make_directory_screen.h"

#include <string>

#include "platform/codepage.h"
#include "platform/directory.h"
#include "veltrax/files/manager_boxes.h"

bool MakeDirectoryScreen() {
  QuestionTone();
  std::string name = AskForName(" Podaj nazwę katalogu: "_mz);
  if (name.empty()) return false;
  name = name.substr(0, name.find_first_of(". "));
  if (MakeDirectory(MazoviaToUtf8(name)) != 0) ShowFileError("   Utworzenie katalogu niemożliwe !"_mz);
  return true;
}
