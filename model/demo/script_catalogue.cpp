// SPDX-License-Identifier: MIT
#include "model/demo/script_catalogue.h"

#include "model/io/utf8.h"
#include "model/sheet/sheet_format.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace huevane {

namespace {

// Changes the twenty-six ASCII letters alone, so bytes of a multi-byte UTF-8 character pass
// through as they are.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The lower-case form of c where case is simple: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic capitals.
char32_t folded(char32_t c)
{
    // In these blocks a small letter lies 0x20 above its capital: U+00C4 becomes U+00E4. 0xD7 is
    // the multiplication sign and 0x3A2 is unassigned, so neither may move.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    // These Cyrillic capitals lie 0x50 below their small letters: U+0401 becomes U+0451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    // Here a capital and its small letter are neighbours. The code points left out have no such
    // partner, and adding 1 would turn them into a different letter.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
        c != 0x17F) {
        // Which of the two neighbours is the capital changes within the block: even at U+0100
        // (small U+0101), odd at U+0139 (small U+013A).
        const bool evenCapital = (c < 0x139) || (c > 0x148 && c < 0x179);
        if (evenCapital ? c % 2 == 0 : c % 2 == 1)
            return c + 1;
    }
    return c;
}

// Folds a UTF-8 name one character at a time, for comparing only. A malformed sequence still moves
// i on by one byte, so the loop ends for whatever bytes a file name holds.
std::u32string foldedName(const std::string& name)
{
    std::u32string out;
    for (std::size_t i = 0; i < name.size();) {
        char32_t code = std::uint8_t(name[i]);
        const int n = code < 0x80 ? 1 : utf8::sequenceLength(name, i, code);
        out += folded(code);
        i += n > 0 ? std::size_t(n) : 1;
    }
    return out;
}

// Name order ignoring case; names that differ only in case keep a fixed order.
void sortByName(std::vector<std::string>& names)
{
    // The raw bytes decide when the folded names are equal, so "A.script" comes before "a.script"
    // whatever order the folder was read in.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::u32string fa = foldedName(a);
        const std::u32string fb = foldedName(b);
        return fa != fb ? fa < fb : a < b;
    });
}

// Whether name matches mask, letters of either case alike.
bool matches(std::string_view name, std::string_view mask)
{
    if (mask.empty())
        return name.empty();
    // The star is tried against every length from nothing up to the whole name, hence <=. For
    // "ab.script" and "*.script", skip 0 and 1 fail and skip 2 leaves ".script", which matches.
    if (mask[0] == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (matches(name.substr(skip), mask.substr(1)))
                return true;
        }
        return false;
    }
    if (name.empty())
        return false;
    if (mask[0] != '?' && asciiLower(mask[0]) != asciiLower(name[0]))
        return false;
    return matches(name.substr(1), mask.substr(1));
}

// name with every ".script" taken out, letters of either case alike.
std::string withoutScriptExtension(std::string name)
{
    static constexpr std::string_view kExtension = ".script";
    // After a removal i stays put, because the text that moved up may begin with the extension
    // again: "a.script.script" loses both at i = 1 and ends as "a". The size is read anew each
    // time since the name shrinks.
    for (std::size_t i = 0; i + kExtension.size() <= name.size();) {
        bool same = true;
        for (std::size_t k = 0; k < kExtension.size() && same; ++k)
            same = asciiLower(name[i + k]) == kExtension[k];
        if (same)
            name.erase(i, kExtension.size());
        else
            ++i;
    }
    return name;
}

using FolderKey = std::pair<dev_t, ino_t>;

// What tells a folder apart however it is reached: its device and inode (one
// stat, whatever the depth). Empty when it is not a folder one can look at.
std::optional<FolderKey> folderKey(const std::string& folder)
{
    struct stat info = {};
    // stat follows links, so a link to a folder yields the same key as the folder itself; the
    // search relies on this to end loops.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderKey{info.st_dev, info.st_ino};
}

// The names in folder, sorted: its files (followed through links) that match
// mask, and its folders.
void listFolder(const std::string& folder, const std::string& mask, std::vector<std::string>& files,
                std::vector<std::string>& folders)
{
    // The pointer closes the folder on every way out. If opening fails, both lists stay empty and
    // the caller simply finds nothing there.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info = {};
        // A link whose target is gone fails here and is left out without an error.
        if (::stat((folder + "/" + name).c_str(), &info) != 0)
            continue;
        // The mask applies to files only; folders are collected whatever their name, and anything
        // that is neither is dropped.
        if (S_ISREG(info.st_mode) && matches(name, mask))
            files.push_back(name);
        else if (S_ISDIR(info.st_mode))
            folders.push_back(name);
    }
    sortByName(files);
    sortByName(folders);
}

// One run of a search. Results, visited folders and the entry count build up in the members while
// searchFolder calls itself, and search() moves the result out at the end, so an object serves for
// one search only.
class Search
{
public:
    Search(const std::string& mask, const ScriptSearchLimits& limits)
        : m_mask(mask), m_limits(limits)
    {}

