#pragma once
// AutoAssignFields: fills the marked fields of one component (see AutoAssignAttribute.h) with matching
// components found on its object or below it, when this component starts, so a scene need not wire
// every label and button of a row by hand.
//
//   auto& filler = row.AddComponent<AutoAssignFields>();
//   filler.SetComponent(labels);          // labels: a component type with AutoAssignMarks()
//
// Rules:
// - Start calls Assign. Assign, when the component is set and alive, logs "Component = " followed by
//   it, then for each marked field in the order its type lists them finds the first component of the
//   field's type on the component's object or below it, inactive ones included, logs
//   "Assign {0} => {1}" with that component ("null" when there is none) and the field's name, and
//   stores it (an empty handle when there is none).
// - Without a component (never set, or destroyed) Assign does nothing.
// - Components are logged as "object name (class name)", e.g. "Title (Text)".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/AutoAssignAttribute.h"

class AutoAssignFields : public engine::Component {
public:
    template <HasAutoAssignMarks T>
    void SetComponent(T& target) {
        component_ = engine::Ref<engine::Component>(&target);
        marks_ = &T::AutoAssignMarks;
    }
    engine::Component* component() const { return component_.Get(); }

    void Assign();
    void Start() override { Assign(); }

    // "Name (Type)" for the log.
    static std::string Describe(const engine::Component& component);

private:
    engine::Ref<engine::Component> component_;
    std::vector<AutoAssignAttribute> (*marks_)() = nullptr;
};
