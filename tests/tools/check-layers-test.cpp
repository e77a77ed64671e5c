// The layering check on a copy of the tree with one include planted at a time: the copy as it
// is passes, so each failure comes from the planted line.
#include "instrument/utility/program-runner.h"
#include "tests/support/temp-root.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
// One planted include and the verdict expected of the script.
struct sPlant
{
    const char* file; // in the copy, created for the case
    // Written after #include as it stands, so it carries its own quotes or brackets, or is a bare
    // macro name.
    const char* include;
    bool fails;
    const char* says; // part of the fault line; "" for a case that passes
};

// The tests share one copy of the tree, so each must leave it as it found it, or a later test
// fails for a line it did not plant.
class CheckLayersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        tree = new cTempRoot;
        // The four folders keep their places relative to each other, so includes that climb with
        // "../" lead to the same files as in the source tree.
        for (const char* dir : {"instrument", "application", "simulator", "tools"})
            fs::copy(fs::path(HVX_SOURCE_DIR) / dir, fs::path(tree->Path()) / dir, fs::copy_options::recursive);
    }
    static void TearDownTestSuite()
    {
        // Deleting the root also removes the copied tree from disk.
        delete tree;
        tree = nullptr;
    }
    // Plants each case's include in a file of its own, checks, and takes the file away again.
    static void CheckPlants(const std::vector<sPlant>& plants)
    {
        for (const sPlant& c : plants)
        {
            // Names the case in a failure message, since all cases of a test run through the same
            // assertions.
            SCOPED_TRACE(std::string(c.file) + ": #include " + c.include);
            const fs::path file = fs::path(tree->Path()) / c.file;
            // Asked before the folder is created; afterwards the answer would be false for every
            // case and a new folder would stay behind.
            const bool newFolder = !fs::exists(file.parent_path());
            fs::create_directories(file.parent_path());
            // The unnamed stream closes at the end of this statement, so the script reads a
            // complete file.
            std::ofstream(file) << "// planted\n#include " << c.include << "\n";
            const sProgramResult result = Check();
            // Cleared away ahead of the assertions, because a failed ASSERT returns at once and
            // would leave the planted file to the tests that follow.
            fs::remove(file);
            if (newFolder)
                fs::remove(file.parent_path());

            // Without a normal end the exit code says nothing about the include. This stops the
            // remaining cases of the list too.
            ASSERT_TRUE(result.started && !result.timedOut && !result.signalled) << result.errors;
            if (!c.fails)
            {
                EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
                continue;
            }
            // Exactly 1, so that a script that breaks off with another code does not pass for one
            // that found the fault.
            EXPECT_EQ(result.exitCode, 1) << result.errors;
            // The report has to name the planted file, which ties the failure to this case and not
            // to some other line of the tree.
            EXPECT_NE(result.output.find(std::string(c.file) + ":"), std::string::npos) << result.output;
            EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
        }
    }

    // Runs the copy's own script on the copy, which is why an edit made by cAllowedEntry takes
    // effect.
    static sProgramResult Check()
    {
        cPosixProgramRunner runner;
        return runner.Run(tree->Path() + "/tools/check-layers", {tree->Path()}, 60000);
    }

    static cTempRoot* tree;
};

cTempRoot* CheckLayersTest::tree = nullptr;

// The baseline for the planted cases: if the plain copy failed, their exit code of 1 would prove
// nothing.
TEST_F(CheckLayersTest, TheTreeAsItIsPasses)
{
    const sProgramResult result = Check();
    EXPECT_TRUE(result.Succeeded()) << result.output << result.errors;
}

