// Runs a fuzz target's entry point without libFuzzer, so that the ordinary
// test build compiles every target and runs it under the sanitizers on known
// inputs: each file below the folders named on the command line (cut to the
// fuzzers' 4096 bytes), variants of each with a few bytes changed or put in
// front (targets that read a header take it from there), and random inputs
// drawn from a fixed seed. A target reports a fault by aborting, as it does
// under libFuzzer; this program fails only through that.
//   replay_fuzz_scanner [--random N] FOLDER_OR_FILE...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr size_t kMaxLen = 4096;

// Bytes that the parsers under test give meaning to, so that random inputs
// reach past their first check more often than uniform bytes would.
constexpr char kAlphabet[] =
    "<?php ?>=/*'\"{}()[];$\\\r\n\t #-!<script></style>:,.&ab1\xc3\xa9\xe2";

void Run(const std::string& input) {
    const std::string cut = input.substr(0, kMaxLen);
    // A copy of exactly the input's length, so that the sanitizers see any
    // read past its end.
    std::vector<uint8_t> bytes(cut.begin(), cut.end());
    LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

std::string Mutate(std::string s, std::mt19937& rng) {
    const int edits = 1 + int(rng() % 4);
    for (int i = 0; i < edits; ++i) {
        const size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 3) {
        case 0:
            if (!s.empty())
                s[at] = char(rng());
            break;
        case 1:
            s.insert(at, 1, kAlphabet[rng() % (sizeof kAlphabet - 1)]);
            break;
        default:
            if (!s.empty())
                s.erase(at, 1 + rng() % 8);
            break;
        }
    }
    return s;
}

std::string Header(std::mt19937& rng) {
    std::string h(8, '\0');
    for (char& c : h)
        c = char(rng());
    return h;
}

} // namespace

int main(int argc, char** argv) {
    long randomCount = 200;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--random") == 0 && i + 1 < argc) {
            randomCount = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file())
                    files.push_back(e.path());
        } else if (std::filesystem::is_regular_file(p)) {
            files.push_back(p);
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }

    std::mt19937 rng(20261216);
    long runs = 0;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), {}};
        Run(content);
        Run(Header(rng) + content);
        for (int v = 0; v < 3; ++v)
            Run(Mutate(Header(rng) + content, rng));
        runs += 5;
    }
    for (long i = 0; i < randomCount; ++i) {
        std::string s = Header(rng);
        const size_t len = rng() % 600;
        for (size_t k = 0; k < len; ++k)
            s += rng() % 4 ? kAlphabet[rng() % (sizeof kAlphabet - 1)] : char(rng());
        Run(s);
        ++runs;
    }
    Run(std::string());
    std::printf("%ld inputs from %zu files and %ld random ones ran without a fault\n", runs + 1,
                files.size(), randomCount);
    return 0;
}
