// One line as a line buffer lends it: a UTF-16 copy in the object's own
// room (the buffer stores one byte per character where it can), so the view
// it gives lives as long as the object. There is deliberately no view of a
// temporary (`QStringView v = lines[y];` does not compile), while
// `const auto line = lines[y];` followed by uses of `line` does.
#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <cstdint>
#include <cstring>
#include <utility>

namespace quillet {

// Units [0, n) of a one-byte text widened to UTF-16, and back (every unit
// below 256).
void WidenUnits(const std::uint8_t* in, qsizetype n, char16_t* out);
void NarrowUnits(const char16_t* in, qsizetype n, std::uint8_t* out);
// The index of the first unit above U+00FF, n when there is none.
qsizetype FirstWide(const char16_t* in, qsizetype n);
inline bool FitsOneByte(QStringView text) {
    return FirstWide(text.utf16(), text.size()) == text.size();
}

class TLineText {
public:
    TLineText() = default;
    // A copy of stored bytes: n of them, one per unit, or two when wide.
    TLineText(const std::uint8_t* bytes, qsizetype n, bool wide) : FText(wide ? n / 2 : n) {
        if (wide && n > 0)
            std::memcpy(FText.data(), bytes, size_t(n));
        else
            WidenUnits(bytes, n, FText.data());
    }
    TLineText(const TLineText&) = default;
    TLineText& operator=(const TLineText&) = default;
    // A move copies: Qt 6.4's QVarLengthArray loses the target's heap block
    // on move assignment, and a line fits the inline room mostly anyway.
    TLineText(TLineText&& other) : TLineText(std::as_const(other)) {}
    TLineText& operator=(TLineText&& other) { return *this = std::as_const(other); }

    QStringView View() const& { return QStringView(FText.data(), FText.size()); }
    QStringView View() const&& = delete;
    operator QStringView() const& { return View(); }
    operator QStringView() const&& = delete;

    qsizetype size() const { return FText.size(); }
    qsizetype length() const { return FText.size(); }
    bool isEmpty() const { return FText.isEmpty(); }
    QChar operator[](qsizetype i) const { return QChar(FText[i]); }
    QChar at(qsizetype i) const { return QChar(FText[i]); }
    const char16_t* utf16() const { return FText.data(); }
    QString toString() const { return View().toString(); }
    // Copies of a part, safe on a line lent for one expression.
    QString Mid(qsizetype pos, qsizetype n = -1) const { return View().mid(pos, n).toString(); }

    friend bool operator==(const TLineText& a, QStringView b) { return a.View() == b; }
    friend bool operator!=(const TLineText& a, QStringView b) { return a.View() != b; }
    // Appending copies at once, so a line lent for one expression will do:
    // `text += lines[y];`.
    friend QString& operator+=(QString& text, const TLineText& line) {
        return text.append(QStringView(line.FText.data(), line.FText.size()));
    }

private:
    QVarLengthArray<char16_t, 200> FText;
};

} // namespace quillet