TEST_F(CheckLayersTest, UpwardIncludesFailHoweverThePathIsSpelled)
{
    // Relative spellings are resolved from the including file's folder: "../install/signature.h"
    // in instrument/utility is instrument/install/signature.h, and
    // "instrument/./main/../main/objects.h" comes down to instrument/main/objects.h. Comparing the
    // bare text would let both through.
    CheckPlants({
        {"instrument/utility/planted.h", "\"instrument/communications/comm.h\"", true, "may not include"},
        {"instrument/utility/planted.h", "\"instrument/modules/loadcell/load-cell.h\"", true, "may not include"},
        {"instrument/utility/planted.cpp", "<instrument/main/objects.h>", true, "may not include"},
        {"instrument/utility/planted.cpp", "\"../install/signature.h\"", true, "may not include"},
        {"instrument/utility/units/planted.h", "\"../../communications/comm.h\"", true, "may not include"},
        {"instrument/communications/planted.cpp", "\"instrument/modules/sensor/sensor.h\"", true, "may not include"},
        {"instrument/communications/planted.cpp", "\"instrument/install/signature.h\"", true, "may not include"},
        {"instrument/modules/sensor/planted.cpp", "\"../../main/objects.h\"", true, "may not include"},
        {"instrument/modules/sensor/planted.cpp", "\"instrument/./main/../main/objects.h\"", true, "may not include"},
        {"instrument/modules/head/planted.cpp", "\"instrument/install/intel-hex.h\"", true, "may not include"},
        {"instrument/install/planted.cpp", "\"instrument/main/objects.h\"", true, "may not include"},
        {"instrument/install/planted.cpp", "\"instrument/modules/loadcell/load-cell.h\"", true, "may not include"},
        {"instrument/main/planted.cpp", "\"application/end-signals.h\"", true, "may not include"},
        {"instrument/main/planted.cpp", "\"../../simulator/sim-bus.h\"", true, "may not include"},
    });
}

TEST_F(CheckLayersTest, IncludesDownOrWithinALayerPass)
{
    // The counterpart of the upward cases, so a script that refused everything would fail here.
    // "../error.h" from instrument/utility/units stays within utility, and one module may include
    // another.
    CheckPlants({
        {"instrument/utility/units/planted.h", "\"../error.h\"", false, ""},
        {"instrument/communications/planted.cpp", "\"comm.h\"", false, ""},
        {"instrument/modules/head/planted.cpp", "\"instrument/modules/sensorboard/sensor-board.h\"", false, ""},
        {"instrument/install/planted.cpp", "\"instrument/communications/protocol-tovrak.h\"", false, ""},
        {"instrument/main/planted.cpp", "\"instrument/install/installer.h\"", false, ""},
        {"application/planted.cpp", "\"instrument/main/objects.h\"", false, ""},
    });
}

TEST_F(CheckLayersTest, GuiHeadersInTheCoreFailQtCoreDoesNot)
{
    // The same kind of header comes in several spellings: in brackets or quotes, with a module
    // folder in front, in lower case with ".h", or by absolute path. Qt's test headers count as
    // GUI headers as well. The last case shows that the ban does not reach application.
    CheckPlants({
        {"instrument/main/planted.cpp", "<QWidget>", true, "GUI header"},
        {"instrument/main/planted.cpp", "\"QPushButton\"", true, "GUI header"},
        {"instrument/main/planted.cpp", "<QtWidgets>", true, "GUI header"},
        {"instrument/utility/planted.cpp", "<QtGui/QPainter>", true, "GUI header"},
        {"instrument/utility/planted.cpp", "<qwidget.h>", true, "GUI header"},
        {"instrument/utility/planted.cpp", "<QtGui/qguiapplication.h>", true, "GUI header"},
        {"instrument/utility/planted.cpp", "<QGuiApplication>", true, "GUI header"},
        {"instrument/utility/planted.cpp", "<qtgui/QImage>", true, "GUI header"},
        {"instrument/modules/planted.h", "<QTest>", true, "GUI header"},
        {"instrument/modules/planted.h", "<QSignalSpy>", true, "GUI header"},
        {"instrument/modules/planted.h", "<QtTest/QtTest>", true, "GUI header"},
        {"instrument/modules/planted.h", "\"/usr/include/x86_64-linux-gnu/qt5/QtGui/QColor\"", true, "GUI header"},
        {"instrument/main/planted.cpp", "<QString>", false, ""},
        {"instrument/main/planted.cpp", "<QtCore/QObject>", false, ""},
        {"instrument/main/planted.cpp", "<qobject.h>", false, ""},
        {"instrument/main/planted.cpp", "<QCoreApplication>", false, ""},
        {"application/planted.cpp", "<QWidget>", false, ""},
    });
}

