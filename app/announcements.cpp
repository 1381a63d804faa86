// SPDX-License-Identifier: MIT
#include "app/announcements.h"

#include <QAccessible>
#include <utility>

namespace {

// Holds the one listener, made on first use and empty until set. The reference lets
// listenToAnnouncements replace the very function that announcementsHeard tests and announce
// calls.
std::function<void(QAccessibleEvent&)>& listener()
{
    static std::function<void(QAccessibleEvent&)> heard;
    return heard;
}

} // namespace

bool announcementsHeard()
{
    return QAccessible::isActive() || bool(listener());
}

void announce(QAccessibleEvent& event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void listenToAnnouncements(std::function<void(QAccessibleEvent&)> heard)
{
    listener() = std::move(heard);
}
