/*
 * Cuts the argument, completes it and makes it upper case.
 */
#include "platform/dos_file_name.h"

#include "platform/codepage.h"
#include "platform/textfile.h"

std::string DosFileNameFromArgument(std::string_view argument, std::string_view defaultExtension) {
  std::string name(argument.substr(0, MaxTextLength));
  if (name.find('.') == std::string::npos) name.append(defaultExtension);
  // The extension may have pushed the name past the limit again.
  if (name.size() > MaxTextLength) name.resize(MaxTextLength);
  return UpperAscii(name);
}
