// Reading a document file into an editor's line list and writing it back,
// and the encoding change. The editor model calls these with its line list;
// the widget does the scrolling and scanning around them.
#pragma once

#include "core/text/DocumentEncodings.h"
#include "core/text/StringList.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace quillet {

// Replaces Out's lines by the file's text and sets its encoding name:
// byte-order mark or, without one, "UTF-8" when the UTF-8 test passes and
// "ANSI" otherwise; at least one line; every tab becomes two blanks.
// Raises EFileError (message names the file and the reason); Out is left
// untouched then. The file is read, decoded and split in one pass, a piece
// at a time (DocumentLoad.cpp).
// Progress, when given, hears how many of the file's bytes were read after
// each piece; returning false stops the load with ELoadStopped. A caller
// that lets events run there keeps its window answering through the load
// of a very large file.
using TLoadProgress = std::function<bool(qint64 Done, qint64 Total)>;
void LoadDocumentFile(const QString& FileName, TStringList& Out,
                      const TLoadProgress& Progress = {});
void LoadDocumentBuffer(QByteArray Bytes, TStringList& Out);

// Writes every line followed by CR LF in the list's encoding, with the BOM
// the name calls for. Raises EFileError naming the file and the reason; the
// file on disk is then as it was.
void SaveDocumentFile(const TStringList& List, const QString& FileName);
QByteArray SaveDocumentBuffer(const TStringList& List);

// Sets the encoding of the next save; the text itself is not changed.
// Returns false (and changes nothing) for a name that is not one of the five.
bool TransCode(TStringList& List, const QString& Encoding);

} // namespace quillet
