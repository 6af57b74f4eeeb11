// The three limits the engine applies to the variable data it returns, and
// their file "DBGp.xml" in the data folder.
#pragma once

#include "core/debugger/DBGpCommand.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quillet {

struct TDBGpLimits {
    // Ranges the engine copes with: a depth of -1 (unlimited) crashes PHP,
    // and ten thousands of children take it minutes for one array.
    static constexpr int MinDepth = 1, MaxDepth = 16;
    static constexpr int MinChild = 1, MaxChild = 1000;
    static constexpr int MinData = 1, MaxData = 1048576;

    int Depth = 3;
    int Child = 15;
    int Data = 512;

    // Each value moved into its range.
    TDBGpLimits Clamped() const;
    friend bool operator==(const TDBGpLimits&, const TDBGpLimits&) = default;
};

// The file's bytes: UTF-8 with BOM, CR LF after every line.
QByteArray WriteDBGpXml(const TDBGpLimits& limits);
// Reads by position: when the root's first child element is named "Misc",
// its first three child elements give depth, children and data, whatever
// their names; values out of range are clamped. When the first child has
// another name, limits stay as they were. Any failure (not XML, fewer than
// three values, a value that is no integer) sets the defaults.
void ReadDBGpXml(const QByteArray& bytes, TDBGpLimits& limits);

// "DBGp.xml" in folder. Loading a missing or unreadable file gives the
// defaults. Saving creates the folder when needed and replaces the file
// atomically; on failure it returns false with the reason in *error and
// leaves the old file as it was.
QString DBGpConfigPath(const QString& folder);
void LoadDBGpConfig(const QString& folder, TDBGpLimits& limits);
bool SaveDBGpConfig(const QString& folder, const TDBGpLimits& limits, QString* error = nullptr);

// The three feature_set commands that hand the limits to the engine, in the
// order depth, children, data.
std::vector<TDBGpCommand> MiscCommands(const TDBGpLimits& limits);

} // namespace quillet
