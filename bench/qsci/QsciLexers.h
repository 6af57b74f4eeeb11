// The QScintilla lexer the benchmarks give a file: HTML for PHP files (it
// colours PHP inside HTML), JavaScript and CSS for .js and .css.
#pragma once

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>

#include <QFileInfo>
#include <QString>

#include <memory>

namespace quillet::bench {

inline std::unique_ptr<QsciLexer> LexerFor(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("js"))
        return std::make_unique<QsciLexerJavaScript>();
    if (ext == QLatin1String("css"))
        return std::make_unique<QsciLexerCSS>();
    return std::make_unique<QsciLexerHTML>();
}

} // namespace quillet::bench
