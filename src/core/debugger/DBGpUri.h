// File URIs of the engine and the local paths of documents. The engine
// percent-encodes its URIs and reports real paths (symbolic links resolved),
// so documents are matched by their canonical paths.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

// The local path of a "file:" URI, percent escapes decoded as UTF-8. The
// empty string for anything that is no local file: another scheme (the
// engine's "dbgp:" URIs of evaluated code), a host part, an invalid URI.
QString UriToFile(const QString& uri);
// The encoded URI the engine expects for a local path ("a b" is "a%20b").
QByteArray FileToUri(const QString& path);
// Whether two local paths name the same file: equal canonical paths, or
// equal strings where a file does not exist. Empty paths match nothing.
bool SameFile(const QString& a, const QString& b);

} // namespace quillet
