// The default extension of the open and save dialogs.
#include "ui/text/default_extension.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An existing file keeps its name even without an extension, since a suffix would make the dialog
// mean a different file.
TEST(UiDefaultExtension, OnlyForANameWithoutOneThatNamesNoFile)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {dir.filePath("screen"), dir.filePath("screen.kdm")},
        {dir.filePath("screen.kdm"), dir.filePath("screen.kdm")},
        {dir.filePath("screen.txt"), dir.filePath("screen.txt")},
        {dir.filePath("plain"), dir.filePath("plain")},
        {dir.filePath("my.folder/screen"), dir.filePath("my.folder/screen.kdm")},
    };
    // The dot in my.folder belongs to the folder, so screen inside it still counts as having no
    // extension and gets .kdm.
    for (const auto& c : cases)
        EXPECT_EQ(ui::withDefaultExtension(c.name, "kdm"), c.expected) << c.name.toStdString();
}

}  // namespace
