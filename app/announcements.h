// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QAccessibleEvent;

// What the window tells a screen reader of its own accord: the cell the grid's
// keys are on, the colour under the picker's cross-hair, a slider's value.
// Qt passes an event on only while an accessibility bridge is active (never
// under the offscreen platform), so a listener can hear them as well.

// Whether an announcement would be heard: a bridge is active or someone
// listens. Announcements that cost something to make are made only then.
bool announcementsHeard();
// Passes event to the active bridge and to the listener.
void announce(QAccessibleEvent& event);
// Sets the listener (an empty function: none).
void listenToAnnouncements(std::function<void(QAccessibleEvent&)> listener);
