#pragma once
// The special-event data as the foundation and the map read it; the event holder's container
// implements it (installed through Service<IEventInfos> while it lives). Neutral answer: no event
// scene, no event enabled, no property. The start-up makes the holder through createHolder(), which
// calls the maker its owner registers at static initialisation (none: nothing is made).
#include <optional>
#include <string>

class IEventInfos
{
public:
    virtual ~IEventInfos() = default;
    virtual bool isEventScene(const std::string& sceneId)
    {
        (void)sceneId;
        return false;
    }
    virtual bool isEventEnabled(const std::string& eventName)
    {
        (void)eventName;
        return false;
    }
    virtual std::optional<std::string> getProperty(const std::string& eventName, const std::string& propertyName)
    {
        (void)eventName;
        (void)propertyName;
        return std::nullopt;
    }

    using HolderMaker = void (*)();
    static HolderMaker& holderMaker()
    {
        static HolderMaker maker = nullptr;
        return maker;
    }
    static void createHolder()
    {
        if (HolderMaker maker = holderMaker())
            maker();
    }
};
