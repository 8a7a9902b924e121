/*
 * Joins version and commit into one text, leaving out an empty commit.
 */
#include "app/BuildVersion.h"

namespace shopfloor {

std::string VersionText() {
    std::string text = GameVersion();
    if (const std::string commit = BuildCommit(); !commit.empty()) text += " (commit " + commit + ")";
    return text;
}

}  // namespace shopfloor
