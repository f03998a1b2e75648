// Helpers shared by the tests: a host without windows, temporary folders and file contents.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "HostApplication.h"

// A host that never shows windows; processMessages only counts its calls, so a test can check how
// often the engine handed back control.
class TTestHost : public THostApplication {
public:
    // The program directory defaults to the folder of the test back-ends.
    explicit TTestHost(std::string directory = ORBIL_TEST_BACKEND_DIR) : directory_(std::move(directory)) {}
    std::string programDirectory() const override { return directory_; }
    void processMessages() override { ++messageCalls; }
    bool hasGui() const override { return false; }
    QWidget* parentWindow() const override { return nullptr; }
    int messageCalls = 0;

private:
    std::string directory_;
};

// A fresh folder removed with everything in it when the object goes.
class TTempDir {
public:
    TTempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbil-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place. If it fails, path_ stays empty and file() then
        // yields names like "/name".
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TTempDir()
    {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails or path_
        // is empty.
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted because two owners would each remove the same folder.
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const std::string& contents)
{
    // Parent folders are created first, so a test can write a nested path in one call.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps CR and LF bytes as they are, and a file that cannot be opened yields an
    // empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& path) { return std::filesystem::exists(path); }