    ScriptSearch search(const std::string& top)
    {
        if (const std::optional<FolderKey> key = folderKey(top)) {
            // The top folder is recorded before the descent, so that a link back to it from below
            // is not entered.
            m_searched.insert(*key);
            searchFolder(top, 0);
        }
        return std::move(m_result);
    }

private:
    void searchFolder(const std::string& folder, int depth);
    // Counts one more entry; false (and the list marked cut) once there is no room.
    bool take();

    const std::string m_mask;
    const ScriptSearchLimits m_limits;
    ScriptSearch m_result;
    std::set<FolderKey> m_searched;
    std::ptrdiff_t m_taken = 0;
};

bool Search::take()
{
    // The flag is set only when an entry is found beyond the limit: with maxEntries 50000, a tree
    // of exactly 50000 entries is not reported as cut.
    if (m_taken >= m_limits.maxEntries) {
        m_result.tooMany = true;
        return false;
    }
    ++m_taken;
    return true;
}

// Files are added before any subfolder is entered, which gives the depth-first order. Each
// folder's name lists live in its own call, so the recursion does not disturb them.
void Search::searchFolder(const std::string& folder, int depth)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    listFolder(folder, m_mask, files, folders);
    for (const std::string& file : files) {
        if (!take())
            return;
        m_result.entries.push_back({withoutScriptExtension(file), folder + "/" + file});
    }
    for (const std::string& name : folders) {
        if (name.starts_with('.'))
            continue;
        const std::string sub = folder + "/" + name;
        const std::optional<FolderKey> key = folderKey(sub);
        // Checked before the limits, so a folder already seen neither marks the list as too deep
        // nor uses up an entry.
        if (!key || m_searched.contains(*key))
            continue;
        // The top folder has depth 0, so with maxDepth 64 folders at level 64 are still searched
        // and those below them only set the flag.
        if (depth >= m_limits.maxDepth) {
            m_result.tooDeep = true;
            continue;
        }
        if (!take())
            return;
        // Recorded before the call, or a link inside sub that leads back to it would be followed
        // again.
        m_searched.insert(*key);
        searchFolder(sub, depth + 1);
        // A failed take() ends only the innermost call; this test passes the stop up through the
        // outer ones.
        if (m_result.tooMany)
            return;
    }
}

// folder without one trailing slash, "." for none: the folder as its files'
// paths begin.
std::string folderPath(std::string folder)
{
    // The length test keeps "/" whole. "/a/" becomes "/a", and an empty text becomes ".".
    if (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    return folder.empty() ? std::string(".") : folder;
}

} // namespace

// The result does not remember its limits, so the caller must pass those the search ran with, or
// the numbers in the text will be wrong.
Message ScriptSearch::cutMessage(const ScriptSearchLimits& limits) const
{
    const Message many(HUEVANE_MESSAGE("Demos", "the search stops after %1 scripts and folders"),
                       {Message::count(limits.maxEntries)});
    const Message deep(
        HUEVANE_MESSAGE("Demos", "folders more than %1 levels down are not searched"),
        {std::to_string(limits.maxDepth)});
    const MessagePattern cut = HUEVANE_MESSAGE("Demos", "(list cut: %1)");
    if (tooMany && tooDeep)
        return Message(cut, {Message(HUEVANE_MESSAGE("Demos", "%1; %2"), {many, deep})});
    if (tooMany)
        return Message(cut, {many});
    if (tooDeep)
        return Message(cut, {deep});
    return Message(std::string());
}

std::string ScriptSearch::cutNotice(const ScriptSearchLimits& limits) const
{
    return cutMessage(limits).text();
}

std::string scriptFolder(const std::string& startDir)
{
    const std::string folder = folderPath(startDir);
    // The root already ends in a slash: "/" gives "/scripts/", "/opt" gives "/opt/scripts/", and
    // an empty startDir "./scripts/".
    return (folder == "/" ? folder : folder + "/") + "scripts/";
}

ScriptSearch searchScripts(const std::string& folder, const std::string& mask,
                           const ScriptSearchLimits& limits)
{
    return Search(mask, limits).search(folderPath(folder));
}

// Entries already in list stay in front. Whether the search was cut is not passed on; callers that
// need to know use searchScripts.
void FindFiles(std::vector<ScriptEntry>& list, const std::string& folder, const std::string& mask)
{
    std::vector<ScriptEntry> found = searchScripts(folder, mask).entries;
    list.insert(list.end(), found.begin(), found.end());
}

ScriptSearch searchDemoScripts(const std::string& startDir)
{
    return searchScripts(scriptFolder(startDir), "*.script");
}

std::vector<ScriptEntry> findDemoScripts(const std::string& startDir)
{
    return searchDemoScripts(startDir).entries;
}

} // namespace huevane
