// SPDX-License-Identifier: MIT
#pragma once

// The safe writer's temporaries that a process ended by SIGKILL (or a crash)
// left behind. A temporary is named ".huevane-PID-XXXXXXXXXX.tmp" after the
// process that writes it; once that process is gone the file is nobody's.

#include <string>
#include <sys/types.h>

namespace huevane {

// The name of a temporary of process pid, with ten random letters or digits.
std::string temporaryNameOf(pid_t pid, const std::string& random);

// Removes from folder every temporary of that name pattern that was last
// changed more than a minute ago and whose process no longer runs; a file of
// a running process (or of one whose number is now another's) stays, and so
// does every other file. Returns how many it removed; a folder that cannot
// be read gives 0.
int removeStaleTemporaries(const std::string& folder);

} // namespace huevane
