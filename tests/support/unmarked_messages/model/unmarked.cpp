// SPDX-License-Identifier: MIT
// Messages that marked_messages_check must refuse (and two it must let be),
// read by the check's own test; never compiled.

void faults(const std::string& path)
{
    throw HuevaneError("a literal");
    throw HuevaneError("Cannot open \"" + path + "\"");
    throw HuevaneError(std::string("made on the spot"));
    return Message(path + " is a concatenation");
}

void sound(const std::string& path)
{
    // throw HuevaneError("in a comment");
    throw HuevaneError(HUEVANE_MESSAGE("Files", "Cannot open \"%1\"."), {path});
}
