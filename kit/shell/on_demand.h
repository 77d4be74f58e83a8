#pragma once

#include <functional>
#include <utility>

namespace kit {

// A part of the main window made when it is first used rather than with the window: the maker
// runs on the first use, and the part stays for the rest of the run. Who owns the part is up to
// the maker (a Qt parent, as a rule).
template <class Part>
class OnDemand {
public:
    void makeWith(std::function<Part*()> maker) { make = std::move(maker); }
    bool made() const { return part != nullptr; }
    // The part if it is made, else nothing: for what needs no part that is not there.
    Part* ifMade() const { return part; }
    Part& get()
    {
        if (!part)
            part = make();
        return *part;
    }
    Part& operator*() { return get(); }
    Part* operator->() { return &get(); }

private:
    std::function<Part*()> make;
    Part* part = nullptr;
};

}  // namespace kit
