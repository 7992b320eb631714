#pragma once
// The player's game-server identity: the plain preference "userid" and the obscured "secret". A
// plain "secret" of an older version moves into the obscured store when the secret is first read.
#include <string>

class ServerIdentity
{
public:
    static constexpr const char* kUserIdKey = "userid";
    static constexpr const char* kSecretKey = "secret";

    static std::string userId();
    /// The obscured secret, after moving an older plain one there; empty when none is stored.
    static std::string secret();
    /// Both the id and the secret are stored (nothing that carries the identity is sent otherwise).
    static bool stored();
    /// Stores the pair and gives the crash reporter the new id.
    static void set(const std::string& newUserId, const std::string& newSecret);
};
