#pragma once
// AutoAssignAttribute: the mark on a component's field that AutoAssignFields fills with the first
// component of the field's type found on the component's object or below it (inactive ones too).
//
// A marked field is an engine::Ref<T>. A component type lists its marked fields, public or not, in a
// static AutoAssignMarks() of its own:
//
//   class TreeRowLabels : public engine::Component {
//   public:
//       static std::vector<AutoAssignAttribute> AutoAssignMarks() {
//           return {AutoAssignAttribute::Mark<&TreeRowLabels::nameText>("nameText"),
//                   AutoAssignAttribute::Mark<&TreeRowLabels::plantButton>("plantButton")};
//       }
//   private:
//       engine::Ref<engine::Text> nameText;
//       engine::Ref<engine::Button> plantButton;
//   };

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct AutoAssignAttribute {
    std::string_view fieldName;
    // Fills the field on `owner` (a component of the marking type) and returns what it stored, nullptr
    // when nothing matched (the field is then emptied).
    engine::Component* (*assign)(engine::Component& owner) = nullptr;

    template <auto Field>
    static AutoAssignAttribute Mark(std::string_view name) {
        return {name, &AssignField<Field>};
    }

private:
    template <class Member>
    struct FieldOf;
    template <class Owner, class Target>
    struct FieldOf<engine::Ref<Target> Owner::*> {
        using OwnerType = Owner;
        using TargetType = Target;
    };

    template <auto Field>
    static engine::Component* AssignField(engine::Component& owner) {
        using Info = FieldOf<decltype(Field)>;
        auto& typed = static_cast<typename Info::OwnerType&>(owner);
        auto* found = typed.gameObject().template GetComponentInChildren<typename Info::TargetType>(true);
        typed.*Field = engine::Ref<typename Info::TargetType>(found);
        return found;
    }
};

template <class T>
concept HasAutoAssignMarks = std::derived_from<T, engine::Component> && requires {
    { T::AutoAssignMarks() } -> std::same_as<std::vector<AutoAssignAttribute>>;
};
