#pragma once

#include <filesystem>
#include <string>

// A C++ source as the structure checks read it: comments blanked (code), and comments and the
// contents of string and character literals blanked too (maske), each the same length as the
// file with its line breaks kept, so that positions and line numbers agree.
namespace quelltext {

struct Text {
    std::string code;
    std::string maske;
};

Text zerlege(const std::string& quelle);
Text lies(const std::filesystem::path& datei);

} // namespace quelltext
