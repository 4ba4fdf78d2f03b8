/*
 * Keeps a test's asset files in a directory named after the process and the running test, so that
 * tests run in parallel processes don't share one.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh assets folder per test under the system's temporary folder, removed afterwards.
class AssetFolder {
public:
    AssetFolder() {
        // Null when no test is running, so this has to be constructed inside a test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized tests have slashes in their names, which would nest folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ =
            std::filesystem::temp_directory_path() / ("hotel-assets-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~AssetFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        // Succeeds only once the process's folder is empty; the error while it still holds others
        // is dropped, as a destructor must not throw.
        std::filesystem::remove(path_.parent_path(), ec);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::string root() const { return path_.string(); }
    // Writes "<root>/<key>.json".
    void Write(const std::string& key, const std::string& text) const {
        const std::filesystem::path file = path_ / (key + ".json");
        // Keys may hold slashes, such as Levels/L1, so the folders in between are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};
