#pragma once
// The game's version and the commit it was built from, written into a small
// generated source at build time (cmake/WriteBuildVersion.cmake).
#include <string>

namespace shopfloor {

// The project version, "0.1.0".
const char* GameVersion();
// The short commit hash of the checkout it was built from; empty when it was
// built outside a git checkout.
const char* BuildCommit();
// "0.1.0 (commit 0123456789ab)", or "0.1.0" without a commit.
std::string VersionText();

}  // namespace shopfloor
