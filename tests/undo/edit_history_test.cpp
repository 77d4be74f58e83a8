// The builders' history of edits, apart from any page.
#include "undo/edit_history.h"

#include <gtest/gtest.h>

#include <string>

namespace kit {
namespace {

using History = EditHistory<std::string, int>;

// By default a state counts as modified, as it does after an edit; the tests pass false for a file
// just opened.
History::State St(const std::string& content, int view = 0, bool modified = true)
{
    return {content, view, modified};
}

TEST(EditHistory, StepsBackAndForthThroughTheEdits)
{
    History history;
    // The starting state is the floor of the history: Undo can return to it but not go past it.
    history.Start(St("a", 0, false));
    history.Record(St("ab"));
    history.Record(St("abc"));
    EXPECT_FALSE(history.CanRedo());
    ASSERT_TRUE(history.CanUndo());
    // Undo and Redo move first and then return the state that is now current, or null at either
    // end without moving.
    EXPECT_EQ(history.Undo()->content, "ab");
    EXPECT_EQ(*history.Undo(), St("a", 0, false));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo()->content, "ab");
    EXPECT_EQ(history.Redo()->content, "abc");
    EXPECT_EQ(history.Redo(), nullptr);
}

TEST(EditHistory, AnEditAfterUndoDropsWhatCouldBeRedone)
{
    History history;
    history.Start(St("a"));
    history.Record(St("ab"));
    history.Record(St("abc"));
    history.Undo();
    // The current state is "ab" here, so the new edit takes the place of "abc", which can no
    // longer be reached.
    history.Record(St("abX"));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo()->content, "ab");
    EXPECT_EQ(history.Redo()->content, "abX");
}

TEST(EditHistory, KeepsTheLastHundredStepsAndForgetsOlderOnes)
{
    History history;
    history.Start(St("0"));
    for (int edit = 1; edit <= 150; ++edit)
        history.Record(St(std::to_string(edit)));
    int steps = 0;
    const History::State* state = nullptr;
    // The last state returned is kept and read after the Undo that yields null, so that call must
    // leave the stored states in place.
    while (const auto* previous = history.Undo()) {
        state = previous;
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    ASSERT_NE(state, nullptr);
    // With 150 edits on top of "0", a hundred steps back from "150" end at "50"; the states "0" to
    // "49" are gone.
    EXPECT_EQ(state->content, "50");
}

TEST(EditHistory, AStateLikeTheCurrentOneIsNoStep)
{
    History history;
    history.Start(St("a", 1, false));
    history.Record(St("a", 1, false));
    EXPECT_FALSE(history.CanUndo());
    // Only the view differs from the current state, and that is enough to make a step.
    history.Record(St("a", 2, false));
    EXPECT_TRUE(history.CanUndo()) << "the page around the content changed";
}

TEST(EditHistory, StartingAgainForgetsEverything)
{
    History history;
    history.Start(St("a"));
    history.Record(St("ab"));
    history.Undo();
    history.Start(St("new file", 0, false));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST(EditHistory, AnAmendedViewIsWhatAStepBackShows)
{
    History history;
    history.Start(St("a", 0, false));
    // Amend replaces the view of the current state without adding a step: "a" gets 7 here, and
    // "ab", recorded with 7, gets 8 below.
    history.Amend(7);
    history.Record(St("ab", 7));
    history.Amend(8);
    EXPECT_EQ(*history.Undo(), St("a", 7, false));
    EXPECT_EQ(*history.Redo(), St("ab", 8)) << "the content stays as the edit left it";
}

TEST(EditHistory, AfterASaveAStateIsModifiedExactlyWhenItsContentDiffersFromTheFile)
{
    History history;
    history.Start(St("a", 0, false));
    history.Record(St("ab"));
    history.Record(St("abc"));
    history.Undo();
    // Saving judges the states already in the history anew. "ab" becomes unmodified, while "a",
    // which started as unmodified, now counts as modified.
    history.Saved("ab");
    history.Record(St("abd"));
    EXPECT_FALSE(history.Undo()->modified) << "the saved state";
    EXPECT_TRUE(history.Undo()->modified) << "the opened file's state differs from the saved one";
    // The file now holds "a", so "ab" turns modified again although it was the saved state a
    // moment ago.
    history.Saved("a");
    EXPECT_TRUE(history.Redo()->modified);
}

// The Edit menu names the steps; keys typed one after another make one step, which an edit of
// another kind, an undo or a step of another name ends.
TEST(EditHistory, NamedStepsAndTypingRunsThatJoinOneStep)
{
    History history;
    history.Start(St("", 0, false));
    EXPECT_STREQ(history.UndoName(), "");
    history.Record(St("H"), "Typing", true);
    // With the last argument true, a record joins the step before it if the names match, so "H"
    // and "HI" are undone together.
    history.Record(St("HI"), "Typing", true);
    EXPECT_STREQ(history.UndoName(), "Typing");
    // Another name starts a new step even with joining allowed. The next record has joining off
    // and starts one too, which "HI!?." then joins, so the first Undo goes back to "HI!".
    history.Record(St("HI!"), "Paste", true);
    history.Record(St("HI!?"), "Typing", false);
    history.Record(St("HI!?."), "Typing", true);
    EXPECT_EQ(history.Undo()->content, "HI!");
    EXPECT_STREQ(history.UndoName(), "Paste");
    EXPECT_STREQ(history.RedoName(), "Typing");
    history.Record(St("HI!x"), "Typing", true);
    EXPECT_EQ(history.Undo()->content, "HI!") << "no joining a step that had been undone";
    EXPECT_EQ(history.Undo()->content, "HI");
    EXPECT_EQ(history.Undo()->content, "");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_STREQ(history.UndoName(), "");
}

}  // namespace
}  // namespace kit
