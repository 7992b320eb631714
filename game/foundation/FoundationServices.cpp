/*
 * Connects the foundation's static classes to the service interfaces through small forwarding
 * adapters. The adapters live in the engine's process state, and installFoundationServices
 * registers them with Service by reference.
 */
#include "game/foundation/FoundationServices.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/INameGenerator.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/NameGenerator.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/Service.h"

namespace
{
// Holds no data of its own: each call goes straight to the static store, so users of the interface
// and direct callers see the same keys.
class SecurePlayerPrefsAdapter : public ISecurePlayerPrefs
{
public:
    bool HasKey(const std::string& name) const override { return SecurePlayerPrefs::HasKey(name); }
    std::string GetString(const std::string& name, const std::string& fallback) const override
    {
        return SecurePlayerPrefs::GetString(name, fallback);
    }
    void SetString(const std::string& name, const std::string& value) override
    {
        SecurePlayerPrefs::SetString(name, value);
    }
    void DeleteKey(const std::string& name) override { SecurePlayerPrefs::DeleteKey(name); }
};

class NameGeneratorAdapter : public INameGenerator
{
public:
    std::string CreateRandomName() override { return NameGenerator::CreateRandomName(); }
};

struct FoundationImplementations
{
    SecurePlayerPrefsAdapter securePrefs;
    NameGeneratorAdapter names;
};
} // namespace

void installFoundationServices()
{
    // Service is handed these very objects, so they must live on after this function returns;
    // local variables would not.
    FoundationImplementations& implementations = engine::processState<FoundationImplementations>();
    // Each interface is checked by itself, so an implementation installed earlier, for example by
    // a test, is kept while the other one is still filled in.
    if (!Service<ISecurePlayerPrefs>::isInstalled())
        Service<ISecurePlayerPrefs>::install(implementations.securePrefs);
    if (!Service<INameGenerator>::isInstalled())
        Service<INameGenerator>::install(implementations.names);
}
