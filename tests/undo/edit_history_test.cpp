// The builders' history of edits, apart from any page.
#include "kit/undo/edit_history.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

using History = EditHistory<std::string, int>;

// An edit normally leaves the content modified, hence the default; a freshly opened file is
// written with false.
History::State st(const std::string& content, int view = 0, bool modified = true)
{
    return {content, view, modified};
}

TEST(EditHistory, StepsBackAndForthThroughTheEdits)
{
    History history;
    history.Start(st("a", 0, false));
    history.record(st("ab"));
    history.record(st("abc"));
    EXPECT_FALSE(history.canRedo());
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.undo()->content, "ab");
    EXPECT_EQ(*history.undo(), st("a", 0, false));
    EXPECT_FALSE(history.canUndo());
    // An undo with nothing left returns null and does not move the position, so the first redo
    // below still leads to "ab".
    EXPECT_EQ(history.undo(), nullptr);
    EXPECT_EQ(history.redo()->content, "ab");
    EXPECT_EQ(history.redo()->content, "abc");
    EXPECT_EQ(history.redo(), nullptr);
}

TEST(EditHistory, AnEditAfterUndoDropsWhatCouldBeRedone)
{
    History history;
    history.Start(st("a"));
    history.record(st("ab"));
    history.record(st("abc"));
    history.undo();
    // "abX" takes the place of "abc" after "ab", so redo can no longer reach "abc".
    history.record(st("abX"));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo()->content, "ab");
    EXPECT_EQ(history.redo()->content, "abX");
}

TEST(EditHistory, KeepsTheLastHundredStepsAndForgetsOlderOnes)
{
    History history;
    history.Start(st("0"));
    for (int edit = 1; edit <= 150; ++edit)
        history.record(st(std::to_string(edit)));
    int steps = 0;
    const History::State* state = nullptr;
    while (const auto* previous = history.undo()) {
        state = previous;
        ++steps;
    }
    // The states run from "0" to "150". A hundred steps back from "150" end at "50", and "0" to
    // "49" are forgotten.
    EXPECT_EQ(steps, 100);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->content, "50");
}

TEST(EditHistory, AStateLikeTheCurrentOneIsNoStep)
{
    History history;
    history.Start(st("a", 1, false));
    history.record(st("a", 1, false));
    EXPECT_FALSE(history.canUndo());
    // Content and modified flag are unchanged; the view going from 1 to 2 is enough to make a
    // step.
    history.record(st("a", 2, false));
    EXPECT_TRUE(history.canUndo()) << "the page around the content changed";
}

TEST(EditHistory, StartingAgainForgetsEverything)
{
    History history;
    history.Start(st("a"));
    history.record(st("ab"));
    // Leaves "ab" to be redone, so that Start has something ahead of the position to drop.
    history.undo();
    history.Start(st("new file", 0, false));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

TEST(EditHistory, AnAmendedViewIsWhatAStepBackShows)
{
    History history;
    history.Start(st("a", 0, false));
    // amend changes the view of the current state in place, without adding a step: "a" goes from
    // view 0 to 7 and keeps its modified flag. The later amend(8) touches only "ab", so undo shows
    // 7 and redo 8.
    history.amend(7);
    history.record(st("ab", 7));
    history.amend(8);
    EXPECT_EQ(*history.undo(), st("a", 7, false));
    EXPECT_EQ(*history.redo(), st("ab", 8)) << "the content stays as the edit left it";
}

TEST(EditHistory, AfterASaveAStateIsModifiedExactlyWhenItsContentDiffersFromTheFile)
{
    History history;
    history.Start(st("a", 0, false));
    history.record(st("ab"));
    history.record(st("abc"));
    history.undo();
    // Saving re-marks the states already held: "ab" becomes unmodified, while "a", unmodified
    // since Start, now counts as modified.
    history.saved("ab");
    history.record(st("abd"));
    EXPECT_FALSE(history.undo()->modified) << "the saved state";
    EXPECT_TRUE(history.undo()->modified) << "the opened file's state differs from the saved one";
    // Now "a" is the file's content, so "ab", the saved state a moment ago, is modified again.
    history.saved("a");
    EXPECT_TRUE(history.redo()->modified);
}

// The Edit menu names the steps; keys typed one after another make one step, which an edit of
// another kind, an undo or a step of another name ends.
TEST(EditHistory, NamedStepsAndTypingRunsThatJoinOneStep)
{
    History history;
    history.Start(st("", 0, false));
    EXPECT_STREQ(history.undoName(), "");
    history.record(st("H"), "Typing", true);
    // Joins "H" because the name is the same and the flag allows it; one undo will take both
    // letters away.
    history.record(st("HI"), "Typing", true);
    EXPECT_STREQ(history.undoName(), "Typing");
    // The flag alone does not join: the name differs from the step before, so Paste stands by
    // itself.
    history.record(st("HI!"), "Paste", true);
    history.record(st("HI!?"), "Typing", false);
    // The flag of the newer record decides. "HI!?" was recorded with false, yet this edit joins
    // it, and one undo goes from "HI!?." straight to "HI!".
    history.record(st("HI!?."), "Typing", true);
    EXPECT_EQ(history.undo()->content, "HI!");
    EXPECT_STREQ(history.undoName(), "Paste");
    EXPECT_STREQ(history.redoName(), "Typing");
    history.record(st("HI!x"), "Typing", true);
    EXPECT_EQ(history.undo()->content, "HI!") << "no joining a step that had been undone";
    EXPECT_EQ(history.undo()->content, "HI");
    // "H" is passed over, since it was merged into the step that ended at "HI".
    EXPECT_EQ(history.undo()->content, "");
    EXPECT_FALSE(history.canUndo());
    EXPECT_STREQ(history.undoName(), "");
}

}  // namespace
}  // namespace kit
