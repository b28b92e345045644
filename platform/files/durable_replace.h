#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The steps of a save that must reach the disk, with the system's own error numbers.
// Kept apart because how a file and a folder are made durable differs between systems.

struct ReplaceOutcome {
    enum class Step { None, Create, Write, Replace, SyncFolder };
    // The step that failed, or None when the target now holds the bytes on the disk.
    Step failedAt = Step::None;
    // The system's number for the failure (errno where there is one), 0 when it gave none.
    int systemError = 0;
    // The system's own words for it, in the locale's language.
    QString systemWords;

    bool Succeeded() const { return failedAt == Step::None; }
};

// Creates the file `temporary` (Create fails with EEXIST when that name is taken), writes
// `parts` into it one after the other, makes its bytes reach the disk, renames it over
// `target` in the same folder and syncs the folder so that the new name reaches the disk
// too. A new file gets the permissions of the file it replaces. On a failure before the
// rename the temporary file is removed and the target is as it was; after the rename the
// target holds the new bytes, but whether they survive a power cut is not known.
ReplaceOutcome WriteAndReplace(const QString& temporary, const QString& target,
                               const QList<QByteArray>& parts);
