#pragma once
// What the three configuration editors share when they load and save their
// files: the name check, the read with its messages, the atomic write.
#include <optional>

#include <QByteArray>
#include <QString>

// A name typed or picked that becomes a file or folder name under the
// program directory. Empty (after trimming): shows `emptyMessage` (when
// given) and gives false. Not one plain path component: a "File Name Error"
// naming it, false. `what` says what the name is for ("a League ID").
bool checkEditorName(const QString& name, const QString& emptyMessage, const QString& what);

// The path of `name` (trimmed) in a sub-folder of the program directory; an
// empty name gives the folder itself.
QString editorFilePath(const QString& subFolder, const QString& name);

// The missing-file message of an editor's Load: `missingText`, CR LF, the
// path (nothing after the line break when the path is empty).
void editorMissingFile(const QString& missingText, const QString& path);

// The bytes of an existing file; nothing, after a "File Load Error" message
// with the path, when it cannot be read.
std::optional<QByteArray> readEditorFile(const QString& what, const QString& path);
// A file that was read but is no such file: "File Load Error" with the path and why.
void editorDamagedFile(const QString& what, const QString& path, const QString& why);

// Writes the whole file; on failure a "File Error" message with the path, the
// old file left as it was, and false.
bool saveEditorFile(const QString& what, const QString& path, const QByteArray& bytes);

// The 16-bit number a number box or cell stands for (its leading number,
// rounded half to even); nothing, after a message naming `field`, when it
// lies outside -32768 to 32767.
std::optional<int16_t> editorInt16(double value, const QString& field);
// That message alone, for a value found out of range elsewhere.
void editorInt16Refused(const QString& field);
