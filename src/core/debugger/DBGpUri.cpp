/*
 * Converts between file URIs and local paths through QUrl; only comparing two differing paths
 * reads the disk.
 */
#include "core/debugger/DBGpUri.h"

#include <QFileInfo>
#include <QUrl>

namespace quillet {

QString UriToFile(const QString& uri) {
    const QUrl url = QUrl::fromEncoded(uri.toUtf8());
    // isLocalFile checks only the scheme; given a host, toLocalFile would return a "//host/..."
    // path.
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
        return QString();
    return url.toLocalFile();
}

QByteArray FileToUri(const QString& path) {
    return QUrl::fromLocalFile(path).toEncoded();
}

namespace {
QString CanonicalOrSelf(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Empty for a missing file; without the fallback, two different missing files would compare
    // equal.
    return canonical.isEmpty() ? path : canonical;
}
} // namespace

bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a == b || CanonicalOrSelf(a) == CanonicalOrSelf(b);
}

} // namespace quillet
