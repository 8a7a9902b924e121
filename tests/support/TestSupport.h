#pragma once
// Shared test helpers. Every test fails when the engine log receives an error
// line, unless the test says it expects errors.
#include <filesystem>
#include <string>

namespace testsupport {

// Call in a test that provokes logged errors on purpose.
void ExpectLoggedErrors();

// A fresh empty directory under the system temp folder, removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace testsupport
