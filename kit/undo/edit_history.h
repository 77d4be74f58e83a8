#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

namespace kit {

// One state of a builder between its edits: what its file holds (Content), what the page showed
// around it (View), and whether the content differed from the file it came from or went to.
template <typename Content, typename View>
struct EditState {
    Content content;
    View view;
    bool modified = false;

    bool operator==(const EditState&) const = default;
};

// The states a builder went through by its edits, to step back and forth among them: the state
// before every one of the last UndoSteps edits is kept. The page records a state after each
// edit and puts back the states this gives it; nothing here knows a widget.
template <typename Content, typename View>
class EditHistory {
public:
    using State = EditState<Content, View>;
    static constexpr std::size_t UndoSteps = 100;

    // A fresh history whose only state is the one given: a file was opened.
    void Start(const State& state)
    {
        states.assign(1, state);
        names.assign(1, "");
        current = 0;
    }

    // The state an edit led to, and the edit's name for the Edit menu ("Typing"; empty for
    // none). The states that could have been redone are dropped, and the oldest beyond UndoSteps
    // forgotten. A state equal to the current one is no step. An edit that continues the step
    // before it of the same name, as the next key typed, joins that step.
    void record(const State& state, const char* name = "", bool continuesStep = false)
    {
        if (states.empty()) {
            Start(state);
            return;
        }
        if (states[current] == state)
            return;
        if (continuesStep && current > 0 && current + 1 == states.size() && std::string_view(names[current]) == name) {
            states[current] = state;
            return;
        }
        states.erase(states.begin() + static_cast<std::ptrdiff_t>(current) + 1, states.end());
        names.erase(names.begin() + static_cast<std::ptrdiff_t>(current) + 1, names.end());
        states.push_back(state);
        names.push_back(name);
        if (states.size() > UndoSteps + 1) {
            states.pop_front();
            names.pop_front();
        }
        current = states.size() - 1;
    }

    // The names of the edits Undo and Redo would take back or make again; empty for none.
    const char* undoName() const { return canUndo() ? names[current] : ""; }
    const char* redoName() const { return canRedo() ? names[current + 1] : ""; }

    // The page around the current content changed by something that is no step of its own, such
    // as a selection: stepping back to this state later shows the page so.
    void amend(const View& view)
    {
        if (!states.empty())
            states[current].view = view;
    }

    bool canUndo() const { return current > 0; }
    bool canRedo() const { return current + 1 < states.size(); }

    // The state before the current one, which becomes current; nothing when there is none.
    const State* undo()
    {
        if (!canUndo())
            return nullptr;
        return &states[--current];
    }

    // The state after the current one, which becomes current; nothing when there is none.
    const State* redo()
    {
        if (!canRedo())
            return nullptr;
        return &states[++current];
    }

    // The content was saved: from now on a state is modified exactly when its content differs
    // from what the file holds.
    void saved(const Content& saved)
    {
        for (State& state : states)
            state.modified = !(state.content == saved);
    }

private:
    std::deque<State> states;
    // The name of the edit that led to each state.
    std::deque<const char*> names;
    std::size_t current = 0;
};

}  // namespace kit