TEST_F(CheckLayersTest, TheSimulatorUsesOnlyThePathRootAndTheProtocolConstants)
{
    // A relative path into instrument is judged by where it leads, and "../sim-bus.h" from
    // simulator/program is the simulator's own header, so it passes.
    CheckPlants({
        {"simulator/planted.cpp", "\"instrument/utility/log.h\"", true, "the simulator may use only"},
        {"simulator/planted.cpp", "\"../instrument/communications/protocol-tovrak.h\"", true, "the simulator may use only"},
        {"simulator/program/planted.cpp", "\"instrument/modules/sensor/sensor.h\"", true, "the simulator may use only"},
        {"simulator/planted.cpp", "\"instrument/utility/path-root.h\"", false, ""},
        {"simulator/planted.cpp", "\"instrument/communications/protocol-constants.h\"", false, ""},
        {"simulator/program/planted.cpp", "\"../sim-bus.h\"", false, ""},
    });
}

TEST_F(CheckLayersTest, AnUnlayeredFolderOrAnUnreadableIncludeFails)
{
    // Both cases fail because the script cannot place them: a folder it has no layer for, even
    // with a harmless include, and a macro whose header cannot be read from the line.
    CheckPlants({
        {"instrument/screens/planted.h", "<QString>", true, "in no layer"},
        {"instrument/main/planted.cpp", "HVX_HEADER", true, "cannot read"},
    });
}

// An entry planted in the copy's allow-list for the life of a scope.
class cAllowedEntry
{
public:
    cAllowedEntry(const std::string& tree, const std::string& entry) : script(tree + "/tools/check-layers")
    {
        // The untouched script is set aside before anything is changed, for the destructor to put
        // back.
        fs::copy_file(script, kept);
        std::ifstream in(script);
        // The extra parentheses keep this from being parsed as a function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string list = "allowed=(\n";
        const size_t at = text.find(list);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a constructor. If the
        // line is not found, the script is written back unchanged and the test is marked failed.
        EXPECT_NE(at, std::string::npos) << "the allow-list's opening line";
        if (at != std::string::npos)
            text.insert(at + list.size(), "  \"" + entry + "\"\n");
        // Writing into the existing file keeps its mode, so the script can still be executed.
        std::ofstream(script) << text;
    }
    // The rename replaces the edited script with the kept one, also when a test leaves its scope
    // early.
    ~cAllowedEntry() { fs::rename(kept, script); }
    cAllowedEntry(const cAllowedEntry&) = delete;
    cAllowedEntry& operator=(const cAllowedEntry&) = delete;

private:
    const fs::path script;
    // Declared after script because members are initialised in that order and this one is built
    // from it.
    const fs::path kept = script.string() + ".kept";
};

// An allowed include passes from its own file only (the tree's list is empty).
TEST_F(CheckLayersTest, TheAllowedIncludeOnlyFromItsFile)
{
    // An entry is the including file, a space, and the included path from the root of the tree.
    // The same include from another module still fails, so the permission belongs to the pair.
    cAllowedEntry allowed(tree->Path(), "instrument/modules/loadcell/planted.cpp instrument/main/objects.h");
    CheckPlants({
        {"instrument/modules/loadcell/planted.cpp", "\"instrument/main/objects.h\"", false, ""},
        {"instrument/modules/sensor/planted.cpp", "\"instrument/main/objects.h\"", true, "may not include"},
    });
}

// An allowed include the tree no longer has fails, so the entry goes with the change that ends it.
TEST_F(CheckLayersTest, AnAllowedIncludeNoLongerNeededFails)
{
    sProgramResult result;
    {
        // The inner scope ends before the assertions, so the script is already restored when the
        // last line checks the tree again. The result is declared outside it to outlive the entry.
        cAllowedEntry allowed(tree->Path(), "instrument/utility/log.cpp instrument/main/objects.h");
        result = Check();
    }
    EXPECT_EQ(result.exitCode, 1) << result.output << result.errors;
    EXPECT_NE(result.output.find("no longer needed, remove it: instrument/utility/log.cpp instrument/main/objects.h"),
              std::string::npos)
        << result.output;
    EXPECT_TRUE(Check().Succeeded()) << "the script put back";
}
} // namespace
