// "history.xml": the recent-files history on disk. Written whole, line by
// line (UTF-8 without BOM, CR LF after every line, all 100 slots), read back
// with a DOM parser.
#pragma once

#include "core/settings/History.h"

#include <QByteArray>

namespace quillet {

// The file's exact bytes. A path that no XML file can hold (a control
// character other than TAB, CR and LF) is left out, so one odd name cannot
// spoil the whole file; the entries behind it move up.
QByteArray WriteHistoryXml(const THistoryList& list);

// How a read went: the file may be missing (a first run), read whole, or
// broken part-way.
enum THistoryRead { hrMissing, hrRead, hrBroken };

// Fills list from the root's "File" children in order, at most 100 (further
// ones are ignored); a missing "Path", "X", "Y" or "Pos" leaves the field
// empty or 0. A file that is not well-formed or a number that does not parse
// (an empty <X/> included) ends the reading: the entries read so far stay,
// the one being read with the fields read before the fault.
THistoryRead ReadHistoryXml(const QByteArray& bytes, THistoryList& list);
THistoryRead LoadHistoryFile(const QString& path, THistoryList& list);
// Replaces the file atomically; false (the old file intact) when that fails.
bool SaveHistoryFile(const QString& path, const THistoryList& list);

} // namespace quillet
