// SPDX-License-Identifier: MIT
#pragma once

// Window tests reach the main window's components the way a user's tools
// would: by the object names of the window's design ("Button1", "Open1").

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <source_location>

namespace testsupport {

// The component of form named name, of type T. A component that is missing,
// or is of another type, ends the test with a message that names it and the
// line that asked for it.
template <class T>
T* component(const QObject& form, const QString& name,
             std::source_location where = std::source_location::current())
{
    T* found = form.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("%s:%u: the window has no %s named \"%s\"", where.file_name(),
               unsigned(where.line()), T::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

} // namespace testsupport
