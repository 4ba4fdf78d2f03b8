/*
 * Builds a folder path from the process id and the running test's name, and reads and writes whole
 * files as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder per test under the system's temporary folder, removed afterwards.
class SaveTestFolder {
public:
    // Must run while a test is running, since current_test_info() is null otherwise. A test gets a
    // path such as hotel-save-<pid>/SaveStore-SyncedWritesRoundTrip.
    SaveTestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized test names contain slashes, which would add folder levels and make
        // parent_path() in the destructor miss the process folder.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / ("hotel-save-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SaveTestFolder() {
        // The error_code overloads report failure without throwing, as a destructor needs. The
        // second removal succeeds only on an empty folder, so the process folder stays while other
        // tests' folders are in it.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::remove(path_.parent_path(), ec);
    }

    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next line runs. Existing content is replaced.
    static void Write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};
