/*
 * Puts an empty default font file in some of three temporary folders and checks which path
 * defaultFilePath returns. The working folder is state of the whole process, so each round enters
 * a fresh one and returns to the previous one before the temporary folders are removed. The
 * expected path is looked up by the enum value of the case.
 */
#include "kit/font/default_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

namespace kit {
namespace {

// A working folder, a program's folder and an installed data folder, each holding the default
// font or not.
TEST(FontDefaultFiles, WorkingFolderFirstThenTheProgramsFolderThenTheDataFolder)
{
    // The values index the expected array below, so the two must keep the same order.
    enum Found { WorkingFolder, ProgramFolder, DataFolder, Nowhere };
    struct Case {
        const char* name;
        bool inWorkingFolder;
        bool inProgramFolder;
        bool inDataFolder;
        Found expected;
    };
    const Case cases[] = {
        {"only in the working folder", true, false, false, WorkingFolder},
        {"only in the program's folder", false, true, false, ProgramFolder},
        {"only in the data folder", false, false, true, DataFolder},
        {"in all three", true, true, true, WorkingFolder},
        {"in the program's and the data folder", false, true, true, ProgramFolder},
        {"in neither", false, false, false, Nowhere},
    };
    const QString previous = QDir::currentPath();
    for (const auto& c : cases) {
        QTemporaryDir working;
        QTemporaryDir program;
        QTemporaryDir data;
        ASSERT_TRUE(QDir::setCurrent(working.path()));
        const std::pair<bool, QTemporaryDir*> folders[] = {
            {c.inWorkingFolder, &working}, {c.inProgramFolder, &program}, {c.inDataFolder, &data}};
        for (const auto& [holds, folder] : folders) {
            if (holds) {
                // Opening for writing creates the file; it stays empty, so its presence alone
                // decides.
                ASSERT_TRUE(QFile(folder->filePath("defaultCM.kcm")).open(QIODevice::WriteOnly));
            }
        }
        // The bare name stands both for a hit in the working folder and for no hit at all, so the
        // result alone does not tell that a file exists.
        const QString expected[] = {"defaultCM.kcm", program.filePath("defaultCM.kcm"), data.filePath("defaultCM.kcm"),
                                    "defaultCM.kcm"};
        EXPECT_EQ(defaultFilePath("defaultCM.kcm", {program.path(), data.path()}), expected[c.expected]) << c.name;
        ASSERT_TRUE(QDir::setCurrent(previous));
    }
}

}  // namespace
}  // namespace kit
