// The code-assistance settings the main window keeps between sessions: the
// language of the function help and the size the user gave the completion
// box. Plain data with its defaults here, so the settings store reads and
// writes the fields and everything else reads them through the window.
#pragma once

#include <QSize>
#include <QString>

namespace quillet {

struct TAssistSettings {
    // The function help's language, "en" or "ru"; anything else reads as "en".
    QString HELP_PREF = QStringLiteral("en");
    // The completion box's size in pixels as last dragged; 0 until then.
    int BoxW = 0;
    int BoxH = 0;

    friend bool operator==(const TAssistSettings&, const TAssistSettings&) = default;
};

// The box's size for BoxW x BoxH: widths from 200 to 500, heights from 100
// to 300 (so a fresh start gives 200 x 100).
QSize WordBoxSize(const TAssistSettings& settings);

// The help language a HELP_PREF value stands for: "ru" for "ru", else "en",
// so that a value the program did not write still finds a help file.
QString HelpLanguage(const QString& helpPref);

} // namespace quillet
