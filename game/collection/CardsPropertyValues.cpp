/*
 * Finds or creates the one shared holder of card colours and answers colour and name lookups by
 * stage kind, rarity and card id. A colour lookup turns the id into a number within its rarity,
 * builds the field key from it and searches the map; the name lookups go through a temporary Card
 * and need no instance.
 */
#include "game/collection/CardsPropertyValues.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace
{
struct Known
{
    engine::Ref<CardsPropertyValues> instance;
};
} // namespace

CardsPropertyValues* CardsPropertyValues::GetInstance()
{
    // Process-wide state remembers the holder, so the search by name below runs only when the Ref
    // yields nothing.
    Known& known = engine::processState<Known>();
    if (CardsPropertyValues* values = known.instance.get())
        return values;
    engine::GameObject* object = engine::GameObject::find(kObjectName);
    if (!object)
    {
        if (!engine::SceneManager::instance().activeScene())
            return nullptr;
        object = engine::Resources::instantiate(kTemplate);
        if (!object)
            return nullptr;
        // The name lets a later search find this object instead of making a second one.
        object->setName(kObjectName);
        engine::GameObject::dontDestroyOnLoad(object);
    }
    known.instance = object->getComponent<CardsPropertyValues>();
    return known.instance.get();
}

engine::Color CardsPropertyValues::getColor(IdleType idleType, RarityType rarityType, int cardId) const
{
    // For an Elevator card of rarity Rare with id 13, where Rare starts at id 8, the number is 13
    // + 1 - 8 = 6 and the key "EWC_RareCard6".
    auto it = _colors.find(
        getAttributeString(idleType, rarityType, getCardNumberUsingRarityTypeAndCardId(rarityType, cardId)));
    return it == _colors.end() ? engine::Color::white() : it->second;
}

int CardsPropertyValues::getCardNumberUsingRarityTypeAndCardId(RarityType rarityType, int cardId)
{
    return Card::numberInRarity(rarityType, cardId);
}

std::string CardsPropertyValues::getAttributeString(IdleType idleType, RarityType rarityType, int cardNo)
{
    return Card::propertyKey(idleType, rarityType, cardNo, Card::kColorInfix);
}

std::string CardsPropertyValues::getOutfitName(IdleType idleType, RarityType rarityType, int cardId)
{
    return Card(cardId, idleType, rarityType).OutfitName();
}

std::string CardsPropertyValues::getCoolName(IdleType idleType, RarityType rarityType, int cardId)
{
    return Card(cardId, idleType, rarityType).CoolText();
}
