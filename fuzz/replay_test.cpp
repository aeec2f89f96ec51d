// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a fuzz target on every file of its seed corpus and of its kept
// regression cases, as part of the tests. A target stops the process on a
// fault, so a failing file ends the test with it; the file being replayed is
// printed first so that the failure names it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <doctest/doctest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The target's seed corpus and kept regression cases: each replay program
// links this file, compiled once, with a source of its own naming them
// (quomira_fuzz_replay in cmake/TestBuild.cmake).
extern const char fuzzCorpus[];
extern const char fuzzRegressions[];

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST_CASE("replays the corpus and the regression cases")
{
    const auto corpus = filesIn(fuzzCorpus);
    CHECK_FALSE(corpus.empty());
    auto files = corpus;
    const auto regressions = filesIn(fuzzRegressions);
    files.insert(files.end(), regressions.begin(), regressions.end());
    for (const fs::path& file : files) {
        const std::string name =
            file.parent_path().filename().string() + '/' + file.filename().string();
        INFO(name);
        std::printf("replaying %s\n", name.c_str());
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        REQUIRE(in.good());
        const std::string bytes { std::istreambuf_iterator<char>(in), {} };
        CHECK(LLVMFuzzerTestOneInput(
                  reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
            == 0);
    }
}
