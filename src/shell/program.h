#pragma once
// The program: everything it keeps for the whole run, in one object. The
// accessors the windows use (state(), services(), qs(), ...)
// are views of it. Folders above the shell keep their own parts here as
// well, made on first use by their accessor, so the shell need not know
// their types. reset() starts the program afresh; tests call it. It keeps
// the world and the seams: the services, and what windows and tests hook
// in (seam<T>()), which outlive a game.

#include "shell/services.h"
#include "shell/state.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace qm {

class Program {
public:
    State state;
    // The world: kept by reset(), tests install their fakes here.
    Services services;

    // The part of type T, made (default constructed) on first use.
    template <class T> T& part() { return make<T>(true); }
    // The same for a part that reset() keeps.
    template <class T> T& seam() { return make<T>(false); }

    // Every part back to its start values, in place: references to parts
    // stay valid. The services stay.
    void reset();

private:
    struct Part {
        std::shared_ptr<void> object;
        std::function<void()> reset;   // empty for a seam
    };
    template <class T> T& make(bool resettable)
    {
        Part& p = parts_[std::type_index(typeid(T))];
        if (!p.object) {
            auto object = std::make_shared<T>();
            if (resettable)
                p.reset = [o = object.get()] { *o = T{}; };
            p.object = std::move(object);
        }
        return *static_cast<T*>(p.object.get());
    }
    std::map<std::type_index, Part> parts_;
};

// The one program.
Program& program();

}  // namespace qm
