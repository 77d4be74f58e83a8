#include "font/default_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kit {
namespace {

// A working folder and an installed data folder, each holding the default font or not.
TEST(FontDefaultFiles, WorkingFolderFirstThenTheDataFolder)
{
    struct Case {
        const char* name;
        bool inWorkingFolder;
        bool inDataFolder;
        bool expectDataFolder;
    };
    const Case cases[] = {
        {"only in the working folder", true, false, false},
        {"only in the data folder", false, true, true},
        {"in both", true, true, false},
        {"in neither", false, false, false},
    };
    const QString previous = QDir::currentPath();
    for (const auto& c : cases) {
        QTemporaryDir working;
        QTemporaryDir data;
        ASSERT_TRUE(QDir::setCurrent(working.path()));
        if (c.inWorkingFolder) {
            ASSERT_TRUE(QFile(working.filePath("defaultCM.kcm")).open(QIODevice::WriteOnly));
        }
        if (c.inDataFolder) {
            ASSERT_TRUE(QFile(data.filePath("defaultCM.kcm")).open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(DefaultFilePath("defaultCM.kcm", data.path()),
                  c.expectDataFolder ? data.filePath("defaultCM.kcm") : "defaultCM.kcm")
            << c.name;
        ASSERT_TRUE(QDir::setCurrent(previous));
    }
}

}  // namespace
}  // namespace kit
