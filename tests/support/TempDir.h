/*
 * Ties a directory to an object's lifetime and builds paths inside it.
 */
#pragma once
// A fresh directory under /tmp for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <unistd.h>

class TTempDir {
public:
    TTempDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "tavrilo_test_XXXXXX").string();
        Path = mkdtemp(tmpl.data());
    }
    ~TTempDir() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    std::string File(const std::string& name) const {
        return (std::filesystem::path(Path) / name).string();
    }

    std::string Path;
};
