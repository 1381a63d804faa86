// SPDX-License-Identifier: MIT
#include "model/io/file_name.h"

#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace huevane {

// stat follows symbolic links, so a link to nothing counts as missing, while a folder counts as
// existing. Any failure gives false.
bool fileExists(const std::string& name)
{
    struct stat entry = {};
    return ::stat(name.c_str(), &entry) == 0;
}

// Works on the text alone and never asks the file system, so links are not resolved:
// "/a/./b//../c" gives "/a/c".
std::string cleanFileName(std::string_view name)
{
    const bool absolute = name.starts_with('/');
    std::vector<std::string_view> steps;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        // The last step needs its own case: npos + 1 wraps to 0, which would leave name as it was
        // and the loop without an end.
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        if (step.empty() || step == ".")
            continue;
        // A ".." with no named step before it is kept, so "../../a" stays as it is.
        if (step == ".." && !steps.empty() && steps.back() != "..")
            steps.pop_back();
        else
            steps.push_back(step);
    }
    std::string clean = absolute ? "/" : "";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0)
            clean += '/';
        clean += steps[i];
    }
    return clean.empty() ? std::string(".") : clean;
}

std::string absoluteFileName(const std::string& name)
{
    if (name.starts_with('/'))
        return cleanFileName(name);
    // Given a null buffer, getcwd allocates the text with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    const std::string folder = cwd ? std::string(cwd.get()) : std::string("/");
    return cleanFileName(folder + "/" + name);
}

std::string_view fileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view baseNameOf(std::string_view path)
{
    const std::string_view name = fileNameOf(path);
    // Only the last suffix goes: "a.tar.gz" gives "a.tar". Without a dot, npos keeps the whole
    // name.
    return name.substr(0, name.rfind('.'));
}

std::string_view extensionOf(std::string_view path)
{
    // Looking in the file name alone keeps a folder's dot out: "v1.2/readme" has no extension.
    const std::string_view name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

} // namespace huevane
