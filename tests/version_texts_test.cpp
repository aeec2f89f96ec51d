// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The version is written once, in the top CMakeLists.txt; the build makes
// app/version_info.h, the manifests, the package and archive names, the
// installer's version, the metainfo release and the manual pages' texts
// from it, and the forms' captions from QUOMIRA_DISPLAY_VERSION. Checked
// here: the captions carry it in their own form, and the documents name no
// version of their own.

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "app/version_info.h"

#include <doctest/doctest.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace {

const std::string version = QUOMIRA_DISPLAY_VERSION;

std::string readSource(const std::string& name)
{
    std::ifstream file(std::string(QUOMIRA_SOURCE_DIR) + "/" + name);
    REQUIRE_MESSAGE(file.good(), "cannot read " << name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string_view captionOf(std::string_view name)
{
    for (const auto& control : frm_about::controls)
        if (control.name == name)
            return control.caption;
    FAIL("frmAbout has no control " << name);
    return {};
}

} // namespace

TEST_CASE("the display version is made from the project's version")
{
    CHECK(version
        == std::to_string(QUOMIRA_VERSION_MAJOR) + "." + (QUOMIRA_VERSION_MINOR < 10 ? "0" : "")
            + std::to_string(QUOMIRA_VERSION_MINOR));
    CHECK(std::string(QUOMIRA_PRODUCT_NAME) == "Quomira " + version);
}

TEST_CASE("the captions carry the version")
{
    // The build's mark "10_02_00" beside the version is the About dialog's own.
    const std::string comments = QUOMIRA_COMMENTS; // "Quomira X.YY (10_02_00)"
    const std::string mark =
        comments.substr(comments.find('(') + 1, comments.find(')') - comments.find('(') - 1);
    struct Row
    {
        std::string_view where;
        std::string_view caption;
        std::string expected;
    };
    const Row rows[] = {
        { "Form1's title", form1::form.caption, "Quomira " + version },
        { "frmAbout's title", frm_about::form.caption, "About: " + comments },
        { "lblVersion", captionOf("lblVersion"), "Version: " + version + " " + mark },
        { "lblTitle", captionOf("lblTitle"), "Quomira (" + version + " " + mark + ")" },
    };
    for (const Row& row : rows) {
        INFO(row.where);
        CHECK(std::string(row.caption) == row.expected);
    }
}

TEST_CASE("the page and the documents name no version of their own")
{
    // Every "Quomira100 X.YY", "Quomira X.YY" and file name with a version.
    // None is expected: the page's title is written in from Form1's caption,
    // the manual page is written with the version at build time, and the
    // README names the files by VERSION; a number there would be one that a
    // new version leaves behind.
    const std::regex named(R"((Quomira(?:100)? |quomira100[-_])([0-9]+\.[0-9]+)\b)");
    for (const std::string_view file :
        { "app/web/index.html.in", "app/Quomira100.1", "README.md" }) {
        INFO(file);
        const std::string text = readSource(std::string(file));
        for (auto match = std::sregex_iterator(text.begin(), text.end(), named);
             match != std::sregex_iterator(); ++match)
            FAIL_CHECK("names the version " << (*match)[0].str());
    }
}
