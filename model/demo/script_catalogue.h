// SPDX-License-Identifier: MIT
#pragma once

// The script catalogue: the ".script" files below the scripts folder of the
// folder the program started in, each listed under its bare name and
// remembering the file it came from, so that choosing it runs that very file.
// Names and paths are the file system's bytes.

#include "model/message.h"

#include <cstddef>
#include <string>
#include <vector>

namespace huevane {

struct ScriptEntry
{
    std::string name;     // the file name with every ".script" removed, ignoring case
    std::string filePath; // the file itself

    bool operator==(const ScriptEntry&) const = default;
};

// How far a search goes, so that a deep or huge tree (or a link that leads
// somewhere vast) cannot hold the window up: folders more than maxDepth
// levels below the first are not searched, and the search stops once
// maxEntries scripts and folders have been found.
struct ScriptSearchLimits
{
    int maxDepth = 64;
    std::ptrdiff_t maxEntries = 50000;
};

struct ScriptSearch
{
    std::vector<ScriptEntry> entries;
    bool tooDeep = false; // some folders lay deeper than the limit
    bool tooMany = false; // the search stopped at the entry limit

    bool cut() const { return tooDeep || tooMany; }
    // One line saying why the list is not complete, empty when it is.
    Message cutMessage(const ScriptSearchLimits& limits = {}) const;
    std::string cutNotice(const ScriptSearchLimits& limits = {}) const;
};

// StartDir's scripts folder, with a trailing slash.
std::string scriptFolder(const std::string& startDir);

// The files of folder matching mask ("*" any run of characters, "?" any one,
// letters of either case), hidden ones included, in name order ignoring
// case; then each subfolder in the same order, depth first. Folders whose
// name begins with "." are skipped, and no folder is searched twice (a link
// back up the tree ends there): folders are told apart by device and inode,
// so the search takes time in proportion to the entries it finds. A folder
// that cannot be read contributes nothing.
ScriptSearch searchScripts(const std::string& folder, const std::string& mask,
                           const ScriptSearchLimits& limits = {});

// Appends what searchScripts finds to list.
void FindFiles(std::vector<ScriptEntry>& list, const std::string& folder, const std::string& mask);

// Every script below StartDir's scripts folder, in the order of searchScripts.
// A missing or empty folder gives an empty list.
ScriptSearch searchDemoScripts(const std::string& startDir);
std::vector<ScriptEntry> findDemoScripts(const std::string& startDir);

} // namespace huevane
