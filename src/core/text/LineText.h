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

namespace quillet {

// Units [0, n) of a one-byte text widened to UTF-16, and back (every unit
// below 256).
void WidenUnits(const std::uint8_t* in, qsizetype n, char16_t* out);
void NarrowUnits(const char16_t* in, qsizetype n, std::uint8_t* out);
// Narrows units up to the first one above U+00FF; returns how many.
qsizetype NarrowWhileFits(const char16_t* in, qsizetype n, std::uint8_t* out);
// Whether every unit of the view is below 256.
bool FitsOneByte(QStringView text);

class TLineText {
public:
    TLineText() = default;
    explicit TLineText(QStringView text) : FView(text) {}
    // A copy of stored bytes: n of them, one per unit, or two when wide.
    TLineText(const std::uint8_t* bytes, qsizetype n, bool wide) : FLocal(wide ? n / 2 : n) {
        if (wide && n > 0)
            std::memcpy(FLocal.data(), bytes, size_t(n));
        else
            WidenUnits(bytes, n, FLocal.data());
        FView = QStringView(FLocal.data(), FLocal.size());
    }
    TLineText(const TLineText& other) : FLocal(other.FLocal) { Rebase(other); }
    TLineText& operator=(const TLineText& other) {
        if (this != &other) {
            FLocal = other.FLocal;
            Rebase(other);
        }
        return *this;
    }
    // A move copies too: the room may be inside the object.
    TLineText(TLineText&& other) : TLineText(std::as_const(other)) {}
    TLineText& operator=(TLineText&& other) { return *this = std::as_const(other); }

    QStringView View() const& { return FView; }
    QStringView View() const&& = delete;
    operator QStringView() const& { return FView; }
    operator QStringView() const&& = delete;
    // The view's own calls: line->mid(3), line->indexOf(u'x').
    const QStringView* operator->() const& { return &FView; }
    const QStringView* operator->() const&& = delete;

    qsizetype size() const { return FView.size(); }
    qsizetype length() const { return FView.size(); }
    bool isEmpty() const { return FView.isEmpty(); }
    QChar operator[](qsizetype i) const { return FView[i]; }
    QChar at(qsizetype i) const { return FView[i]; }
    const char16_t* utf16() const { return FView.utf16(); }
    QString toString() const { return FView.toString(); }
    // Copies of a part, safe on a line lent for one expression.
    QString Mid(qsizetype pos, qsizetype n = -1) const { return FView.mid(pos, n).toString(); }

    friend bool operator==(const TLineText& a, QStringView b) { return a.FView == b; }
    friend bool operator!=(const TLineText& a, QStringView b) { return a.FView != b; }

private:
    void Rebase(const TLineText& other) {
        FView = other.FView.utf16() == other.FLocal.data() && !other.FLocal.isEmpty()
                    ? QStringView(FLocal.data(), FLocal.size())
                    : other.FView;
    }

    QVarLengthArray<char16_t, 200> FLocal;
    QStringView FView;
};

} // namespace quillet
