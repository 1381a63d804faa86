// SPDX-License-Identifier: MIT
#pragma once

#include "model/io/byte_sink.h"
#include "model/io/bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace huevane {

// Gives a new candidate name for a save's temporary file at each call: a bare
// file name, placed in the target's folder. The default gives short hidden
// random names of a fixed length, so that a temporary fits the folder whatever
// the length of the target's name; tests pass their own to make names clash.
using TemporaryNames = std::function<std::string()>;

// The one way a user's file is written: the file holds either its old or its
// new content at every moment, whatever happens. The new content goes to a
// temporary file of its own in the target's folder, is flushed to disk and is
// renamed over the target by commit(); a writer destroyed before commit()
// leaves no trace, and a failed save leaves the old file exactly as it was.
//
// The target must be a regular file or a new name. A symbolic link to a
// regular file is written through: its target gets the new content and the
// link stays. Anything else (a folder, a named pipe, a device, a socket, a link
// to one of those or to nothing) is refused and left as it is. The replaced
// file keeps its permission bits, and its owner and group where the process
// may set them. Several saves of one file at once each succeed; the last to
// finish wins.
//
// The writer is a ByteSink, so an encoder can stream a large file into it
// piece by piece; small pieces are gathered into writes of 256 KiB.
//
// Every failure throws HuevaneError naming the path and the reason.
class SafeFileWriter : public ByteSink
{
public:
    explicit SafeFileWriter(const std::string& path, TemporaryNames names = {});
    ~SafeFileWriter() override;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    void write(const char* data, std::ptrdiff_t size) override;
    // Flushes the new content and puts it in the target's place.
    void commit();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Writes bytes to path through a SafeFileWriter.
void writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes);

// The one way a user's file (a sheet, a script, a palette file) is read: whole,
// at most maxSize bytes, symbolic links followed. Only a regular file is read;
// a folder, a named pipe or a device is refused without waiting on it. Throws
// HuevaneError naming the path and the reason (missing, a folder, not a
// regular file, unreadable, too large). The bytes are read into the memory
// of reuse, when given: only what it lacks of the file's size is allocated
// and cleared, so that many files of one size in turn are read into one array.
Bytes readWholeFile(const std::string& path, std::int64_t maxSize, Bytes reuse = {});

} // namespace huevane
