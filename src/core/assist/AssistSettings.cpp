/*
 * Turns stored assistance settings into usable values: sizes are clamped to fixed limits, unknown
 * help languages become English.
 */
#include "core/assist/AssistSettings.h"

#include <algorithm>

namespace quillet {

QSize WordBoxSize(const TAssistSettings& settings) {
    return QSize(std::clamp(settings.BoxW, 200, 500), std::clamp(settings.BoxH, 100, 300));
}

QString HelpLanguage(const QString& helpPref) {
    return helpPref == QLatin1String("ru") ? QStringLiteral("ru") : QStringLiteral("en");
}

} // namespace quillet
