#pragma once

#include <QString>

// Names of the temporary files a save writes beside its target before renaming them over
// it. Each says whose it is and which target it stands in for: the target's name, then
// ".glyphora-" and six random letters or digits, as in "签名.bmp.glyphora-k3Xa9Q". Where
// that would pass the file system's limit on a name, the target's name is cut short (at
// a whole character) and a "~" and eight hexadecimal digits of a digest of the whole
// name keep it apart from other targets cut to the same start.

// The longest file name of the usual file systems (ext4, XFS, btrfs, tmpfs, NTFS, APFS),
// in bytes of the name as the file system stores it.
inline constexpr qsizetype kLongestFileName = 255;
// How many random characters a temporary name ends with.
inline constexpr qsizetype kTemporaryRandomLength = 6;

// The temporary name for `targetName` (a file name, no folder) with `random` as its
// last characters (kTemporaryRandomLength letters or digits).
QString TemporaryNameFor(const QString& targetName, const QString& random);

// Whether `entryName` is a name TemporaryNameFor gives for `targetName`, whatever its
// random part.
bool IsTemporaryNameOf(const QString& entryName, const QString& targetName);
