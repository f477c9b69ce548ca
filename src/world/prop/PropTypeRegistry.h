#pragma once
// Prop kinds by class name ("Nq.Game.Prop.AutoCleanPropType"): the prop service makes the
// handler of a kind from the name its enumeration member gives. The built-in kinds are
// registered on first use.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/app/Singleton.h"

class PropTypeBase;

namespace Nq::Game::Prop {

class PropTypeRegistry : public Singleton<PropTypeRegistry> {
    friend class Singleton<PropTypeRegistry>;

public:
    using Factory = std::function<std::unique_ptr<PropTypeBase>()>;

    template <class T>
    void Register(const std::string& className) {
        m_Factories[className] = [] { return std::make_unique<T>(); };
    }
    // A new handler of that class; null for a name that is not registered.
    std::unique_ptr<PropTypeBase> Create(const std::string& className) const;
    bool IsRegistered(const std::string& className) const { return m_Factories.count(className) > 0; }

private:
    PropTypeRegistry();
    std::map<std::string, Factory> m_Factories;
};

}  // namespace Nq::Game::Prop
