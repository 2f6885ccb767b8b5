/*
 * Asks for a name, completes and capitalises it in code page bytes, converts it to UTF-8 and
 * creates the file, with a box for a refusal.
 */
#include "veltrax/files/create_empty_data_file.h"

#include <string>

#include "platform/codepage.h"
#include "platform/directory.h"
#include "platform/dos.h"
#include "veltrax/files/manager_boxes.h"

void CreateEmptyDataFile() {
  const std::string typed = AskForName(" Podaj nazwę pliku: "_mz);
  std::string name = typed;
  // "nowa" becomes "NOWA.DAT", while "a.txt" has its "." already and becomes "A.TXT".
  if (name.find('.') == std::string::npos) name += ".DAT";
  name = UpperAscii(name);
  // Nothing typed names no file (DOS refused ".DAT"), not a hidden one.
  const int err = typed.empty() ? DosPathNotFound : CreateEmptyFile(MazoviaToUtf8(name));
  if (err == DosFileExists) ShowFileError("     Plik już istnieje !"_mz);
  else if (err == DosWriteProtected) ShowFileError("      Dyskietka zaprotegowana !"_mz);
  else if (err) ShowFileError("        Nagranie niemożliwe !"_mz);
}
