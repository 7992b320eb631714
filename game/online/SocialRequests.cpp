// The holder's template: the four components that live on it.
#include "game/online/SocialRequests.h"

#include "engine/core/Resources.h"
#include "game/online/FriendProfilesRequest.h"
#include "game/online/FriendRequest.h"
#include "game/online/PlayerProfileRequests.h"
#include "game/online/SaveFriendlistRequests.h"

namespace
{
// Registers during static initialisation how the holder is filled; the function runs on the new
// root when the template is used.
engine::TemplateRegistration g_template(SocialRequests::kTemplatePath,
                                        [](engine::GameObject& root)
                                        {
                                            root.addComponent<FriendProfilesRequest>();
                                            root.addComponent<PlayerProfileRequests>();
                                            root.addComponent<FriendRequest>();
                                            // SocialRequests::component() would add a component
                                            // the holder lacks, but only at its first use. Added
                                            // here, the queue exists with the holder and takes
                                            // part in the save-all before anyone asks for it.
                                            root.addComponent<SaveFriendlistRequests>();
                                        });
} // namespace
