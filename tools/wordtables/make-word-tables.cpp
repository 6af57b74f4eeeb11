// make-word-tables: run by the build. Reads the twelve word-list files, builds
// every list with the same code the program would run (sort and hash), and
// writes them out as static tables, so that no process parses or hashes ten
// thousand entries at start.
//
//   make-word-tables WORDS_DIR OUTPUT.cpp
//
// The output defines BuiltInWordTables (KeywordLists.h).
#include "core/syntax/KeywordLists.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <string>

using namespace quillet;

namespace {

// Numbers, not string literals: compilers warn about literals longer than
// 64 K units, and PHPRarams alone holds ten times that.
template <typename T, typename Get>
void AppendArray(std::string& out, const char* type, const std::string& name, std::size_t count,
                 Get get) {
    out += "const " + std::string(type) + " " + name + "[] = {";
    for (std::size_t i = 0; i < count; ++i) {
        out += i % 16 == 0 ? "\n    " : " ";
        out += std::to_string(T(get(i)));
        out += ',';
    }
    out += "\n};\n";
}

std::string TableText(const TKeywordLists& lists) {
    std::string out =
        "// Made by make-word-tables from resources/words/*.txt at build time; not to be\n"
        "// edited.\n"
        "#include \"core/syntax/KeywordLists.h\"\n\n"
        "namespace quillet {\n\nnamespace {\n\n";
    std::string entries;
    const QStringList& names = TKeywordLists::Names();
    for (qsizetype n = 0; n < names.size(); ++n) {
        const TWordList& list = *const_cast<TKeywordLists&>(lists).ByName(names[n]);
        const std::string id = std::to_string(n);
        std::u16string chars;
        std::vector<std::uint32_t> starts;
        for (const QString& e : list.Items()) {
            starts.push_back(std::uint32_t(chars.size()));
            chars.append(reinterpret_cast<const char16_t*>(e.constData()), std::size_t(e.size()));
        }
        starts.push_back(std::uint32_t(chars.size()));
        // An empty array is not C++; a list without text still gets one unit.
        if (chars.empty())
            chars.push_back(0);
        const std::span<const std::int32_t> cells = list.Slots();
        out += "// " + names[n].toStdString() + "\n";
        AppendArray<unsigned>(out, "char16_t", "kChars" + id, chars.size(),
                              [&](std::size_t i) { return chars[i]; });
        AppendArray<std::uint32_t>(out, "std::uint32_t", "kStarts" + id, starts.size(),
                                   [&](std::size_t i) { return starts[i]; });
        AppendArray<std::int32_t>(out, "std::int32_t", "kSlots" + id, cells.size(),
                                  [&](std::size_t i) { return cells[i]; });
        out += "\n";
        entries += "    {\"" + names[n].toStdString() + "\", " +
                   (list.CaseSensitive() ? "true" : "false") + ", " + std::to_string(list.Count()) +
                   ", kStarts" + id + ", kChars" + id + ", kSlots" + id + ", " +
                   std::to_string(cells.size()) + "u},\n";
    }
    out += "} // namespace\n\n"
           "const std::array<TWordTable, 12> BuiltInWordTables = {{\n" +
           entries + "}};\n\n} // namespace quillet\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-word-tables WORDS_DIR OUTPUT.cpp\n");
        return 2;
    }
    QStringList missing;
    const TKeywordLists lists =
        TKeywordLists::Load(QFile::decodeName(argv[1]) + QLatin1Char('/'), &missing);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "make-word-tables: cannot read %s in %s\n",
                     qPrintable(missing.join(QStringLiteral(", "))), argv[1]);
        return 1;
    }
    if (TKeywordLists::Names().size() !=
        qsizetype(std::tuple_size_v<decltype(BuiltInWordTables)>)) {
        std::fprintf(stderr, "make-word-tables: the table count does not match the names\n");
        return 1;
    }
    const std::string text = TableText(lists);
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size()) || !out.commit()) {
        std::fprintf(stderr, "make-word-tables: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
