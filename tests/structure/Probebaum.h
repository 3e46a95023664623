#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

// A small source tree in a temporary folder, for the structure checks' tests of themselves: each
// test writes the files it needs and plants the fault the check must find.
class Probebaum : public ::testing::Test {
protected:
    void schreibe(const std::string& pfad, const std::string& text) {
        std::filesystem::create_directories((wurzel_ / pfad).parent_path());
        std::ofstream(wurzel_ / pfad) << text;
    }
    QTemporaryDir tmp_;
    std::filesystem::path wurzel_ = tmp_.path().toStdString();
};
