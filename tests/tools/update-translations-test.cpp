// The translation sources are up to date: lupdate, run by tools/update-translations on a copy of
// the tree, leaves every ".ts" file as committed, and no text waits for a translation. Korean,
// British English and Spanish (Spain) stay header-only.
#include "instrument/utility/program-runner.h"
#include "tests/support/temp-root.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
// The two lists together name the complete set of ".ts" files; a new language has to be entered in
// one of them.
const char* const TRANSLATED[] = {"de", "fr", "it", "pl", "pt_BR", "ru", "ja", "zh_CN", "es_MX"};
const char* const HEADER_ONLY[] = {"ko", "en_GB", "es_ES"};
// Relative, so it serves both the source tree and the copy.
const fs::path FOLDER = "application/resources/translations";

std::string ReadAll(const fs::path& file)
{
    // Read as binary for a byte-by-byte comparison; a file that cannot be opened reads as "".
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t count = 0;
    // Continues after each match, so matches do not overlap. The searched text must not be empty,
    // or the position would not advance and the loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The tree is a member, so each test gets a fresh copy and a source planted by one is not seen by
// another.
class UpdateTranslations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::copy(fs::path(HVX_SOURCE_DIR) / "application", fs::path(tree.Path()) / "application",
                 fs::copy_options::recursive);
        // The folder must exist before the copy below, which then places the script in it under
        // its own name.
        fs::create_directories(fs::path(tree.Path()) / "tools");
        fs::copy(fs::path(HVX_SOURCE_DIR) / "tools/update-translations", fs::path(tree.Path()) / "tools");
    }
    // The script is started from the copy and given the copy's path, so the committed files remain
    // available for comparison.
    sProgramResult Update()
    {
        cPosixProgramRunner runner;
        return runner.Run(tree.Path() + "/tools/update-translations", {tree.Path()}, 120000);
    }
    std::string Committed(const std::string& name) const { return ReadAll(fs::path(HVX_SOURCE_DIR) / FOLDER / name); }
    std::string Updated(const std::string& name) const { return ReadAll(fs::path(tree.Path()) / FOLDER / name); }

    cTempRoot tree;
};

TEST_F(UpdateTranslations, LeavesTheCommittedFilesAsTheyAre)
{
    const sProgramResult result = Update();
    ASSERT_TRUE(result.Succeeded()) << result.output << result.errors;

    std::set<std::string> expected;
    for (const char* locale : TRANSLATED)
        expected.insert(std::string("hvx7300_") + locale + ".ts");
    for (const char* locale : HEADER_ONLY)
        expected.insert(std::string("hvx7300_") + locale + ".ts");
    std::set<std::string> found;
    // Lists the source folder and not the copy, so a committed file that belongs to no listed
    // language shows up. Sets make the listing order irrelevant.
    for (const auto& entry : fs::directory_iterator(fs::path(HVX_SOURCE_DIR) / FOLDER))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected) << "nothing else, no bare hvx7300.ts";

    for (const std::string& name : expected)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Updated(name), Committed(name)) << "run tools/update-translations and translate what it adds";
    }
}

TEST_F(UpdateTranslations, EveryTextIsTranslatedInTheNineLanguages)
{
    for (const char* locale : TRANSLATED)
    {
        SCOPED_TRACE(locale);
        const std::string text = Committed(std::string("hvx7300_") + locale + ".ts");
        // Guards the zero counts that follow, which an empty or missing file would also meet.
        EXPECT_GT(Count(text, "<message>"), 0u);
        EXPECT_EQ(Count(text, "type=\"unfinished\""), 0u);
        EXPECT_EQ(Count(text, "type=\"vanished\"") + Count(text, "type=\"obsolete\""), 0u);
        EXPECT_EQ(Count(text, "<translation></translation>"), 0u);
        // The plain tag does not match one with an attribute, so of 10 messages with one marked by
        // a type only 9 would count, and the totals would differ.
        EXPECT_EQ(Count(text, "<message>"), Count(text, "<translation>"));
    }
    for (const char* locale : HEADER_ONLY)
    {
        SCOPED_TRACE(locale);
        const std::string text = Committed(std::string("hvx7300_") + locale + ".ts");
        // Shows that the file was read and has its header, since an empty text would also contain
        // no context.
        EXPECT_NE(text.find("<TS version="), std::string::npos);
        EXPECT_EQ(Count(text, "<context>"), 0u);
    }
}

TEST_F(UpdateTranslations, ANewTextWaitsAsUnfinishedWhereTranslated)
{
    // Planted in the copy before the update runs; the unnamed stream has closed the file by then.
    std::ofstream(fs::path(tree.Path()) / "application/panels/planted.cpp")
        << "#include <QCoreApplication>\n"
           "QString Planted() { return QCoreApplication::translate(\"InputLanguage\", \"Planted text\"); }\n";
    const sProgramResult result = Update();
    ASSERT_TRUE(result.Succeeded()) << result.output << result.errors;
    for (const char* locale : TRANSLATED)
    {
        SCOPED_TRACE(locale);
        const std::string text = Updated(std::string("hvx7300_") + locale + ".ts");
        // The match spans the line break and the indent, which ties the unfinished mark to the
        // planted text and not to another message.
        EXPECT_NE(text.find("<source>Planted text</source>\n        <translation type=\"unfinished\">"),
                  std::string::npos);
    }
    for (const char* locale : HEADER_ONLY)
    {
        const std::string name = std::string("hvx7300_") + locale + ".ts";
        // Header-only files must not take up the new text, so they stay identical to the committed
        // ones.
        EXPECT_EQ(Updated(name), Committed(name)) << name;
    }
}
} // namespace
