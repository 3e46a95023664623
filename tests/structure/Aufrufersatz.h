#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The caller's record (pIoData of the editor's shared context) belongs to the frame, which
// receives it, and to the envelope editor and the catalogue it is handed to. Every other folder
// of editor/ reads the current project, circuit and room from the model.
namespace aufrufersatz {

struct Nennung {
    std::string datei; // relative to the root
    int zeile = 0;
};

// Every line of a source under editor/ outside the frame and envelope folders that names the
// caller's record in code (comments and strings do not count).
std::vector<Nennung> pruefe(const std::filesystem::path& wurzel);

} // namespace aufrufersatz
