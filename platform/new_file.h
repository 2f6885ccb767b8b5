// Writing a file that must not replace anything: the content goes to a hidden temporary
// file in the target directory, is synced, and then takes the first free name of
// stem + ext, stem_2 + ext, stem_3 + ext, ... by a hard link, which never overwrites. A
// crash leaves at worst the temporary file, never a half-written file under a real name.
#pragma once
#include <string>
#include <string_view>

// dirHostPath: an existing directory. Returns a DOS error (0 on success); finalPath gets
// the path of the file written.
int WriteNewFile(const std::string& dirHostPath, const std::string& stem, const std::string& ext,
                 std::string_view bytes, std::string& finalPath);
