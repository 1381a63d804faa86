// SPDX-License-Identifier: MIT
#pragma once

#include "editor/recovery_store.h"

#include <QString>
#include <optional>

class Dialogs;
class QWidget;

namespace huevane {
class RecoveryKeeper;
class SheetSession;
} // namespace huevane

// The question asked at start, before anything else, about each recovery
// copy that no living process holds: first a message for each damaged or
// foreign file set aside, then, oldest copy first, "Recover unsaved changes
// to sample.bmp from 14:32?". Discard removes a copy, Later keeps it for the
// next start, and Recover gives it back to be opened; the window holds one
// sheet, so the copies after a recovered one are kept without a question.
std::optional<huevane::RecoveryStore::Found>
askAboutRecoveryCopies(Dialogs& dialogs, const huevane::RecoveryStore& store, QWidget* parent);

// What `huevane --recover` prints: each copy's question, the sheet's full
// path and the recovery file; the files set aside go in problems.
QString listRecoveryCopies(const huevane::RecoveryStore& store, QString* problems);

// Asks about the copies as askAboutRecoveryCopies does; a copy recovered
// becomes session's sheet, with its changes unsaved, and keeper goes on
// keeping it in the same file. True when a sheet was recovered.
bool recoverAtStart(Dialogs& dialogs, huevane::SheetSession& session,
                    huevane::RecoveryKeeper& keeper, QWidget* parent);
