#pragma once
// String-keyed publish/subscribe with typed payloads. Dispatch is synchronous and re-entrant;
// listeners may subscribe and unsubscribe while a broadcast runs (a listener removed during a
// dispatch is not called afterwards; one added is called from the next broadcast on).
// In the default mode a broadcast that reaches no listener is an error, logged.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine
{

class Bus
{
public:
    enum class Mode
    {
        RequireListener,
        DontRequireListener
    };
    using SubscriptionId = int;

    template <class T> SubscriptionId subscribe(const std::string& key, std::function<void(const T&)> listener)
    {
        return add(key, typeid(T),
                   [l = std::move(listener)](const std::any& payload) { l(std::any_cast<const T&>(payload)); });
    }
    SubscriptionId subscribe(const std::string& key, std::function<void()> listener)
    {
        return add(key, typeid(void), [l = std::move(listener)](const std::any&) { l(); });
    }
    void unsubscribe(SubscriptionId id);

    template <class T> void broadcast(const std::string& key, const T& payload, Mode mode = Mode::RequireListener)
    {
        dispatch(key, typeid(T), std::any(payload), mode);
    }
    void broadcast(const std::string& key, Mode mode = Mode::RequireListener)
    {
        dispatch(key, typeid(void), std::any(), mode);
    }
    size_t listenerCount(const std::string& key) const;
    void clear();

    /// The bus of the running engine.
    static Bus& instance();

private:
    struct Listener
    {
        SubscriptionId id;
        const std::type_info* type;
        std::function<void(const std::any&)> call;
        /// Cleared on unsubscribe, so a dispatch under way skips it.
        bool live = true;
    };
    SubscriptionId add(const std::string& key, const std::type_info& type, std::function<void(const std::any&)> call);
    void dispatch(const std::string& key, const std::type_info& type, const std::any& payload, Mode mode);

    std::unordered_map<std::string, std::vector<std::shared_ptr<Listener>>> _listeners;
    /// The key of each subscription, so unsubscribing looks at one list.
    std::unordered_map<SubscriptionId, std::string> _keys;
    SubscriptionId _nextId = 1;
};

} // namespace engine
